#include "FreedMemoryRelease.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

FreedMemoryRelease::FreedMemoryRelease(QObject *parent) : QObject(parent)
{
#if defined(__GLIBC__)
    // Blocks of 1 MiB and more (a channel's stored text, its UTF-8 copy being written) get pages of
    // their own, returned when freed. Left to the C library, the threshold rises to the largest
    // block freed so far, and such blocks then leave holes in the heap that small long-lived
    // objects fill, pinning their pages.
    static const bool configured = [] {
        mallopt(M_MMAP_THRESHOLD, 1024 * 1024);
        return true;
    }();
    Q_UNUSED(configured);
#endif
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
