/*
 * Keeps the autoScroll flag and merges scroll-to-end requests into one single-shot timer. It
 * records when the timer started and when the latest request came, and uses both to decide whether
 * a second firing is needed.
 */
#include "chat/ListFollower.h"

#include <algorithm>

ListFollower::ListFollower(QObject *parent)
    : QObject(parent)
{
    m_scrollTimer.setSingleShot(true);
    connect(&m_scrollTimer, &QTimer::timeout, this, &ListFollower::onScrollTimer);
}

void ListFollower::setAutoScroll(bool on)
{
    if (m_autoScroll == on)
        return;
    m_autoScroll = on;
    Q_EMIT autoScrollChanged();
}

void ListFollower::requestScrollToEnd()
{
    if (!m_autoScroll)
        return;
    m_lastScrollRequest.start();
    if (!m_scrollTimer.isActive()) {
        m_scrollTimerStart.start();
        m_scrollTimer.start(ScrollDelayMs);
    }
}

void ListFollower::follow()
{
    setAutoScroll(true);
    Q_EMIT followRequested();
    requestScrollToEnd();
}

void ListFollower::onScrollTimer()
{
    Q_EMIT scrollToEndRequested();
    // A request made after the timer was started wants its own scroll ScrollDelayMs after it.
    const qint64 sinceLatest = m_lastScrollRequest.elapsed();
    // Example: the timer starts at 0 and another request comes at 300. At 500, sinceLatest is 200,
    // which is less than 500, so the timer restarts for 300 ms and fires again at 800.
    if (sinceLatest < m_scrollTimerStart.elapsed()) {
        m_scrollTimerStart.start();
        m_scrollTimer.start(int(std::max<qint64>(0, ScrollDelayMs - sinceLatest)));
    }
}

void ListFollower::onScrollStart()
{
    setAutoScroll(false);
}

void ListFollower::onScrollEnd()
{
    setAutoScroll(true);
}

void ListFollower::onScrollEdge(bool atExtent, bool atTop)
{
    if (!atExtent)
        setAutoScroll(false);
    else if (!atTop)
        setAutoScroll(true);
}

void ListFollower::listScrolled(bool atTop, bool atBottom)
{
    // Start followed by end always leaves autoScroll true, so the edge check alone decides the
    // outcome; between the edges it ends false.
    onScrollStart();
    onScrollEnd();
    onScrollEdge(atTop || atBottom, atTop);
}
