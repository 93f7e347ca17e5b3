/*
 * Turns one line of code and its format ranges into positioned glyph runs that are painted
 * directly, without a text layout. build() returns false for characters outside printable ASCII,
 * for ranges that leave gaps, overlap or overrun the text, and for glyphs a face lacks. draw()
 * paints the runs on a baseline set at the top plus the tallest ascent used. Faces keeps one raw
 * font per bold and italic combination.
 */
#include "CodeLineGlyphs.h"

#include <QPainter>

const QRawFont &CodeLineGlyphs::Faces::face(bool bold, bool italic)
{
    // Slot 0 is regular, 1 bold, 2 italic and 3 bold italic. Each slot is loaded once, even when
    // the result is invalid.
    const int i = (bold ? 1 : 0) + (italic ? 2 : 0);
    if (!m_loaded[i]) {
        QFont font = m_font;
        if (bold)
            font.setWeight(QFont::Bold);
        if (italic)
            font.setItalic(true);
        m_faces[i] = QRawFont::fromFont(font);
        m_loaded[i] = true;
    }
    return m_faces[i];
}

bool CodeLineGlyphs::build(const QString &text, const QVector<QTextLayout::FormatRange> &formats,
                           const QColor &textColor, Faces &faces)
{
    m_runs.clear();
    m_ascent = 0;
    for (const QChar ch : text) {
        // Only 0x20 to 0x7E pass, so a tab or any non-ASCII character rejects the whole line.
        if (ch.unicode() < 0x20 || ch.unicode() > 0x7E)
            return false;
    }
    qreal x = 0;
    int covered = 0;
    for (const QTextLayout::FormatRange &range : formats) {
        // Ranges must follow one another from offset 0: (0,4) then (4,3) covers 7 characters,
        // while (0,4) then (5,2) fails.
        if (range.start != covered || range.length < 0 || range.start + range.length > text.size())
            return false;
        covered += range.length;
        if (range.length == 0)
            continue;
        // Any weight above Normal counts as bold.
        const bool bold = range.format.fontWeight() > QFont::Normal;
        const QRawFont &face = faces.face(bold, range.format.fontItalic());
        if (!face.isValid())
            return false;
        const QString piece = text.mid(range.start, range.length);
        const QVector<quint32> indexes = face.glyphIndexesForString(piece);
        if (indexes.size() != piece.size() || indexes.contains(0u))
            return false; // a glyph the face lacks: shaping picks a fallback font
        const QVector<QPointF> advances = face.advancesForGlyphIndexes(indexes);
        QVector<QPointF> positions;
        positions.reserve(indexes.size());
        for (const QPointF &advance : advances) {
            // Positions come from each glyph's own advance, with x carried across ranges, so the
            // pieces sit edge to edge from left to right.
            positions.append(QPointF(x, 0));
            x += advance.x();
        }
        m_ascent = std::max(m_ascent, face.ascent());
        const QBrush brush = range.format.foreground();
        // A range with no foreground brush uses the default text colour.
        const QColor color = brush.style() == Qt::NoBrush ? textColor : brush.color();
        // Neighbouring spans of the same colour and face become one run.
        if (!m_runs.isEmpty() && m_runs.last().color == color && m_runs.last().glyphs.rawFont() == face) {
            QGlyphRun &last = m_runs.last().glyphs;
            last.setGlyphIndexes(last.glyphIndexes() + indexes);
            last.setPositions(last.positions() + positions);
            continue;
        }
        QGlyphRun run;
        run.setRawFont(face);
        run.setGlyphIndexes(indexes);
        run.setPositions(positions);
        m_runs.append({color, run});
    }
    // Ranges that stop short of the end fail here. Empty text with no ranges succeeds and has no
    // runs.
    return covered == text.size();
}

void CodeLineGlyphs::draw(QPainter *painter, const QPointF &topLeft) const
{
    // The baseline sits one maximum ascent below the top, so every run shares it.
    const QPointF baseline(topLeft.x(), topLeft.y() + m_ascent);
    for (const Run &run : m_runs) {
        painter->setPen(run.color);
        painter->drawGlyphRun(baseline, run.glyphs);
    }
}
