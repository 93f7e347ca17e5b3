#include "FreedMemoryRelease.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

FreedMemoryRelease::FreedMemoryRelease(QObject *parent) : QObject(parent)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(kDelayMs);
    connect(&m_timer, &QTimer::timeout, this, &FreedMemoryRelease::releaseNow);
}

void FreedMemoryRelease::releaseSoon()
{
    m_timer.start();
}

void FreedMemoryRelease::releaseNow()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}
