/*
 * Draws a message bubble with its shadow rim and role icon, choosing once, when a window is known,
 * between one MessageFrameNode (software scene graph) and a child item made from
 * MessageFrameItems.qml. Each setter stores its value, asks for a repaint and emits the signals of
 * the properties it affects. updatePaintNode gathers the current look into the node, but only in
 * node mode. Icon pixmaps and the items component are cached in process-wide hashes.
 */
#include "MessageFrame.h"

#include "MessageFrameNode.h"
#include "RoleIcon.h"

#include <QHash>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSGRendererInterface>

namespace {

// The icon as a pixmap, once per kind and size for the whole process (the software scene graph
// draws pixmaps; RoleIcon::image() rasterises the SVG).
QPixmap iconPixmap(RoleIcon::Kind kind, const QSize &pixels)
{
    static QHash<quint64, QPixmap> pixmaps;
    // Kind sits from bit 48 up, width in bits 24 to 47 and height below; for example kind 1 at 24
    // by 24 gives 1 << 48 | 24 << 24 | 24.
    const quint64 key = quint64(kind) << 48 | quint64(quint32(pixels.width())) << 24 | quint32(pixels.height());
    auto found = pixmaps.constFind(key);
    if (found == pixmaps.constEnd())
        found = pixmaps.insert(key, QPixmap::fromImage(RoleIcon::image(kind, pixels)));
    return *found;
}

// The items' component, one per engine.
QQmlComponent *itemsComponent(QQmlEngine *engine)
{
    static QHash<QQmlEngine *, QPointer<QQmlComponent>> components;
    // QPointer turns null when the component is destroyed along with its engine, so the next call
    // for that engine makes a new one.
    QPointer<QQmlComponent> &component = components[engine];
    if (!component) {
        component = new QQmlComponent(engine, QUrl(QStringLiteral("qrc:/qml/message/MessageFrameItems.qml")),
                                      QQmlComponent::PreferSynchronous, engine);
        // An error is only logged: the component is still kept and returned, so callers check
        // isReady().
        if (component->isError())
            qWarning("MessageFrame: %s", qPrintable(component->errorString()));
    }
    return component;
}

} // namespace

MessageFrame::MessageFrame(QQuickItem *parent) : QQuickItem(parent)
{
}

void MessageFrame::setColor(const QColor &color)
{
    if (m_color == color)
        return;
    m_color = color;
    update();
    Q_EMIT colorChanged();
}

void MessageFrame::setPerson(bool on)
{
    if (m_person == on)
        return;
    m_person = on;
    update();
    Q_EMIT personChanged();
}

void MessageFrame::setWarning(bool on)
{
    if (m_warning == on)
        return;
    m_warning = on;
    update();
    Q_EMIT warningChanged();
}

void MessageFrame::setMirrored(bool on)
{
    if (m_mirrored == on)
        return;
    m_mirrored = on;
    update();
    Q_EMIT mirroredChanged();
    Q_EMIT iconRectChanged();
}

void MessageFrame::setIconSize(qreal size)
{
    if (m_iconSize == size)
        return;
    m_iconSize = size;
    update();
    Q_EMIT iconRectChanged();
}

void MessageFrame::setIconGap(qreal gap)
{
    if (m_iconGap == gap)
        return;
    m_iconGap = gap;
    update();
    Q_EMIT iconRectChanged();
}

QRectF MessageFrame::iconRect() const
{
    // With iconSize 24 and iconGap 8, x is -32 when unmirrored (the icon ends 8 left of the
    // bubble); mirrored at width 300, x is 308.
    const qreal x = m_mirrored ? width() + m_iconGap : -m_iconGap - m_iconSize;
    return QRectF(x, 0, m_iconSize, m_iconSize);
}

void MessageFrame::geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChanged(newGeometry, oldGeometry);
    // A move alone changes nothing drawn, since everything is in the item's own coordinates.
    if (newGeometry.size() == oldGeometry.size())
        return;
    update();
    Q_EMIT shadowRectChanged();
    // Only the mirrored icon's x depends on the width.
    if (m_mirrored && newGeometry.width() != oldGeometry.width())
        Q_EMIT iconRectChanged();
}

void MessageFrame::componentComplete()
{
    QQuickItem::componentComplete();
    chooseDrawing();
}

void MessageFrame::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    // A window arriving after completion, as when the item is moved into a scene; chooseDrawing
    // ignores repeats.
    if (change == ItemSceneChange && value.window && isComponentComplete())
        chooseDrawing();
    else if (change == ItemDevicePixelRatioHasChanged)
        update(); // the icon and the corners at the new ratio
}

// The software scene graph gets one node; the others get the items (made once, when the window is known).
void MessageFrame::chooseDrawing()
{
    // The choice is made once; later window changes keep the first mode.
    if (m_drawing != Drawing::Unknown || !window())
        return;
    QSGRendererInterface *renderer = window()->rendererInterface();
    if (renderer && renderer->graphicsApi() == QSGRendererInterface::Software) {
        m_drawing = Drawing::Node;
        setFlag(ItemHasContents);
        update();
        return;
    }
    m_drawing = Drawing::Items;
    QQmlEngine *engine = qmlEngine(this);
    QQmlComponent *component = engine ? itemsComponent(engine) : nullptr;
    if (!component || !component->isReady())
        return;
    // Between beginCreate and completeCreate the parents and the frame property are set, so the
    // items' bindings see the frame when they are first evaluated.
    QObject *object = component->beginCreate(qmlContext(this));
    m_items = qobject_cast<QQuickItem *>(object);
    if (!m_items) {
        delete object;
        return;
    }
    // The QObject parent deletes the items with the frame; the parent item places them in the
    // visual tree.
    m_items->setParent(this);
    m_items->setParentItem(this);
    m_items->setProperty("frame", QVariant::fromValue<QObject *>(this));
    component->completeCreate();
}

QSGNode *MessageFrame::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    auto *node = static_cast<MessageFrameNode *>(old);
    // Deleting and returning nullptr drops an existing node, for example when the size becomes
    // zero.
    if (m_drawing != Drawing::Node || width() <= 0 || height() <= 0 || !window()) {
        delete node;
        return nullptr;
    }
    if (!node)
        node = new MessageFrameNode(window());
    const qreal ratio = window()->effectiveDevicePixelRatio();
    MessageFrameNode::Look look;
    look.bubble = size();
    look.bubbleStyle.radius = radius();
    look.bubbleStyle.fill = m_color;
    look.shadow = shadowRect();
    look.shadowStyle.radius = shadowRadius();
    look.shadowStyle.borderWidth = shadowWidth();
    look.shadowStyle.borderColor = shadowColor();
    look.shadowStyle.fill = Qt::transparent;
    look.icon = iconRect();
    // The icon is rasterised in device pixels: 24 at ratio 1.5 gives 36 by 36.
    const QSize pixels(qRound(m_iconSize * ratio), qRound(m_iconSize * ratio));
    const RoleIcon::Kind kind = m_warning ? RoleIcon::Kind::Warning : m_person ? RoleIcon::Kind::Person : RoleIcon::Kind::Cloud;
    if (!pixels.isEmpty())
        look.iconPixmap = iconPixmap(kind, pixels);
    // setLook returns false when look and ratio are unchanged, so the material is only marked
    // dirty on a real change.
    if (node->setLook(look, ratio))
        node->markDirty(QSGNode::DirtyMaterial);
    return node;
}
