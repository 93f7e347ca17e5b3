#pragma once

#include "models/ChatMessage.h"
#include "services/PendingReply.h"
#include "services/ServiceLimits.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

#include <functional>

class HttpExchange;
class PreferencesStore;
class PromptStorage;
class ReplyStream;
class Settings;
struct ReplyChunk;

/**
 * @brief The completion service of one chat controller.
 *
 * Picks one of three back ends per request (the SDK wire form, plain HTTP, or TIRMO), returns the
 * whole reply through a PendingReply, or "" and publishes the reply on the reply stream when
 * streaming. The reply stream belongs to the caller; the service only publishes on it.
 *
 * Every streamed reply is closed on the stream by exactly one stop marker, error chunk or truncated
 * mark, and its chunks carry the requestId of the PendingReply the request returned. Failures of a
 * request are reported through PendingReply::failed on every back end. Every request ends within
 * the time limits of ServiceLimits and holds no more than its bounds; cancel() ends one at once.
 */
class ChatService : public QObject
{
    Q_OBJECT

public:
    using Clock = std::function<qint64()>; ///< milliseconds since 1970-01-01 UTC

    explicit ChatService(ReplyStream *replyStream, QObject *parent = nullptr);
    ~ChatService() override;

    /** @brief A chat message with its context; settings and the selected prompt are read now. */
    virtual PendingReply *getCompletion(const QString &text, const ChatMessageList &history,
                                        const Settings &settings, const PromptStorage &promptStorage);
    /** @brief A complete instruction sent as the only (system) message. */
    virtual PendingReply *getTranslation(const QString &text, const Settings &settings);

    /** @brief One request on the back end chosen by useOpenaiSDK / useTIRMO (plain HTTP otherwise). */
    PendingReply *getCompletionRaw(const QString &userText, const QString &systemText, double temperature,
                                   const ChatMessageList &history, const QString &proxyUrl, const QString &baseUrl,
                                   const QString &model, bool stream);
    /** @brief The SDK wire form (content as an array of one text part). */
    PendingReply *getCompletionRawWithOpenAISDK(const QString &userText, const QString &systemText,
                                                double temperature, const ChatMessageList &history,
                                                const QString &baseUrl, const QString &model, bool stream);

    /**
     * @brief Reads a streamed response (status 200) onto the reply stream: resolves @p result with ""
     *        first, then publishes the pieces and one closing stop marker or error chunk.
     */
    void handleStream(HttpExchange *response, PendingReply *result);

    /**
     * @brief Ends the request @p requestId at once, on every back end: all its network activity
     *        (a TIRMO token request included) is aborted, nothing more is published for it and its
     *        PendingReply delivers nothing more. False when no such request is in progress.
     */
    virtual bool cancel(quint64 requestId);
    /** @brief Whether the request still has work in progress (network, or chunks to publish). */
    bool isActive(quint64 requestId) const;

    /** @brief The chat-completions address of the server that @p baseUrl names (EndpointUrl). */
    static QString chatCompletionsEndpoint(const QString &baseUrl);

    ReplyStream *replyStream() const { return m_replyStream; }

    /** @brief The store TIRMO requests use; getCompletion/getTranslation take it from their Settings. */
    void setPreferencesStore(PreferencesStore *store) { m_store = store; }
    /** @brief The installation's TIRMO key file (AppFiles::serviceKeyFile()); empty: the default location. */
    void setServiceKeyFile(const QString &path) { m_serviceKeyFile = path; }
    /** @brief The clock the TIRMO token cache ages by; the system clock when empty. */
    void setClock(Clock clock) { m_clock = std::move(clock); }
    /** @brief The time limits and size bounds of the requests made from now on. */
    void setLimits(const ServiceLimits &limits) { m_limits = limits; }
    const ServiceLimits &limits() const { return m_limits; }

    QString apiKey;            ///< set at the start of every request
    bool apiKeySet = false;    ///< whether apiKey has been set at all
    bool useTIRMO = false;     ///< the TIRMO back end is selected; set at the start of every request
    bool useOpenaiSDK = true;  ///< cleared for good by the first request made while useTIRMO is set

private:
    PendingReply *dispatch(const QString &name, const QString &userText, const QString &systemText,
                           const ChatMessageList &history, const Settings &settings);
    void publish(const ReplyChunk &chunk);
    /** @brief The parent of every object working for @p reply's request; goes when they are gone. */
    QObject *openScope(PendingReply *reply);
    void track(PendingReply *reply);

    QPointer<ReplyStream> m_replyStream;
    PreferencesStore *m_store = nullptr;
    QString m_serviceKeyFile;
    Clock m_clock;
    ServiceLimits m_limits;
    QHash<quint64, QPointer<QObject>> m_scopes;       ///< requests with network work in progress
    QHash<quint64, QPointer<PendingReply>> m_replies; ///< requests not settled yet
    QSet<quint64> m_cancelled;                        ///< cancelled requests whose objects are still going
};
