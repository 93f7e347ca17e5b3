#pragma once

#include "services/ReplyChunk.h"
#include "services/ServiceLimits.h"
#include "services/SseDecoder.h"

#include <QObject>
#include <QPointer>

#include <functional>

class HttpExchange;

/**
 * @brief Feeds the body of a streamed response through an SseDecoder and hands every chunk on.
 *
 * The chunks of one response end with exactly one stop marker, error chunk or truncated mark: at
 * the decoder's own end ("stop", "[DONE]", an error, a size bound, invalid UTF-8) the response is
 * closed at once; a body that ends without the server saying the reply is complete gives an error
 * chunk, and so does a transport error. The reader deletes itself after the last chunk.
 */
class StreamReader : public QObject
{
    Q_OBJECT

public:
    using Publish = std::function<void(const ReplyChunk &chunk)>;

    /** @brief Takes over @p exchange, whose head has arrived with a success status. */
    StreamReader(HttpExchange *exchange, quint64 requestId, const ServiceLimits &limits, Publish publish,
                 QObject *parent = nullptr);
    ~StreamReader() override;

    /** @brief Decodes what has arrived so far and follows the rest of the body. */
    void start();

private:
    void readAvailable();
    void deliver(const QVector<ReplyChunk> &chunks);
    void finishReading();

    QPointer<HttpExchange> m_exchange;
    SseDecoder m_decoder;
    Publish m_publish;
    bool m_started = false;
    bool m_ended = false;
};
