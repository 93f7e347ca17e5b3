/*
 * Draws one of three SVG role icons as a single scene-graph image node. Setting person or warning
 * marks the texture dirty and asks for a repaint. A size change only asks for a repaint.
 * updatePaintNode() then builds a new node when the texture is dirty or the pixel size has
 * changed, and takes its image from a process-wide cache keyed by kind and pixel size.
 */
#include "RoleIcon.h"

#include <QHash>
#include <QImageReader>
#include <QQuickWindow>
#include <QSGImageNode>

RoleIcon::RoleIcon(QQuickItem *parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    setImplicitSize(24, 24);
}

void RoleIcon::setPerson(bool on)
{
    if (m_person == on)
        return;
    m_person = on;
    // Marks the texture dirty before notifying, so the next paint picks the other SVG.
    iconChanged();
    Q_EMIT personChanged();
}

void RoleIcon::setWarning(bool on)
{
    if (m_warning == on)
        return;
    m_warning = on;
    iconChanged();
    Q_EMIT warningChanged();
}

void RoleIcon::setColor(const QColor &color)
{
    if (m_color == color)
        return;
    m_color = color;
    Q_EMIT colorChanged();
}

void RoleIcon::iconChanged()
{
    m_textureDirty = true;
    update();
}

void RoleIcon::geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChanged(newGeometry, oldGeometry);
    // A move alone needs no repaint; updatePaintNode() compares pixel sizes to decide whether a
    // new texture is needed.
    if (newGeometry.size() != oldGeometry.size())
        update();
}

QImage RoleIcon::image(Kind kind, const QSize &pixels)
{
    // The GUI thread only (items are made and synchronised there).
    static QHash<QString, QImage> images;
    static const char *const files[] = {":/render/icons/role-person.svg", ":/render/icons/role-cloud.svg",
                                        ":/render/icons/role-error.svg"};
    // Kind Person is 0, Cloud 1 and Warning 2, matching the order of files; a 24x24 cloud at ratio
    // 2 gets the key "1/48x48".
    const QString key = QStringLiteral("%1/%2x%3").arg(int(kind)).arg(pixels.width()).arg(pixels.height());
    auto found = images.constFind(key);
    if (found != images.constEnd())
        return *found;
    // Read as the pixmap cache reads an Image with a source size: the SVG rendered at that size.
    QImageReader reader(QString::fromLatin1(files[int(kind)]));
    reader.setScaledSize(pixels);
    QImage image = reader.read();
    if (image.isNull())
        qWarning("RoleIcon: cannot read %s: %s", files[int(kind)], qPrintable(reader.errorString()));
    // A null image is cached too, so an unreadable file warns once per key and then returns null
    // quietly.
    images.insert(key, image);
    return image;
}

QSGNode *RoleIcon::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    auto *node = static_cast<QSGImageNode *>(old);
    if (width() <= 0 || height() <= 0 || !window()) {
        delete node;
        return nullptr;
    }
    const qreal ratio = window()->effectiveDevicePixelRatio();
    const QSize pixels(qRound(width() * ratio), qRound(height() * ratio));
    // Deleting the node also deletes its texture, since the node was given ownership of it.
    if (node && (m_textureDirty || pixels != m_texturePixels)) {
        delete node; // with its texture
        node = nullptr;
    }
    if (!node) {
        const QImage icon = image(kind(), pixels);
        // The old node is already gone here, so nothing is drawn; the texture stays dirty, so the
        // next update tries again.
        if (icon.isNull())
            return nullptr;
        node = window()->createImageNode();
        node->setTexture(window()->createTextureFromImage(icon));
        node->setOwnsTexture(true);
        node->setFiltering(QSGTexture::Linear);
        m_textureDirty = false;
        m_texturePixels = pixels;
    }
    node->setRect(boundingRect());
    return node;
}
