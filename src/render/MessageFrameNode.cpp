#include "MessageFrameNode.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGRendererInterface>

namespace {
bool sameStyle(const FramePainter::Style &a, const FramePainter::Style &b)
{
    return a.radius == b.radius && a.borderWidth == b.borderWidth && a.borderColor == b.borderColor && a.fill == b.fill;
}
} // namespace

bool MessageFrameNode::Look::operator==(const Look &o) const
{
    return bubble == o.bubble && shadow == o.shadow && icon == o.icon && sameStyle(bubbleStyle, o.bubbleStyle)
        && sameStyle(shadowStyle, o.shadowStyle) && iconPixmap.cacheKey() == o.iconPixmap.cacheKey();
}

MessageFrameNode::MessageFrameNode(QQuickWindow *window) : m_window(window)
{
}

bool MessageFrameNode::setLook(const Look &look, qreal ratio)
{
    if (look == m_look && ratio == m_ratio)
        return false;
    m_look = look;
    m_ratio = ratio;
    m_bubbleCorners = FramePainter::corners(look.bubbleStyle, look.bubble, ratio);
    m_shadowCorners = FramePainter::corners(look.shadowStyle, look.shadow.size(), ratio);
    // The rim's straight parts under the bubble are painted over at once: left out when the bubble
    // is opaque and the shadow sits at whole units from it.
    const QPointF offset = look.shadow.topLeft();
    m_shadowCovered = QPointF(offset.toPoint()) == offset
        ? FramePainter::solidArea(look.bubbleStyle, look.bubble).translated(-offset.toPoint())
        : QRegion();
    // Whole units outwards, as the renderer rounds each rectangle it paints.
    const QRectF bubble = QRectF(QPointF(0, 0), look.bubble).toAlignedRect();
    const QRectF shadow = QRectF(look.shadow.topLeft(), QRectF(QPointF(0, 0), look.shadow.size()).toAlignedRect().size());
    m_bounds = bubble.united(shadow);
    if (!look.iconPixmap.isNull())
        m_bounds = m_bounds.united(look.icon);
    return true;
}

void MessageFrameNode::render(const RenderState *state)
{
    // What the renderer asks to repaint: nothing when the row lies outside the list's clip.
    const QRegion *clip = state->clipRegion();
    if (clip && clip->isEmpty())
        return;
    auto *painter = static_cast<QPainter *>(
        m_window->rendererInterface()->getResource(m_window, QSGRendererInterface::PainterResource));
    if (!painter)
        return;
    if (clip)
        painter->setClipRegion(*clip, Qt::ReplaceClip); // device coordinates: before the transform
    painter->setOpacity(inheritedOpacity());
    const QTransform base = matrix()->toTransform();

    // The shadow's rim below the bubble, then the bubble, then the icon beside it: each in its own
    // coordinates, as the items that drew them had.
    painter->setTransform(QTransform(base).translate(m_look.shadow.x(), m_look.shadow.y()));
    FramePainter::paint(painter, QRectF(QPointF(0, 0), m_look.shadow.size()), m_look.shadowStyle, m_shadowCorners,
                        inheritedOpacity() >= 1 ? m_shadowCovered : QRegion());
    painter->setTransform(base);
    FramePainter::paint(painter, QRectF(QPointF(0, 0), m_look.bubble), m_look.bubbleStyle, m_bubbleCorners);
    if (!m_look.iconPixmap.isNull()) {
        painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->setTransform(QTransform(base).translate(m_look.icon.x(), m_look.icon.y()));
        painter->drawPixmap(QRectF(QPointF(0, 0), m_look.icon.size()), m_look.iconPixmap,
                            QRectF(m_look.iconPixmap.rect()));
    }
}
