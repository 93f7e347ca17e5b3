#pragma once

#include "services/ReplyChunk.h"
#include "services/Utf8Validator.h"

#include <QByteArray>
#include <QString>
#include <QVector>

#include <string>

/**
 * @brief Turns the body of a streamed chat-completions response into reply chunks.
 *
 * A plain class: bytes in, chunks out, no network types. The body is read as a server-sent-events
 * stream: lines end in LF, CRLF or CR; an event is its "data:" lines (one optional space after the
 * colon) joined by "\n" and ends at a blank line; lines starting with ":" are comments. Each event
 * holds one JSON chunk of the reply ("choices"[0]."delta"."content"); "[DONE]" ends the reply.
 *
 * Every reply is closed by exactly one stop marker or one error chunk: a "stop" finish reason,
 * "[DONE]", an error event, invalid UTF-8, fail() or the end of the body (finish()) closes it, and
 * nothing is produced afterwards. Between reads only the unfinished line and event are kept, so the
 * cost of a read does not depend on how long the reply already is.
 */
class SseDecoder
{
public:
    /** @brief Text in front of every error chunk's message. */
    static QString errorPrefix() { return QStringLiteral("An error occurred: "); }

    /** @param requestId copied into every chunk produced */
    explicit SseDecoder(quint64 requestId = 0);

    /** @brief Decodes the next bytes of the body; chunks they complete are appended to @p out. */
    void feed(const char *data, qsizetype size, QVector<ReplyChunk> &out);
    QVector<ReplyChunk> feed(const QByteArray &bytes)
    {
        QVector<ReplyChunk> out;
        feed(bytes.constData(), bytes.size(), out);
        return out;
    }

    /**
     * @brief The body ended. Closes the reply with a stop marker unless it is closed already. A last
     *        event without its blank line is decoded when it is whole; a body cut inside an event or
     *        a UTF-8 character, or one without any event, ends with an error instead: the reply
     *        did not arrive completely.
     */
    void finish(QVector<ReplyChunk> &out);
    QVector<ReplyChunk> finish()
    {
        QVector<ReplyChunk> out;
        finish(out);
        return out;
    }

    /** @brief A transport error: one error chunk ("An error occurred: " + @p message) unless closed. */
    void fail(const QString &message, QVector<ReplyChunk> &out);
    QVector<ReplyChunk> fail(const QString &message)
    {
        QVector<ReplyChunk> out;
        fail(message, out);
        return out;
    }

    /** @brief A stop marker or an error chunk has been produced; later input is ignored. */
    bool isClosed() const { return m_closed; }
    /** @brief Number of events dispatched so far (with data). */
    qint64 eventCount() const { return m_events; }

private:
    void processLine(QVector<ReplyChunk> &out);
    void dispatchEvent(QVector<ReplyChunk> &out);
    void closeWithStop(QVector<ReplyChunk> &out);
    void closeWithError(const QString &message, QVector<ReplyChunk> &out);

    quint64 m_requestId;
    std::string m_line;       ///< the current, unfinished line
    std::string m_data;       ///< "data:" values of the current event, joined by "\n"
    std::string m_eventType;  ///< "event:" field of the current event
    bool m_hasData = false;
    bool m_lastWasCR = false; ///< an LF right after a CR belongs to the same line end
    bool m_atStart = true;    ///< a byte order mark is dropped at the very start
    bool m_closed = false;
    qint64 m_events = 0;
    Utf8Validator m_utf8;
};
