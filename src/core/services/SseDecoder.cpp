#include "services/SseDecoder.h"

#include "services/CompletionJson.h"
#include "services/RefusalText.h"


#include <cstring>

namespace {
const char byteOrderMark[] = "\xEF\xBB\xBF";

bool equals(const std::string &text, const char *literal)
{
    return text.compare(literal) == 0;
}

/** The data of an event without surrounding blanks, to recognise "[DONE]". */
bool isDoneMarker(const std::string &data)
{
    size_t begin = 0;
    size_t end = data.size();
    while (begin < end && (data[begin] == ' ' || data[begin] == '\t' || data[begin] == '\n'))
        ++begin;
    while (end > begin && (data[end - 1] == ' ' || data[end - 1] == '\t' || data[end - 1] == '\n'))
        --end;
    return end - begin == 6 && std::memcmp(data.data() + begin, "[DONE]", 6) == 0;
}
} // namespace

SseDecoder::SseDecoder(quint64 requestId, const ServiceLimits &limits)
    : m_requestId(requestId)
    , m_maxReplyBytes(limits.maxReplyBytes)
    , m_maxEventBytes(limits.maxEventBytes)
{
}

bool SseDecoder::eventTooLong() const
{
    return m_maxEventBytes > 0 && qint64(m_line.size() + m_data.size()) > m_maxEventBytes;
}

void SseDecoder::feed(const char *data, qsizetype size, QVector<ReplyChunk> &out)
{
    if (m_closed || size <= 0)
        return;

    // Validate first so that nothing of a read with a broken character is decoded past it.
    const qsizetype valid = m_utf8.validPrefix(reinterpret_cast<const unsigned char *>(data), size);
    const bool invalid = valid < size;

    qsizetype start = 0;
    for (qsizetype i = 0; i < valid; ++i) {
        const char c = data[i];
        if (m_lastWasCR) {
            m_lastWasCR = false;
            if (c == '\n') {
                start = i + 1;
                continue;
            }
        }
        if (c == '\n' || c == '\r') {
            if (m_maxEventBytes > 0 && qint64(m_line.size()) + (i - start) > m_maxEventBytes) {
                closeTruncated(QStringLiteral("A line of the reply is longer than %1")
                                   .arg(ServiceLimits::sizeText(m_maxEventBytes)), out);
                return;
            }
            m_line.append(data + start, size_t(i - start));
            processLine(out);
            if (m_closed)
                return;
            m_lastWasCR = (c == '\r');
            start = i + 1;
        }
    }
    // An endless line is cut at the bound instead of growing without end.
    if (m_maxEventBytes > 0 && qint64(m_line.size()) + (valid - start) > m_maxEventBytes) {
        closeTruncated(QStringLiteral("A line of the reply is longer than %1").arg(ServiceLimits::sizeText(m_maxEventBytes)),
                       out);
        return;
    }
    m_line.append(data + start, size_t(valid - start));

    if (invalid)
        closeWithError(QStringLiteral("The response is not valid UTF-8"), out);
}

void SseDecoder::finish(QVector<ReplyChunk> &out)
{
    if (m_closed)
        return;
    if (m_utf8.inCharacter()) {
        closeWithError(QStringLiteral("The reply ends inside a UTF-8 character"), out);
        return;
    }
    // A last line without its line end still counts; a last event without its blank line counts
    // only when it is whole: a body cut inside an event is a broken reply, not a finished one.
    if (!m_line.empty()) {
        processLine(out);
        if (m_closed)
            return;
    }
    if (m_hasData) {
        const QByteArray json = QByteArray::fromRawData(m_data.data(), int(m_data.size()));
        if (!isDoneMarker(m_data) && !CompletionJson::isJsonObject(json)) {
            closeWithError(QStringLiteral("The reply ended in the middle of an event"), out);
            return;
        }
        dispatchEvent(out);
        if (m_closed)
            return;
    }
    if (m_events == 0) {
        closeWithError(QStringLiteral("The reply ended before any event arrived"), out);
        return;
    }
    // Only the server can say that a reply is whole; a body that just stops is a broken reply
    // (Qt may even report a reset connection as a normal end of a chunked body).
    if (!m_complete) {
        closeWithError(incompleteMessage(), out);
        return;
    }
    closeWithStop(out);
}

void SseDecoder::fail(const QString &message, QVector<ReplyChunk> &out)
{
    if (!m_closed)
        closeWithError(message, out);
}

void SseDecoder::processLine(QVector<ReplyChunk> &out)
{
    size_t offset = 0;
    if (m_atStart) {
        m_atStart = false;
        if (m_line.compare(0, 3, byteOrderMark) == 0)
            offset = 3;
    }
    if (m_line.size() == offset) {
        dispatchEvent(out);
        m_line.clear();
        return;
    }
    if (m_line[offset] == ':') { // comment, often sent to keep the connection alive
        m_line.clear();
        return;
    }
    const size_t colon = m_line.find(':', offset);
    const size_t fieldEnd = colon == std::string::npos ? m_line.size() : colon;
    size_t valueStart = colon == std::string::npos ? m_line.size() : colon + 1;
    if (valueStart < m_line.size() && m_line[valueStart] == ' ')
        ++valueStart;
    const size_t fieldLength = fieldEnd - offset;

    if (fieldLength == 4 && m_line.compare(offset, 4, "data") == 0) {
        if (m_hasData)
            m_data += '\n';
        m_data.append(m_line, valueStart, std::string::npos);
        m_hasData = true;
        m_line.clear();
        if (eventTooLong()) {
            closeTruncated(QStringLiteral("An event of the reply is longer than %1")
                               .arg(ServiceLimits::sizeText(m_maxEventBytes)), out);
        }
        return;
    } else if (fieldLength == 5 && m_line.compare(offset, 5, "event") == 0) {
        m_eventType.assign(m_line, valueStart, std::string::npos);
    } else if (fieldLength == 5 && m_line.compare(offset, 5, "error") == 0) {
        // Some servers report a failure as a field of its own, followed by "[DONE]".
        const QByteArray value(m_line.data() + valueStart, int(m_line.size() - valueStart));
        m_line.clear();
        QString message = RefusalText::serverMessage(value);
        if (message.isEmpty())
            message = QStringLiteral("The server reported an error");
        closeWithError(message, out);
        return;
    }
    // "id", "retry" and unknown fields mean nothing for a reply.
    m_line.clear();
}

void SseDecoder::dispatchEvent(QVector<ReplyChunk> &out)
{
    if (!m_hasData) {
        m_eventType.clear();
        return;
    }
    ++m_events;
    const QByteArray json = QByteArray::fromRawData(m_data.data(), int(m_data.size()));

    if (equals(m_eventType, "error")) {
        QString message = RefusalText::serverMessage(json);
        if (message.isEmpty())
            message = QStringLiteral("The server reported an error");
        closeWithError(message, out);
    } else if (isDoneMarker(m_data)) {
        m_complete = true;
        closeWithStop(out);
    } else {
        const CompletionJson::StreamEvent event = CompletionJson::parseStreamEvent(json);
        if (event.isError) {
            closeWithError(event.errorMessage, out);
        } else {
            if (!event.reasoning.isEmpty())
                publishText(ReplyChunk::Kind::Reasoning, event.reasoning, out);
            // An empty content beside reasoning is no start of the answer: the model still thinks.
            const bool emptyBesideReasoning = event.text.isEmpty() && !event.reasoning.isEmpty();
            if (event.hasText && !m_closed && !emptyBesideReasoning)
                publishContent(event.text, out);
            if (event.finished)
                m_complete = true;
            if (event.finishedWithStop && !m_closed)
                closeWithStop(out);
        }
    }
    m_data.clear();
    m_hasData = false;
    m_eventType.clear();
}

void SseDecoder::publishContent(const QString &text, QVector<ReplyChunk> &out)
{
    if (text.isEmpty()) {
        out.append(ReplyChunk::piece(text, m_requestId)); // an empty piece is published too
        return;
    }
    publishParts(m_thinkTags.feed(text), out);
}

void SseDecoder::publishParts(const ThinkTagSplitter::Parts &parts, QVector<ReplyChunk> &out)
{
    if (!parts.reasoning.isEmpty())
        publishText(ReplyChunk::Kind::Reasoning, parts.reasoning, out);
    if (!parts.answer.isEmpty() && !m_closed)
        publishText(ReplyChunk::Kind::Piece, parts.answer, out);
}

void SseDecoder::publishText(ReplyChunk::Kind kind, const QString &text, QVector<ReplyChunk> &out)
{
    // Reasoning counts against the same bound: both are held in memory with the reply.
    const QByteArray utf8 = text.toUtf8();
    if (m_maxReplyBytes <= 0 || m_replyBytes + utf8.size() <= m_maxReplyBytes) {
        m_replyBytes += utf8.size();
        out.append({kind, text, m_requestId});
        return;
    }
    // Keep what fits, cut at a character boundary, and end the reply there.
    qsizetype fit = qsizetype(m_maxReplyBytes - m_replyBytes);
    while (fit > 0 && (uchar(utf8.at(fit)) & 0xC0) == 0x80)
        --fit;
    if (fit > 0) {
        m_replyBytes += fit;
        out.append({kind, QString::fromUtf8(utf8.constData(), int(fit)), m_requestId});
    }
    closeTruncated(QStringLiteral("The reply is longer than %1").arg(ServiceLimits::sizeText(m_maxReplyBytes)), out);
}

void SseDecoder::closeTruncated(const QString &reason, QVector<ReplyChunk> &out)
{
    m_closed = true;
    m_line.clear();
    m_line.shrink_to_fit();
    m_data.clear();
    m_data.shrink_to_fit();
    out.append(ReplyChunk::truncated(reason, m_requestId));
}

void SseDecoder::closeWithStop(QVector<ReplyChunk> &out)
{
    // Text held back as a possible tag belongs to the reply that ends here.
    publishParts(m_thinkTags.finish(), out);
    if (m_closed)
        return; // the rest did not fit: the reply ended with a truncated mark
    m_closed = true;
    out.append(ReplyChunk::stop(m_requestId));
}

void SseDecoder::closeWithError(const QString &message, QVector<ReplyChunk> &out)
{
    m_closed = true;
    out.append(ReplyChunk::error(errorPrefix() + message, m_requestId));
}
