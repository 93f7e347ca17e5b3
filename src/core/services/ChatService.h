#pragma once

#include "models/ChatMessage.h"
#include "services/PendingReply.h"

#include <QObject>
#include <QString>

class PromptStorage;
class ReplyStream;
class Settings;

/**
 * @brief The completion service of one chat controller.
 *
 * Picks one of three back ends per request (the SDK wire form, plain HTTP, or TIRMO), returns the
 * whole reply through a PendingReply, or "" and publishes the reply on the reply stream when
 * streaming. The reply stream belongs to the caller; the service only publishes on it.
 */
class ChatService : public QObject
{
    Q_OBJECT

public:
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

    ReplyStream *replyStream() const { return m_replyStream; }

    QString apiKey;            ///< set at the start of every request
    bool apiKeySet = false;    ///< whether apiKey has been set at all
    bool useTIRMO = false;     ///< the TIRMO back end is selected; set at the start of every request
    bool useOpenaiSDK = true;  ///< cleared for good by the first request made while useTIRMO is set

private:
    ReplyStream *m_replyStream;
};
