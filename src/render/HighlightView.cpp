#include "HighlightView.h"

#include "HighlightNodes.h"
#include "HighlightTheme.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRectangleNode>

#include <algorithm>
#include <cstring>
#include <cmath>
#include <limits>

namespace {

// Tiles within this distance of the window's edges are kept ready, so a scroll of a few lines
// shows painted text at once.
constexpr qreal kVisibleMargin = 256;

/**
 * @brief The scene-graph node of the view: the background, and one image node per tile above it
 *        (null where no tile is shown).
 */
class TileRootNode : public QSGNode
{
public:
    QSGRectangleNode *background = nullptr;
    std::vector<QSGImageNode *> tiles;
    // The last tile of a block still being written keeps its image, a tile's height tall and wider
    // than its lines: the next update paints only its changed lines into it.
    QImage openTile;
    int openTileIndex = -1;

    void forgetOpenTile()
    {
        openTile = QImage();
        openTileIndex = -1;
    }
};

// Tiles are opaque (the background is painted first): without an alpha channel, a texture of the
// software renderer takes the image's pixels as they are instead of scanning them for alpha and
// copying them, and draws them as a copy rather than a blend.
constexpr QImage::Format kTileFormat = QImage::Format_RGB32;

// Tile images are a tile tall and as wide as the tile in steps of this width, so that a line being
// written does not make a new image at every character and images of a few sizes serve all tiles.
constexpr int kTileWidthStep = 128;

QSize tileImageSize(int minimumWidth, qreal dpr)
{
    const int step = int(std::ceil(kTileWidthStep * dpr));
    return QSize(std::max(step, (minimumWidth + step - 1) / step * step), int(std::ceil(HighlightView::kTileHeight * dpr)));
}

/**
 * @brief Tile images, taken again once the texture that showed one has let it go: a new image is
 *        memory written for the first time, and on a virtual machine every such page costs a fault
 *        that outweighs painting it.
 */
class TileImagePool
{
public:
    static QImage take(const QSize &size, qreal dpr)
    {
        std::vector<QImage> &images = pool();
        for (auto it = images.begin(); it != images.end(); ++it) {
            if (it->size() == size && it->isDetached()) {
                QImage image = std::move(*it);
                images.erase(it);
                image.setDevicePixelRatio(dpr);
                return image;
            }
        }
        QImage image(size, kTileFormat);
        image.setDevicePixelRatio(dpr);
        return image;
    }
    /** @brief Keeps @p image, which a texture shows, to be taken again when the texture is gone. */
    static void give(const QImage &image)
    {
        std::vector<QImage> &images = pool();
        if (images.size() >= kImages) {
            const auto idle = std::find_if(images.begin(), images.end(), [](const QImage &i) { return i.isDetached(); });
            if (idle == images.end())
                return;
            images.erase(idle); // the oldest unused one
        }
        images.push_back(image);
    }

private:
    static constexpr size_t kImages = 8;
    static std::vector<QImage> &pool()
    {
        static thread_local std::vector<QImage> images; // the thread that syncs the scene graph
        return images;
    }
};

} // namespace

HighlightView::HighlightView(QQuickItem *parent)
    : QQuickItem(parent), m_font(codeFont())
{
    setFlag(ItemHasContents, true);
    m_lineHeight = QFontMetricsF(m_font).lineSpacing();
    m_advance = QFontMetricsF(m_font).horizontalAdvance(QLatin1Char('M'));
    setImplicitSize(2 * kPadding, 2 * kPadding);
}

HighlightView::~HighlightView() = default;

QFont HighlightView::codeFont()
{
    QFont font = QGuiApplication::font();
    font.setFamily(QStringLiteral("monospace"));
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    return font;
}

qreal HighlightView::heightForLines(int lines)
{
    static const qreal lineHeight = QFontMetricsF(codeFont()).lineSpacing();
    return std::ceil(std::max(0, lines) * lineHeight) + 2 * kPadding;
}

const HighlightTheme &HighlightView::theme() const
{
    return HighlightTheme::forDark(m_dark);
}

QColor HighlightView::backgroundColor() const
{
    return theme().backgroundColor();
}

void HighlightView::setBlock(CodeBlockHandle *block)
{
    if (block == m_block)
        return;
    disconnect(m_connection);
    m_block = block;
    if (block)
        m_connection = connect(block, &CodeBlockHandle::changed, this, &HighlightView::onBlockChanged);
    Q_EMIT blockChanged();
    relayout(0);
}

void HighlightView::setDark(bool dark)
{
    if (dark == m_dark)
        return;
    m_dark = dark;
    Q_EMIT darkChanged();
    relayout(0);
}

void HighlightView::onBlockChanged(int firstLine)
{
    relayout(firstLine);
}

void HighlightView::relayout(int firstLine)
{
    const HighlightedCode *code = m_block && m_block->code() ? m_block->code().get() : nullptr;
    const int lines = code ? code->lineCount() : 0;
    firstLine = std::max(0, std::min(firstLine, int(m_layouts.size())));
    m_layouts.resize(size_t(firstLine));
    m_widths.resize(size_t(firstLine));
    // Line layouts are made when a line is first painted: a line still being written is shaped
    // once per frame at most, not once per update. Sizes come from the font's metrics.
    const QFontMetricsF metrics(m_font);
    for (int i = firstLine; i < lines; ++i) {
        m_layouts.push_back(nullptr);
        m_widths.push_back(lineWidth(code->lineText(i), metrics));
    }
    qreal width = 0;
    for (qreal w : m_widths)
        width = std::max(width, w);
    setImplicitSize(std::ceil(width) + 2 * kPadding, std::ceil(lines * m_lineHeight) + 2 * kPadding);
    markDirtyFrom(kPadding + firstLine * m_lineHeight);
}

void HighlightView::markDirtyFrom(qreal y)
{
    m_dirtyFromY = std::min(m_dirtyFromY, y);
    update();
}

void HighlightView::geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChanged(newGeometry, oldGeometry);
    // Lines do not depend on the width: a tile whose width it changes has another rect and is
    // painted again (a block as wide as its text widens with its widest line).
    if (newGeometry.width() != oldGeometry.width())
        update();
    if (newGeometry.height() != oldGeometry.height())
        markDirtyFrom(std::min(newGeometry.height(), oldGeometry.height()) - kPadding - m_lineHeight);
}

void HighlightView::itemChange(ItemChange change, const ItemChangeData &value)
{
    if (change == ItemSceneChange)
        watchWindow(value.window);
    QQuickItem::itemChange(change, value);
}

void HighlightView::watchWindow(QQuickWindow *window)
{
    if (window == m_watchedWindow)
        return;
    disconnect(m_frameConnection);
    m_watchedWindow = window;
    // Scrolling moves the view without changing it: once a frame, see whether other tiles came
    // into view.
    if (window)
        m_frameConnection = connect(window, &QQuickWindow::afterAnimating, this, &HighlightView::checkVisibleTiles);
}

std::pair<int, int> HighlightView::visibleTiles() const
{
    const int count = int(std::ceil(height() / kTileHeight));
    if (!window() || count <= 0)
        return {0, count - 1};
    const QRectF area = mapRectFromScene(QRectF(0, 0, window()->width(), window()->height()))
                            .adjusted(0, -kVisibleMargin, 0, kVisibleMargin);
    const int first = std::max(0, int(std::floor(area.top() / kTileHeight)));
    const int last = std::min(count - 1, int(std::floor(area.bottom() / kTileHeight)));
    return {first, last};
}

void HighlightView::checkVisibleTiles()
{
    if (isVisible() && visibleTiles() != m_shownTiles)
        update();
}

QSGNode *HighlightView::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    auto *root = static_cast<TileRootNode *>(old);
    if (width() <= 0 || height() <= 0 || !window()) {
        delete root;
        m_shownTiles = {0, -1};
        m_heldTiles = 0;
        return nullptr;
    }
    watchWindow(window()); // an item made with its parent never saw its scene change
    const int count = int(std::ceil(height() / kTileHeight));
    const std::pair<int, int> shown = visibleTiles();
    bool adding = false;
    for (int i = std::max(0, shown.first); i <= shown.second; ++i)
        adding = adding || !root || i >= int(root->tiles.size()) || !root->tiles[size_t(i)];
    if (root && adding) {
        // The software renderer places a node added under one it already holds where that node was
        // when it came, not where the item is now (it may have scrolled since): new tiles go under
        // a new node, placed afresh, with the tiles kept.
        auto *fresh = new TileRootNode;
        if (root->background) {
            root->removeChildNode(root->background);
            fresh->appendChildNode(root->background);
            fresh->background = root->background;
        }
        fresh->tiles = std::move(root->tiles);
        fresh->openTile = std::move(root->openTile);
        fresh->openTileIndex = root->openTileIndex;
        for (QSGImageNode *tile : fresh->tiles) {
            if (tile) {
                root->removeChildNode(tile);
                fresh->appendChildNode(tile);
            }
        }
        delete root;
        root = fresh;
    }
    if (!root)
        root = new TileRootNode;
    // A tile is only as wide as its lines: the background node fills the rest, so a block of short
    // lines in a wide view paints, keeps and copies a fraction of the pixels.
    if (!root->background) {
        root->background = window()->createRectangleNode();
        root->prependChildNode(root->background);
    }
    const QRectF whole(0, 0, width(), height());
    if (root->background->rect() != whole)
        root->background->setRect(whole);
    if (root->background->color() != theme().backgroundColor())
        root->background->setColor(theme().backgroundColor());
    const qreal dpr = window()->effectiveDevicePixelRatio();
    if (int(root->tiles.size()) > count) {
        for (size_t i = size_t(count); i < root->tiles.size(); ++i)
            delete root->tiles[i]; // removes itself from the parent
        root->tiles.resize(size_t(count));
    }
    root->tiles.resize(size_t(count), nullptr);
    // Tiles out of view are kept while within a window's height of the painted area and up to date;
    // others are let go and painted again if they come back: a long block (a reply followed to its
    // end) holds a few screens of tiles, whose memory the next tiles reuse.
    const int keep = int(std::ceil(window()->height() / kTileHeight));
    // Only the last tile of a block still being written grows; a finished block keeps no image.
    // A kept image also serves the last change of its tile, when the block has grown past it or
    // closed, and is let go after it.
    const HighlightedCode *code = m_block && m_block->code() ? m_block->code().get() : nullptr;
    const int openIndex = code && !code->isClosed() ? count - 1 : -1;
    if (root->openTileIndex >= count || root->openTile.devicePixelRatio() != dpr)
        root->forgetOpenTile();
    for (int i = 0; i < count; ++i) {
        QSGImageNode *&tile = root->tiles[size_t(i)];
        const qreal top = i * kTileHeight;
        const qreal bottom = std::min<qreal>(top + kTileHeight, height());
        if (i < shown.first || i > shown.second) {
            if (tile && (i < shown.first - keep || i > shown.second + keep || bottom > m_dirtyFromY)) {
                delete tile; // removes itself from the parent
                tile = nullptr;
                if (i == root->openTileIndex)
                    root->forgetOpenTile();
            }
            continue;
        }
        const QRectF rect(0, top, tileWidth(top, bottom), bottom - top);
        if (tile && rect.bottom() <= m_dirtyFromY && tile->rect() == rect)
            continue;
        const QSize pixels = (rect.size() * dpr).toSize();
        // A tile a block still being written keeps is painted again from its first changed line
        // down; the rows above it are taken over from the image it showed.
        const bool kept = tile && root->openTileIndex == i && root->openTile.width() >= pixels.width();
        QImage image = TileImagePool::take(tileImageSize(kept ? root->openTile.width() : pixels.width(), dpr), dpr);
        qreal from = 0;
        if (kept && image.size() == root->openTile.size()) {
            // From a whole row of pixels: the band holds every pixel of the lines drawn into it.
            const int rows = int(std::floor(std::max<qreal>(0, std::min(m_dirtyFromY, tile->rect().bottom()) - top) * dpr));
            std::memcpy(image.bits(), root->openTile.constBits(), size_t(rows) * size_t(image.bytesPerLine()));
            from = rows / dpr;
        }
        {
            // A pixel beyond the tile's rect is painted too, as a texture sampled at the rect's edges
            // reads it; the whole width of a tile that may grow, whose unchanged rows are kept.
            QPainter painter(&image);
            const QSizeF whole = QSizeF(image.size()) / dpr;
            const qreal wide = i == openIndex ? whole.width() : std::min(whole.width(), rect.width() + 1 / dpr);
            painter.setClipRect(QRectF(0, from, wide, whole.height() - from));
            painter.translate(0, -top);
            paint(&painter);
        }
        if (i == openIndex) {
            root->openTile = image;
            root->openTileIndex = i;
        } else if (root->openTileIndex == i) {
            root->forgetOpenTile();
        }
        const bool fresh = !tile;
        if (fresh) {
            tile = window()->createImageNode();
            tile->setOwnsTexture(true);
            tile->setFiltering(QSGTexture::Linear);
        }
        tile->setTexture(window()->createTextureFromImage(image));
        TileImagePool::give(image);
        tile->setSourceRect(QRectF(QPointF(0, 0), QSizeF(pixels)));
        tile->setRect(rect);
        if (fresh) // a renderer reads the texture of a node as soon as it is added
            root->appendChildNode(tile);
    }
    if (root->openTileIndex != openIndex) // a tile that no longer grows, left unchanged
        root->forgetOpenTile();
    m_shownTiles = shown;
    m_dirtyFromY = std::numeric_limits<qreal>::max();
    m_heldTiles = int(std::count_if(root->tiles.begin(), root->tiles.end(), [](QSGImageNode *t) { return t; }));
    return root;
}

qreal HighlightView::tileWidth(qreal top, qreal bottom) const
{
    // The widest line reaching into the tile (or ending just above it: see paint()), with the padding
    // on both sides and one character more for glyphs that reach past their advance (italics).
    const int first = std::max(0, int(std::floor((top - kPadding) / m_lineHeight)) - 1);
    const int last = std::min(int(m_widths.size()) - 1, int(std::floor((bottom - kPadding) / m_lineHeight)));
    qreal widest = 0;
    for (int line = first; line <= last; ++line)
        widest = std::max(widest, m_widths[size_t(line)]);
    return std::min(width(), std::ceil(widest + m_advance) + 2 * kPadding);
}

qreal HighlightView::lineWidth(const QString &text, const QFontMetricsF &metrics) const
{
    // A monospace font gives every printable ASCII character the same advance.
    bool ascii = true;
    for (const QChar ch : text) {
        if (ch.unicode() < 0x20 || ch.unicode() > 0x7E) {
            ascii = false;
            break;
        }
    }
    return ascii ? text.size() * m_advance : metrics.horizontalAdvance(text);
}

HighlightView::PaintedLine *HighlightView::lineOf(int i)
{
    std::unique_ptr<PaintedLine> &slot = m_layouts[size_t(i)];
    if (slot)
        return slot.get();
    const HighlightedCode *code = m_block && m_block->code() ? m_block->code().get() : nullptr;
    if (!code || i >= code->lineCount())
        return nullptr;
    const HighlightTheme &t = theme();
    CodeStyle base;
    base.color = t.textColor();
    const QVector<StyledSpan> spans = convertNodes(code->lineNodes(i), t, base);
    QVector<QTextLayout::FormatRange> formats;
    formats.reserve(spans.size());
    int pos = 0;
    for (const StyledSpan &span : spans) {
        QTextLayout::FormatRange range;
        range.start = pos;
        range.length = span.text.size();
        range.format.setForeground(span.style.color.isValid() ? span.style.color : t.textColor());
        if (span.style.italic)
            range.format.setFontItalic(true);
        if (span.style.bold)
            range.format.setFontWeight(QFont::Bold);
        formats.append(range);
        pos += range.length;
    }
    slot = std::make_unique<PaintedLine>();
    const QString text = code->lineText(i);
    if (slot->glyphs.build(text, formats, t.textColor(), m_faces))
        return slot.get();
    auto layout = std::make_unique<QTextLayout>(text, m_font);
    layout->setCacheEnabled(true);
    layout->setFormats(formats);
    layout->beginLayout();
    QTextLine line = layout->createLine();
    if (line.isValid())
        line.setPosition(QPointF(0, 0));
    layout->endLayout();
    slot->layout = std::move(layout);
    return slot.get();
}

void HighlightView::paint(QPainter *painter)
{
    // Only lines inside the painted area are drawn (and laid out, the first time), and the line
    // above it: a glyph may reach below its line (an underscore, with some fonts' hinting), and a
    // tile or a band painted again starts where that line ends.
    const QRectF clip = painter->clipBoundingRect().isEmpty() ? QRectF(0, 0, width(), height())
                                                               : painter->clipBoundingRect();
    painter->fillRect(clip, theme().backgroundColor());
    const int first = std::max(0, int((clip.top() - kPadding) / m_lineHeight) - 1);
    const int last = std::min(int(m_layouts.size()) - 1, int((clip.bottom() - kPadding) / m_lineHeight) + 1);
    for (int i = first; i <= last; ++i) {
        PaintedLine *line = lineOf(i);
        if (!line)
            continue;
        const QPointF at(kPadding, kPadding + i * m_lineHeight);
        if (line->layout)
            line->layout->draw(painter, at);
        else
            line->glyphs.draw(painter, at);
    }
}
