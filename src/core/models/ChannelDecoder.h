#pragma once

#include "models/ChatMessage.h"

#include <QObject>
#include <QString>

#include <exception>
#include <memory>

class QThread;

/**
 * @brief Decodes one channel's stored conversation (a JSON array of messages) on a thread of its
 *        own, so that reading a very long conversation never holds up the event loop.
 *
 * The text is an implicitly shared copy: the store may change its own text meanwhile. The records
 * are handed over once, by take(), on the thread that made the decoder.
 */
class ChannelDecoder : public QObject
{
    Q_OBJECT

public:
    /** @brief Starts decoding @p stored, the text of channel @p promptId at store revision @p revision. */
    ChannelDecoder(const QString &promptId, const QString &stored, quint64 revision);
    /** @brief Waits for the thread: a decoder is never destroyed while it runs. */
    ~ChannelDecoder() override;

    /** @brief The store revision of the text being decoded. */
    quint64 revision() const { return m_revision; }
    /** @brief The thread is done (finished() may still be on its way). */
    bool isFinished() const;
    /**
     * @brief The decoded records, waiting for the thread if it still runs. Throws DataFormatError
     *        when the text cannot be read. Call once.
     */
    ChatMessageList take();

    /** @brief Decodes @p text on the calling thread. Throws DataFormatError when it cannot be read. */
    static ChatMessageList decode(const QString &promptId, const QString &text);

Q_SIGNALS:
    /** @brief The thread is done; delivered on the decoder's own thread. */
    void finished();

private:
    quint64 m_revision;
    ChatMessageList m_records;
    std::exception_ptr m_error;
    std::unique_ptr<QThread> m_thread;
};
