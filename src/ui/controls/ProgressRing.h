#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QTimer>

/**
 * @brief An indeterminate circular progress indicator: three quarters of a ring, drawn once.
 *
 * The item only paints the arc (again only when its size, colour or stroke change). While running it
 * turns itself in kStepsPerTurn steps per turn of kTurnMs, each step a change of its rotation: a
 * transform, no repaint. Each step costs the window a frame, and a frame walks the whole scene (the
 * software renderer, on the UI thread, also while a long reply streams in), so the ring asks for 24
 * frames a second instead of an animation's one per display refresh.
 */
class ProgressRing : public QQuickPaintedItem
{
    Q_OBJECT
    /** @brief Colour of the arc. */
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    /** @brief Width of the arc's stroke, in logical pixels. */
    Q_PROPERTY(qreal strokeWidth READ strokeWidth WRITE setStrokeWidth NOTIFY strokeWidthChanged)
    /** @brief The ring turns. */
    Q_PROPERTY(bool running READ isRunning WRITE setRunning NOTIFY runningChanged)

public:
    explicit ProgressRing(QQuickItem *parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    qreal strokeWidth() const { return m_strokeWidth; }
    void setStrokeWidth(qreal width);
    bool isRunning() const { return m_stepTimer.isActive(); }
    void setRunning(bool running);

    /** @brief Steps of one turn, and the time of one turn in milliseconds. */
    static constexpr int kStepsPerTurn = 24;
    static constexpr int kTurnMs = 1000;

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void colorChanged();
    void strokeWidthChanged();
    void runningChanged();

private:
    QColor m_color = Qt::black;
    qreal m_strokeWidth = 2;
    QTimer m_stepTimer;
};
