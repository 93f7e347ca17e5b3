/*
 * Sends chat completion requests to one of three back ends (the TIRMO service, an OpenAI client,
 * or a direct HTTP post) and answers each with a PendingReply. dispatch reads the key, flags and
 * model settings from the store into members that later calls share, then picks the back end. The
 * helper objects of each request live under a per-request RequestScope, which cancel() tears down.
 * Streamed replies resolve with an empty text at once and deliver their chunks through publish()
 * to the ReplyStream, which drops the chunks of cancelled requests.
 */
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
#include "services/RefusalText.h"
#include "services/ReplyStream.h"
#include "services/StreamReader.h"
#include "services/TIRMOService.h"
#include "store/PrefKeys.h"
#include "store/PreferencesStore.h"
#include "store/Settings.h"

#include <QChildEvent>
#include <QNetworkRequest>
#include <QUrl>

#include <exception>
#include <memory>

namespace {
const QString logTag = QStringLiteral("ChatService");

// A reply that is already rejected when handed back, for failures found before any request is
// made.
PendingReply *failedReply(QObject *parent, const QString &message)
{
    auto *reply = new PendingReply(parent);
    reply->reject(message);
    return reply;
}

// The body of a refused request is only read for its message.
constexpr qint64 maxRefusalBodyBytes = 64 * 1024;

/** Parent of the objects working for one request; deletes itself when the last of them is gone. */
class RequestScope : public QObject
{
public:
    using QObject::QObject;

protected:
    void childEvent(QChildEvent *event) override
    {
        // Deletes itself only after a child is removed and none remain; a scope that never gets a
        // child stays until cancel() or its parent deletes it.
        if (event->removed() && children().isEmpty())
            deleteLater();
    }
};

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
    // Request id 0 is never filtered; a cancelled id stays filtered until its scope is destroyed.
    if (chunk.requestId != 0 && m_cancelled.contains(chunk.requestId))
        return; // cancelled: nothing more is published for it
    if (m_replyStream)
        m_replyStream->publish(chunk);
}

void ChatService::track(PendingReply *reply)
{
    const quint64 id = reply->requestId();
    m_replies.insert(id, reply);
    // Keeps m_replies to replies that are still alive; cancel and isActive look them up by request
    // id.
    connect(reply, &QObject::destroyed, this, [this, id] { m_replies.remove(id); });
}

QObject *ChatService::openScope(PendingReply *reply)
{
    const quint64 id = reply->requestId();
    track(reply);
    // One scope per request: a second call for the same reply, as from handleStream, returns the
    // existing scope.
    QObject *scope = m_scopes.value(id);
    if (scope)
        return scope;
    scope = new RequestScope(this);
    m_scopes.insert(id, scope);
    connect(scope, &QObject::destroyed, this, [this, id] {
        // Drops the map entry whose pointer cleared when this scope went, and ends the cancelled
        // filter for this id, since nothing working for it is left.
        if (!m_scopes.value(id))
            m_scopes.remove(id);
        m_cancelled.remove(id);
    });
    return scope;
}

bool ChatService::isActive(quint64 requestId) const
{
    const QPointer<PendingReply> reply = m_replies.value(requestId);
    // Active while its scope exists, or while the reply is alive and not settled; a streamed reply
    // is resolved at once, but its scope lives on while the stream is read.
    return m_scopes.value(requestId) || (reply && !reply->isSettled());
}

bool ChatService::cancel(quint64 requestId)
{
    // Checked before the entries are taken out, since the result reports whether anything was
    // running.
    const bool active = isActive(requestId);
    if (const QPointer<PendingReply> reply = m_replies.take(requestId))
        reply->cancel();
    if (const QPointer<QObject> scope = m_scopes.take(requestId)) {
        // Marked before the scope goes, so chunks still queued for this id are not published.
        m_cancelled.insert(requestId);
        // Quiet at once; the objects themselves go from the event loop, since the caller may be
        // inside one of their signals.
        const QList<HttpExchange *> exchanges = scope->findChildren<HttpExchange *>();
        for (HttpExchange *exchange : exchanges)
            exchange->cancel();
        // deleteLater rather than delete, as the caller may be running inside a signal of an
        // object in the scope.
        scope->deleteLater();
    }
    if (active)
        LogUtils::info(logTag, QStringLiteral("request %1 cancelled").arg(requestId));
    return active;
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
        // A stored prompt list that fails to parse becomes a rejected reply instead of an
        // exception for the caller.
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
        // Kept for the TIRMO path in getCompletionRaw; apiKey, useTIRMO and useOpenaiSDK also stay
        // set for later calls.
        m_store = &store;
        // A missing key becomes an empty string and apiKeySet is still true, so the direct path
        // goes on and only leaves out the Authorization header.
        apiKey = store.getString(PrefKeys::openaiApiKey).value_or(QString());
        apiKeySet = true;
        useTIRMO = settings.useTIRMO();
        // The TIRMO service takes precedence: useOpenaiSDK is switched off for this call and every
        // later one until it is set again.
        if (useTIRMO)
            useOpenaiSDK = false;
        LogUtils::info(logTag, flagsLine(name, useTIRMO, useOpenaiSDK));

        // Defaults when unset: temperature 1.0, no base URL (the default endpoint root is used),
        // and model "gpt-4".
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
        // Any exception from the store or the request setup becomes a rejected reply.
        return failedReply(this, QString::fromUtf8(error.what()));
    }
    // Logging only; the caller connects its own handlers to the same reply.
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
    // Checked again because this can also be called directly, not only from dispatch.
    if (useOpenaiSDK)
        return getCompletionRawWithOpenAISDK(userText, systemText, temperature, history, baseUrl, model, stream);

    const QVector<CompletionJson::Message> messages = CompletionJson::buildMessages(userText, systemText, history);
    const QByteArray body = CompletionJson::plainRequestBody(model, temperature, messages, stream);
    LogUtils::info(logTag, QStringLiteral("getCompletionRaw"));
    LogUtils::info(logTag, QStringLiteral("body=") + QString::fromUtf8(body));

    if (useTIRMO) {
        // Falls back to the process-wide store when no dispatch has run on this service yet.
        PreferencesStore *store = m_store ? m_store : (PreferencesStore::hasInstance() ? &PreferencesStore::instance() : nullptr);
        if (!store)
            return failedReply(this, QStringLiteral("No preferences store for the TIRMO service"));
        auto *tirmo = new TIRMOService(*store, m_serviceKeyFile, m_clock);
        tirmo->setLimits(m_limits);
        PendingReply *reply = tirmo->getCompletionRawByTIRMO(CompletionJson::tirmoRequestBody(model, messages));
        // The reply is owned by this service and the TIRMO object by the request's scope, so
        // deleting the scope removes the TIRMO object but not the reply.
        reply->setParent(this);
        tirmo->setParent(openScope(reply));
        return reply;
    }

    if (!apiKeySet)
        return failedReply(this, QStringLiteral("No API key has been set"));

    std::optional<QNetworkProxy> proxy;
    if (!proxyUrl.isEmpty()) {
        // A proxy setting that cannot be read fails the request with the rule's own message
        // instead of connecting directly.
        const ProxyRule::Result rule = ProxyRule::fromSetting(proxyUrl);
        if (!rule.ok)
            return failedReply(this, rule.error);
        proxy = rule.proxy;
    }

    LogUtils::info(logTag, QStringLiteral("endpoint root=")
                               + (baseUrl.isEmpty() ? Constants::defaultEndpointRoot() : baseUrl));
    const QString endpoint = chatCompletionsEndpoint(baseUrl);
    // Anything other than a web address is refused before a QUrl is built from it.
    if (!EndpointUrl::isWebAddress(endpoint))
        return failedReply(this, QStringLiteral("Invalid URL: %1").arg(endpoint));
    // In StrictMode QUrl takes the text as given and does not correct it.
    const QUrl url(endpoint, QUrl::StrictMode);

    QNetworkRequest request(url);
    request.setRawHeader("Content-Type", "application/json; charset=utf-8");
    // Local servers take no key: an empty one is not sent as an empty Bearer token.
    if (!apiKey.isEmpty())
        request.setRawHeader("Authorization", "Bearer " + apiKey.toUtf8());

    auto *reply = new PendingReply(this);
    // The exchange lives in the request's scope, so cancel() finds it there, and the scope deletes
    // itself once the exchange is gone.
    auto *exchange = new HttpExchange(openScope(reply));
    // Only the connect timeout is shared by both modes; the idle or total limits are added below.
    HttpExchange::Limits limits;
    limits.connectTimeoutMs = m_limits.connectTimeoutMs;
    // Copied for the completion lambda, so it does not read the service's limits later.
    const ServiceLimits serviceLimits = m_limits;

    // A refused request fails with the server's own message and the status.
    auto refuse = [exchange, reply](int status) {
        // Reads the refused body up to 64 KiB and builds the message from it together with the
        // status.
        exchange->readRestOfBody(maxRefusalBodyBytes, [reply, status](const QByteArray &body) {
            reply->reject(RefusalText::forStatus(status, body));
        });
    };

    if (stream) {
        // A stream is timed between data arrivals, not as a whole.
        limits.idleTimeoutMs = m_limits.streamIdleTimeoutMs;
        connect(exchange, &HttpExchange::headReceived, this, [this, exchange, reply, refuse] {
            // Removes every connection from this exchange to the service, the failed and completed
            // handlers below included; from here on the refusal or the stream reader handles the
            // exchange's signals.
            exchange->disconnect(this);
            if (exchange->status() != 200) {
                refuse(exchange->status());
                return;
            }
            handleStream(exchange, reply);
        });
        connect(exchange, &HttpExchange::failed, this, [reply](const QString &message) { reply->reject(message); });
        // Completion before any head means the connection ended without a status line.
        connect(exchange, &HttpExchange::completed, this, [reply] {
            reply->reject(RefusalText::noMessageText()); // ended without a status
        });
    } else {
        // A whole reply is bounded by total time and by body size.
        limits.totalTimeoutMs = m_limits.wholeReplyTimeoutMs;
        limits.maxBodyBytes = m_limits.maxBodyBytes;
        auto received = std::make_shared<QByteArray>();
        connect(exchange, &HttpExchange::headReceived, this, [this, exchange, refuse] {
            if (exchange->status() != 200) {
                // Disconnects first, so bodyAvailable and completed stop collecting a body that
                // refuse() now reads itself.
                exchange->disconnect(this);
                refuse(exchange->status());
            }
        });
        connect(exchange, &HttpExchange::bodyAvailable, this, [exchange, received] { *received += exchange->readAvailable(); });
        connect(exchange, &HttpExchange::completed, this, [exchange, received, reply, serviceLimits] {
            *received += exchange->readAvailable();
            // A status other than 200 that reaches this point still gets its refusal message from
            // the collected body.
            if (exchange->status() != 200) {
                reply->reject(RefusalText::forStatus(exchange->status(), *received));
                return;
            }
            // UTF-8 whatever charset the response declares.
            QString text;
            QString reasoning;
            QString problem;
            // The bytes are decoded as UTF-8 whatever charset is declared; bytes that are not
            // valid UTF-8 reject the reply.
            if (!CompletionJson::decodeUtf8(*received, &text))
                reply->reject(QStringLiteral("The reply is not valid UTF-8"));
            else if (CompletionJson::hasErrorMember(*received))
                reply->reject(RefusalText::forStatus(200, *received)); // a refusal dressed as a success
            else if (!CompletionJson::replyContent(*received, &text, &problem, &reasoning))
                reply->reject(problem);
            else
                reply->resolveBounded(text, serviceLimits.maxReplyBytes, reasoning);
        });
        // A network failure of a whole reply rejects it with the exchange's message.
        connect(exchange, &HttpExchange::failed, this, [reply](const QString &message) { reply->reject(message); });
    }
    // Posted only after every handler is connected, so no signal is missed.
    exchange->post(request, body, limits, proxy);
    return reply;
}

void ChatService::handleStream(HttpExchange *response, PendingReply *result)
{
    const quint64 requestId = result->requestId();
    QPointer<ChatService> self(this);
    // The reader works for the same request as the response: it joins the response's scope.
    QObject *scope = response->parent() ? response->parent() : openScope(result);
    // self guards the callback, so chunks that arrive after the service is gone are dropped.
    auto *reader = new StreamReader(response, requestId, m_limits, [self](const ReplyChunk &chunk) {
        if (self)
            self->publish(chunk);
    }, scope);
    // The caller learns that the reply streams before its first chunk arrives.
    result->resolve(QString());
    // Started from the event loop, after the caller holds the resolved reply; the guard skips the
    // start if cancel() deleted the reader's scope first.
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
    // The OpenAI client gets the same limits as the direct path.
    config.limits = m_limits;
    auto *reply = new PendingReply(this);
    // The client also lives in the request's scope, so cancel() deletes it.
    auto *client = new OpenAiClient(config, openScope(reply));

    if (stream) {
        QPointer<ChatService> self(this);
        connect(client, &OpenAiClient::chunkReceived, this, [self](const ReplyChunk &chunk) {
            if (self)
                self->publish(chunk);
        });
        // Resolved before the request starts, so the caller has "" before any chunk.
        reply->resolve(QString());
        // The request id tags every chunk, so publish() can drop the chunks of a cancelled
        // request.
        client->createChatCompletionStream(model, messages, temperature, reply->requestId());
    } else {
        // Copied so that the lambda uses the limit as it was at this call.
        const qint64 maxReplyBytes = m_limits.maxReplyBytes;
        // Connected with the reply as context, so the connection is dropped if the reply is
        // deleted first.
        connect(client, &OpenAiClient::completed, reply,
                [reply, maxReplyBytes](const QString &text, const QString &reasoning) {
                    reply->resolveBounded(text, maxReplyBytes, reasoning);
                });
        connect(client, &OpenAiClient::failed, reply, &PendingReply::reject);
        client->createChatCompletion(model, messages, temperature);
    }
    return reply;
}
