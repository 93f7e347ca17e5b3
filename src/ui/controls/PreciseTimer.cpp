/*
 * Keeps the requested running flag apart from the QTimer and applies it only after
 * componentComplete, so QML can set interval and running in any order. The timeout clears the flag
 * before emitting triggered.
 */
#include "controls/PreciseTimer.h"

PreciseTimer::PreciseTimer(QObject *parent) : QObject(parent)
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(1000);
    // The flag is cleared first, so a handler of triggered can set running to true to start the
    // timer again.
    connect(&m_timer, &QTimer::timeout, this, [this] {
        m_running = false;
        Q_EMIT runningChanged();
        Q_EMIT triggered();
    });
}

void PreciseTimer::setInterval(int msec)
{
    if (msec == m_timer.interval())
        return;
    m_timer.setInterval(msec);
    Q_EMIT intervalChanged();
    if (m_timer.isActive())
        m_timer.start(); // counts anew from now, as QML's Timer does
}

void PreciseTimer::setRunning(bool running)
{
    if (running == m_running)
        return;
    m_running = running;
    apply();
    Q_EMIT runningChanged();
}

void PreciseTimer::componentComplete()
{
    m_complete = true;
    apply();
}

void PreciseTimer::apply()
{
    if (!m_complete)
        return;
    if (m_running && !m_timer.isActive())
        m_timer.start();
    else if (!m_running)
        m_timer.stop();
}
