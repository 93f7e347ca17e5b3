#pragma once

#include "services/ChatService.h"
#include "services/PendingReply.h"
#include "services/ReplyStream.h"

#include <QPointer>

/**
 * @brief A scripted completion service: records every request and leaves it pending until the test
 *        resolves or fails it and publishes the chunks of its reply.
 */
class FakeChatService : public ChatService
{
    Q_OBJECT

public:
    struct Call {
        bool translation = false;
        QString text;              ///< the user text, or the whole instruction of a translation
        QStringList historyRoles;  ///< the context as sent: role of each message
        QStringList historyContents;
        QPointer<PendingReply> reply;
        quint64 requestId = 0;
    };

    using ChatService::ChatService;

    PendingReply *getCompletion(const QString &text, const ChatMessageList &history, const Settings &,
                                const PromptStorage &) override
    {
        Call call;
        call.text = text;
        for (const ChatMessagePtr &message : history) {
            call.historyRoles << message->role;
            call.historyContents << message->content.toString();
        }
        return record(call);
    }

    PendingReply *getTranslation(const QString &text, const Settings &) override
    {
        Call call;
        call.translation = true;
        call.text = text;
        return record(call);
    }

    QList<Call> calls;

    const Call &last() const { return calls.last(); }
    void resolve(const QString &text = QString()) { calls.last().reply->resolve(text); }
    void fail(const QString &message) { calls.last().reply->reject(message); }
    void piece(const QString &text) { replyStream()->publish(ReplyChunk::piece(text, last().requestId)); }
    void stop() { replyStream()->publish(ReplyChunk::stop(last().requestId)); }
    void error(const QString &text) { replyStream()->publish(ReplyChunk::error(text, last().requestId)); }

private:
    PendingReply *record(Call call)
    {
        auto *reply = new PendingReply(this);
        call.reply = reply;
        call.requestId = reply->requestId();
        calls.append(call);
        return reply;
    }
};
