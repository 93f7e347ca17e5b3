#pragma once

#include <QColor>
#include <QPixmap>
#include <QRectF>
#include <QRegion>

class QPainter;

/**
 * @brief Paints a rounded rectangle (fill and border) the way the software scene graph paints a
 *        Rectangle item: the straight parts as filled rectangles, the four corners blitted from a
 *        pixmap of one circle. The corner pixmaps are shared by every rectangle of the same radius,
 *        border and colours, so a row of a list never renders its own.
 */
class FramePainter
{
public:
    struct Style
    {
        qreal radius = 0;
        qreal borderWidth = 0;
        QColor borderColor;
        QColor fill;
    };

    /** @brief The corner circle of @p style for a rectangle of @p size (radius at most half of it), shared. */
    static QPixmap corners(const Style &style, const QSizeF &size, qreal devicePixelRatio);
    /**
     * @brief Paints @p rect (in the painter's coordinates, aligned outwards to whole units) with the
     *        corner pixmap @p corner from corners(). The border's straight parts leave out @p covered
     *        (whole units, the painter's coordinates): what the caller paints over opaquely next.
     */
    static void paint(QPainter *painter, const QRectF &rect, const Style &style, const QPixmap &corner,
                      const QRegion &covered = QRegion());
    /** @brief The part of a rectangle of @p size and @p style that its fill paints opaquely (none if it is translucent). */
    static QRegion solidArea(const Style &style, const QSizeF &size);
    /** @brief The radius drawn for @p size: at most half its smaller side, whole units. */
    static int radiusFor(const Style &style, const QSizeF &size);
};
