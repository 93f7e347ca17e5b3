/*
 * Sends chat-completion requests over an HttpExchange and turns its outcome into this object's
 * signals. The whole-reply path gathers the body in a shared buffer and chooses completed() or
 * failed() when the exchange ends. The stream path waits for the head, then either hands a
 * successful exchange to a StreamReader or reads a refusal's short body into one error chunk.
 * Address errors are reported from the event loop, and every path calls deleteLater() after its
 * final signal.
 */
#include "services/OpenAiClient.h"

#include "log/LogUtils.h"
#include "models/Constants.h"
#include "services/EndpointUrl.h"
#include "services/HttpExchange.h"
#include "services/RefusalText.h"
#include "services/SseDecoder.h"
#include "services/StreamReader.h"

#include <QNetworkRequest>
#include <QPointer>

namespace {
const QString logTag = QStringLiteral("ChatService");
// The most of a refused stream's body read for the server's reason.
constexpr qint64 maxRefusalBodyBytes = 64 * 1024;

bool isSuccess(int status)
{
    // Any 2xx counts; 199 and 300 do not.
    return status >= 200 && status < 300;
}
} // namespace

OpenAiClient::OpenAiClient(const Config &config, QObject *parent)
    : QObject(parent)
    , m_config(config)
{
}

QString OpenAiClient::endpoint(const QString &baseUrl)
{
    return EndpointUrl::chatCompletions(baseUrl);
}

bool OpenAiClient::checkedUrl(QUrl *url, QString *error) const
{
    const QString text = endpoint(m_config.baseUrl);
    *url = QUrl(text, QUrl::StrictMode);
    if (!EndpointUrl::isWebAddress(text)) {
        *error = QStringLiteral("Invalid URL: %1").arg(text);
        return false;
    }
    return true;
}

QNetworkRequest OpenAiClient::makeRequest(const QUrl &url) const
{
    QNetworkRequest request(url);
    request.setRawHeader("Content-Type", "application/json; charset=utf-8");
    if (!m_config.apiKey.isEmpty())
        request.setRawHeader("Authorization", "Bearer " + m_config.apiKey.toUtf8());
    return request;
}

void OpenAiClient::createChatCompletion(const QString &model, const QVector<CompletionJson::Message> &messages,
                                        double temperature)
{
    LogUtils::info(logTag, QStringLiteral("OpenAiClient.createChatCompletion stream=false"));
    QUrl url;
    QString error;
    if (!checkedUrl(&url, &error)) {
        // Queued, so failed() reaches handlers connected after this call returns.
        QMetaObject::invokeMethod(
            this, [this, error] {
                Q_EMIT failed(error);
                deleteLater();
            },
            Qt::QueuedConnection);
        return;
    }
    auto *exchange = new HttpExchange(this);
    // Both handlers hold the pointer, so the buffer lives as long as either connection.
    auto body = std::make_shared<QByteArray>();
    connect(exchange, &HttpExchange::bodyAvailable, this, [exchange, body] { *body += exchange->readAvailable(); });
    connect(exchange, &HttpExchange::completed, this, [this, exchange, body] {
        const int status = exchange->status();
        QString text;
        QString reasoning;
        QString problem;
        // Checks run in order: status or an "error" member (a 2xx carrying one is still a
        // refusal), then UTF-8, then content extraction.
        if (!isSuccess(status) || CompletionJson::hasErrorMember(*body)) {
            Q_EMIT failed(RefusalText::forStatus(status, *body));
        } else if (!CompletionJson::decodeUtf8(*body, &text)) {
            Q_EMIT failed(QStringLiteral("The reply is not valid UTF-8"));
        } else if (!CompletionJson::sdkReplyContent(*body, &text, &problem, &reasoning)) {
            Q_EMIT failed(problem);
        } else {
            Q_EMIT completed(text, reasoning);
        }
        deleteLater();
    });
    connect(exchange, &HttpExchange::failed, this, [this](const QString &message) {
        Q_EMIT failed(message);
        deleteLater();
    });
    HttpExchange::Limits limits;
    limits.connectTimeoutMs = m_config.limits.connectTimeoutMs;
    // A whole reply is bounded by total time; the stream path uses a silence limit instead.
    limits.totalTimeoutMs = m_config.limits.sdkWholeReplyTimeoutMs;
    limits.maxBodyBytes = m_config.limits.maxBodyBytes;
    exchange->post(makeRequest(url), CompletionJson::sdkRequestBody(model, temperature, messages, false), limits);
}

void OpenAiClient::createChatCompletionStream(const QString &model, const QVector<CompletionJson::Message> &messages,
                                              double temperature, quint64 requestId)
{
    LogUtils::info(logTag, QStringLiteral("OpenAiClient.createChatCompletionStream stream=true"));
    QUrl url;
    QString error;
    if (!checkedUrl(&url, &error)) {
        QMetaObject::invokeMethod(
            this, [this, error, requestId] {
                // This error carries no prefix, unlike failures after the request was sent.
                Q_EMIT chunkReceived(ReplyChunk::error(error, requestId));
                deleteLater();
            },
            Qt::QueuedConnection);
        return;
    }
    auto *exchange = new HttpExchange(this);
    // The client deletes itself only on the chunk that ends the stream.
    auto publish = [this](const ReplyChunk &chunk) {
        Q_EMIT chunkReceived(chunk);
        if (chunk.isEnd())
            deleteLater();
    };
    connect(exchange, &HttpExchange::headReceived, this, [this, exchange, requestId, publish] {
        const int status = exchange->status();
        // Disconnecting here stops the failed handler below from also publishing once the reader
        // or readRestOfBody owns the outcome, so only one ending chunk is published.
        exchange->disconnect(this);
        if (isSuccess(status)) {
            auto *reader = new StreamReader(exchange, requestId, m_config.limits, publish, this);
            reader->start();
            return;
        }
        // A refused request: its body holds the server's reason.
        exchange->readRestOfBody(maxRefusalBodyBytes, [status, requestId, publish](const QByteArray &body) {
            // A refusal becomes one error chunk carrying the same prefix as other failures after
            // sending, then the server's reason.
            publish(ReplyChunk::error(SseDecoder::errorPrefix() + RefusalText::forStatus(status, body), requestId));
        });
    });
    connect(exchange, &HttpExchange::failed, this, [requestId, publish](const QString &message) {
        publish(ReplyChunk::error(SseDecoder::errorPrefix() + message, requestId));
    });
    HttpExchange::Limits limits;
    limits.connectTimeoutMs = m_config.limits.connectTimeoutMs;
    // A stream is bounded by silence, not total time, so a long but steady reply is not cut off.
    limits.idleTimeoutMs = m_config.limits.streamIdleTimeoutMs;
    exchange->post(makeRequest(url), CompletionJson::sdkRequestBody(model, temperature, messages, true), limits);
}
