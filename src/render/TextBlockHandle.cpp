#include "TextBlockHandle.h"

#include <QFontMetricsF>
#include <QHash>
#include <QQuickTextDocument>
#include <QTextBlock>
#include <QTextDocument>
#include <QVarLengthArray>

#include <cmath>

namespace {
// Marks the append point while the html is loaded; a private-use character, searched for from the
// end (only closing tags follow the append point, so a marker-like character in the text comes earlier).
constexpr QChar kMarker(0xE000);

struct TextMetrics
{
    qreal charWidth = 7;
    qreal lineSpacing = 17;
};

// Metrics of the message font, by family and size (a view asks for the same one or two).
TextMetrics metricsOf(const QString &family, int pixelSize)
{
    static QHash<QString, TextMetrics> known;
    const QString key = family + QLatin1Char('/') + QString::number(pixelSize);
    auto it = known.constFind(key);
    if (it != known.constEnd())
        return *it;
    QFont font(family);
    font.setPixelSize(std::max(1, pixelSize));
    const QFontMetricsF metrics(font);
    TextMetrics m{std::max<qreal>(1, metrics.averageCharWidth()), std::max<qreal>(1, metrics.lineSpacing())};
    known.insert(key, m);
    return m;
}

// The sum of the "margin-top:N" and "margin-bottom:N" values in a tag.
int marginsIn(QStringView tag)
{
    int sum = 0;
    for (const QLatin1String name : {QLatin1String("margin-top:"), QLatin1String("margin-bottom:")}) {
        const int at = tag.indexOf(name);
        if (at < 0)
            continue;
        int pos = at + name.size();
        int value = 0;
        while (pos < tag.size() && tag.at(pos).isDigit())
            value = value * 10 + tag.at(pos++).digitValue();
        sum += value;
    }
    return sum;
}

// Whether a tag ends a line of text: a paragraph, heading, list item or table row closes, or a break.
bool endsLine(QStringView tag)
{
    static const QLatin1String enders[] = {QLatin1String("</p"), QLatin1String("</li"), QLatin1String("</tr"),
                                           QLatin1String("</h"), QLatin1String("<br"), QLatin1String("</pre")};
    for (const QLatin1String &e : enders) {
        if (tag.startsWith(e))
            return true;
    }
    return false;
}

// The text of @p html when it is one paragraph of plain text: an opening <p ...> tag, text without
// markup that reads the same in HTML and as typed (no entity, no run of spaces, no space at either
// end, no control character), and </p>. Else a null view.
QStringView plainParagraphText(QStringView html, QStringView *openTag)
{
    static const QLatin1String close("</p>");
    if (!html.startsWith(QLatin1String("<p")) || !html.endsWith(close))
        return {};
    const int textStart = html.indexOf(QLatin1Char('>')) + 1;
    if (textStart <= 0 || textStart > html.size() - close.size())
        return {};
    const QStringView text = html.mid(textStart, html.size() - close.size() - textStart);
    if (text.isEmpty() || text.front() == QLatin1Char(' ') || text.back() == QLatin1Char(' '))
        return {};
    QChar previous;
    for (const QChar ch : text) {
        const bool space = ch == QLatin1Char(' ');
        if (ch == QLatin1Char('<') || ch == QLatin1Char('>') || ch == QLatin1Char('&') || ch.unicode() < 0x20
            || ch == QChar(0x7F) || ch == kMarker || (space && previous == ch) || (!space && ch.isSpace()))
            return {};
        previous = ch;
    }
    *openTag = html.left(textStart);
    return text;
}

// The direction of the first strong character of @p text; LayoutDirectionAuto when it has none.
Qt::LayoutDirection firstStrongDirection(QStringView text)
{
    for (int i = 0; i < text.size(); ++i) {
        uint code = text.at(i).unicode();
        if (QChar::isHighSurrogate(code) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            code = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
            ++i;
        }
        switch (QChar::direction(code)) {
        case QChar::DirL:
            return Qt::LeftToRight;
        case QChar::DirR:
        case QChar::DirAL:
            return Qt::RightToLeft;
        default:
            break;
        }
    }
    return Qt::LayoutDirectionAuto;
}

void setDirection(const QTextBlock &block, Qt::LayoutDirection direction)
{
    if (block.blockFormat().layoutDirection() == direction)
        return;
    QTextBlockFormat format;
    format.setLayoutDirection(direction);
    QTextCursor(block).mergeBlockFormat(format);
}

// Readies every block of @p document for its layout (inside an edit block, before the layout):
// - in a document with paragraphs of both directions, each runs in the direction of its own first
//   strong character: the view's text item gives the whole document one direction (that of its
//   first paragraph with one), under which a paragraph in the other would run and align the wrong
//   way. Elsewhere the blocks keep the document's direction (no format of their own to apply);
// - the glyphs the layout shapes are kept: by default a block's layout drops them when it ends, and
//   the view shapes the whole text again when it builds its nodes.
// Text is appended only to a paragraph whose last line begins with a letter: its direction is known.
void prepareBlocks(QTextDocument *document)
{
    QVarLengthArray<Qt::LayoutDirection, 16> directions;
    bool leftToRight = false;
    bool rightToLeft = false;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        directions.append(firstStrongDirection(block.text()));
        leftToRight = leftToRight || directions.back() == Qt::LeftToRight;
        rightToLeft = rightToLeft || directions.back() == Qt::RightToLeft;
        block.layout()->setCacheEnabled(true);
    }
    const bool mixed = leftToRight && rightToLeft;
    int i = 0;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next(), ++i)
        setDirection(block, mixed ? directions.at(i) : Qt::LayoutDirectionAuto);
}

// The formats the html reader gives a paragraph opened by @p openTag: read once per tag (the
// renderer writes one or two), from a document loaded with such a paragraph.
struct ParagraphFormats
{
    QTextBlockFormat block;
    QTextCharFormat blockChar;
    QTextCharFormat text;
};

const ParagraphFormats &paragraphFormats(QStringView openTag)
{
    static QHash<QString, ParagraphFormats> known;
    const QString key = openTag.toString();
    auto it = known.constFind(key);
    if (it != known.constEnd())
        return *it;
    QTextDocument sample;
    sample.setHtml(key + QStringLiteral("x</p>"));
    const QTextBlock block = sample.firstBlock();
    ParagraphFormats formats{block.blockFormat(), block.charFormat(), block.begin().fragment().charFormat()};
    return *known.insert(key, formats);
}
} // namespace

qreal TextBlockHandle::estimatedHeight(qreal width, const QString &family, int pixelSize) const
{
    const TextMetrics m = metricsOf(family, pixelSize);
    const qreal perLine = std::max<qreal>(1, width) / m.charWidth;
    qreal lines = 0;
    int margins = 0;
    int run = 0; // characters of the line being counted
    auto endLine = [&] {
        lines += std::max<qreal>(1, std::ceil(run / perLine));
        run = 0;
    };
    const QStringView html(m_html);
    for (int i = 0; i < html.size();) {
        const QChar ch = html.at(i);
        if (ch == QLatin1Char('<')) {
            int end = html.indexOf(QLatin1Char('>'), i);
            end = end < 0 ? html.size() : end + 1;
            const QStringView tag = html.mid(i, end - i);
            margins += marginsIn(tag);
            if (endsLine(tag) && (run > 0 || tag.startsWith(QLatin1String("<br"))))
                endLine();
            i = end;
            continue;
        }
        if (ch == QLatin1Char('&')) {
            const int semi = html.indexOf(QLatin1Char(';'), i);
            i = semi > i && semi - i < 10 ? semi + 1 : i + 1;
        } else {
            ++i;
        }
        ++run;
    }
    run += m_appended.size();
    if (run > 0)
        endLine();
    return std::ceil(lines * m.lineSpacing + margins);
}

void TextBlockHandle::attach(QQuickTextDocument *document)
{
    attachDocument(document ? document->textDocument() : nullptr);
}

void TextBlockHandle::attachDocument(QTextDocument *document)
{
    if (document == m_document)
        return;
    m_document = document;
    m_cursor = QTextCursor();
    if (!document)
        return;
    // Streamed insertions must not pile up in an undo stack of a read-only view.
    document->setUndoRedoEnabled(false);
    load();
}

void TextBlockHandle::replace(const QString &html, int appendAt, const QString *shown)
{
    appendAt = appendAt >= 0 && appendAt <= html.size() ? appendAt : -1;
    if (!shown || (m_document && !m_cursor.isNull() && insertDifference(html, *shown))) {
        // The document shows this html already (or does now, after inserting the difference).
        m_html = html;
        m_appended.clear();
        if (appendAt >= 0 && appendAt != m_shownAppendAt) {
            m_appendAt = m_shownAppendAt = appendAt;
            load(); // the append point moved: place the cursor anew
        } else {
            // Without an append point from the parser (the text ends in punctuation, say) the
            // cursor still marks the end of the open paragraph: the next difference may go in there.
            m_appendAt = appendAt;
        }
        if (shown) {
            ++m_revision;
            Q_EMIT changed();
        }
        return;
    }
    if (html == m_html && appendAt == m_appendAt && m_appended.isEmpty())
        return;
    const QString before = m_html;
    const bool plainBefore = m_appended.isEmpty();
    m_html = html;
    m_appendAt = m_shownAppendAt = appendAt;
    m_appended.clear();
    ++m_revision;
    if (!plainBefore || !replaceParagraphText(before))
        load();
    Q_EMIT changed();
}

bool TextBlockHandle::insertDifference(const QString &html, const QString &shown)
{
    // Only an insertion at the cursor: the same html before the append point and the same closing
    // tags after it, with text between that holds no tag and only the entities of escaped text.
    const int at = m_shownAppendAt;
    const int added = html.size() - shown.size();
    if (at < 0 || at > shown.size() || added <= 0)
        return false;
    const QStringView now(html), before(shown);
    if (now.left(at) != before.left(at) || now.right(shown.size() - at) != before.mid(at))
        return false;
    const QStringView middle = now.mid(at, added);
    if (middle.contains(QLatin1Char('<')) || middle.contains(QLatin1Char('>')))
        return false;
    QString plain;
    plain.reserve(middle.size());
    for (int i = 0; i < middle.size(); ++i) {
        if (middle.at(i) != QLatin1Char('&')) {
            plain.append(middle.at(i));
            continue;
        }
        static const struct { const char *entity; char ch; } entities[] = {
            {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}};
        bool known = false;
        for (const auto &e : entities) {
            if (middle.mid(i).startsWith(QLatin1String(e.entity))) {
                plain.append(QLatin1Char(e.ch));
                i += int(qstrlen(e.entity)) - 1;
                known = true;
                break;
            }
        }
        if (!known)
            return false;
    }
    insert(plain);
    m_shownAppendAt = at + added;
    return true;
}

void TextBlockHandle::append(const QString &plain)
{
    if (plain.isEmpty())
        return;
    if (m_appendAt < 0) {
        qWarning("TextBlockHandle: text appended without an append point");
        return;
    }
    m_appended += plain;
    m_shownAppendAt += plain.toHtmlEscaped().size();
    ++m_revision;
    if (m_document)
        insert(plain);
    Q_EMIT changed();
}

void TextBlockHandle::load()
{
    if (!m_document)
        return;
    m_cursor = QTextCursor();
    if (m_appendAt < 0) {
        QTextCursor edit(m_document);
        edit.beginEditBlock();
        m_document->setHtml(m_html);
        prepareBlocks(m_document);
        edit.endEditBlock();
        return;
    }
    QString marked;
    marked.reserve(m_html.size() + 1);
    marked.append(QStringView(m_html).left(m_appendAt));
    marked.append(kMarker);
    marked.append(QStringView(m_html).mid(m_appendAt));
    // One edit around loading and removing the marker: the document is laid out once, at its end,
    // instead of once for the html and again for the removal.
    QTextCursor edit(m_document);
    edit.beginEditBlock();
    m_document->setHtml(marked);
    QTextCursor found = m_document->find(QString(kMarker), m_document->characterCount(), QTextDocument::FindBackward);
    if (found.isNull()) {
        m_document->setHtml(m_html); // cannot happen with the renderer's html; show it without the marker
        prepareBlocks(m_document);
        edit.endEditBlock();
        return;
    }
    found.removeSelectedText();
    prepareBlocks(m_document);
    edit.endEditBlock();
    m_cursor = found;
    if (!m_appended.isEmpty())
        insert(m_appended);
}

bool TextBlockHandle::replaceParagraphText(const QString &shownHtml)
{
    // A paragraph of plain text (most often a typed question, shown by a list row taken again for
    // it): the document takes the text with the formats the html reader would give it, without
    // parsing the html. Where it showed such a paragraph with the same opening tag, only the text
    // changes. Either way it ends as loading the html would make it.
    if (!m_document)
        return false;
    QStringView openNow, openBefore;
    const QStringView text = plainParagraphText(m_html, &openNow);
    if (text.isNull() || m_appendAt != m_html.size() - 4)
        return false;
    QTextCursor edit(m_document);
    edit.beginEditBlock();
    if (!m_cursor.isNull() && !plainParagraphText(shownHtml, &openBefore).isNull() && openNow == openBefore
        && m_document->blockCount() == 1) {
        edit.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        edit.insertText(text.toString());
    } else {
        const ParagraphFormats &formats = paragraphFormats(openNow);
        if (m_document->rootFrame()->childFrames().isEmpty()) {
            // Replaced within the edit block: clear() would lay the emptied document out and report
            // its height at once, and the view would follow that height before the text comes.
            edit.select(QTextCursor::Document);
            edit.removeSelectedText();
        } else {
            // A table: cleared whole rather than trusting a selection across its cells.
            m_document->clear();
            edit = QTextCursor(m_document);
        }
        edit.setBlockFormat(formats.block);
        edit.setBlockCharFormat(formats.blockChar);
        edit.insertText(text.toString(), formats.text);
    }
    prepareBlocks(m_document);
    edit.endEditBlock();
    m_cursor = edit;
    return true;
}

void TextBlockHandle::insert(const QString &plain)
{
    if (m_cursor.isNull())
        return;
    // As the HTML reader would show it: runs of spaces become one space.
    const int pos = m_cursor.position();
    bool afterSpace = pos > 0 && m_document->characterAt(pos - 1) == QLatin1Char(' ');
    QString text;
    text.reserve(plain.size());
    for (const QChar ch : plain) {
        const bool space = ch == QLatin1Char(' ');
        if (!(space && afterSpace))
            text.append(ch);
        afterSpace = space;
    }
    // Inside an edit block the cursor does not lay out the line to find its x position; the
    // document is laid out once, by its view.
    m_cursor.beginEditBlock();
    m_cursor.insertText(text);
    m_cursor.endEditBlock();
}
