#pragma once

#include <QObject>
#include <QTimer>

/**
 * @brief Gives memory that the program freed back to the system shortly after a reply ended.
 *
 * A streamed reply allocates and frees many short-lived buffers (growing texts, documents, list
 * delegates); the C library keeps freed pages for reuse, so without this the resident size only
 * grows reply after reply although the memory in use does not. One restartable timer: a burst of
 * replies releases once, when the program is idle again.
 */
class FreedMemoryRelease : public QObject
{
    Q_OBJECT

public:
    explicit FreedMemoryRelease(QObject *parent = nullptr);

    /** @brief Releases freed memory once nothing has asked for a while. */
    void releaseSoon();
    /** @brief Releases freed memory now (a no-op where the C library cannot). */
    static void releaseNow();

    static constexpr int kDelayMs = 300;

private:
    QTimer m_timer;
};
