#pragma once

#include "CodeBlockHandle.h"
#include "CodeLineGlyphs.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPointer>
#include <QQuickItem>
#include <QTextLayout>

#include <memory>
#include <vector>

class HighlightTheme;
class QImage;
class QPainter;
class QQuickWindow;

/**
 * @brief Draws one code block: monospace text in the theme's colours on its root background with
 *        an 8-pixel padding (a background node under tiles as wide as their lines).
 *
 * The block is drawn in horizontal tiles, each its own texture: a change repaints only the tiles
 * from the first changed line on, and only tiles near the window's visible area exist at all (tiles
 * scrolled far away, or changed while out of view, are let go), so
 * a growing block costs its last tile per frame however long it is (a painted item would repaint
 * and copy its whole image every frame). Line layouts are made when a line is first painted and
 * kept until the line changes; a line of printable ASCII is drawn from glyph runs without shaping
 * (CodeLineGlyphs), any other with a QTextLayout. The implicit size is the text's size (from the font's metrics)
 * plus the padding.
 */
class HighlightView : public QQuickItem
{
    Q_OBJECT
    /** @brief The block to draw. */
    Q_PROPERTY(CodeBlockHandle *block READ block WRITE setBlock NOTIFY blockChanged)
    /** @brief Dark colour table instead of the light one. */
    Q_PROPERTY(bool dark READ isDark WRITE setDark NOTIFY darkChanged)
    /** @brief Background colour in use (the theme's root background). */
    Q_PROPERTY(QColor backgroundColor READ backgroundColor NOTIFY darkChanged)

public:
    explicit HighlightView(QQuickItem *parent = nullptr);
    ~HighlightView() override;

    CodeBlockHandle *block() const { return m_block; }
    void setBlock(CodeBlockHandle *block);
    bool isDark() const { return m_dark; }
    void setDark(bool dark);
    QColor backgroundColor() const;

    /** @brief Paints background and lines inside the painter's clip (the whole item without one). */
    void paint(QPainter *painter);

    /** @brief Number of painted tiles the scene graph holds (as of the last frame). */
    int heldTiles() const { return m_heldTiles; }

    static constexpr int kPadding = 8;
    /** @brief Height of one tile, in logical pixels. */
    static constexpr int kTileHeight = 128;
    /** @brief The base font: family "monospace" at the application's default size. */
    static QFont codeFont();
    /** @brief The implicit height of a view of @p lines lines of code. */
    static qreal heightForLines(int lines);

Q_SIGNALS:
    void blockChanged();
    void darkChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *) override;
    void geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    void onBlockChanged(int firstLine);
    void relayout(int firstLine);
    void markDirtyFrom(qreal y);
    void watchWindow(QQuickWindow *window);
    void checkVisibleTiles();
    std::pair<int, int> visibleTiles() const;
    qreal lineWidth(const QString &text, const QFontMetricsF &metrics) const;
    /** @brief Width of the tile from @p top to @p bottom: as wide as its lines need. */
    qreal tileWidth(qreal top, qreal bottom) const;
    /** @brief How one line is drawn: glyph runs, or a layout when the line needs shaping. */
    struct PaintedLine
    {
        CodeLineGlyphs glyphs;
        std::unique_ptr<QTextLayout> layout;
    };
    PaintedLine *lineOf(int line);
    const HighlightTheme &theme() const;

    QPointer<CodeBlockHandle> m_block;
    QMetaObject::Connection m_connection;
    QMetaObject::Connection m_frameConnection;
    QPointer<QQuickWindow> m_watchedWindow;
    bool m_dark = false;
    QFont m_font;
    qreal m_lineHeight = 0;
    qreal m_advance = 0;
    CodeLineGlyphs::Faces m_faces{m_font};
    std::vector<std::unique_ptr<PaintedLine>> m_layouts;
    std::vector<qreal> m_widths;
    qreal m_dirtyFromY = 0;              // tiles reaching below this y are painted again
    std::pair<int, int> m_shownTiles{0, -1}; // tile range painted for the view's position
    int m_heldTiles = 0;
};
