#pragma once

#include "models/ChatMessage.h"
#include "services/ReplyChunk.h"

#include <QObject>

#include <functional>
#include <optional>

class ChatHistory;
class ChatMessageListModel;
class ChatNotices;
class ChatService;
class PendingReply;
class PromptStorage;
class Settings;
class SpokenReplies;

/**
 * @brief One pending exchange at a time: a sent message or a translation, its request, the reply
 *        assembled from streamed pieces (or delivered whole), and its end: finished, stopped, cut,
 *        failed or replaced by an error. Finished turns are stored in the channel they were sent in.
 *
 * An exchange is bound to its channel and its message records: chunks that arrive after the user
 * switched channel, erased it or deleted messages go to those records (off screen if need be) and
 * are stored in their own channel, never into whatever is shown now.
 */
class ReplyAssembler : public QObject
{
    Q_OBJECT

public:
    enum class Phase { Idle, Waiting, Streaming, Translating };

    /** @brief The context sent with a message (reads the stored conversation; may throw). */
    using ContextProvider = std::function<ChatMessageList()>;
    /** @brief Sends a failed message again, through the same checks as a new one. */
    using Resend = std::function<void(const QString &text, const ChatMessagePtr &shownUserMessage)>;

    ReplyAssembler(ChatMessageListModel *messages, ChatHistory &history, const Settings &settings,
                   const PromptStorage &prompts, ChatService *service, SpokenReplies &spoken, ChatNotices &notices,
                   ContextProvider context, Resend resend, QObject *parent = nullptr);

    Phase phase() const { return m_phase; }
    bool isPending() const { return m_phase != Phase::Idle; }

    /** @brief The channel whose conversation the list shows now; replies of others stay off screen. */
    void setShownChannel(const QString &channelId) { m_shownChannel = channelId; }

    /**
     * @brief Sends @p text in the shown channel (the caller has checked that it may be sent).
     *        @p shownUserMessage (a retry) is sent again if it is still the last message shown,
     *        instead of showing a second copy. @p replacedRecord (an error shown in place of the
     *        reply being retried) leaves the list first.
     */
    void send(const QString &text, bool streaming, const ChatMessagePtr &shownUserMessage = {},
              const ChatMessagePtr &replacedRecord = {});
    /** @brief Sends @p filledTemplate with "CONTENT" replaced by @p text; false when refused. */
    bool translate(const QString &text, const QString &filledTemplate);
    /**
     * @brief Asks again for the reply @p oldReply to @p question, with the context that stood
     *        before the question. The old reply leaves the list now; the new one takes its place in
     *        the stored conversation once it is complete (or stopped with text). When no new text
     *        comes (a failure, a stop before any text), the old reply is shown again and the stored
     *        conversation stays as it was. False when a reply is pending.
     */
    bool regenerate(const ChatMessagePtr &question, const ChatMessagePtr &oldReply);
    /** @brief Ends the pending exchange at once keeping what arrived; false when nothing is pending. */
    bool stop();
    /** @brief Consumes one chunk of the reply stream. */
    void processChunk(const ReplyChunk &chunk);

    /** @brief The user deleted that record: it is never stored by the pending exchange. */
    void messageDeleted(const ChatMessagePtr &message);
    /** @brief That channel was erased: the pending exchange stores nothing in it. */
    void channelErased(const QString &channelId);
    /** @brief Records of the pending exchange to show again when its channel is shown, in order. */
    ChatMessageList pendingRecordsFor(const QString &channelId) const;
    /** @brief A stored reply being regenerated in that channel, not to be shown meanwhile; null if none. */
    ChatMessagePtr replacedRecordFor(const QString &channelId) const;

Q_SIGNALS:
    void phaseChanged();
    /** @brief New content at the end of the shown conversation. */
    void contentAdded();

private:
    struct Exchange {
        enum class Kind { Send, Translation };
        Kind kind = Kind::Send;
        quint64 serial = 0;           ///< this assembler's own count, to tell stale replies apart
        quint64 requestId = 0;        ///< PendingReply::requestId; 0 until the request is made
        QString channelId;            ///< the channel it belongs to; empty before a channel is shown
        QString text;                 ///< what was sent (for Retry)
        QString filledTemplate;       ///< translations: the template with LOCALE_ID filled (for Retry)
        ChatMessagePtr userMessage;   ///< the user's message; translations: the message above the result
        ChatMessagePtr replyMessage;  ///< streamed: the record receiving the reply
        bool streaming = false;
        bool placeholderPending = false; ///< the reply record still shows "..."
        bool replyAttached = false;   ///< the reply record has been put into the list
        bool userDeleted = false;     ///< the user deleted userMessage meanwhile: never store it
        bool replyDeleted = false;    ///< the user deleted replyMessage meanwhile: never store it
        bool channelErased = false;   ///< the channel was erased meanwhile: store nothing
        bool thinking = false;        ///< only reasoning has arrived: the view counts the thinking time
        ChatMessagePtr replacing;     ///< regenerating: the stored reply the new one replaces
    };

    void setPhase(Phase phase);
    void request(const QString &text, const ContextProvider &context);
    void bindPendingReply(PendingReply *reply);
    void onRequestFinished(quint64 serial, const QString &text, const QString &reasoning);
    void onRequestFailed(quint64 serial, const QString &message);
    bool chunkBelongsToExchange(const ReplyChunk &chunk) const;
    bool isShown(const Exchange &exchange) const;
    void attachTranslationReply(Exchange &exchange);
    /** @brief Makes @p exchange the pending one, with a placeholder reply when it streams. */
    void begin(Exchange exchange);
    /** @brief Stores the exchange's records in its own channel unless stored, deleted or erased. */
    void storeExchange(const Exchange &exchange);
    /** @brief Ends @p exchange keeping what arrived: the reply text so far, or the user's message alone. */
    void keepWhatArrived(Exchange exchange);
    void endReply();
    /** @brief The reply record has answer text now, or the thinking ended without any. */
    void endThinking(Exchange &exchange);
    /** @brief A regenerate that brought nothing: the old reply is shown again. */
    void restoreReplaced(const Exchange &exchange);
    void addReasoning(Exchange &exchange, const QString &text);

    ChatMessageListModel *m_messages;
    ChatHistory &m_history;
    const Settings &m_settings;
    const PromptStorage &m_prompts;
    ChatService *m_service;
    SpokenReplies &m_spoken;
    ChatNotices &m_notices;
    ContextProvider m_context;
    Resend m_resend;

    Phase m_phase = Phase::Idle;
    QString m_shownChannel;
    std::optional<Exchange> m_exchange;
    quint64 m_exchangeSerial = 0;
};
