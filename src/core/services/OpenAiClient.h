#pragma once

#include "services/CompletionJson.h"
#include "services/ReplyChunk.h"
#include "services/ServiceLimits.h"

#include <QObject>
#include <QNetworkRequest>
#include <QUrl>

/**
 * @brief A small chat-completions client with the wire form of the common client libraries.
 *
 * Messages carry "content" as an array of one text part; the body members come in the order
 * "model", ("stream": true,) "messages", "temperature". A whole reply is limited to 30 seconds by
 * default, a stream by its silence (ServiceLimits), both by the connection set-up limit and the size
 * bounds. The client's default proxy behaviour applies. Key and base URL
 * belong to the instance, so overlapping requests with different settings do not mix.
 *
 * One request per instance; the instance deletes itself after its outcome.
 */
class OpenAiClient : public QObject
{
    Q_OBJECT

public:
    struct Config {
        QString apiKey;
        QString baseUrl;              ///< "" for the default endpoint root
        ServiceLimits limits;         ///< sdkWholeReplyTimeoutMs limits a whole reply
    };

    explicit OpenAiClient(const Config &config, QObject *parent = nullptr);

    /** @brief The chat-completions address of the server that @p baseUrl names (EndpointUrl). */
    static QString endpoint(const QString &baseUrl);

    /** @brief Asks for a whole reply: completed(text, reasoning) or failed(message), once. */
    void createChatCompletion(const QString &model, const QVector<CompletionJson::Message> &messages,
                              double temperature);
    /**
     * @brief Asks for a streamed reply. chunkReceived() delivers reply pieces and ends with exactly
     *        one stop marker or error chunk. A request that cannot be made at all gives one error
     *        chunk holding the failure's text alone; failures after that are prefixed
     *        "An error occurred: ".
     */
    void createChatCompletionStream(const QString &model, const QVector<CompletionJson::Message> &messages,
                                    double temperature, quint64 requestId);

Q_SIGNALS:
    /** @brief The reply's text and, apart from it, the model's reasoning ("" when none). */
    void completed(const QString &text, const QString &reasoning);
    void failed(const QString &message);
    void chunkReceived(const ReplyChunk &chunk);

private:
    QNetworkRequest makeRequest(const QUrl &url) const;
    bool checkedUrl(QUrl *url, QString *error) const;

    Config m_config;
};
