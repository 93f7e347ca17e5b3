#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>

/**
 * @brief Draws a Material control's or popup's background flat when the window uses the software
 *        scene graph.
 *
 * The Material style draws a raised control or a popup (its elevation) as a layer of its background
 * under a shader effect. The software scene graph draws no shader effects: there the background would
 * not be drawn at all (a round button showed only its icon, a dialog only its text), and the layer
 * would still be repainted with every frame of the window. With that scene graph the background's
 * layer is turned off, and the background is drawn as the plain item it is. Elsewhere nothing
 * changes.
 *
 * Not an item: among a popup's children it takes no part in the size of its content.
 *   SoftwareFlatBackground { target: dialog.background }
 */
class SoftwareFlatBackground : public QObject
{
    Q_OBJECT
    /** @brief The background of the control or popup (its `background`). */
    Q_PROPERTY(QQuickItem *target READ target WRITE setTarget NOTIFY targetChanged)

public:
    explicit SoftwareFlatBackground(QObject *parent = nullptr);

    QQuickItem *target() const { return m_target; }
    void setTarget(QQuickItem *target);

Q_SIGNALS:
    void targetChanged();

private:
    QPointer<QQuickItem> m_target;
};
