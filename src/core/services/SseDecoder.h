#pragma once

#include "services/ReplyChunk.h"
#include "services/ServiceLimits.h"
#include "services/ThinkTagSplitter.h"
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
 * The model's reasoning ("reasoning_content" or "reasoning" of a delta, and a "<think>" section at
 * the start of the content) comes out as reasoning chunks, apart from the reply pieces.
 *
 * Every reply is closed by exactly one stop marker, error chunk or truncated mark: a "stop" finish
 * reason, "[DONE]", an error (an "error" member, an "event: error" event, an "error:" field line),
 * invalid UTF-8, fail(), a size bound or the end of the body (finish()) closes it, and nothing is
 * produced afterwards. A reply counts as complete only when the server said so (a finish reason of
 * any value, or "[DONE]"); a body that ends before that ends with an error. Between reads only the
 * unfinished line and event are kept, so the cost of a read does not depend on how long the reply
 * already is; a line or event longer than the event bound, or reply text past the reply bound, cuts
 * the reply there (truncated mark).
 */
class SseDecoder
{
public:
    /** @brief Text in front of every error chunk's message. */
    static QString errorPrefix() { return QStringLiteral("An error occurred: "); }
    /** @brief The error of a body that ended before the server said the reply was complete. */
    static QString incompleteMessage() { return QStringLiteral("The connection closed before the reply was complete"); }

    /**
     * @param requestId copied into every chunk produced
     * @param limits    its maxReplyBytes and maxEventBytes bound the reply
     */
    explicit SseDecoder(quint64 requestId = 0, const ServiceLimits &limits = ServiceLimits());

    /** @brief Decodes the next bytes of the body; chunks they complete are appended to @p out. */
    void feed(const char *data, qsizetype size, QVector<ReplyChunk> &out);
    QVector<ReplyChunk> feed(const QByteArray &bytes)
    {
        QVector<ReplyChunk> out;
        feed(bytes.constData(), bytes.size(), out);
        return out;
    }

    /**
     * @brief The body ended. Unless the reply is closed already, closes it with a stop marker when
     *        the server said it was complete (a finish reason or "[DONE]"), otherwise with an error:
     *        the reply did not arrive completely. A last event without its blank line is decoded
     *        when it is whole; a body cut inside an event or a UTF-8 character is an error.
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
    /** @brief UTF-8 bytes of reply and reasoning text published so far. */
    qint64 replyBytes() const { return m_replyBytes; }

private:
    void processLine(QVector<ReplyChunk> &out);
    void dispatchEvent(QVector<ReplyChunk> &out);
    void closeWithStop(QVector<ReplyChunk> &out);
    void closeWithError(const QString &message, QVector<ReplyChunk> &out);
    void closeTruncated(const QString &reason, QVector<ReplyChunk> &out);
    void publishContent(const QString &text, QVector<ReplyChunk> &out);
    void publishParts(const ThinkTagSplitter::Parts &parts, QVector<ReplyChunk> &out);
    void publishText(ReplyChunk::Kind kind, const QString &text, QVector<ReplyChunk> &out);
    bool eventTooLong() const;

    quint64 m_requestId;
    qint64 m_maxReplyBytes;
    qint64 m_maxEventBytes;
    qint64 m_replyBytes = 0;
    std::string m_line;       ///< the current, unfinished line
    std::string m_data;       ///< "data:" values of the current event, joined by "\n"
    std::string m_eventType;  ///< "event:" field of the current event
    bool m_hasData = false;
    bool m_lastWasCR = false; ///< an LF right after a CR belongs to the same line end
    bool m_atStart = true;    ///< a byte order mark is dropped at the very start
    bool m_closed = false;
    bool m_complete = false;  ///< a finish reason or "[DONE]" arrived
    qint64 m_events = 0;
    Utf8Validator m_utf8;
    ThinkTagSplitter m_thinkTags;
};
