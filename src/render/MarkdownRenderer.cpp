#include "MarkdownRenderer.h"

#include "Appearance.h"

#include "EmojiShortcodes.h"
#include "HighlightTheme.h"

#include <cmark-gfm-core-extensions.h>
#include <cmark-gfm-extension_api.h>
#include <cmark-gfm.h>

#include <QRegularExpression>

namespace {

QString colorName(const QColor &c)
{
    return c.name(QColor::HexRgb);
}

QString escapeText(const char *literal)
{
    return QString::fromUtf8(literal ? literal : "").toHtmlEscaped();
}

cmark_parser *newParser()
{
    static const bool registered = [] {
        cmark_gfm_core_extensions_ensure_registered();
        return true;
    }();
    Q_UNUSED(registered);
    cmark_parser *parser = cmark_parser_new(CMARK_OPT_FOOTNOTES);
    for (const char *name : {"table", "strikethrough", "autolink", "tasklist"}) {
        if (cmark_syntax_extension *ext = cmark_find_syntax_extension(name))
            cmark_parser_attach_syntax_extension(parser, ext);
    }
    return parser;
}

// Character offsets of line starts, counting line ends the way cmark does (\n, \r\n, \r).
QVector<int> lineStarts(const QString &text)
{
    QVector<int> starts{0};
    const QChar *d = text.constData();
    const int n = text.size();
    for (int i = 0; i < n; ++i) {
        if (d[i] == QLatin1Char('\r')) {
            if (i + 1 < n && d[i + 1] == QLatin1Char('\n'))
                ++i;
            starts.append(i + 1);
        } else if (d[i] == QLatin1Char('\n')) {
            starts.append(i + 1);
        }
    }
    return starts;
}

bool isType(cmark_node *node, const char *typeString)
{
    return qstrcmp(cmark_node_get_type_string(node), typeString) == 0;
}

// Line @p line (1-based) without its container prefix (indentation and block quote markers).
QStringView contentOfLine(const QString &text, const QVector<int> &starts, int line)
{
    if (line < 1 || line > starts.size())
        return {};
    const int begin = starts.at(line - 1);
    int end = line < starts.size() ? starts.at(line) : text.size();
    QStringView view = QStringView(text).mid(begin, end - begin);
    int i = 0;
    while (i < view.size() && (view.at(i) == QLatin1Char(' ') || view.at(i) == QLatin1Char('>') || view.at(i) == QLatin1Char('\t')))
        ++i;
    return view.mid(i).trimmed();
}

// A fenced block is closed when its last source line is a fence of the opening's kind and length.
bool fenceClosed(cmark_node *node, const QString &text, const QVector<int> &starts)
{
    int length = 0, offset = 0;
    char character = 0;
    if (!cmark_node_get_fenced(node, &length, &offset, &character))
        return true; // indented code has no fence to wait for
    const int first = cmark_node_get_start_line(node);
    const int last = cmark_node_get_end_line(node);
    if (last <= first)
        return false;
    const QStringView closing = contentOfLine(text, starts, last);
    int len = 0;
    while (len < closing.size() && closing.at(len) == QLatin1Char(character))
        ++len;
    return len >= length && len == closing.size();
}

// The input's last line holds text after its container markers (indentation, block quote markers,
// list markers), starting with a letter: characters appended to that line cannot turn it into a
// heading, list item, fence, rule, table row, HTML block or definition, which all start otherwise.
bool lastLineStartsWithText(const QString &text)
{
    int pos = std::max(text.lastIndexOf(QLatin1Char('\n')), text.lastIndexOf(QLatin1Char('\r'))) + 1;
    const int n = text.size();
    auto at = [&text, n](int i) { return i < n ? text.at(i).unicode() : ushort(0); };
    for (;;) {
        while (at(pos) == ' ')
            ++pos;
        const ushort c = at(pos);
        if (c == '>') {
            ++pos;
        } else if ((c == '-' || c == '+' || c == '*') && at(pos + 1) == ' ') {
            pos += 2;
        } else if (c >= '0' && c <= '9') {
            int end = pos;
            while (end - pos < 9 && at(end) >= '0' && at(end) <= '9')
                ++end;
            if ((at(end) != '.' && at(end) != ')') || at(end + 1) != ' ')
                break;
            pos = end + 2;
        } else {
            break;
        }
    }
    return pos < n && text.at(pos).isLetter();
}

// The line before the one starting at @p offset is empty or blank (or there is none).
bool followsBlankLine(const QString &text, int offset)
{
    if (offset <= 0)
        return true;
    for (int i = offset - 2; i >= 0 && text.at(i) != QLatin1Char('\n'); --i) {
        if (!text.at(i).isSpace())
            return false;
    }
    return true;
}

bool plainChar(QChar ch)
{
    const ushort u = ch.unicode();
    if (u < 128) {
        return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == ' ' || u == ','
               || u == '.' || u == ';' || u == '?' || u == '\'' || u == '"' || u == '(' || u == ')' || u == '/'
               || u == '%' || u == '+' || u == '-' || u == '=' || u == '$';
    }
    return ch.isLetterOrNumber();
}

class HtmlWriter
{
public:
    HtmlWriter(const HighlightTheme &theme, const MarkdownRenderer::CodeProvider &provider)
        : m_theme(theme), m_provider(provider)
    {
    }

    void setHardBreaks(bool on) { m_hardBreaks = on; }

    void setSource(const QString *text, const QVector<int> *starts)
    {
        m_text = text;
        m_starts = starts;
    }

    /** @brief The last text node written, and the html offset right after its text. */
    cmark_node *lastTextNode() const { return m_lastText; }
    int lastTextEnd() const { return m_lastTextEnd; }

    RenderBlock renderNode(cmark_node *top)
    {
        m_lastText = nullptr;
        m_lastTextEnd = -1;
        m_html.clear();
        m_copyTexts.clear();
        m_depth = 0;
        m_inlineDepth = 0;
        cmark_iter *iter = cmark_iter_new(top);
        cmark_event_type ev;
        while ((ev = cmark_iter_next(iter)) != CMARK_EVENT_DONE) {
            cmark_node *node = cmark_iter_get_node(iter);
            visit(node, ev == CMARK_EVENT_ENTER);
        }
        cmark_iter_free(iter);
        RenderBlock block;
        block.kind = RenderBlock::RichText;
        block.html = m_html;
        block.copyTexts = m_copyTexts;
        return block;
    }

    std::shared_ptr<HighlightedCode> code(const QString &language, const QString &raw, bool closed)
    {
        // An open block reaches the end of the input: its last line is unfinished without a line break.
        const bool partial = !closed && m_text && !m_text->endsWith(QLatin1Char('\n'))
                             && !m_text->endsWith(QLatin1Char('\r'));
        if (m_provider)
            return m_provider(language, raw, closed, partial);
        auto code = std::make_shared<HighlightedCode>(language);
        code->setSource(raw, closed, partial);
        return code;
    }

private:
    void open(const QString &tag) { m_html += tag; }

    bool tightParagraph(cmark_node *node)
    {
        cmark_node *item = cmark_node_parent(node);
        if (!item || cmark_node_get_type(item) != CMARK_NODE_ITEM)
            return false;
        cmark_node *list = cmark_node_parent(item);
        return list && cmark_node_get_list_tight(list);
    }

    QString codeSpanHtml(const QString &raw, const QString &language, bool block, bool closed)
    {
        const int index = m_copyTexts.size();
        m_copyTexts.append(raw);
        const std::shared_ptr<HighlightedCode> hc = code(language, raw, closed);
        // The markup depends on the block's revision, the theme, the kind and the anchor number.
        const int memoKey = (index * 2 + (block ? 1 : 0)) * 2 + (m_theme.isDark() ? 1 : 0);
        QString memo = hc->memo(memoKey);
        if (memo.isEmpty()) {
            memo = codeSpanMarkup(*hc, index, block);
            hc->setMemo(memoKey, memo);
        }
        return memo;
    }

    QString codeSpanMarkup(const HighlightedCode &code, int index, bool block) const
    {
        const HighlightedCode *hc = &code;
        CodeStyle base;
        base.color = m_theme.textColor();
        QString inner;
        for (int i = 0; i < hc->lineCount(); ++i) {
            if (i)
                inner += block ? QStringLiteral("<br/>") : QStringLiteral(" ");
            const QVector<StyledSpan> spans = convertNodes(hc->lineNodes(i), m_theme, base);
            for (const StyledSpan &span : spans) {
                QString style = QStringLiteral("color:") + colorName(span.style.color);
                if (span.style.italic)
                    style += QStringLiteral("; font-style:italic");
                if (span.style.bold)
                    style += QStringLiteral("; font-weight:700");
                QString text = span.text.toHtmlEscaped();
                text.replace(QLatin1Char(' '), QChar(0x00A0));
                inner += QStringLiteral("<span style=\"") + style + QStringLiteral("\">") + text + QStringLiteral("</span>");
            }
        }
        const QString anchor = QStringLiteral("<a href=\"zelvo-code:%1\" style=\"text-decoration:none; color:%2\">")
                                   .arg(index)
                                   .arg(colorName(m_theme.textColor()));
        if (block) {
            return QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"8\" bgcolor=\"%1\" "
                                  "style=\"margin-top:4px; margin-bottom:4px\"><tr><td><span style=\"font-family:monospace\">")
                       .arg(colorName(m_theme.backgroundColor()))
                + anchor + inner + QStringLiteral("</a></span></td></tr></table>");
        }
        const QString pad = QStringLiteral("&#8201;");
        return anchor + QStringLiteral("<span style=\"font-family:monospace; background-color:%1\">")
                            .arg(colorName(m_theme.backgroundColor()))
            + pad + inner + pad + QStringLiteral("</span></a>");
    }

    bool nestedTooDeep() const { return m_depth > MarkdownRenderer::kMaxNesting; }

    // Top-level nodes are separated by the view; nested ones by their own margin.
    static int bottomMargin(cmark_node *node)
    {
        cmark_node *parent = cmark_node_parent(node);
        return parent && cmark_node_get_type(parent) != CMARK_NODE_DOCUMENT ? 8 : 0;
    }

    static bool hasTaskItems(cmark_node *list)
    {
        int checked = 0;
        for (cmark_node *item = cmark_node_first_child(list); item && checked < 1000; item = cmark_node_next(item), ++checked) {
            if (isType(item, "tasklist"))
                return true;
        }
        return false;
    }

    void flushMarker()
    {
        if (!m_pendingMarker.isEmpty()) {
            m_html += m_pendingMarker;
            m_pendingMarker.clear();
        }
    }

    void visit(cmark_node *node, bool entering)
    {
        const cmark_node_type type = cmark_node_get_type(node);
        if (entering && (type & CMARK_NODE_TYPE_MASK) == CMARK_NODE_TYPE_INLINE)
            flushMarker(); // a check box, bullet or footnote number goes before the item's first inline
        switch (type) {
        case CMARK_NODE_DOCUMENT:
            break;
        case CMARK_NODE_PARAGRAPH:
            if (tightParagraph(node)) {
                if (!entering && cmark_node_next(node) && cmark_node_get_type(cmark_node_next(node)) == CMARK_NODE_PARAGRAPH)
                    open(QStringLiteral("<br/>"));
                break;
            }
            if (entering && !m_pendingMarker.isEmpty()) {
                open(QStringLiteral("<p style=\"margin-top:0; margin-bottom:%1px\">").arg(bottomMargin(node)));
                flushMarker();
                break;
            }
            open(entering ? QStringLiteral("<p style=\"margin-top:0; margin-bottom:%1px\">").arg(bottomMargin(node))
                          : QStringLiteral("</p>"));
            break;
        case CMARK_NODE_HEADING:
            if (entering) {
                static const int sizes[] = {24, 22, 16, 16, 16, 16};
                static const int weights[] = {400, 400, 500, 400, 400, 400};
                const int level = qBound(1, cmark_node_get_heading_level(node), 6);
                open(QStringLiteral("<p style=\"margin-top:4px; margin-bottom:%3px; font-size:%1px; font-weight:%2\">")
                         .arg(sizes[level - 1])
                         .arg(weights[level - 1])
                         .arg(bottomMargin(node)));
            } else {
                open(QStringLiteral("</p>"));
            }
            break;
        case CMARK_NODE_BLOCK_QUOTE:
            m_depth += entering ? 1 : 0;
            if (!nestedTooDeep()) {
                open(entering ? QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"8\" bgcolor=\"%1\" "
                                               "style=\"margin-bottom:8px\"><tr><td>").arg(colour("quoteBackground"))
                              : QStringLiteral("</td></tr></table>"));
            }
            m_depth -= entering ? 0 : 1;
            break;
        case CMARK_NODE_LIST:
            m_depth += entering ? 1 : 0;
            if (!nestedTooDeep()) {
                if (cmark_node_get_list_type(node) == CMARK_ORDERED_LIST) {
                    open(entering ? QStringLiteral("<ol start=\"%1\" style=\"margin-top:0; margin-bottom:%2px\">")
                                        .arg(cmark_node_get_list_start(node))
                                        .arg(bottomMargin(node))
                                  : QStringLiteral("</ol>"));
                } else if (hasTaskItems(node)) {
                    // The rich-text engine cannot hide list bullets: task lists are indented
                    // paragraphs that start with a check box (or a bullet for plain items).
                    open(entering ? QStringLiteral("<div style=\"margin-left:%1px; margin-bottom:%2px\">")
                                        .arg(m_depth > 1 ? 24 : 16)
                                        .arg(bottomMargin(node))
                                  : QStringLiteral("</div>"));
                } else {
                    open(entering ? QStringLiteral("<ul style=\"margin-top:0; margin-bottom:%1px\">").arg(bottomMargin(node))
                                  : QStringLiteral("</ul>"));
                }
            }
            m_depth -= entering ? 0 : 1;
            break;
        case CMARK_NODE_ITEM:
            if (nestedTooDeep()) {
                if (entering)
                    open(QStringLiteral("<br/>• "));
                break;
            }
            {
                cmark_node *list = cmark_node_parent(node);
                const bool taskList = list && cmark_node_get_list_type(list) == CMARK_BULLET_LIST && hasTaskItems(list);
                if (!taskList) {
                    open(entering ? QStringLiteral("<li>") : QStringLiteral("</li>"));
                } else if (entering) {
                    open(QStringLiteral("<p style=\"margin-top:0; margin-bottom:2px\">"));
                    if (isType(node, "tasklist"))
                        m_pendingMarker = cmark_gfm_extensions_get_tasklist_item_checked(node)
                                              ? QStringLiteral("\u2611\u2002")
                                              : QStringLiteral("\u2610\u2002");
                    else
                        m_pendingMarker = QStringLiteral("\u2022\u2002");
                } else {
                    open(QStringLiteral("</p>"));
                }
            }
            break;
        case CMARK_NODE_CODE_BLOCK: {
            const QString info = QString::fromUtf8(cmark_node_get_fence_info(node));
            const QString language = info.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
            const bool closed = !m_text || fenceClosed(node, *m_text, *m_starts);
            m_html += codeSpanHtml(QString::fromUtf8(cmark_node_get_literal(node)), language, true, closed);
            break;
        }
        case CMARK_NODE_HTML_BLOCK: {
            QString text = escapeText(cmark_node_get_literal(node));
            if (text.endsWith(QLatin1Char('\n')))
                text.chop(1);
            text.replace(QLatin1Char('\n'), QStringLiteral("<br/>"));
            open(QStringLiteral("<p style=\"margin-top:0; margin-bottom:8px\">") + text + QStringLiteral("</p>"));
            break;
        }
        case CMARK_NODE_THEMATIC_BREAK:
            open(QStringLiteral("<hr/>")); // only nested ones: a top-level rule is a block of its own
            break;
        case CMARK_NODE_FOOTNOTE_DEFINITION:
            // Definitions come in the order of their first reference, so their numbers count up.
            if (entering)
                m_pendingMarker = QStringLiteral("<sup>%1</sup>&#8201;").arg(++m_footnoteNumber);
            break;
        case CMARK_NODE_TEXT:
            m_html += EmojiShortcodes::replace(QString::fromUtf8(cmark_node_get_literal(node))).toHtmlEscaped();
            m_lastText = node;
            m_lastTextEnd = m_html.size();
            break;
        case CMARK_NODE_SOFTBREAK:
            m_html += m_hardBreaks ? QStringLiteral("<br/>") : QStringLiteral(" ");
            break;
        case CMARK_NODE_LINEBREAK:
            m_html += QStringLiteral("<br/>");
            break;
        case CMARK_NODE_CODE:
            m_html += codeSpanHtml(QString::fromUtf8(cmark_node_get_literal(node)), QString(), false, true);
            break;
        case CMARK_NODE_HTML_INLINE:
            m_html += escapeText(cmark_node_get_literal(node));
            break;
        case CMARK_NODE_EMPH:
            inlineTag(entering, QStringLiteral("<i>"), QStringLiteral("</i>"));
            break;
        case CMARK_NODE_STRONG:
            inlineTag(entering, QStringLiteral("<b>"), QStringLiteral("</b>"));
            break;
        case CMARK_NODE_LINK:
            inlineTag(entering,
                      QStringLiteral("<a href=\"%1\" style=\"color:%2\">")
                          .arg(QString::fromUtf8(cmark_node_get_url(node)).toHtmlEscaped(), colour("link")),
                      QStringLiteral("</a>"));
            break;
        case CMARK_NODE_IMAGE:
            // Remote images are never fetched: the description stands in, drawn as a link.
            inlineTag(entering,
                      QStringLiteral("<a href=\"%1\" style=\"color:%2\">[")
                          .arg(QString::fromUtf8(cmark_node_get_url(node)).toHtmlEscaped(), colour("link")),
                      QStringLiteral("]</a>"));
            break;
        case CMARK_NODE_FOOTNOTE_REFERENCE:
            if (entering)
                m_html += QStringLiteral("<sup>%1</sup>").arg(escapeText(cmark_node_get_literal(node)));
            break;
        default:
            visitExtension(node, entering);
            break;
        }
    }

    void inlineTag(bool entering, const QString &openTag, const QString &closeTag)
    {
        // Very deep inline nesting is drawn flat: the rich-text engine need not handle it.
        if (entering) {
            if (++m_inlineDepth <= 32)
                m_html += openTag;
        } else {
            if (m_inlineDepth-- <= 32)
                m_html += closeTag;
        }
    }

    void visitExtension(cmark_node *node, bool entering)
    {
        if (isType(node, "strikethrough")) {
            inlineTag(entering, QStringLiteral("<s>"), QStringLiteral("</s>"));
        } else if (isType(node, "table")) {
            if (entering) {
                m_alignments = cmark_gfm_extensions_get_table_alignments(node);
                m_columns = cmark_gfm_extensions_get_table_columns(node);
                open(QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\" "
                                    "style=\"border-color:%1; border-style:solid\">").arg(colour("tableBorder")));
            } else {
                // A paragraph of almost no height ends the text, instead of an empty line the
                // rich-text engine would add after a closing table.
                open(QStringLiteral("</table><p style=\"margin:0; font-size:1px\"></p>"));
                m_alignments = nullptr;
            }
        } else if (isType(node, "table_row") || isType(node, "table_header")) {
            m_headerRow = isType(node, "table_header") || cmark_gfm_extensions_get_table_row_is_header(node);
            m_column = 0;
            open(entering ? QStringLiteral("<tr>") : QStringLiteral("</tr>"));
        } else if (isType(node, "table_cell")) {
            const QString tag = m_headerRow ? QStringLiteral("th") : QStringLiteral("td");
            if (entering) {
                QString align = QStringLiteral("left");
                if (m_alignments && m_column < m_columns) {
                    if (m_alignments[m_column] == 'c')
                        align = QStringLiteral("center");
                    else if (m_alignments[m_column] == 'r')
                        align = QStringLiteral("right");
                }
                open(QStringLiteral("<%1 align=\"%2\"%3>")
                         .arg(tag, align, m_headerRow ? QStringLiteral(" style=\"font-weight:600\"") : QString()));
            } else {
                open(QStringLiteral("</%1>").arg(tag));
                ++m_column;
            }
        } else if (cmark_node_get_literal(node) && entering) {
            m_html += escapeText(cmark_node_get_literal(node));
        }
    }

    /** @brief A colour of the window's palette for the theme's scheme (links, quotes, table lines). */
    QString colour(const char *name) const { return Appearance::colour(QLatin1String(name), m_theme.isDark()); }

    const HighlightTheme &m_theme;
    const MarkdownRenderer::CodeProvider &m_provider;
    bool m_hardBreaks = false;
    const QString *m_text = nullptr;
    const QVector<int> *m_starts = nullptr;
    QString m_pendingMarker; // check box, bullet or footnote number waiting for the item's first text
    int m_footnoteNumber = 0;
    QString m_html;
    QStringList m_copyTexts;
    int m_depth = 0;
    int m_inlineDepth = 0;
    cmark_node *m_lastText = nullptr;
    int m_lastTextEnd = -1;
    uint8_t *m_alignments = nullptr;
    int m_columns = 0;
    int m_column = 0;
    bool m_headerRow = false;
};

} // namespace

namespace {

// See Result::appendAt: the last leaf is a paragraph ending with a text node on the input's last line.
int appendOffset(cmark_node *last, const HtmlWriter &writer, const QString &markdown, const QVector<int> &starts)
{
    cmark_node *leaf = last;
    while (leaf && (cmark_node_get_type(leaf) == CMARK_NODE_LIST || cmark_node_get_type(leaf) == CMARK_NODE_ITEM
                    || cmark_node_get_type(leaf) == CMARK_NODE_BLOCK_QUOTE))
        leaf = cmark_node_last_child(leaf);
    if (!leaf || cmark_node_get_type(leaf) != CMARK_NODE_PARAGRAPH || cmark_node_get_end_line(leaf) != starts.size())
        return -1;
    cmark_node *text = cmark_node_last_child(leaf);
    if (!text || text != writer.lastTextNode() || cmark_node_get_type(text) != CMARK_NODE_TEXT)
        return -1;
    // The node holds the end of the input as written (no escapes or entities in between).
    const QString literal = QString::fromUtf8(cmark_node_get_literal(text));
    int end = markdown.size();
    while (end > 0 && markdown.at(end - 1) == QLatin1Char(' '))
        --end;
    if (literal.isEmpty() || !QStringView(markdown).left(end).endsWith(literal) || !lastLineStartsWithText(markdown))
        return -1;
    return writer.lastTextEnd();
}

} // namespace

bool MarkdownRenderer::isPlainAppend(QStringView shown, QStringView added)
{
    for (const QChar ch : added) {
        if (!plainChar(ch))
            return false;
    }
    // The word the new text extends must be plain too (no "&amp", "*", "a@b", ":smile" before it),
    // and a web address may form once a dot arrives: "www" with a dot is left to the parser.
    int start = shown.size();
    const int limit = std::max(0, start - 128);
    while (start > 0 && shown.at(start - 1) != QLatin1Char(' ') && shown.at(start - 1) != QLatin1Char('\n')) {
        --start;
        if (start < limit || !plainChar(shown.at(start)))
            return false;
    }
    const QString word = shown.mid(start).toString() + added.toString();
    return !word.contains(QLatin1Char('.')) || !word.contains(QLatin1String("www"), Qt::CaseInsensitive);
}

MarkdownRenderer::MarkdownRenderer(const HighlightTheme &theme, CodeProvider provider)
    : m_theme(theme), m_provider(std::move(provider))
{
}

MarkdownRenderer::Result MarkdownRenderer::render(const QString &markdown) const
{
    Result result;
    // Link reference and footnote definitions: "[label]:" at the start of a line. The cheap check
    // for "]:" keeps the pattern off ordinary text.
    if (markdown.contains(QLatin1String("]:"))) {
        static const QRegularExpression definitionLine(QStringLiteral(R"(^ {0,3}\[[^\]\n]+\]:)"),
                                                       QRegularExpression::MultilineOption);
        result.hasDefinitions = markdown.contains(definitionLine);
    }

    const QByteArray utf8 = markdown.toUtf8();
    cmark_parser *parser = newParser();
    cmark_parser_feed(parser, utf8.constData(), size_t(utf8.size()));
    cmark_node *doc = cmark_parser_finish(parser);
    const QVector<int> starts = lineStarts(markdown);

    HtmlWriter writer(m_theme, m_provider);
    writer.setHardBreaks(m_hardBreaks);
    writer.setSource(&markdown, &starts);
    cmark_node *last = cmark_node_last_child(doc);
    // Footnote definitions are moved behind the text; the last node in the source is the last other one.
    cmark_node *lastInSource = last;
    while (lastInSource && cmark_node_get_type(lastInSource) == CMARK_NODE_FOOTNOTE_DEFINITION)
        lastInSource = cmark_node_previous(lastInSource);
    // A setext heading followed by more text reports the line after its underline as its end.
    auto endLineOf = [&markdown, &starts](cmark_node *node) {
        const int end = cmark_node_get_end_line(node);
        if (cmark_node_get_type(node) != CMARK_NODE_HEADING)
            return end;
        const int start = cmark_node_get_start_line(node);
        const QStringView first = contentOfLine(markdown, starts, start);
        int hashes = 0;
        while (hashes < first.size() && first.at(hashes) == QLatin1Char('#'))
            ++hashes;
        if (hashes >= 1 && hashes <= 6 && (hashes == first.size() || first.at(hashes).isSpace()))
            return end; // an ATX heading is one line
        for (int line = start + 1; line <= end; ++line) {
            const QStringView content = contentOfLine(markdown, starts, line);
            if (!content.isEmpty() && (content.count(content.at(0)) == content.size())
                && (content.at(0) == QLatin1Char('=') || content.at(0) == QLatin1Char('-')))
                return line;
        }
        return end;
    };
    // Where a node starts; -1 when the parser's lines do not lead to a line of the input. A table
    // made from the end of a paragraph reports wrong lines (and breaks the paragraph's), but its rows
    // are consecutive lines ending at its last line: header, delimiter row, body rows.
    auto offsetOf = [&starts, &endLineOf](cmark_node *node) {
        int line = cmark_node_get_start_line(node);
        if (isType(node, "table")) {
            int bodyRows = 0;
            for (cmark_node *row = cmark_node_first_child(node); row; row = cmark_node_next(row))
                bodyRows += isType(row, "table_row") ? 1 : 0;
            line = cmark_node_get_end_line(node) - bodyRows - 1;
        } else if (cmark_node *previous = cmark_node_previous(node)) {
            line = std::max(line, endLineOf(previous) + 1);
        }
        return line >= 1 && line <= starts.size() ? starts.at(line - 1) : -1;
    };
    // The tail: the last node in the source, and a list or table right before it, which may still
    // absorb it (a paragraph "2" becomes an item once its "." arrives; "| a" becomes a table row),
    // and a paragraph or quote right before those without a blank line between: the text after it
    // may still turn out to continue it ("#" starts a heading, "#t" continues the paragraph), and a
    // table's header line may only be a header in the paragraph's context.
    cmark_node *tailFirst = lastInSource;
    if (cmark_node *previous = tailFirst ? cmark_node_previous(tailFirst) : nullptr) {
        if (cmark_node_get_type(previous) == CMARK_NODE_LIST || isType(previous, "table"))
            tailFirst = previous;
    }
    if (cmark_node *previous = tailFirst ? cmark_node_previous(tailFirst) : nullptr) {
        const cmark_node_type type = cmark_node_get_type(previous);
        if (type == CMARK_NODE_PARAGRAPH || type == CMARK_NODE_BLOCK_QUOTE) {
            const int start = offsetOf(tailFirst);
            if (start < 0 || !followsBlankLine(markdown, start))
                tailFirst = previous;
        }
    }
    bool footnoteRuleDone = false;
    int tailFirstBlock = -1;
    for (cmark_node *node = cmark_node_first_child(doc); node; node = cmark_node_next(node)) {
        if (node == tailFirst)
            tailFirstBlock = result.blocks.size();
        if (cmark_node_get_type(node) == CMARK_NODE_THEMATIC_BREAK) {
            RenderBlock rule;
            rule.kind = RenderBlock::Rule;
            result.blocks.append(rule);
        } else if (cmark_node_get_type(node) == CMARK_NODE_CODE_BLOCK) {
            const QString info = QString::fromUtf8(cmark_node_get_fence_info(node));
            RenderBlock block;
            block.kind = RenderBlock::Code;
            block.language = info.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
            const bool closed = node != lastInSource || fenceClosed(node, markdown, starts);
            block.code = writer.code(block.language, QString::fromUtf8(cmark_node_get_literal(node)), closed);
            if (node == lastInSource)
                result.lastIsOpenFence = !closed;
            result.blocks.append(block);
        } else {
            if (cmark_node_get_type(node) == CMARK_NODE_FOOTNOTE_DEFINITION && !footnoteRuleDone) {
                RenderBlock rule;
                rule.kind = RenderBlock::Rule;
                result.blocks.append(rule);
                footnoteRuleDone = true;
            }
            result.blocks.append(writer.renderNode(node));
        }
    }
    if (tailFirst) {
        result.tailOffset = offsetOf(tailFirst);
        result.lastNodeOffset = offsetOf(lastInSource);
        result.tailBlockCount = result.blocks.size() - tailFirstBlock;
    }
    if (result.tailOffset < 0 || result.lastNodeOffset < 0) {
        // Unreliable lines: the whole input is the changing tail (slower, never wrong).
        result.tailBlockCount = result.blocks.size();
        result.tailOffset = 0;
        result.lastNodeOffset = 0;
        result.lastIsOpenFence = false;
    }
    if (lastInSource != last) {
        // Footnote definitions follow everything else: treat the whole input as the changing tail.
        result.tailBlockCount = result.blocks.size();
        result.tailOffset = 0;
    } else if (last && !result.hasDefinitions) {
        result.appendAt = appendOffset(last, writer, markdown, starts);
    }
    cmark_node_free(doc);
    cmark_parser_free(parser);
    return result;
}
