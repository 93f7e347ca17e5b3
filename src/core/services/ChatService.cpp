#include "services/ChatService.h"

#include "log/LogUtils.h"
#include "models/Constants.h"
#include "models/Prompt.h"
#include "models/PromptStorage.h"
#include "services/CompletionJson.h"
#include "services/EndpointUrl.h"
#include "services/HttpExchange.h"
#include "services/OpenAiClient.h"
#include "services/ProxyRule.h"
#include "services/ReplyStream.h"
#include "services/StreamReader.h"
#include "services/TIRMOService.h"
#include "store/PrefKeys.h"
#include "store/PreferencesStore.h"
#include "store/Settings.h"

#include <QNetworkRequest>
#include <QUrl>

#include <exception>
#include <memory>

namespace {
const QString logTag = QStringLiteral("ChatService");

PendingReply *failedReply(QObject *parent, const QString &message)
{
    auto *reply = new PendingReply(parent);
    reply->reject(message);
    return reply;
}

QString flagsLine(const QString &name, bool useTIRMO, bool useOpenaiSDK)
{
    return QStringLiteral("%1 useTIRMO=%2 useOpenaiSDK=%3")
        .arg(name, useTIRMO ? QStringLiteral("true") : QStringLiteral("false"),
             useOpenaiSDK ? QStringLiteral("true") : QStringLiteral("false"));
}
} // namespace

ChatService::ChatService(ReplyStream *replyStream, QObject *parent)
    : QObject(parent)
    , m_replyStream(replyStream)
{
}

ChatService::~ChatService() = default;

void ChatService::publish(const ReplyChunk &chunk)
{
    if (m_replyStream)
        m_replyStream->publish(chunk);
}

QString ChatService::chatCompletionsEndpoint(const QString &baseUrl)
{
    return EndpointUrl::chatCompletions(baseUrl);
}

PendingReply *ChatService::getCompletion(const QString &text, const ChatMessageList &history,
                                         const Settings &settings, const PromptStorage &promptStorage)
{
    QString systemText;
    try {
        systemText = promptStorage.getSelectedPrompt()->content;
    } catch (const std::exception &error) {
        return failedReply(this, QString::fromUtf8(error.what()));
    }
    return dispatch(QStringLiteral("getCompletion"), text, systemText, history, settings);
}

PendingReply *ChatService::getTranslation(const QString &text, const Settings &settings)
{
    // The instruction is the only message: no prompt, no conversation, no user message.
    return dispatch(QStringLiteral("getTranslation"), QString(), text, ChatMessageList(), settings);
}

PendingReply *ChatService::dispatch(const QString &name, const QString &userText, const QString &systemText,
                                    const ChatMessageList &history, const Settings &settings)
{
    PendingReply *reply = nullptr;
    try {
        PreferencesStore &store = settings.store();
        m_store = &store;
        apiKey = store.getString(PrefKeys::openaiApiKey).value_or(QString());
        apiKeySet = true;
        useTIRMO = settings.useTIRMO();
        if (useTIRMO)
            useOpenaiSDK = false;
        LogUtils::info(logTag, flagsLine(name, useTIRMO, useOpenaiSDK));

        const double temperature = store.getDouble(PrefKeys::temperature).value_or(1.0);
        const QString baseUrl = store.getString(PrefKeys::baseUrl).value_or(QString());
        const QString model = store.getString(PrefKeys::selectedModel).value_or(QStringLiteral("gpt-4"));
        const bool stream = settings.streamModeEnable();
        if (useOpenaiSDK) {
            reply = getCompletionRawWithOpenAISDK(userText, systemText, temperature, history, baseUrl, model, stream);
        } else {
            const QString proxyUrl = store.getString(PrefKeys::proxyUrl).value_or(QString());
            reply = getCompletionRaw(userText, systemText, temperature, history, proxyUrl, baseUrl, model, stream);
        }
    } catch (const std::exception &error) {
        return failedReply(this, QString::fromUtf8(error.what()));
    }
    connect(reply, &PendingReply::finished, this,
            [name](const QString &result) { LogUtils::info(logTag, name + QStringLiteral(" result=") + result); });
    connect(reply, &PendingReply::failed, this,
            [name](const QString &message) { LogUtils::info(logTag, name + QStringLiteral(" failed=") + message); });
    return reply;
}

PendingReply *ChatService::getCompletionRaw(const QString &userText, const QString &systemText, double temperature,
                                            const ChatMessageList &history, const QString &proxyUrl,
                                            const QString &baseUrl, const QString &model, bool stream)
{
    if (useOpenaiSDK)
        return getCompletionRawWithOpenAISDK(userText, systemText, temperature, history, baseUrl, model, stream);

    const QVector<CompletionJson::Message> messages = CompletionJson::buildMessages(userText, systemText, history);
    const QByteArray body = CompletionJson::plainRequestBody(model, temperature, messages, stream);
    LogUtils::info(logTag, QStringLiteral("getCompletionRaw"));
    LogUtils::info(logTag, QStringLiteral("body=") + QString::fromUtf8(body));

    if (useTIRMO) {
        PreferencesStore *store = m_store ? m_store : (PreferencesStore::hasInstance() ? &PreferencesStore::instance() : nullptr);
        if (!store)
            return failedReply(this, QStringLiteral("No preferences store for the TIRMO service"));
        auto *tirmo = new TIRMOService(*store, m_serviceKeyFile, m_clock, this);
        return tirmo->getCompletionRawByTIRMO(CompletionJson::tirmoRequestBody(model, messages));
    }

    if (!apiKeySet)
        return failedReply(this, QStringLiteral("No API key has been set"));

    std::optional<QNetworkProxy> proxy;
    if (!proxyUrl.isEmpty()) {
        const ProxyRule::Result rule = ProxyRule::fromSetting(proxyUrl);
        if (!rule.ok)
            return failedReply(this, rule.error);
        proxy = rule.proxy;
    }

    LogUtils::info(logTag, QStringLiteral("endpoint root=")
                               + (baseUrl.isEmpty() ? Constants::defaultEndpointRoot() : baseUrl));
    const QString endpoint = chatCompletionsEndpoint(baseUrl);
    const QUrl url(endpoint, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty()
        || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")))
        return failedReply(this, QStringLiteral("Invalid URL: %1").arg(endpoint));

    QNetworkRequest request(url);
    request.setRawHeader("Content-Type", "application/json; charset=utf-8");
    // Local servers take no key: an empty one is not sent as an empty Bearer token.
    if (!apiKey.isEmpty())
        request.setRawHeader("Authorization", "Bearer " + apiKey.toUtf8());

    auto *reply = new PendingReply(this);
    auto *exchange = new HttpExchange(this);
    HttpExchange::Limits limits;
    limits.connectTimeoutMs = m_connectTimeoutMs;

    if (stream) {
        connect(exchange, &HttpExchange::headReceived, this, [this, exchange, reply] {
            exchange->disconnect(this);
            if (exchange->status() != 200) {
                exchange->cancel(); // the body is not read
                reply->reject(QStringLiteral("Failed to load response"));
                return;
            }
            handleStream(exchange, reply);
        });
        connect(exchange, &HttpExchange::failed, this, [reply](const QString &message) { reply->reject(message); });
        connect(exchange, &HttpExchange::completed, this, [reply] {
            reply->reject(QStringLiteral("Failed to load response")); // ended without a status
        });
    } else {
        auto received = std::make_shared<QByteArray>();
        connect(exchange, &HttpExchange::headReceived, this, [this, exchange, reply] {
            if (exchange->status() != 200) {
                exchange->disconnect(this);
                exchange->cancel();
                reply->reject(QStringLiteral("Failed to load response"));
            }
        });
        connect(exchange, &HttpExchange::bodyAvailable, this, [exchange, received] { *received += exchange->readAvailable(); });
        connect(exchange, &HttpExchange::completed, this, [exchange, received, reply] {
            *received += exchange->readAvailable();
            if (exchange->status() != 200) {
                reply->reject(QStringLiteral("Failed to load response"));
                return;
            }
            // UTF-8 whatever charset the response declares.
            QString text;
            QString problem;
            if (!CompletionJson::decodeUtf8(*received, &text))
                reply->reject(QStringLiteral("The reply is not valid UTF-8"));
            else if (!CompletionJson::replyContent(*received, &text, &problem))
                reply->reject(problem);
            else
                reply->resolve(text);
        });
        connect(exchange, &HttpExchange::failed, this, [reply](const QString &message) { reply->reject(message); });
    }
    exchange->post(request, body, limits, proxy);
    return reply;
}

void ChatService::handleStream(HttpExchange *response, PendingReply *result)
{
    const quint64 requestId = result->requestId();
    QPointer<ChatService> self(this);
    auto *reader = new StreamReader(response, requestId, [self](const ReplyChunk &chunk) {
        if (self)
            self->publish(chunk);
    }, this);
    // The caller learns that the reply streams before its first chunk arrives.
    result->resolve(QString());
    QPointer<StreamReader> guard(reader);
    QMetaObject::invokeMethod(this, [guard] {
        if (guard)
            guard->start();
    }, Qt::QueuedConnection);
}

PendingReply *ChatService::getCompletionRawWithOpenAISDK(const QString &userText, const QString &systemText,
                                                         double temperature, const ChatMessageList &history,
                                                         const QString &baseUrl, const QString &model, bool stream)
{
    LogUtils::info(logTag, QStringLiteral("getCompletionRawWithOpenAISDK stream=%1")
                               .arg(stream ? QStringLiteral("true") : QStringLiteral("false")));
    const QVector<CompletionJson::Message> messages = CompletionJson::buildMessages(userText, systemText, history);

    OpenAiClient::Config config;
    config.apiKey = apiKey;
    config.baseUrl = baseUrl;
    config.wholeReplyTimeoutMs = m_wholeReplyTimeoutMs;
    auto *client = new OpenAiClient(config, this);
    auto *reply = new PendingReply(this);

    if (stream) {
        QPointer<ChatService> self(this);
        connect(client, &OpenAiClient::chunkReceived, this, [self](const ReplyChunk &chunk) {
            if (self)
                self->publish(chunk);
        });
        // Resolved before the request starts, so the caller has "" before any chunk.
        reply->resolve(QString());
        client->createChatCompletionStream(model, messages, temperature, reply->requestId());
    } else {
        connect(client, &OpenAiClient::completed, reply, &PendingReply::resolve);
        connect(client, &OpenAiClient::failed, reply, &PendingReply::reject);
        client->createChatCompletion(model, messages, temperature);
    }
    return reply;
}
