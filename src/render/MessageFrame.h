#pragma once

#include <QColor>
#include <QPointer>
#include <QQuickItem>

/**
 * @brief The bubble of a message row with its shadow rim and the role icon beside it.
 *
 * The item is the bubble (the text goes inside it as its children); the rim and the icon are drawn
 * outside it. On the software scene graph it draws all three as one node (MessageFrameNode); other
 * scene graphs get them as items (MessageFrameItems.qml), which they draw in batches anyway.
 */
class MessageFrame : public QQuickItem
{
    Q_OBJECT
    /** @brief The bubble's fill. */
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    /** @brief The icon is the person (the user's message) rather than the cloud. */
    Q_PROPERTY(bool person READ person WRITE setPerson NOTIFY personChanged)
    /** @brief The icon is the warning triangle (an error shown in place of a reply); takes precedence. */
    Q_PROPERTY(bool warning READ warning WRITE setWarning NOTIFY warningChanged)
    /** @brief Right to left: the icon right of the bubble instead of left of it. */
    Q_PROPERTY(bool mirrored READ mirrored WRITE setMirrored NOTIFY mirroredChanged)
    /** @brief The icon's side (it is square) and its gap to the bubble. */
    Q_PROPERTY(qreal iconSize READ iconSize WRITE setIconSize NOTIFY iconRectChanged)
    Q_PROPERTY(qreal iconGap READ iconGap WRITE setIconGap NOTIFY iconRectChanged)
    /** @brief Where the icon is drawn, in the bubble's coordinates (level with its top). */
    Q_PROPERTY(QRectF iconRect READ iconRect NOTIFY iconRectChanged)
    /** @brief The bubble's corner radius. */
    Q_PROPERTY(qreal radius READ radius CONSTANT)
    /**
     * @brief The shadow (grey at 25 %, spread 1, 3 pixels down): the bubble is opaque, so only its rim
     *        shows, one unfilled rounded outline in the bubble's coordinates.
     */
    Q_PROPERTY(QRectF shadowRect READ shadowRect NOTIFY shadowRectChanged)
    Q_PROPERTY(qreal shadowRadius READ shadowRadius CONSTANT)
    Q_PROPERTY(qreal shadowWidth READ shadowWidth CONSTANT)
    Q_PROPERTY(QColor shadowColor READ shadowColor CONSTANT)

public:
    explicit MessageFrame(QQuickItem *parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    bool person() const { return m_person; }
    void setPerson(bool on);
    bool warning() const { return m_warning; }
    void setWarning(bool on);
    bool mirrored() const { return m_mirrored; }
    void setMirrored(bool on);
    qreal iconSize() const { return m_iconSize; }
    void setIconSize(qreal size);
    qreal iconGap() const { return m_iconGap; }
    void setIconGap(qreal gap);
    QRectF iconRect() const;
    qreal radius() const { return 4; }
    QRectF shadowRect() const { return QRectF(-1, 2, width() + 2, height() + 2); }
    qreal shadowRadius() const { return 5; }
    qreal shadowWidth() const { return 3; }
    QColor shadowColor() const { return QColor(0x9e, 0x9e, 0x9e, 0x40); }

Q_SIGNALS:
    void colorChanged();
    void personChanged();
    void warningChanged();
    void mirroredChanged();
    void iconRectChanged();
    void shadowRectChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *) override;
    void geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    void componentComplete() override;

private:
    void chooseDrawing();

    QColor m_color = Qt::white;
    bool m_person = true;
    bool m_warning = false;
    bool m_mirrored = false;
    qreal m_iconSize = 24;
    qreal m_iconGap = 8;
    enum class Drawing { Unknown, Node, Items } m_drawing = Drawing::Unknown;
    QPointer<QQuickItem> m_items;
};
