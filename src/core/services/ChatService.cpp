#include "services/ChatService.h"

#include "services/ReplyStream.h"

// Interim: the back ends arrive with the services module; until then every request fails cleanly.
ChatService::ChatService(ReplyStream *replyStream, QObject *parent)
    : QObject(parent)
    , m_replyStream(replyStream)
{
}

ChatService::~ChatService() = default;

PendingReply *ChatService::getCompletion(const QString &, const ChatMessageList &, const Settings &,
                                         const PromptStorage &)
{
    auto *reply = new PendingReply(this);
    reply->reject(QStringLiteral("Failed to load response"));
    return reply;
}

PendingReply *ChatService::getTranslation(const QString &, const Settings &)
{
    auto *reply = new PendingReply(this);
    reply->reject(QStringLiteral("Failed to load response"));
    return reply;
}

PendingReply *ChatService::getCompletionRaw(const QString &, const QString &, double, const ChatMessageList &,
                                            const QString &, const QString &, const QString &, bool)
{
    auto *reply = new PendingReply(this);
    reply->reject(QStringLiteral("Failed to load response"));
    return reply;
}

PendingReply *ChatService::getCompletionRawWithOpenAISDK(const QString &, const QString &, double,
                                                         const ChatMessageList &, const QString &,
                                                         const QString &, bool)
{
    auto *reply = new PendingReply(this);
    reply->reject(QStringLiteral("Failed to load response"));
    return reply;
}
