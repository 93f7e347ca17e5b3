#include "BlockRows.h"

namespace {

// A block after the first in its row: a wrapper that sets it 8 px below the one before (the same
// heights as the blocks in documents of their own, 8 px apart).
const QLatin1String kGapOpen("<div style=\"margin-top:8px\">");
// How MarkdownRenderer ends a table's document. A table ends its run: the text item draws a block
// that follows a table in the same document without its list marker (a numbered list lost its
// "1.", a bullet list took the size of the paragraph that ends the table).
const QLatin1String kTableEnd("</table><p style=\"margin:0; font-size:1px\"></p>");
const QLatin1String kGapClose("</div>");
const QLatin1String kAnchor("href=\"zelvo-code:");

// @p html with its anchor numbers raised by @p offset; an anchor's text (quotes escaped) never matches.
QString renumberAnchors(const QString &html, int offset)
{
    if (offset == 0 || !html.contains(kAnchor))
        return html;
    QString out;
    out.reserve(html.size() + 16);
    int pos = 0;
    for (int at = html.indexOf(kAnchor); at >= 0; at = html.indexOf(kAnchor, pos)) {
        const int digits = at + kAnchor.size();
        int end = digits;
        while (end < html.size() && html.at(end).isDigit())
            ++end;
        out.append(QStringView(html).mid(pos, digits - pos));
        bool ok = false;
        const int n = QStringView(html).mid(digits, end - digits).toInt(&ok);
        out.append(ok ? QString::number(n + offset) : html.mid(digits, end - digits));
        pos = end;
    }
    out.append(QStringView(html).mid(pos));
    return out;
}

} // namespace

QVector<BlockRow> BlockRows::build(const QVector<RenderBlock> &blocks, int from, int appendAt)
{
    QVector<BlockRow> rows;
    const int last = blocks.size() - 1;
    for (int i = std::max(0, from); i <= last; ++i) {
        const RenderBlock &block = blocks.at(i);
        const bool joins = block.kind == RenderBlock::RichText && !rows.isEmpty()
                           && rows.last().kind == RenderBlock::RichText && rows.last().html.size() < kRunHtmlLimit
                           && !blocks.at(i - 1).html.endsWith(kTableEnd);
        if (!joins) {
            BlockRow row;
            row.kind = block.kind;
            row.first = i;
            row.count = 1;
            if (block.kind == RenderBlock::RichText) {
                row.html = block.html; // shared, not copied
                row.copyTexts = block.copyTexts;
                if (i == last && appendAt >= 0)
                    row.appendAt = appendAt;
            }
            rows.append(row);
            continue;
        }
        BlockRow &row = rows.last();
        const QString html = renumberAnchors(block.html, row.copyTexts.size());
        row.html.reserve(row.html.size() + html.size() + kGapOpen.size() + kGapClose.size());
        row.html.append(kGapOpen);
        const int start = row.html.size();
        row.html.append(html);
        row.html.append(kGapClose);
        row.copyTexts.append(block.copyTexts);
        ++row.count;
        // Renumbered anchors all come before the append point: only closing tags follow it.
        if (i == last && appendAt >= 0)
            row.appendAt = start + appendAt + (html.size() - block.html.size());
    }
    return rows;
}
