#pragma once

#include <QColor>
#include <QQuickItem>

/**
 * @brief The role icon of a message row: a person for the user, a warning triangle for an error
 *        shown in place of a reply, a cloud for every other role.
 *
 * Each icon is a filled SVG in its own colour, rasterised once per size and pixel ratio for the
 * whole process; a row then costs one item and one image node. (An Image would resolve its URL
 * through the engine's file selectors and ask the pixmap cache for every new row.)
 */
class RoleIcon : public QQuickItem
{
    Q_OBJECT
    /** @brief Draws the person (user) rather than the cloud. */
    Q_PROPERTY(bool person READ person WRITE setPerson NOTIFY personChanged)
    /** @brief Draws the warning triangle (takes precedence over person). */
    Q_PROPERTY(bool warning READ warning WRITE setWarning NOTIFY warningChanged)
    /** @brief The colour the icon stands for (the SVGs carry it). */
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)

public:
    enum class Kind { Person, Cloud, Warning };

    explicit RoleIcon(QQuickItem *parent = nullptr);

    bool person() const { return m_person; }
    void setPerson(bool on);
    bool warning() const { return m_warning; }
    void setWarning(bool on);
    QColor color() const { return m_color; }
    void setColor(const QColor &color);

    Kind kind() const { return m_warning ? Kind::Warning : m_person ? Kind::Person : Kind::Cloud; }
    /** @brief The icon of @p kind rasterised at @p pixels (shared, made on first use). */
    static QImage image(Kind kind, const QSize &pixels);

Q_SIGNALS:
    void personChanged();
    void warningChanged();
    void colorChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *) override;
    void geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    void iconChanged();

    bool m_person = true;
    bool m_warning = false;
    QColor m_color = QColor(0x8B, 0x5F, 0xBF);
    bool m_textureDirty = true;
    QSize m_texturePixels;
};
