#include "chat/ChatScreenState.h"

#include "i18n/AppLocalizations.h"
#include "log/LogUtils.h"
#include "models/Constants.h"
#include "models/GlobalData.h"
#include "platform/Clipboard.h"
#include "platform/ShareSheet.h"
#include "platform/SpeechRecognizer.h"
#include "platform/TextToSpeechEngine.h"
#include "services/ChatService.h"
#include "services/EndpointUrl.h"
#include "services/PendingReply.h"
#include "services/ReplyStream.h"
#include "store/PrefKeys.h"
#include "store/PreferencesStore.h"

#include <QPointer>

namespace {
const QString logTag = QStringLiteral("ChatScreen");
const QString placeholderText = QStringLiteral("...");

QString userRole()
{
    return QStringLiteral("user");
}

QString assistantRole()
{
    return QStringLiteral("assistant");
}

QString replyPendingText()
{
    return AppLocalizations::current().reply_in_progress();
}

QString clipboardFailedText()
{
    return AppLocalizations::current().clipboard_copy_failed();
}
} // namespace

ChatScreenState::ChatScreenState(PreferencesStore &prefs, const ChatServiceFactory &serviceFactory,
                                 TextToSpeechEngine *tts, SpeechRecognizer *speech, Clipboard *clipboard,
                                 ShareSheet *shareSheet, LocaleProvider windowLocale, QObject *parent)
    : QObject(parent)
    , m_prefs(prefs)
    , m_settings(prefs)
    , m_chatHistory(prefs)
    , m_promptStorage(prefs)
    , m_replyStream(new ReplyStream(this))
    , m_tts(tts)
    , m_speech(speech)
    , m_clipboard(clipboard)
    , m_shareSheet(shareSheet)
    , m_windowLocale(std::move(windowLocale))
    , m_messages(new ChatMessageListModel(this))
{
    qRegisterMetaType<ReplyChunk>();
    if (serviceFactory)
        m_chatService = serviceFactory(m_replyStream);
    if (!m_chatService)
        m_chatService = new ChatService(m_replyStream);
    m_chatService->setParent(this);

    // Subscribed before any request can be made: chunks published earlier would be lost.
    connect(m_replyStream, &ReplyStream::chunkPublished, this, &ChatScreenState::_processData);

    if (m_tts) {
        connect(m_tts, &TextToSpeechEngine::utteranceCompleted, this, [this] {
            m_isSpeaking = false;
            _processQueue();
        });
    }
    if (m_speech) {
        connect(m_speech, &SpeechRecognizer::resultReceived, this,
                [this](const QString &words, bool) { onRecognitionResult(words); });
        connect(m_speech, &SpeechRecognizer::errorOccurred, this, &ChatScreenState::onRecognitionError);
        connect(m_speech, &SpeechRecognizer::statusChanged, this, [](const QString &status) {
            LogUtils::debug(logTag, QStringLiteral("speech status: ") + status);
        });
    }
    m_scrollTimer.setSingleShot(true);
    connect(&m_scrollTimer, &QTimer::timeout, this, &ChatScreenState::onScrollTimer);
    m_silenceTimer.setSingleShot(true);
    m_silenceTimer.setInterval(SilenceTimeoutMs);
    connect(&m_silenceTimer, &QTimer::timeout, this, &ChatScreenState::onSilenceTimeout);
}

ChatScreenState::~ChatScreenState()
{
    m_silenceTimer.stop();
    if (m_dictationActive && m_speech)
        m_speech->stop();
    disconnect(m_replyStream, nullptr, this, nullptr);
    m_replyStream->close();
    // The service (and its pending requests) goes before the stream it publishes on.
    delete m_chatService;
    m_chatService = nullptr;
}

// ---------------------------------------------------------------------------------------------
// Start-up, properties

void ChatScreenState::start()
{
    if (m_started)
        return;
    m_started = true;
    setTitle(m_appTitle);
    _initializeSpeechRecognition();

    PromptPtr prompt;
    try {
        prompt = m_promptStorage.getSelectedPrompt();
    } catch (const std::exception &error) {
        // The stored prompt list stays untouched; the default channel works meanwhile.
        reportStoredDataError(error);
    }
    if (!prompt)
        prompt = Prompt::defaultPrompt();
    switchToPromptChannel(prompt);
    _listViewScrollToBottom();
}

void ChatScreenState::setTitle(const QString &title)
{
    if (m_title == title)
        return;
    m_title = title;
    Q_EMIT titleChanged();
}

void ChatScreenState::setReplyState(ReplyState state)
{
    if (m_replyState == state)
        return;
    m_replyState = state;
    Q_EMIT sendingChanged();
}

void ChatScreenState::setSpeechAvailable(bool available)
{
    if (m_speechAvailable == available)
        return;
    m_speechAvailable = available;
    Q_EMIT speechAvailableChanged();
}

void ChatScreenState::setListening(bool listening)
{
    if (m_isListening == listening)
        return;
    m_isListening = listening;
    Q_EMIT listeningChanged();
}

void ChatScreenState::setInputText(const QString &text)
{
    if (m_inputText == text)
        return;
    m_inputText = text;
    Q_EMIT inputTextChanged();
}

void ChatScreenState::setAutoScroll(bool on)
{
    if (m_autoScroll == on)
        return;
    m_autoScroll = on;
    Q_EMIT autoScrollChanged();
}

// ---------------------------------------------------------------------------------------------
// Sending

bool ChatScreenState::_sendMessage(QString text)
{
    return sendText(text, nullptr);
}

bool ChatScreenState::sendText(QString text, const ChatMessagePtr &shownUserMessage)
{
    // By value: the text may be the input field's own, which this clears.
    if (isSending())
        return false;
    bool stream = false;
    try {
        // A server on this machine needs no key; every other endpoint does.
        if (m_settings.openaiApiKey().isEmpty() && m_settings.tirmoKeyJson().isEmpty()
            && (m_settings.useTIRMO() || !EndpointUrl::isLoopback(m_settings.baseUrl()))) {
            const AppLocalizations &loc = AppLocalizations::current();
            Q_EMIT keyDialogRequested(loc.openai_api_key_not_set(), loc.kindly_configure_openai_api_key(), loc.ok());
            return false;
        }
        if (text.isEmpty())
            return false;
        stream = m_settings.streamModeEnable();
    } catch (const std::exception &error) {
        reportStoredDataError(error);
        return false;
    }

    // Sending always brings the user's own message into view, wherever the reader was.
    setAutoScroll(true);
    Q_EMIT followRequested();
    _listViewScrollToBottom();
    Exchange exchange;
    exchange.kind = Exchange::Kind::Send;
    exchange.serial = ++m_exchangeSerial;
    exchange.channelId = currentPromptId();
    exchange.text = text;
    exchange.streaming = stream;
    // A retry sends the message that is still on screen again instead of showing a second copy.
    if (shownUserMessage && m_messages->rowOf(shownUserMessage) == m_messages->rowCount() - 1) {
        exchange.userMessage = shownUserMessage;
    } else {
        exchange.userMessage = ChatMessage::create(userRole(), text);
        m_messages->append(exchange.userMessage);
    }
    if (stream) {
        exchange.replyMessage = ChatMessage::create(assistantRole(), placeholderText);
        exchange.placeholderPending = true;
        exchange.replyAttached = true;
        m_messages->append(exchange.replyMessage);
    }
    m_exchange = exchange;
    setReplyState(stream ? ReplyState::Streaming : ReplyState::Waiting);
    setInputText(QString());
    // A second clearing catches the line break that the field may insert for the Enter that sent.
    QTimer::singleShot(SecondClearingDelayMs, this, [this] { setInputText(QString()); });

    _callAPI(text);
    return true;
}

bool ChatScreenState::send()
{
    return _sendMessage(m_inputText);
}

bool ChatScreenState::enterKeySends() const
{
    try {
        return m_settings.enableEnterKeyToSend();
    } catch (const std::exception &) {
        return true;
    }
}

bool ChatScreenState::sendWithEnterKey()
{
    bool enabled = true;
    try {
        enabled = m_settings.enableEnterKeyToSend();
    } catch (const std::exception &error) {
        reportStoredDataError(error);
    }
    if (!enabled || m_inputText.trimmed().isEmpty())
        return false;
    return _sendMessage(m_inputText);
}

int ChatScreenState::appendLineBreak(int selectionEnd)
{
    setInputText(m_inputText + QLatin1Char('\n'));
    return qBound(0, selectionEnd + 1, m_inputText.size());
}

void ChatScreenState::_callAPI(const QString &text)
{
    const quint64 serial = m_exchange->serial;
    PendingReply *reply = nullptr;
    try {
        const ChatMessageList history = _get5ChatHistory();
        reply = m_chatService->getCompletion(text, history, m_settings, m_promptStorage);
    } catch (const std::exception &error) {
        onRequestFailed(serial, QString::fromUtf8(error.what()));
        return;
    }
    bindPendingReply(reply);
}

ChatMessageList ChatScreenState::_get5ChatHistory()
{
    if (!m_currentPrompt)
        return {};
    // Always loaded: it makes the history's working list hold this channel.
    const ChatMessageList latest = m_chatHistory.getLatestMessages(m_currentPrompt->id);
    if (!m_settings.continueConversationEnable())
        return {};
    return latest;
}

void ChatScreenState::bindPendingReply(PendingReply *reply)
{
    if (!m_exchange)
        return; // the request failed synchronously
    const quint64 serial = m_exchange->serial;
    if (!reply) {
        onRequestFailed(serial, QStringLiteral("Failed to load response"));
        return;
    }
    m_exchange->requestId = reply->requestId();
    connect(reply, &PendingReply::finished, this, [this, serial, reply](const QString &text) {
        onRequestFinished(serial, text);
        if (reply->isTruncated())
            showToast(AppLocalizations::current().reply_cut_at_limit());
    });
    connect(reply, &PendingReply::failed, this,
            [this, serial](const QString &message) { onRequestFailed(serial, message); });
}

void ChatScreenState::onRequestFinished(quint64 serial, const QString &text)
{
    if (!m_exchange || m_exchange->serial != serial)
        return; // the streamed reply already ended through its chunks
    Exchange &exchange = *m_exchange;
    const bool onScreen = !exchange.channelErased && exchange.channelId == currentPromptId();
    if (exchange.streaming) {
        // The request is open; the reply itself arrives on the reply stream.
        if (exchange.kind == Exchange::Kind::Translation)
            attachTranslationReply(exchange);
        if (onScreen)
            _listViewScrollToBottom();
        return;
    }

    const Exchange finished = exchange;
    m_exchange.reset();
    const ChatMessagePtr reply = ChatMessage::create(assistantRole(), text);
    if (onScreen)
        m_messages->append(reply);
    setReplyState(ReplyState::Idle);
    if (finished.kind == Exchange::Kind::Send) {
        Exchange stored = finished;
        stored.replyMessage = reply;
        storeExchange(stored);
    }
    if (onScreen)
        _listViewScrollToBottom();
}

void ChatScreenState::onRequestFailed(quint64 serial, const QString &message)
{
    if (!m_exchange || m_exchange->serial != serial) {
        LogUtils::debug(logTag, QStringLiteral("a finished request reported a failure"));
        return;
    }
    const Exchange failed = *m_exchange;
    m_exchange.reset();
    if (failed.replyMessage)
        m_messages->remove(failed.replyMessage);
    m_segmenter.takeRest();
    setReplyState(ReplyState::Idle);
    LogUtils::error(QStringLiteral("request failed: ") + message);

    std::function<void()> retryAction;
    if (failed.kind == Exchange::Kind::Send) {
        const QString text = failed.text;
        const ChatMessagePtr shown = failed.userMessage;
        retryAction = [this, text, shown] { sendText(text, shown); };
    } else {
        const QString text = failed.text;
        const QString filledTemplate = failed.filledTemplate;
        retryAction = [this, text, filledTemplate] { translate(text, filledTemplate); };
    }
    showFailure(message, retryAction);
}

bool ChatScreenState::stop()
{
    if (!m_exchange)
        return false;
    if (m_exchange->requestId != 0)
        m_chatService->cancel(m_exchange->requestId);
    keepWhatArrived(*m_exchange);
    return true;
}

void ChatScreenState::keepWhatArrived(Exchange exchange)
{
    const ChatMessagePtr reply = exchange.replyMessage;
    const bool hasText = reply && exchange.replyAttached && !exchange.placeholderPending && !reply->content.isEmpty();
    if (!hasText) {
        if (reply)
            m_messages->remove(reply);
        exchange.replyMessage.reset();
    }
    // A translation without text adds nothing; a sent message stays stored even without a reply.
    if (exchange.kind == Exchange::Kind::Send || hasText)
        storeExchange(exchange);
    endReply();
}

void ChatScreenState::retry(int retryId)
{
    const auto action = m_retryActions.take(retryId);
    if (action)
        action();
}

// ---------------------------------------------------------------------------------------------
// The reply stream

bool ChatScreenState::chunkBelongsToExchange(const ReplyChunk &chunk) const
{
    if (!m_exchange || !m_exchange->streaming)
        return false;
    // Id 0 on either side: a publisher that does not tag its chunks, or a chunk published while
    // the request was still being made.
    return chunk.requestId == 0 || m_exchange->requestId == 0 || chunk.requestId == m_exchange->requestId;
}

void ChatScreenState::_processData(const ReplyChunk &chunk)
{
    if (!chunkBelongsToExchange(chunk)) {
        // A late chunk of a reply that has ended (a second stop marker, chunks after an error).
        return;
    }
    Exchange &exchange = *m_exchange;
    if (exchange.kind == Exchange::Kind::Translation)
        attachTranslationReply(exchange);
    const ChatMessagePtr target = exchange.replyMessage;

    switch (chunk.kind) {
    case ReplyChunk::Kind::Piece: {
        const bool replaced = exchange.placeholderPending;
        if (exchange.placeholderPending) {
            target->content.clear();
            exchange.placeholderPending = false;
            m_speechQueue.clear(); // segments of an earlier reply not yet handed to the engine
        }
        // Views read the record through its MessageContent and keep no copy of it, so this append
        // does not copy the text grown so far.
        target->content += chunk.text;
        const bool shown = replaced ? m_messages->contentChanged(target) : m_messages->contentAppended(target);
        if (ttsEnabled())
            cutSpeech(chunk.text);
        if (shown)
            _listViewScrollToBottom();
        return;
    }
    case ReplyChunk::Kind::Stop:
        storeExchange(exchange);
        endReply();
        return;
    case ReplyChunk::Kind::Truncated:
        // Cut at a size bound: what arrived is kept like a stopped reply, and the user is told.
        LogUtils::info(logTag, QStringLiteral("reply cut: ") + chunk.text);
        keepWhatArrived(exchange);
        showToast(AppLocalizations::current().reply_cut_at_limit());
        return;
    case ReplyChunk::Kind::Error:
        // Shown in place of the reply; an error ends the reply and nothing of it is stored.
        target->content = chunk.text;
        exchange.placeholderPending = false;
        m_messages->contentChanged(target);
        endReply();
        return;
    }
}

void ChatScreenState::attachTranslationReply(Exchange &exchange)
{
    if (exchange.replyAttached)
        return;
    exchange.replyAttached = true;
    if (!exchange.channelErased && !exchange.replyDeleted && exchange.channelId == currentPromptId())
        m_messages->append(exchange.replyMessage);
}

void ChatScreenState::storeExchange(const Exchange &exchange)
{
    if (exchange.channelErased || exchange.channelId.isEmpty())
        return;
    try {
        if (exchange.userMessage && !exchange.userDeleted
            && !m_chatHistory.holdsMessage(exchange.userMessage, exchange.channelId))
            m_chatHistory.addMessageWithPromptChannel(exchange.userMessage, exchange.channelId);
        if (exchange.replyMessage && !exchange.replyDeleted
            && !m_chatHistory.holdsMessage(exchange.replyMessage, exchange.channelId))
            m_chatHistory.addMessageWithPromptChannel(exchange.replyMessage, exchange.channelId);
    } catch (const std::exception &error) {
        // A corrupt stored conversation is left as it is; the reply stays on screen.
        reportStoredDataError(error);
    }
}

void ChatScreenState::endReply()
{
    m_exchange.reset();
    setReplyState(ReplyState::Idle);
    const QString rest = m_segmenter.takeRest();
    if (!rest.isEmpty())
        queueSegment(rest);
}

// ---------------------------------------------------------------------------------------------
// Channels and deleting

void ChatScreenState::switchToPromptChannel(const PromptPtr &prompt)
{
    if (!prompt)
        return;
    m_currentPrompt = prompt;
    setTitle(m_appTitle + QLatin1Char('(') + prompt->title + QLatin1Char(')'));

    ChatMessageList shown;
    bool failed = false;
    try {
        shown = m_chatHistory.getMessagesForPromptChannel(prompt->id);
    } catch (const std::exception &error) {
        failed = true;
        reportStoredDataError(error);
    }
    // Coming back to the channel of a pending reply: show its records again where they belong.
    if (!failed && m_exchange && !m_exchange->channelErased && m_exchange->channelId == prompt->id) {
        const Exchange &exchange = *m_exchange;
        if (exchange.kind == Exchange::Kind::Send && exchange.userMessage && !exchange.userDeleted
            && !shown.contains(exchange.userMessage))
            shown.append(exchange.userMessage);
        if (exchange.replyMessage && exchange.replyAttached && !exchange.replyDeleted
            && !shown.contains(exchange.replyMessage))
            shown.append(exchange.replyMessage);
    }
    m_messages->setMessages(shown);
    Q_EMIT currentPromptChanged();
    // Another conversation opens at its end, whatever the list showed before.
    setAutoScroll(true);
    Q_EMIT followRequested();
    _listViewScrollToBottom();
}

bool ChatScreenState::switchToPromptChannelById(const QString &promptId)
{
    PromptPtr found;
    try {
        const PromptList prompts = m_promptStorage.loadPrompts();
        for (const PromptPtr &prompt : prompts) {
            if (prompt->id == promptId) {
                found = prompt;
                break;
            }
        }
    } catch (const std::exception &error) {
        reportStoredDataError(error);
    }
    if (!found && promptId == Prompt::defaultPrompt()->id)
        found = Prompt::defaultPrompt();
    if (!found)
        return false;
    switchToPromptChannel(found);
    return true;
}

void ChatScreenState::delete_(const ChatMessagePtr &message)
{
    if (!message)
        return;
    m_messages->remove(message);
    if (m_exchange) {
        if (m_exchange->userMessage == message)
            m_exchange->userDeleted = true;
        if (m_exchange->replyMessage == message)
            m_exchange->replyDeleted = true;
    }
    if (!m_currentPrompt)
        return;
    try {
        m_chatHistory.deleteMessageWithPromptChannel(message, m_currentPrompt->id);
    } catch (const std::exception &error) {
        reportStoredDataError(error);
    }
}

void ChatScreenState::deleteAllMessage()
{
    const AppLocalizations &loc = AppLocalizations::current();
    Q_EMIT eraseConfirmationRequested(loc.delete_(), loc.delete_all_messages_confirmation(), loc.cancel(),
                                      loc.delete_());
}

void ChatScreenState::confirmDeleteAllMessage()
{
    m_messages->clear();
    if (m_currentPrompt) {
        m_chatHistory.deleteMessageForPromptChannel(m_currentPrompt->id);
        if (m_exchange && m_exchange->channelId == m_currentPrompt->id)
            m_exchange->channelErased = true;
    }
    showToast(AppLocalizations::current().conversationRecordsErased());
}

void ChatScreenState::handleSettingsChanged()
{
    _initializeSpeechRecognition();
}

void ChatScreenState::startSettingsScreen()
{
    Q_EMIT settingsScreenRequested();
}

// ---------------------------------------------------------------------------------------------
// Message actions

void ChatScreenState::showMessageActions(int row)
{
    if (m_messages->at(row))
        Q_EMIT messageActionsRequested(row);
}

bool ChatScreenState::copyMessage(int row)
{
    const ChatMessagePtr message = m_messages->at(row);
    if (!message)
        return false;
    if (!m_clipboard || !m_clipboard->setText(message->content)) {
        showToast(clipboardFailedText());
        return false;
    }
    showToast(AppLocalizations::current().copied_to_clipboard());
    return true;
}

bool ChatScreenState::copyLastReply()
{
    for (int row = m_messages->rowCount() - 1; row >= 0; --row) {
        if (m_messages->at(row)->role == assistantRole())
            return copyMessage(row);
    }
    return false;
}

bool ChatScreenState::shareMessage(int row)
{
    const ChatMessagePtr message = m_messages->at(row);
    if (!message || !m_shareSheet)
        return false;
    m_shareSheet->shareText(message->content);
    return true;
}

bool ChatScreenState::translateMessage(int row)
{
    const ChatMessagePtr message = m_messages->at(row);
    if (!message)
        return false;
    const QString filled = Constants::translationPrompt().replace(QStringLiteral("LOCALE_ID"), m_systemLocale);
    return translate(message->content, filled);
}

bool ChatScreenState::rephraseMessage(int row)
{
    const ChatMessagePtr message = m_messages->at(row);
    if (!message)
        return false;
    return translate(message->content, Constants::rephrasePrompt());
}

bool ChatScreenState::deleteMessage(int row)
{
    const ChatMessagePtr message = m_messages->at(row);
    if (!message)
        return false;
    delete_(message);
    showToast(AppLocalizations::current().message_deleted());
    return true;
}

bool ChatScreenState::translate(QString text, QString filledTemplate)
{
    if (isSending()) {
        // Both replies would arrive on the one reply stream; a second one is refused.
        showToast(replyPendingText());
        return false;
    }
    bool stream = false;
    try {
        stream = m_settings.streamModeEnable();
    } catch (const std::exception &error) {
        reportStoredDataError(error);
        return false;
    }
    QString prompt = filledTemplate;
    prompt.replace(QStringLiteral("CONTENT"), text);

    Exchange exchange;
    exchange.kind = Exchange::Kind::Translation;
    exchange.serial = ++m_exchangeSerial;
    exchange.channelId = currentPromptId();
    exchange.text = text;
    exchange.filledTemplate = filledTemplate;
    exchange.streaming = stream;
    exchange.userMessage = m_messages->last();
    if (stream)
        exchange.replyMessage = ChatMessage::create(assistantRole(), QString());
    m_exchange = exchange;
    setReplyState(ReplyState::Translating);

    PendingReply *reply = nullptr;
    try {
        reply = m_chatService->getTranslation(prompt, m_settings);
    } catch (const std::exception &error) {
        onRequestFailed(exchange.serial, QString::fromUtf8(error.what()));
        return true;
    }
    bindPendingReply(reply);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Scrolling

void ChatScreenState::_listViewScrollToBottom()
{
    if (!m_autoScroll)
        return;
    // One timer for all requests: it fires 500 ms after the first pending one and, when more came
    // meanwhile, once more 500 ms after the latest, so the list ends where the last request wanted.
    m_lastScrollRequest.start();
    if (!m_scrollTimer.isActive()) {
        m_scrollTimerStart.start();
        m_scrollTimer.start(ScrollDelayMs);
    }
}

void ChatScreenState::onScrollTimer()
{
    Q_EMIT scrollToEndRequested();
    // A request made after the timer was started wants its own scroll 500 ms after it.
    const qint64 sinceLatest = m_lastScrollRequest.elapsed();
    if (sinceLatest < m_scrollTimerStart.elapsed()) {
        m_scrollTimerStart.start();
        m_scrollTimer.start(int(std::max<qint64>(0, ScrollDelayMs - sinceLatest)));
    }
}

void ChatScreenState::_onScrollStart()
{
    setAutoScroll(false);
}

void ChatScreenState::_onScrollEnd()
{
    setAutoScroll(true);
}

void ChatScreenState::_onScrollEdge(bool atExtent, bool atTop)
{
    if (!atExtent)
        setAutoScroll(false);
    else if (!atTop)
        setAutoScroll(true);
}

void ChatScreenState::listScrolled(bool atTop, bool atBottom)
{
    _onScrollStart();
    _onScrollEnd();
    _onScrollEdge(atTop || atBottom, atTop);
}

// ---------------------------------------------------------------------------------------------
// Spoken replies

bool ChatScreenState::ttsEnabled() const
{
    try {
        return m_settings.ttsEnable();
    } catch (const std::exception &) {
        return false;
    }
}

void ChatScreenState::cutSpeech(const QString &piece)
{
    const QString segment = m_segmenter.append(piece);
    if (!segment.isNull())
        queueSegment(segment);
}

void ChatScreenState::queueSegment(const QString &segment)
{
    m_speechQueue.append(segment);
    if (!m_isSpeaking)
        _processQueue();
}

void ChatScreenState::_processQueue()
{
    speakNext();
}

void ChatScreenState::speakNext()
{
    while (!m_speechQueue.isEmpty()) {
        const QString segment = m_speechQueue.takeFirst();
        // _speak: dropped silently when spoken replies were turned off meanwhile.
        if (!ttsEnabled() || !m_tts)
            continue;
        m_isSpeaking = true;
        QPointer<ChatScreenState> self(this);
        m_tts->speak(segment, [self] {
            if (self)
                self->speakNext();
        });
        return;
    }
}

void ChatScreenState::_initializeSpeechRecognition()
{
    const quint64 run = ++m_speechInitRun;
    if (!m_speech) {
        speechInitAvailability(run, false);
        return;
    }
    QPointer<ChatScreenState> self(this);
    m_speech->initialize([self, run](bool available) {
        if (self && self->m_speechInitRun == run)
            self->speechInitAvailability(run, available);
    });
}

void ChatScreenState::speechInitAvailability(quint64 run, bool available)
{
    setSpeechAvailable(available);
    if (!available) {
        speechInitEngine(run);
        return;
    }
    QPointer<ChatScreenState> self(this);
    m_speech->fetchLocales([self, run](const QList<SpeechLocale> &locales) {
        if (!self || self->m_speechInitRun != run)
            return;
        self->m_localeNames = locales;
        self->m_speech->fetchSystemLocale([self, run](const std::optional<SpeechLocale> &locale) {
            if (!self || self->m_speechInitRun != run)
                return;
            self->m_currentLocaleId = locale ? locale->localeId : QString();
            self->speechInitEngine(run);
        });
    });
}

void ChatScreenState::speechInitEngine(quint64 run)
{
    m_systemLocale = localeIdentifier(m_windowLocale ? m_windowLocale() : QLocale());
    if (!m_tts) {
        speechInitFinish(run, {});
        return;
    }
    QPointer<ChatScreenState> self(this);
    m_tts->fetchLanguages([self, run](const QStringList &languages) {
        if (self && self->m_speechInitRun == run)
            self->speechInitFinish(run, languages);
    });
}

void ChatScreenState::speechInitFinish(quint64, const QStringList &ttsLanguages)
{
    if (m_tts)
        m_tts->setVolume(1.0);
    GlobalData &global = GlobalData::instance();
    global.addTtsLanguages(ttsLanguages);
    global.addSpeechLocales(m_localeNames);
    updateTTSAndSTT();
    Q_EMIT speechInitialized();
}

void ChatScreenState::updateTTSAndSTT()
{
    const GlobalData &global = GlobalData::instance();
    try {
        if (!global.ttsLanguages.isEmpty() && m_tts) {
            const QString language =
                m_prefs.getString(PrefKeys::ttsSelectedLanguage).value_or(global.ttsLanguages.first());
            m_tts->setLanguage(language);
        }
        if (!global.speechLocales.isEmpty()) {
            if (!m_prefs.containsKey(PrefKeys::sttSelectedLanguage))
                m_prefs.setString(PrefKeys::sttSelectedLanguage, m_currentLocaleId);
        } else {
            setSpeechAvailable(false);
        }
    } catch (const std::exception &error) {
        LogUtils::error(QStringLiteral("speech languages: ") + QString::fromUtf8(error.what()));
    }
}

QString ChatScreenState::localeIdentifier(const QLocale &locale)
{
    if (locale.language() == QLocale::C)
        return QStringLiteral("en_US"); // the C locale formats as American English
    const QString name = locale.name(); // language_COUNTRY
    QString id = name.section(QLatin1Char('_'), 0, 0);
    // bcp47Name() names the script only where the language and country do not imply it (sr-Latn).
    const QStringList tags = locale.bcp47Name().split(QLatin1Char('-'));
    for (int i = 1; i < tags.size(); ++i) {
        if (tags.at(i).size() == 4 && tags.at(i).at(0).isUpper()) {
            id += QLatin1Char('_') + tags.at(i);
            break;
        }
    }
    const QString country = name.section(QLatin1Char('_'), 1, 1);
    if (!country.isEmpty())
        id += QLatin1Char('_') + country;
    return id;
}

// ---------------------------------------------------------------------------------------------
// Dictation

void ChatScreenState::_toggleListening()
{
    if (isSending() || !m_speech || !m_speechAvailable)
        return;
    if (m_tts)
        m_tts->stop();
    // Engines need not report the end of an utterance they cut short.
    m_isSpeaking = false;

    if (m_isListening) {
        endDictation();
        m_speech->stop();
        _sendMessage(m_lastWords);
        setListening(false);
        return;
    }
    if (m_dictationActive) {
        // Pressed again while the recognizer is still starting: cancel, nothing to send.
        endDictation();
        m_speech->stop();
        return;
    }

    m_lastWords.clear();
    QString localeId = m_currentLocaleId;
    try {
        localeId = m_prefs.getString(PrefKeys::sttSelectedLanguage).value_or(m_currentLocaleId);
    } catch (const std::exception &error) {
        LogUtils::error(QStringLiteral("speech locale: ") + QString::fromUtf8(error.what()));
    }
    const quint64 dictation = ++m_dictationSerial;
    m_dictationActive = true;
    m_silenceTimer.stop();
    QPointer<ChatScreenState> self(this);
    m_speech->listen(localeId, [self, dictation] {
        if (self && self->m_dictationActive && self->m_dictationSerial == dictation)
            self->setListening(true);
    });
}

void ChatScreenState::resetListeningTimeout()
{
    m_silenceTimer.start();
}

void ChatScreenState::endDictation()
{
    // The silence timer belongs to the dictation that ends here: it must not end the next one.
    m_dictationActive = false;
    m_silenceTimer.stop();
}

void ChatScreenState::onRecognitionResult(const QString &words)
{
    if (!m_dictationActive)
        return; // a late result of a dictation that has ended
    if (!isSending()) {
        setInputText(words);
        m_lastWords = words;
    }
    resetListeningTimeout();
}

void ChatScreenState::onSilenceTimeout()
{
    if (!m_isListening)
        return;
    endDictation();
    m_speech->stop();
    const bool sent = _sendMessage(m_lastWords);
    setListening(false);
    // A refused send (no key) keeps the dictated words in the field instead of discarding them.
    if (sent)
        setInputText(QString());
}

void ChatScreenState::onRecognitionError(const QString &message)
{
    endDictation();
    setListening(false);
    showToast(message);
}

// ---------------------------------------------------------------------------------------------
// Notices

int ChatScreenState::registerRetry(std::function<void()> action)
{
    // Only recent notices can still be on screen.
    static constexpr int kept = 16;
    const int id = ++m_nextRetryId;
    m_retryActions.insert(id, std::move(action));
    m_retryActions.remove(id - kept);
    return id;
}

void ChatScreenState::showToast(const QString &text)
{
    Q_EMIT toastRequested(text, ToastDurationMs);
}

void ChatScreenState::showFailure(const QString &message, std::function<void()> retryAction)
{
    const AppLocalizations &loc = AppLocalizations::current();
    const int retryId = retryAction ? registerRetry(std::move(retryAction)) : 0;
    Q_EMIT failureNoticeRequested(loc.failed_to_send_message() + QLatin1Char('\n') + message,
                                  retryId ? loc.retry() : QString(), retryId, FailureNoticeDurationMs);
}

void ChatScreenState::reportStoredDataError(const std::exception &error)
{
    const QString message = QString::fromUtf8(error.what());
    LogUtils::error(message);
    const int noRetry = 0;
    Q_EMIT failureNoticeRequested(message, QString(), noRetry, FailureNoticeDurationMs);
}
