#pragma once

#include <QColor>
#include <QQuickPaintedItem>

/**
 * @brief An indeterminate circular progress indicator: three quarters of a ring, drawn once.
 *
 * The item only paints the arc (again only when its size, colour or stroke change); the view turns
 * it with an animator on its rotation. Each turn step is then a transform on the window's animation
 * tick: no repaint, and no frame beyond those the tick asks for (an indicator that paints a new image
 * at the end of every frame keeps the window drawing as fast as it can while a reply streams).
 */
class ProgressRing : public QQuickPaintedItem
{
    Q_OBJECT
    /** @brief Colour of the arc. */
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    /** @brief Width of the arc's stroke, in logical pixels. */
    Q_PROPERTY(qreal strokeWidth READ strokeWidth WRITE setStrokeWidth NOTIFY strokeWidthChanged)

public:
    explicit ProgressRing(QQuickItem *parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    qreal strokeWidth() const { return m_strokeWidth; }
    void setStrokeWidth(qreal width);

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void colorChanged();
    void strokeWidthChanged();

private:
    QColor m_color = Qt::black;
    qreal m_strokeWidth = 2;
};
