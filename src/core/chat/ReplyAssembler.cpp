/*
 * Runs one chat request at a time and writes its outcome into the message list and the stored
 * history. send, regenerate and translate build an Exchange, make it pending in m_exchange and ask
 * ChatService for a PendingReply. bindPendingReply routes that reply's finished and failed signals
 * to handlers, which drop any whose serial is not the pending one. Streamed replies grow through
 * processChunk until a stop, cut or error chunk; whole replies arrive in onRequestFinished. Every
 * end path clears m_exchange and returns the phase to Idle.
 */
#include "chat/ReplyAssembler.h"

#include "chat/ChatMessageListModel.h"
#include "chat/ChatNotices.h"
#include "chat/SpokenReplies.h"
#include "i18n/AppLocalizations.h"
#include "log/LogUtils.h"
#include "models/ChatHistory.h"
#include "services/ChatService.h"
#include "services/PendingReply.h"
#include "services/ReplyStream.h"
#include "store/Settings.h"

#include <QDateTime>

namespace {
const QString logTag = QStringLiteral("Reply");
// Shown in a streamed reply record until its first text arrives; placeholderPending tracks whether
// it is still there.
const QString placeholderText = QStringLiteral("...");

QString userRole()
{
    return QStringLiteral("user");
}

QString assistantRole()
{
    return QStringLiteral("assistant");
}

QString errorRole()
{
    return QStringLiteral("error");
}
} // namespace

ReplyAssembler::ReplyAssembler(ChatMessageListModel *messages, ChatHistory &history, const Settings &settings,
                               const PromptStorage &prompts, ChatService *service, SpokenReplies &spoken,
                               ChatNotices &notices, ContextProvider context, Resend resend, QObject *parent)
    : QObject(parent)
    , m_messages(messages)
    , m_history(history)
    , m_settings(settings)
    , m_prompts(prompts)
    , m_service(service)
    , m_spoken(spoken)
    , m_notices(notices)
    , m_context(std::move(context))
    , m_resend(std::move(resend))
{
}

void ReplyAssembler::setPhase(Phase phase)
{
    if (m_phase == phase)
        return;
    m_phase = phase;
    Q_EMIT phaseChanged();
}

bool ReplyAssembler::isShown(const Exchange &exchange) const
{
    // A replies to an erased channel, or to a channel other than the shown one, stays off the list
    // but is still kept in its records.
    return !exchange.channelErased && exchange.channelId == m_shownChannel;
}

// ---------------------------------------------------------------------------------------------
// Requests

void ReplyAssembler::send(const QString &text, bool streaming, const ChatMessagePtr &shownUserMessage,
                          const ChatMessagePtr &replacedRecord)
{
    // The error record leaves the list before the retried message is appended, so the two are
    // never shown together.
    if (replacedRecord)
        m_messages->remove(replacedRecord);
    Exchange exchange;
    exchange.kind = Exchange::Kind::Send;
    exchange.serial = ++m_exchangeSerial;
    exchange.channelId = m_shownChannel;
    exchange.text = text;
    exchange.streaming = streaming;
    // A retried message is reused only if it is still the last row. For example, with 5 rows and
    // the message at row 4, it is reused. If anything follows it, a fresh user record is appended
    // instead.
    if (shownUserMessage && m_messages->rowOf(shownUserMessage) == m_messages->rowCount() - 1) {
        exchange.userMessage = shownUserMessage;
    } else {
        exchange.userMessage = ChatMessage::create(userRole(), text);
        m_messages->append(exchange.userMessage);
    }
    // begin must come first: request reads m_exchange->serial.
    begin(exchange);
    request(text, m_context);
}

// Makes @p exchange the pending one; a streamed reply shows its placeholder until text arrives.
void ReplyAssembler::begin(Exchange exchange)
{
    // Only streamed exchanges get a reply record up front. A non-streamed reply record is created
    // when the whole text arrives.
    if (exchange.streaming) {
        exchange.replyMessage = ChatMessage::create(assistantRole(), placeholderText);
        exchange.placeholderPending = true;
        exchange.replyAttached = true;
        m_messages->append(exchange.replyMessage);
    }
    m_exchange = exchange;
    setPhase(exchange.streaming ? Phase::Streaming : Phase::Waiting);
}

bool ReplyAssembler::regenerate(const ChatMessagePtr &question, const ChatMessagePtr &oldReply)
{
    // Reading the settings may throw. The error is reported and nothing is changed.
    if (isPending() || !question || !oldReply)
        return false;
    bool streaming = false;
    try {
        streaming = m_settings.streamModeEnable();
    } catch (const std::exception &error) {
        m_notices.reportStoredDataError(error);
        return false;
    }
    Exchange exchange;
    exchange.kind = Exchange::Kind::Send;
    exchange.serial = ++m_exchangeSerial;
    exchange.channelId = m_shownChannel;
    exchange.text = question->content.toString();
    exchange.streaming = streaming;
    exchange.userMessage = question;
    exchange.replacing = oldReply;
    // The old reply leaves the list before the placeholder is appended, so the new reply takes the
    // end of the list. restoreReplaced puts the old reply back if nothing comes.
    m_messages->remove(oldReply);
    begin(exchange);
    // The question is asked again with what stood before it, not answered as a new turn.
    const ContextProvider context = [this, question] {
        ChatMessageList turns = m_context ? m_context() : ChatMessageList();
        const int at = turns.indexOf(question);
        if (at >= 0)
            turns = turns.mid(0, at);
        return turns;
    };
    request(exchange.text, context);
    return true;
}

void ReplyAssembler::request(const QString &text, const ContextProvider &contextProvider)
{
    // The serial is taken before the call, so a synchronous throw is reported against this
    // exchange.
    const quint64 serial = m_exchange->serial;
    PendingReply *reply = nullptr;
    try {
        const ChatMessageList context = contextProvider ? contextProvider() : ChatMessageList();
        reply = m_service->getCompletion(text, context, m_settings, m_prompts);
    } catch (const std::exception &error) {
        // A throw from the context provider or from the service ends the exchange exactly like a
        // failed request, Retry included.
        onRequestFailed(serial, QString::fromUtf8(error.what()));
        return;
    }
    bindPendingReply(reply);
}

bool ReplyAssembler::translate(const QString &text, const QString &filledTemplate)
{
    if (isPending()) {
        // Both replies would arrive on the one reply stream; a second one is refused.
        m_notices.showToast(AppLocalizations::current().reply_in_progress());
        return false;
    }
    bool streaming = false;
    try {
        streaming = m_settings.streamModeEnable();
    } catch (const std::exception &error) {
        m_notices.reportStoredDataError(error);
        return false;
    }
    QString prompt = filledTemplate;
    // Every "CONTENT" in a copy of the template becomes the text. filledTemplate itself stays
    // unfilled, so Retry can fill it again.
    prompt.replace(QStringLiteral("CONTENT"), text);

    Exchange exchange;
    exchange.kind = Exchange::Kind::Translation;
    exchange.serial = ++m_exchangeSerial;
    exchange.channelId = m_shownChannel;
    exchange.text = text;
    exchange.filledTemplate = filledTemplate;
    exchange.streaming = streaming;
    // The list's last record is kept as the message the result sits under.
    exchange.userMessage = m_messages->last();
    if (streaming)
        exchange.replyMessage = ChatMessage::create(assistantRole(), QString());
    m_exchange = exchange;
    setPhase(Phase::Translating);

    PendingReply *reply = nullptr;
    try {
        reply = m_service->getTranslation(prompt, m_settings);
    } catch (const std::exception &error) {
        onRequestFailed(exchange.serial, QString::fromUtf8(error.what()));
        // The request was taken on and its failure is already shown with Retry, so the caller
        // still gets true.
        return true;
    }
    bindPendingReply(reply);
    return true;
}

void ReplyAssembler::bindPendingReply(PendingReply *reply)
{
    // After a synchronous failure, onRequestFailed has already reset m_exchange.
    if (!m_exchange)
        return; // the request failed synchronously
    const quint64 serial = m_exchange->serial;
    if (!reply) {
        onRequestFailed(serial, QStringLiteral("Failed to load response"));
        return;
    }
    // The request id lets stop cancel the request and lets chunks be matched to it.
    m_exchange->requestId = reply->requestId();
    // The lambdas capture the serial, not the exchange: by the time a signal arrives, that
    // exchange may have ended and another may be pending.
    connect(reply, &PendingReply::finished, this, [this, serial, reply](const QString &text) {
        onRequestFinished(serial, text, reply->reasoning());
        if (reply->isTruncated())
            m_notices.showToast(AppLocalizations::current().reply_cut_at_limit());
    });
    connect(reply, &PendingReply::failed, this,
            [this, serial](const QString &message) { onRequestFailed(serial, message); });
}

void ReplyAssembler::onRequestFinished(quint64 serial, const QString &text, const QString &reasoning)
{
    // A finished signal for an exchange that ended, or was replaced by a newer one, is ignored.
    if (!m_exchange || m_exchange->serial != serial)
        return; // the streamed reply already ended through its chunks
    Exchange &exchange = *m_exchange;
    const bool onScreen = isShown(exchange);
    // For a streamed exchange, finished only means the request is open. A streamed translation is
    // attached here in case no chunk attached it yet.
    if (exchange.streaming) {
        // The request is open; the reply itself arrives on the reply stream.
        if (exchange.kind == Exchange::Kind::Translation)
            attachTranslationReply(exchange);
        if (onScreen)
            Q_EMIT contentAdded();
        return;
    }

    // The exchange is copied before the reset. The reply is appended only when on screen, but a
    // sent message is stored either way.
    const Exchange finished = exchange;
    m_exchange.reset();
    const ChatMessagePtr reply = ChatMessage::create(assistantRole(), text);
    reply->reasoning = reasoning;
    if (onScreen)
        m_messages->append(reply);
    setPhase(Phase::Idle);
    if (finished.kind == Exchange::Kind::Send) {
        Exchange stored = finished;
        stored.replyMessage = reply;
        storeExchange(stored);
    }
    if (onScreen)
        Q_EMIT contentAdded();
}

void ReplyAssembler::onRequestFailed(quint64 serial, const QString &message)
{
    if (!m_exchange || m_exchange->serial != serial) {
        LogUtils::debug(logTag, QStringLiteral("a finished request reported a failure"));
        return;
    }
    // The exchange is copied and reset first, so late chunks and signals of this request are
    // dropped. The thinking indicator is cleared, the partial reply record leaves the list, and a
    // regenerated reply is shown again.
    const Exchange failed = *m_exchange;
    m_exchange.reset();
    m_messages->setThinking(nullptr, 0);
    if (failed.replyMessage)
        m_messages->remove(failed.replyMessage);
    restoreReplaced(failed);
    m_spoken.replyFailed();
    setPhase(Phase::Idle);
    LogUtils::error(QStringLiteral("request failed: ") + message);

    // Retry repeats the same kind of request: regenerate for a replaced reply, m_resend for a sent
    // message (so the caller's send checks run again), and translate for a translation.
    std::function<void()> retryAction;
    if (failed.replacing) {
        const ChatMessagePtr question = failed.userMessage;
        const ChatMessagePtr oldReply = failed.replacing;
        retryAction = [this, question, oldReply] { regenerate(question, oldReply); };
    } else if (failed.kind == Exchange::Kind::Send) {
        const QString text = failed.text;
        const ChatMessagePtr shown = failed.userMessage;
        retryAction = [this, text, shown] {
            if (m_resend)
                m_resend(text, shown);
        };
    } else {
        const QString text = failed.text;
        const QString filledTemplate = failed.filledTemplate;
        retryAction = [this, text, filledTemplate] { translate(text, filledTemplate); };
    }
    m_notices.showFailure(message, retryAction);
}

bool ReplyAssembler::stop()
{
    if (!m_exchange)
        return false;
    // An id of 0 means none was recorded yet, so there is nothing to cancel.
    if (m_exchange->requestId != 0)
        m_service->cancel(m_exchange->requestId);
    // Once this ends the exchange, a later finished or failed signal carries a stale serial and is
    // ignored.
    keepWhatArrived(*m_exchange);
    return true;
}

// Taken by value because endReply resets m_exchange, which callers pass in by reference.
void ReplyAssembler::keepWhatArrived(Exchange exchange)
{
    const ChatMessagePtr reply = exchange.replyMessage;
    // Reasoning alone is kept too: the answer is then empty, never the placeholder.
    const bool hasReasoning = reply && exchange.replyAttached && !reply->reasoning.isEmpty();
    // A reply with only reasoning loses its placeholder, so its answer is kept as empty text.
    if (hasReasoning && exchange.placeholderPending) {
        reply->content.clear();
        exchange.placeholderPending = false;
        m_messages->contentChanged(reply);
    }
    // For example, stopping before any chunk leaves placeholderPending true and no reasoning.
    // hasText is then false, so the record is removed and a regenerated reply is restored.
    const bool hasText = reply && exchange.replyAttached && !exchange.placeholderPending
        && (!reply->content.isEmpty() || hasReasoning);
    if (!hasText) {
        if (reply)
            m_messages->remove(reply);
        exchange.replyMessage.reset();
        restoreReplaced(exchange);
    }
    // A translation without text adds nothing; a sent message stays stored even without a reply.
    if (exchange.kind == Exchange::Kind::Send || hasText)
        storeExchange(exchange);
    endReply();
}

// ---------------------------------------------------------------------------------------------
// The reply stream

bool ReplyAssembler::chunkBelongsToExchange(const ReplyChunk &chunk) const
{
    // Non-streamed exchanges take no chunks.
    if (!m_exchange || !m_exchange->streaming)
        return false;
    // Id 0 on either side: a publisher that does not tag its chunks, or a chunk published while
    // the request was still being made.
    return chunk.requestId == 0 || m_exchange->requestId == 0 || chunk.requestId == m_exchange->requestId;
}

void ReplyAssembler::processChunk(const ReplyChunk &chunk)
{
    if (!chunkBelongsToExchange(chunk)) {
        // A late chunk of a reply that has ended (a second stop marker, chunks after an error).
        return;
    }
    Exchange &exchange = *m_exchange;
    // A translation's record joins the list on its first chunk of any kind.
    if (exchange.kind == Exchange::Kind::Translation)
        attachTranslationReply(exchange);
    const ChatMessagePtr target = exchange.replyMessage;

    switch (chunk.kind) {
    case ReplyChunk::Kind::Piece: {
        // Empty pieces while thinking are skipped, so the placeholder is not cleared before real
        // text.
        if (exchange.thinking && chunk.text.isEmpty())
            return; // no answer yet: the model still thinks
        // The first piece replaces the placeholder, so the model is told the text changed rather
        // than grew. For example, "..." followed by "Hi" gives "Hi" through contentChanged; a
        // following " there" goes through contentAppended.
        const bool replaced = exchange.placeholderPending;
        if (exchange.placeholderPending) {
            target->content.clear();
            exchange.placeholderPending = false;
            m_spoken.replyStarted();
        }
        // Views read the record through its MessageContent and keep no copy of it, so this append
        // does not copy the text grown so far.
        target->content += chunk.text;
        // The model reports whether the record is on screen; only then is contentAdded emitted.
        const bool shown = replaced ? m_messages->contentChanged(target) : m_messages->contentAppended(target);
        // Only real answer text ends the thinking phase.
        if (!chunk.text.isEmpty())
            endThinking(exchange);
        m_spoken.replyPiece(chunk.text);
        if (shown)
            Q_EMIT contentAdded();
        return;
    }
    case ReplyChunk::Kind::Reasoning:
        // Kept apart from the reply text: never spoken, copied or sent back.
        addReasoning(exchange, chunk.text);
        return;
    case ReplyChunk::Kind::Stop:
        if (exchange.thinking && exchange.placeholderPending) {
            // Only reasoning came: the answer is empty, not the placeholder.
            target->content.clear();
            exchange.placeholderPending = false;
            m_messages->contentChanged(target);
        }
        // Storing happens before endReply, because exchange refers into m_exchange, which endReply
        // resets.
        endThinking(exchange);
        storeExchange(exchange);
        endReply();
        return;
    case ReplyChunk::Kind::Truncated:
        // Cut at a size bound: what arrived is kept like a stopped reply, and the user is told.
        LogUtils::info(logTag, QStringLiteral("reply cut: ") + chunk.text);
        keepWhatArrived(exchange);
        m_notices.showToast(AppLocalizations::current().reply_cut_at_limit());
        return;
    case ReplyChunk::Kind::Error:
        // Shown in place of the reply, drawn as an error; it ends the reply and nothing of it is stored.
        target->role = errorRole();
        target->content = chunk.text;
        exchange.placeholderPending = false;
        m_messages->contentChanged(target);
        m_messages->roleChanged(target);
        endThinking(exchange);
        // Reasoning of a failed reply is dropped along with its text.
        if (!target->reasoning.isEmpty()) {
            target->reasoning.clear();
            m_messages->reasoningReplaced(target);
        }
        endReply();
        return;
    }
}

void ReplyAssembler::attachTranslationReply(Exchange &exchange)
{
    // Attaches only once. A deleted or off-screen record is still marked attached, so it is stored
    // and later shown through pendingRecordsFor.
    if (exchange.replyAttached)
        return;
    exchange.replyAttached = true;
    if (!exchange.replyDeleted && isShown(exchange))
        m_messages->append(exchange.replyMessage);
}

void ReplyAssembler::storeExchange(const Exchange &exchange)
{
    // An erased channel, or no channel shown at send time, means nothing is stored.
    if (exchange.channelErased || exchange.channelId.isEmpty())
        return;
    try {
        // holdsMessage prevents a second copy, for example of a retried user message that is
        // already stored.
        if (exchange.userMessage && !exchange.userDeleted
            && !m_history.holdsMessage(exchange.userMessage, exchange.channelId))
            m_history.addMessageWithPromptChannel(exchange.userMessage, exchange.channelId);
        if (exchange.replyMessage && !exchange.replyDeleted
            && !m_history.holdsMessage(exchange.replyMessage, exchange.channelId)) {
            // A regenerated reply takes the stored place of the reply it replaces.
            if (exchange.replacing)
                m_history.replaceMessageWithPromptChannel(exchange.replacing, exchange.replyMessage, exchange.channelId);
            else
                m_history.addMessageWithPromptChannel(exchange.replyMessage, exchange.channelId);
        }
    } catch (const std::exception &error) {
        // A corrupt stored conversation is left as it is; the reply stays on screen.
        m_notices.reportStoredDataError(error);
    }
}

void ReplyAssembler::endReply()
{
    // The reply's text grew by appends, which leave room to grow at its end (up to its own size
    // again): the finished record gives that back, as it is kept for as long as the channel is shown.
    if (m_exchange && m_exchange->replyMessage)
        m_exchange->replyMessage->giveBackSpareRoom();
    m_messages->setThinking(nullptr, 0);
    m_exchange.reset();
    setPhase(Phase::Idle);
    m_spoken.replyEnded();
}

void ReplyAssembler::addReasoning(Exchange &exchange, const QString &text)
{
    const ChatMessagePtr target = exchange.replyMessage;
    if (!target || text.isEmpty())
        return;
    target->reasoning += text;
    // Thinking starts once, at the first reasoning chunk that arrives before any answer text. Its
    // start time is taken now.
    const bool noAnswerYet = exchange.placeholderPending || target->content.isEmpty();
    if (noAnswerYet && !exchange.thinking) {
        exchange.thinking = true;
        m_messages->setThinking(target, QDateTime::currentMSecsSinceEpoch());
    }
    if (m_messages->reasoningAppended(target))
        Q_EMIT contentAdded();
}

void ReplyAssembler::endThinking(Exchange &exchange)
{
    if (!exchange.thinking)
        return;
    exchange.thinking = false;
    m_messages->setThinking(nullptr, 0);
}

void ReplyAssembler::restoreReplaced(const Exchange &exchange)
{
    // Restores only a replaced reply whose channel is shown and which is not already in the list,
    // so it never appears twice.
    if (!exchange.replacing || !isShown(exchange) || m_messages->rowOf(exchange.replacing) >= 0)
        return;
    m_messages->append(exchange.replacing);
}

// ---------------------------------------------------------------------------------------------
// Edits of the conversation while an exchange is pending

void ReplyAssembler::messageDeleted(const ChatMessagePtr &message)
{
    // Deleted records stay in the exchange, so the stream keeps filling them; they are only kept
    // out of storage.
    if (!m_exchange || !message)
        return;
    if (m_exchange->userMessage == message)
        m_exchange->userDeleted = true;
    if (m_exchange->replyMessage == message)
        m_exchange->replyDeleted = true;
}

void ReplyAssembler::channelErased(const QString &channelId)
{
    if (m_exchange && m_exchange->channelId == channelId)
        m_exchange->channelErased = true;
}

ChatMessageList ReplyAssembler::pendingRecordsFor(const QString &channelId) const
{
    ChatMessageList records;
    if (!m_exchange || m_exchange->channelErased || m_exchange->channelId != channelId)
        return records;
    const Exchange &exchange = *m_exchange;
    // A translation contributes only its reply record, and only once that record is attached.
    if (exchange.kind == Exchange::Kind::Send && exchange.userMessage && !exchange.userDeleted)
        records.append(exchange.userMessage);
    if (exchange.replyMessage && exchange.replyAttached && !exchange.replyDeleted)
        records.append(exchange.replyMessage);
    return records;
}

ChatMessagePtr ReplyAssembler::replacedRecordFor(const QString &channelId) const
{
    if (!m_exchange || m_exchange->channelErased || m_exchange->channelId != channelId)
        return nullptr;
    // Null when no regeneration is pending in that channel.
    return m_exchange->replacing;
}
