/*
 * Paints a static three-quarter arc and spins the item with a timer that adds one step to its
 * rotation on each tick. Running is the timer's own state, so there is no separate flag to keep in
 * step.
 */
#include "controls/ProgressRing.h"

#include <QPainter>

#include <cmath>

ProgressRing::ProgressRing(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    // 1000 / 24 gives 41 ms by integer division, so one turn takes 984 ms rather than 1000.
    m_stepTimer.setInterval(kTurnMs / kStepsPerTurn);
    // Each tick adds 15 degrees; fmod wraps 360 back to 0, so the rotation stays below 360.
    connect(&m_stepTimer, &QTimer::timeout, this,
            [this] { setRotation(std::fmod(rotation() + 360.0 / kStepsPerTurn, 360.0)); });
}

void ProgressRing::setRunning(bool running)
{
    if (running == isRunning())
        return;
    if (running)
        m_stepTimer.start();
    else
        m_stepTimer.stop();
    Q_EMIT runningChanged();
}

void ProgressRing::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    Q_EMIT colorChanged();
    update();
}

void ProgressRing::setStrokeWidth(qreal width)
{
    if (qFuzzyCompare(width, m_strokeWidth))
        return;
    m_strokeWidth = width;
    Q_EMIT strokeWidthChanged();
    update();
}

void ProgressRing::paint(QPainter *painter)
{
    // Inset by half the stroke, which is centred on the arc, so the stroke stays inside the item.
    const qreal inset = m_strokeWidth / 2;
    const QRectF ring = QRectF(0, 0, width(), height()).adjusted(inset, inset, -inset, -inset);
    if (ring.isEmpty())
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    QPen pen(m_color, m_strokeWidth);
    pen.setCapStyle(Qt::RoundCap);
    painter->setPen(pen);
    // Angles in sixteenths of a degree: from twelve o'clock, three quarters clockwise.
    painter->drawArc(ring, 90 * 16, -270 * 16);
}
