/*
 * Paints rounded rectangles from plain rectangle fills plus four corner quadrants cut from one
 * cached circle pixmap. corners() builds or reuses that pixmap, keyed by radius, border, colours
 * and device pixel ratio. paint() fills the border strips and fill bands and blits the quadrants
 * over the corners, while solidArea() reports the opaque bands so callers can leave out what lies
 * beneath them. paint() recomputes the radius from its own aligned rectangle, so the corner pixmap
 * fits only when corners() was given the same size.
 */
#include "FramePainter.h"

#include <QHash>
#include <QMarginsF>
#include <QPainter>
#include <QtMath>

namespace {

// Holds every input that changes the pixels of a corner pixmap; colours are compared as RGBA
// values.
struct CornerKey
{
    int radius;
    qreal borderWidth;
    QRgb border;
    QRgb fill;
    qreal ratio;
    bool operator==(const CornerKey &o) const
    {
        return radius == o.radius && borderWidth == o.borderWidth && border == o.border && fill == o.fill
            && ratio == o.ratio;
    }
};

uint qHash(const CornerKey &k, uint seed = 0)
{
    return ::qHash(k.radius, seed) ^ ::qHash(k.border, seed) ^ (::qHash(k.fill, seed) << 1)
        ^ ::qHash(qRound(k.borderWidth * 64 + k.ratio * 4096), seed);
}

// A circle of the corner radius: the border colour out to the edge, the fill inside the border.
QPixmap makeCorners(int radius, const FramePainter::Style &style, qreal ratio)
{
    // Example: radius 6 at ratio 2 gives a 24×24 device-pixel pixmap that draws as 12×12 logical
    // units.
    const int width = qRound(radius * 2 * ratio);
    QPixmap pixmap(width, width);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    if (radius <= 0)
        return pixmap;
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Source mode makes the fill replace the border pixels it overlaps instead of blending over
    // them, so a translucent fill shows no border colour beneath it.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    if (style.borderWidth > 0) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(style.borderColor);
        painter.drawRoundedRect(QRectF(0, 0, radius * 2, radius * 2), radius, radius);
    }
    // The fill circle is the same square shrunk by the border width on each side, still drawn with
    // the full radius, and only when some interior remains.
    if (radius > style.borderWidth) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(style.fill);
        const qreal b = style.borderWidth;
        painter.drawRoundedRect(QRectF(0, 0, radius * 2, radius * 2).marginsRemoved(QMarginsF(b, b, b, b)), radius, radius);
    }
    return pixmap;
}

} // namespace

int FramePainter::radiusFor(const Style &style, const QSizeF &size)
{
    // Example: size 10.2×30 aligns to 11×30, and half of 11 is 5.5, so a style radius of 8 gives 5
    // after flooring.
    const QSize aligned = QRectF(QPointF(0, 0), size).toAlignedRect().size();
    return qFloor(qMin(qMin(aligned.width(), aligned.height()) * 0.5, style.radius));
}

QPixmap FramePainter::corners(const Style &style, const QSizeF &size, qreal devicePixelRatio)
{
    // Made and read while the scene graph synchronises (the GUI thread, or the render thread with
    // the GUI thread blocked): never at the same time.
    static QHash<CornerKey, QPixmap> cache;
    const int radius = radiusFor(style, size);
    const CornerKey key{radius, style.borderWidth, style.borderColor.rgba(), style.fill.rgba(), devicePixelRatio};
    auto found = cache.constFind(key);
    if (found != cache.constEnd())
        return *found;
    // Clearing everything when full keeps the cache at no more than 64 entries without tracking
    // use; pixmaps already returned stay usable because QPixmap is implicitly shared.
    if (cache.size() >= 64) // a few per colour scheme; many only when colours keep changing
        cache.clear();
    const QPixmap pixmap = makeCorners(radius, style, devicePixelRatio);
    cache.insert(key, pixmap);
    return pixmap;
}

QRegion FramePainter::solidArea(const Style &style, const QSizeF &size)
{
    if (style.fill.alpha() < 255)
        return QRegion();
    const QRect rect = QRectF(QPointF(0, 0), size).toAlignedRect();
    // inner is how far the fill's rounded corner reaches into the brush rectangle, and the fill
    // bands stop that far from each corner.
    const int inner = qMax(0, qCeil(radiusFor(style, size) - style.borderWidth));
    const int pen = qCeil(style.borderWidth);
    const QRect brush = rect.adjusted(pen, pen, -pen, -pen);
    if (brush.isEmpty())
        return QRegion();
    // The three bands paint() fills: the middle one full height, the sides between the corners.
    QRegion solid(brush.adjusted(inner, 0, -inner, 0));
    solid += brush.adjusted(0, inner, 0, -inner);
    return solid;
}

void FramePainter::paint(QPainter *painter, const QRectF &area, const Style &style, const QPixmap &corner,
                         const QRegion &covered)
{
    // A border rectangle, less what is painted over opaquely afterwards (the pieces have whole-unit edges).
    auto fillBorder = [&](const QRectF &r) {
        // Only rectangles with whole-unit edges are trimmed; a fractional one, or one that misses
        // covered, is filled whole.
        if (covered.isEmpty() || QRectF(r.toRect()) != r || !covered.intersects(r.toRect())) {
            painter->fillRect(r, style.borderColor);
            return;
        }
        const QRegion left = QRegion(r.toRect()).subtracted(covered);
        for (const QRect &piece : left)
            painter->fillRect(QRectF(piece), style.borderColor);
    };
    const QRect rect = area.toAlignedRect();
    const int radius = qFloor(qMin(qMin(rect.width(), rect.height()) * 0.5, style.radius));
    const qreal pen = style.borderWidth;

    const QPainter::RenderHints hints = painter->renderHints();
    // Antialiasing stays off while the strips and pixmaps are drawn, and the caller's hints are
    // restored at the end.
    painter->setRenderHint(QPainter::Antialiasing, false);

    if (pen > 0 && style.borderColor.alpha() > 0) {
        // A border no wider than half the rectangle.
        const qreal borderWidth = qMin(pen, rect.width() * 0.5);
        const qreal borderHeight = qMin(pen, rect.height() * 0.5);
        // When the border is wider than the radius, the corners cover only part of the top and
        // bottom border. The outside strips run between the corners down to the radius, and the
        // inside strips span the width minus the side borders from the radius down to the border
        // depth.
        if (borderWidth > radius) {
            const QRectF topOutside(QPointF(rect.x() + radius, rect.y()),
                                    QPointF(rect.x() + rect.width() - radius, rect.y() + radius));
            const QRectF topInside(QPointF(rect.x() + borderWidth, rect.y() + radius),
                                   QPointF(rect.x() + rect.width() - borderWidth, rect.y() + borderHeight));
            const QRectF bottomOutside(QPointF(rect.x() + radius, rect.y() + rect.height() - radius),
                                       QPointF(rect.x() + rect.width() - radius, rect.y() + rect.height()));
            const QRectF bottomInside(QPointF(rect.x() + borderWidth, rect.y() + rect.height() - borderHeight),
                                      QPointF(rect.x() + rect.width() - borderWidth, rect.y() + rect.height() - radius));
            for (const QRectF &r : {topOutside, topInside, bottomOutside, bottomInside}) {
                if (r.isValid())
                    fillBorder(r);
            }
        } else {
            // Otherwise the top and bottom strips lie entirely between the corner quadrants and
            // are only as deep as the border.
            const QRectF top(QPointF(rect.x() + radius, rect.y()),
                             QPointF(rect.x() + rect.width() - radius, rect.y() + borderHeight));
            const QRectF bottom(QPointF(rect.x() + radius, rect.y() + rect.height() - borderHeight),
                                QPointF(rect.x() + rect.width() - radius, rect.y() + rect.height()));
            if (top.isValid())
                fillBorder(top);
            if (bottom.isValid())
                fillBorder(bottom);
        }
        const QRectF left(QPointF(rect.x(), rect.y() + radius),
                          QPointF(rect.x() + borderWidth, rect.y() + rect.height() - radius));
        const QRectF right(QPointF(rect.x() + rect.width() - borderWidth, rect.y() + radius),
                           QPointF(rect.x() + rect.width(), rect.y() + rect.height() - radius));
        if (left.isValid())
            fillBorder(left);
        if (right.isValid())
            fillBorder(right);
    }

    if (radius > 0) {
        // A rectangle no larger than the circle in both directions shows the whole circle scaled
        // to it.
        if (radius * 2 >= rect.width() && radius * 2 >= rect.height()) {
            painter->drawPixmap(rect, corner, corner.rect());
        } else {
            const qreal ratio = corner.devicePixelRatio();
            // Source rectangles are in device pixels: with radius 6 at ratio 1.5, each quadrant is
            // 9×9 pixels of the 18×18 pixmap.
            const int scaled = qRound(radius * ratio);
            const qreal right = rect.x() + rect.width();
            const qreal bottom = rect.y() + rect.height();
            painter->drawPixmap(QRectF(QPointF(rect.x(), rect.y()), QPointF(rect.x() + radius, rect.y() + radius)),
                                corner, QRectF(0, 0, scaled, scaled));
            painter->drawPixmap(QRectF(QPointF(right - radius, rect.y()), QPointF(right, rect.y() + radius)), corner,
                                QRectF(scaled, 0, scaled, scaled));
            painter->drawPixmap(QRectF(QPointF(rect.x(), bottom - radius), QPointF(rect.x() + radius, bottom)), corner,
                                QRectF(0, scaled, scaled, scaled));
            painter->drawPixmap(QRectF(QPointF(right - radius, bottom - radius), QPointF(right, bottom)), corner,
                                QRectF(scaled, scaled, scaled, scaled));
        }
    }

    if (style.fill.alpha() > 0) {
        QRectF brushRect = QRectF(rect).marginsRemoved(QMarginsF(pen, pen, pen, pen));
        // A border wider than half the rectangle would give a negative brush size; clamping it to
        // zero keeps the bands empty instead of inverted.
        if (brushRect.width() < 0)
            brushRect.setWidth(0);
        if (brushRect.height() < 0)
            brushRect.setHeight(0);
        // With radius 8 and border 2, the fill's corner circle has radius 6, so the middle band is
        // 12 narrower than the brush and the side bands are 12 shorter.
        const qreal inner = qMax(0.0, radius - pen);
        if (inner > 0) {
            // Three bands: the middle one full height, the sides between the corners.
            painter->fillRect(QRectF(QPointF(brushRect.x() + inner, brushRect.y()),
                                     QPointF(brushRect.right() - inner, brushRect.bottom())),
                              style.fill);
            painter->fillRect(QRectF(QPointF(brushRect.x(), brushRect.y() + inner),
                                     QPointF(brushRect.x() + inner, brushRect.bottom() - inner)),
                              style.fill);
            painter->fillRect(QRectF(QPointF(brushRect.right() - inner, brushRect.y() + inner),
                                     QPointF(brushRect.right(), brushRect.bottom() - inner)),
                              style.fill);
        } else {
            painter->fillRect(brushRect, style.fill);
        }
    }
    painter->setRenderHints(hints);
}
