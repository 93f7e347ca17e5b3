#pragma once

#include "services/ReplyChunk.h"

#include <QObject>

/**
 * @brief The source of the reply stream. The chat controller owns it and listens to it; the
 *        ChatService publishes on it. Chunks are delivered to listeners in publication order;
 *        after close() nothing more is delivered.
 */
class ReplyStream : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    void publish(const ReplyChunk &chunk)
    {
        if (!m_closed)
            Q_EMIT chunkPublished(chunk);
    }
    void close()
    {
        if (m_closed)
            return;
        m_closed = true;
        Q_EMIT closed();
    }
    bool isClosed() const { return m_closed; }

Q_SIGNALS:
    void chunkPublished(const ReplyChunk &chunk);
    void closed();

private:
    bool m_closed = false;
};
