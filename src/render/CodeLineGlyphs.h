#pragma once

#include <QColor>
#include <QFont>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
#include <QVector>

class QPainter;

/**
 * @brief One line of code drawn as glyph runs taken straight from the font's character map, one run
 *        per colour and style, without shaping the text.
 *
 * Shaping a line (QTextLayout) and drawing it through its format ranges cost most of the time of a
 * code tile; code is mostly printable ASCII in a monospace font, whose glyphs need neither shaping nor
 * font fallback. build() refuses any other line (a character outside printable ASCII, a glyph the font
 * lacks), which is then drawn with a QTextLayout. The glyph positions are the font's own advances, as
 * shaping gives them for such text, so both draw the same pixels.
 */
class CodeLineGlyphs
{
public:
    /** @brief The font's regular, bold, italic and bold italic faces, looked up once. */
    class Faces
    {
    public:
        explicit Faces(const QFont &font) : m_font(font) {}
        const QRawFont &face(bool bold, bool italic);

    private:
        QFont m_font;
        QRawFont m_faces[4];
        bool m_loaded[4] = {false, false, false, false};
    };

    /**
     * @brief Builds @p text with its format ranges (foreground colour, bold and italic only, covering
     *        the text in order as HighlightView makes them); false when the line needs shaping.
     */
    bool build(const QString &text, const QVector<QTextLayout::FormatRange> &formats, const QColor &textColor,
               Faces &faces);
    /** @brief Draws the line with its top left corner at @p topLeft. */
    void draw(QPainter *painter, const QPointF &topLeft) const;

private:
    struct Run
    {
        QColor color;
        QGlyphRun glyphs;
    };
    QVector<Run> m_runs;
    qreal m_ascent = 0;
};
