#pragma once

#include "FramePainter.h"

#include <QImage>
#include <QPixmap>
#include <QSGRenderNode>

class QQuickWindow;

/**
 * @brief The frame of a message row as one node of the software scene graph: the bubble's shadow
 *        rim, the bubble and the role icon, painted with the window's QPainter.
 *
 * The software renderer keeps books (dirty and covered regions) per node and repaints every node of
 * a list that scrolls: one node per row instead of three costs a third of that. What it paints is
 * what the three items painted: the same rectangles and corner blits, in the same order.
 */
class MessageFrameNode : public QSGRenderNode
{
public:
    /** @brief What to paint, in the coordinates of the bubble (its top left corner at 0, 0). */
    struct Look
    {
        QSizeF bubble;
        FramePainter::Style bubbleStyle;
        QRectF shadow;
        FramePainter::Style shadowStyle;
        QRectF icon;
        QPixmap iconPixmap;
        bool operator==(const Look &o) const;
        bool operator!=(const Look &o) const { return !(*this == o); }
    };

    explicit MessageFrameNode(QQuickWindow *window);

    /** @brief Takes @p look (and its corner pixmaps for @p ratio); false when nothing changed. */
    bool setLook(const Look &look, qreal ratio);

    void render(const RenderState *state) override;
    StateFlags changedStates() const override { return {}; }
    RenderingFlags flags() const override { return BoundedRectRendering; }
    QRectF rect() const override { return m_bounds; }

private:
    QQuickWindow *m_window;
    Look m_look;
    qreal m_ratio = 0;
    QPixmap m_bubbleCorners;
    QPixmap m_shadowCorners;
    QRegion m_shadowCovered; // the bubble's opaque fill, in the shadow's coordinates
    QRectF m_bounds;
};
