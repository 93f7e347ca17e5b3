/*
 * Connects an HttpExchange's body, completion and failure signals to an SseDecoder and hands each
 * decoded chunk to the publish callback. Bytes that arrive before start() stay in the exchange,
 * and the first read happens in start() or when the exchange ends. When the decoder closes, or the
 * exchange completes or fails, finishReading detaches and cancels the exchange and schedules the
 * reader's deletion; m_ended then stops any further chunk.
 */
#include "services/StreamReader.h"

#include "services/HttpExchange.h"

StreamReader::StreamReader(HttpExchange *exchange, quint64 requestId, const ServiceLimits &limits, Publish publish,
                           QObject *parent)
    : QObject(parent)
    , m_exchange(exchange)
    , m_decoder(requestId, limits)
    , m_publish(std::move(publish))
{
    // Until start() the bytes wait in the response; its end is remembered.
    connect(exchange, &HttpExchange::bodyAvailable, this, [this] {
        if (m_started)
            readAvailable();
    });
    connect(exchange, &HttpExchange::completed, this, [this] {
        // The body is drained into the decoder before finish(); otherwise finish() would see no
        // data and report an incomplete reply.
        if (!m_started) {
            // The body is complete before reading began: everything is still in the response.
            m_started = true;
            readAvailable();
        }
        QVector<ReplyChunk> out;
        m_decoder.finish(out);
        deliver(out);
        finishReading();
    });
    connect(exchange, &HttpExchange::failed, this, [this](const QString &message) {
        // Bytes already received are decoded first, so a reply the data itself closed keeps its
        // own end, and fail() adds nothing to a closed decoder.
        if (!m_started) {
            m_started = true;
            readAvailable();
        }
        QVector<ReplyChunk> out;
        m_decoder.fail(message, out);
        deliver(out);
        finishReading();
    });
}

StreamReader::~StreamReader()
{
    // Only reached with a live pointer when finishReading never ran; QPointer is null if the
    // exchange was destroyed.
    if (m_exchange)
        m_exchange->cancel();
}

void StreamReader::start()
{
    if (m_started || m_ended)
        return;
    m_started = true;
    readAvailable();
}

void StreamReader::readAvailable()
{
    if (m_ended || !m_exchange)
        return;
    const QByteArray bytes = m_exchange->readAvailable();
    QVector<ReplyChunk> out;
    m_decoder.feed(bytes.constData(), bytes.size(), out);
    deliver(out);
    // A decoder closed mid-body ends reading at once; later bytes are never read.
    if (m_decoder.isClosed())
        finishReading();
}

void StreamReader::deliver(const QVector<ReplyChunk> &chunks)
{
    for (const ReplyChunk &chunk : chunks) {
        if (m_ended)
            return;
        m_publish(chunk);
    }
}

void StreamReader::finishReading()
{
    if (m_ended)
        return;
    // Set first so that re-entrant calls return at once.
    m_ended = true;
    if (m_exchange) {
        // Disconnecting before cancel() keeps any signal the cancel emits away from the lambdas
        // above.
        m_exchange->disconnect(this);
        m_exchange->cancel(); // no-op when the exchange has ended by itself
        m_exchange = nullptr;
    }
    // Deferred deletion, because this runs inside the exchange's signal handlers and start().
    deleteLater();
}
