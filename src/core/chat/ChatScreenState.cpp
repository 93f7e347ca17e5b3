/*
 * Coordinates the chat screen. It owns the reply stream, the chat service and the message list,
 * and builds the helpers for reply assembly, dictation, speech setup, spoken output, message
 * actions, notices and list following, forwarding their signals as its own. A send goes through
 * mayRequest() (no reply in progress, and a key where one is needed) and sendText(), which asks
 * for confirmation when a message is being edited and otherwise hands the text to the reply
 * assembler. Each channel switch increases a counter, so a late background decode shows its
 * channel only if no newer switch has happened. Most reads and writes of stored data are wrapped
 * so that a failure becomes a notice instead of an exception.
 */
#include "chat/ChatScreenState.h"

#include "i18n/AppLocalizations.h"
#include "services/ChatService.h"
#include "services/EndpointUrl.h"
#include "services/ReplyStream.h"

#include <QTimer>

namespace {
ChatService *makeService(const ChatScreenState::ChatServiceFactory &factory, ReplyStream *stream)
{
    // The factory may be empty or may return null; either way a plain ChatService on the same
    // stream is used.
    ChatService *service = factory ? factory(stream) : nullptr;
    return service ? service : new ChatService(stream);
}
} // namespace

ChatScreenState::ChatScreenState(PreferencesStore &prefs, const ChatServiceFactory &serviceFactory,
                                 TextToSpeechEngine *tts, SpeechRecognizer *speech, Clipboard *clipboard,
                                 ShareSheet *shareSheet, LocaleProvider windowLocale, QObject *parent)
    : QObject(parent)
    , m_settings(prefs)
    , m_chatHistory(prefs)
    , m_promptStorage(prefs)
    , m_replyStream(new ReplyStream(this))
    , m_chatService(makeService(serviceFactory, m_replyStream))
    , m_messages(new ChatMessageListModel(this))
    , m_spoken(m_settings, tts)
    , m_speechSetup(prefs, speech, tts, std::move(windowLocale))
    , m_dictation(prefs, speech, m_speechSetup, m_spoken, m_notices,
                  Dictation::Host{[this] { return isSending(); },
                                  [this](const QString &words) { return _sendMessage(words); },
                                  [this](const QString &words) { setInputText(words); }})
    , m_replies(
          m_messages, m_chatHistory, m_settings, m_promptStorage, m_chatService, m_spoken, m_notices,
          [this] { return _get5ChatHistory(); },
          [this](const QString &text, const ChatMessagePtr &shown) { sendText(text, shown); })
    , m_actions(m_messages, clipboard, shareSheet, m_replies, m_notices, [this] { return systemLocale(); })
{
    // Registers the chunk type so it can be carried by queued signal connections.
    qRegisterMetaType<ReplyChunk>();
    // A service made by the factory may have no parent; parenting it here ties it to this object,
    // while the destructor still deletes it before the stream.
    m_chatService->setParent(this);

    // Subscribed before any request can be made: chunks published earlier would be lost.
    connect(m_replyStream, &ReplyStream::chunkPublished, this, &ChatScreenState::_processData);

    // The assembler's phase changes are exposed as sendingChanged, so views reread isSending().
    connect(&m_replies, &ReplyAssembler::phaseChanged, this, &ChatScreenState::sendingChanged);
    // New reply content asks the follower to scroll to the end.
    connect(&m_replies, &ReplyAssembler::contentAdded, &m_follower, &ListFollower::requestScrollToEnd);
    connect(&m_notices, &ChatNotices::toastRequested, this, &ChatScreenState::toastRequested);
    connect(&m_notices, &ChatNotices::failureNoticeRequested, this, &ChatScreenState::failureNoticeRequested);
    connect(&m_follower, &ListFollower::autoScrollChanged, this, &ChatScreenState::autoScrollChanged);
    connect(&m_follower, &ListFollower::scrollToEndRequested, this, &ChatScreenState::scrollToEndRequested);
    connect(&m_follower, &ListFollower::followRequested, this, &ChatScreenState::followRequested);
    connect(&m_speechSetup, &SpeechSetup::availabilityFound, &m_dictation, &Dictation::setAvailable);
    connect(&m_speechSetup, &SpeechSetup::finished, this, &ChatScreenState::speechInitialized);
    connect(&m_dictation, &Dictation::availableChanged, this, &ChatScreenState::speechAvailableChanged);
    connect(&m_dictation, &Dictation::listeningChanged, this, &ChatScreenState::listeningChanged);
}

ChatScreenState::~ChatScreenState()
{
    // Disconnected first, so chunks published while the stream closes no longer reach _processData
    // during teardown.
    disconnect(m_replyStream, nullptr, this, nullptr);
    m_replyStream->close();
    // The service (and its pending requests) goes before the stream it publishes on.
    delete m_chatService;
    // delete removes it from this object's children, so QObject teardown will not delete it a
    // second time.
    m_chatService = nullptr;
}

// ---------------------------------------------------------------------------------------------
// Start-up, properties

void ChatScreenState::start()
{
    // Only the first call does anything.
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
        m_notices.reportStoredDataError(error);
    }
    // Reached both when the read fails and when no prompt is selected.
    if (!prompt)
        prompt = Prompt::defaultPrompt();
    // Opened while the window is still being built (and its start-up wait runs): a very long
    // conversation is read aside and shown when it is ready, not in the turn that builds the screen.
    openChannel(prompt, true);
    // Queued after opening, so the list starts at its end.
    _listViewScrollToBottom();
}

void ChatScreenState::setTitle(const QString &title)
{
    // The equality guard avoids needless notifications; setInputText() follows the same pattern.
    if (m_title == title)
        return;
    m_title = title;
    Q_EMIT titleChanged();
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
    m_follower.setAutoScroll(on);
}

// ---------------------------------------------------------------------------------------------
// Sending

bool ChatScreenState::_sendMessage(QString text)
{
    return sendText(text, nullptr);
}

bool ChatScreenState::mayRequest()
{
    // Refused while a reply is in progress.
    if (isSending())
        return false;
    try {
        // A server on this machine needs no key; every other endpoint does.
        if (m_settings.openaiApiKey().isEmpty() && m_settings.tirmoKeyJson().isEmpty()
            && (m_settings.useTIRMO() || !EndpointUrl::isLoopback(m_settings.baseUrl()))) {
            // Asks for a key through a dialog instead of sending a request that would fail.
            const AppLocalizations &loc = AppLocalizations::current();
            Q_EMIT keyDialogRequested(loc.openai_api_key_not_set(), loc.kindly_configure_openai_api_key(), loc.ok());
            return false;
        }
    } catch (const std::exception &error) {
        // A settings read that fails blocks the request after showing the error.
        m_notices.reportStoredDataError(error);
        return false;
    }
    return true;
}

bool ChatScreenState::sendText(QString text, const ChatMessagePtr &shownUserMessage,
                               const ChatMessagePtr &replacedRecord)
{
    // By value: the text may be the input field's own, which this clears.
    if (!mayRequest())
        return false;
    // Stays false if the settings read throws, but the send is then abandoned anyway.
    bool stream = false;
    try {
        // Checked after mayRequest(), so a missing key is reported even for empty text.
        if (text.isEmpty())
            return false;
        stream = m_settings.streamModeEnable();
    } catch (const std::exception &error) {
        m_notices.reportStoredDataError(error);
        return false;
    }
    // A retry passes the stored question as shownUserMessage and skips this check. Example: with
    // 10 rows and the edited message at row 6, the dialog mentions 10 - 1 - 6 = 3 later messages.
    if (m_editTarget && !shownUserMessage) {
        // Sending an edited message replaces it and drops what followed: asked first.
        const int row = m_messages->rowOf(m_editTarget);
        const AppLocalizations &loc = AppLocalizations::current();
        Q_EMIT replaceConfirmationRequested(loc.replace_message_title(),
                                            loc.replace_message_confirmation().arg(m_messages->count() - 1 - row),
                                            loc.cancel(), loc.replace_and_send());
        return false;
    }

    // Sending always brings the user's own message into view, wherever the reader was.
    m_follower.follow();
    // The input is cleared before the send starts.
    setInputText(QString());
    // A second clearing catches the line break that the field may insert for the Enter that sent.
    QTimer::singleShot(SecondClearingDelayMs, this, [this] { setInputText(QString()); });
    // The text is copied by value, so clearing the field above does not empty it.
    m_replies.send(text, stream, shownUserMessage, replacedRecord);
    return true;
}

bool ChatScreenState::send()
{
    return _sendMessage(m_inputText);
}

bool ChatScreenState::enterKeySends() const
{
    // Used only to read the setting: a failure means Enter sends, and no notice is shown.
    try {
        return m_settings.enableEnterKeyToSend();
    } catch (const std::exception &) {
        return true;
    }
}

bool ChatScreenState::sendWithEnterKey()
{
    // Defaults to true, so a failing read still lets Enter send, after a notice.
    bool enabled = true;
    try {
        enabled = m_settings.enableEnterKeyToSend();
    } catch (const std::exception &error) {
        m_notices.reportStoredDataError(error);
    }
    // Whitespace-only input does not send, but the untrimmed text is what gets sent.
    if (!enabled || m_inputText.trimmed().isEmpty())
        return false;
    return _sendMessage(m_inputText);
}

int ChatScreenState::appendLineBreak(int selectionEnd)
{
    // The break always goes at the end of the text. Example: "ab" with selectionEnd 2 becomes
    // "ab\n", and the method returns 3; the result is clamped to the new length.
    setInputText(m_inputText + QLatin1Char('\n'));
    return qBound(0, selectionEnd + 1, m_inputText.size());
}

bool ChatScreenState::stop()
{
    return m_replies.stop();
}

void ChatScreenState::retry(int retryId)
{
    m_notices.retry(retryId);
}

ChatMessageList ChatScreenState::_get5ChatHistory()
{
    // With no channel open, there is no history to continue.
    if (!m_currentPrompt)
        return {};
    // Always loaded: it makes the history's working list hold this channel.
    const ChatMessageList latest = m_chatHistory.getLatestMessages(m_currentPrompt->id);
    // When continuing conversations is off, the history is still loaded above, but none of it is
    // sent.
    if (!m_settings.continueConversationEnable())
        return {};
    return latest;
}

void ChatScreenState::_processData(const ReplyChunk &chunk)
{
    m_replies.processChunk(chunk);
}

bool ChatScreenState::translate(QString text, QString filledTemplate)
{
    return m_replies.translate(text, filledTemplate);
}

// ---------------------------------------------------------------------------------------------
// Channels and deleting

void ChatScreenState::switchToPromptChannel(const PromptPtr &prompt)
{
    // A switch the user asks for decodes in place, never aside.
    openChannel(prompt, false);
}

void ChatScreenState::openChannel(const PromptPtr &prompt, bool decodeAside)
{
    // A null prompt leaves the current channel unchanged.
    if (!prompt)
        return;
    m_currentPrompt = prompt;
    // The assembler learns the shown channel first, so replies for other channels stay off this
    // list.
    m_replies.setShownChannel(prompt->id);
    setTitle(m_appTitle + QLatin1Char('(') + prompt->title + QLatin1Char(')'));
    setEditTarget(nullptr); // the edited message belongs to the channel left

    // A very long conversation is decoded on a thread of its own; the list stays empty until then.
    const quint64 switchNumber = ++m_channelSwitches;
    // prepareChannel() returns true when a background decode started; its callback checks the
    // switch number. Example: A opens as switch 1 and starts decoding; B is opened as switch 2;
    // A's callback then sees 1 != 2 and shows nothing.
    const bool decoding = decodeAside && m_chatHistory.prepareChannel(prompt->id, this, [this, prompt, switchNumber] {
        if (switchNumber == m_channelSwitches)
            showChannel(prompt);
    });
    // Either decoding was not asked for or it was not needed, so the channel is shown now.
    if (!decoding) {
        showChannel(prompt);
        return;
    }
    // Empty until the decode callback runs showChannel().
    m_messages->setMessages({});
    Q_EMIT currentPromptChanged();
    m_follower.follow();
}

void ChatScreenState::showChannel(const PromptPtr &prompt)
{
    ChatMessageList shown;
    bool failed = false;
    // A failed read leaves the list empty and skips the pending records.
    try {
        shown = m_chatHistory.getMessagesForPromptChannel(prompt->id);
    } catch (const std::exception &error) {
        failed = true;
        m_notices.reportStoredDataError(error);
    }
    // Coming back to the channel of a pending reply: show its records again where they belong.
    if (!failed) {
        // Pending records missing from storage go at the end, after the stored ones.
        const ChatMessageList pending = m_replies.pendingRecordsFor(prompt->id);
        for (const ChatMessagePtr &record : pending) {
            if (!shown.contains(record))
                shown.append(record);
        }
    }
    // A reply being regenerated is shown only once its new text is there.
    if (const ChatMessagePtr replaced = m_replies.replacedRecordFor(prompt->id))
        shown.removeOne(replaced);
    // A reset, so the row objects of the previous channel are dropped.
    m_messages->setMessages(shown);
    Q_EMIT currentPromptChanged();
    // Another conversation opens at its end, whatever the list showed before.
    m_follower.follow();
}

bool ChatScreenState::switchToPromptChannelById(const QString &promptId)
{
    PromptPtr found;
    try {
        // Prompts are matched by id; the first match wins.
        const PromptList prompts = m_promptStorage.loadPrompts();
        for (const PromptPtr &prompt : prompts) {
            if (prompt->id == promptId) {
                found = prompt;
                break;
            }
        }
    } catch (const std::exception &error) {
        m_notices.reportStoredDataError(error);
    }
    // The default prompt is found by its id even when it is not stored or loading failed.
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
    // Removed from view and from the assembler before storage, so a storage failure still leaves
    // the message gone from the screen.
    m_messages->remove(message);
    m_replies.messageDeleted(message);
    // Deleting the message being edited ends the edit and empties the input.
    if (message == m_editTarget)
        cancelEditing();
    if (!m_currentPrompt)
        return;
    try {
        m_chatHistory.deleteMessageWithPromptChannel(message, m_currentPrompt->id);
    } catch (const std::exception &error) {
        m_notices.reportStoredDataError(error);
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
    // The edit is ended first, since its target is about to disappear.
    if (m_editTarget)
        cancelEditing();
    m_messages->clear();
    if (m_currentPrompt) {
        // Only the shown channel's stored records are erased; the toast appears even when no
        // channel is open.
        m_chatHistory.deleteMessageForPromptChannel(m_currentPrompt->id);
        m_replies.channelErased(m_currentPrompt->id);
    }
    m_notices.showToast(AppLocalizations::current().conversationRecordsErased());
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
    // Only a valid row opens the actions.
    if (m_messages->at(row))
        Q_EMIT messageActionsRequested(row);
}

bool ChatScreenState::copyMessage(int row)
{
    return m_actions.copyMessage(row);
}

bool ChatScreenState::copyLastReply()
{
    return m_actions.copyLastReply();
}

bool ChatScreenState::shareMessage(int row)
{
    return m_actions.shareMessage(row);
}

bool ChatScreenState::translateMessage(int row)
{
    return m_actions.translateMessage(row);
}

bool ChatScreenState::rephraseMessage(int row)
{
    return m_actions.rephraseMessage(row);
}

bool ChatScreenState::deleteMessage(int row)
{
    const ChatMessagePtr message = m_messages->at(row);
    if (!message)
        return false;
    // Goes through delete_(), so the view, the assembler and storage all drop the message.
    delete_(message);
    m_notices.showToast(AppLocalizations::current().message_deleted());
    return true;
}

bool ChatScreenState::canRetryMessage(int row) const
{
    // A retry is possible only when the row's error has a question before it.
    return m_actions.questionOfError(row) != nullptr;
}

bool ChatScreenState::retryMessage(int row)
{
    const ChatMessagePtr question = m_actions.questionOfError(row);
    if (!question)
        return false;
    // Passing the question as the shown message skips the edit confirmation; the error row is
    // passed as the record to replace.
    return sendText(question->content.toString(), question, m_messages->at(row));
}

bool ChatScreenState::canRegenerate(int row) const
{
    const ChatMessagePtr reply = m_messages->at(row);
    const ChatMessagePtr question = m_messages->at(row - 1);
    // Example: with 4 rows, row 3 is an assistant reply and row 2 a user message, so it is true;
    // row 0 has no row -1 and gives false.
    return !isSending() && reply && question && row == m_messages->count() - 1
        && reply->role == QLatin1String("assistant") && question->isUser();
}

bool ChatScreenState::regenerateMessage(int row)
{
    if (!canRegenerate(row) || !mayRequest())
        return false;
    // The follower brings the end into view before the new reply streams in.
    m_follower.follow();
    return m_replies.regenerate(m_messages->at(row - 1), m_messages->at(row));
}

bool ChatScreenState::regenerateLastReply()
{
    // With an empty list the row is -1, which canRegenerate() rejects.
    return regenerateMessage(m_messages->count() - 1);
}

bool ChatScreenState::canEdit(int row) const
{
    const ChatMessagePtr message = m_messages->at(row);
    // Only the user's own messages can be edited.
    return message && message->isUser();
}

bool ChatScreenState::editMessage(int row)
{
    if (!canEdit(row))
        return false;
    const ChatMessagePtr message = m_messages->at(row);
    // The input gets the old text; sending it later goes through the replace confirmation.
    setInputText(message->content.toString());
    setEditTarget(message);
    return true;
}

void ChatScreenState::cancelEditing()
{
    // Does nothing, and leaves the input alone, when no edit is active.
    if (!m_editTarget)
        return;
    setEditTarget(nullptr);
    setInputText(QString());
}

void ChatScreenState::setEditTarget(const ChatMessagePtr &message)
{
    // Signals only on a real change.
    if (m_editTarget == message)
        return;
    m_editTarget = message;
    Q_EMIT editingChanged();
}

bool ChatScreenState::confirmReplace()
{
    // Copied before setEditTarget(nullptr) below clears the member.
    const ChatMessagePtr target = m_editTarget;
    const int row = m_messages->rowOf(target);
    // Fails if the target is no longer shown, the input is empty, or a request is not allowed now.
    if (row < 0 || m_inputText.isEmpty() || !mayRequest())
        return false;
    // The edited message and every later one go, from the list and from the stored conversation;
    // the new message then takes the edited one's place at the end.
    ChatMessageList later;
    // Collected first, because each removal shifts the later rows. Example: with 8 rows and the
    // target at 5, rows 5, 6 and 7 are collected and removed.
    for (int i = row; i < m_messages->count(); ++i)
        later.append(m_messages->at(i));
    for (const ChatMessagePtr &message : later)
        m_messages->remove(message);
    if (m_currentPrompt) {
        try {
            // Deletes the stored target and everything after it; the result is the number of
            // records removed.
            if (m_chatHistory.deleteMessagesFromPromptChannel(target, m_currentPrompt->id) == 0) {
                // The edited message was never stored: drop whichever later ones were.
                for (const ChatMessagePtr &message : later)
                    m_chatHistory.deleteMessageWithPromptChannel(message, m_currentPrompt->id);
            }
        } catch (const std::exception &error) {
            m_notices.reportStoredDataError(error);
        }
    }
    // Cleared before sending, so sendText() does not ask for confirmation again.
    setEditTarget(nullptr);
    return sendText(m_inputText, nullptr);
}

// ---------------------------------------------------------------------------------------------
// Scrolling

void ChatScreenState::_listViewScrollToBottom()
{
    // Scrolling decisions are left to the follower; this object only forwards view events.
    m_follower.requestScrollToEnd();
}

void ChatScreenState::_onScrollStart()
{
    m_follower.onScrollStart();
}

void ChatScreenState::_onScrollEnd()
{
    m_follower.onScrollEnd();
}

void ChatScreenState::_onScrollEdge(bool atExtent, bool atTop)
{
    m_follower.onScrollEdge(atExtent, atTop);
}

void ChatScreenState::listScrolled(bool atTop, bool atBottom)
{
    m_follower.listScrolled(atTop, atBottom);
}

// ---------------------------------------------------------------------------------------------
// Speech

void ChatScreenState::_toggleListening()
{
    // Dictation keeps its own listening state; this only toggles it.
    m_dictation.toggle();
}

void ChatScreenState::_initializeSpeechRecognition()
{
    // Runs again whenever the settings change.
    m_speechSetup.run();
}

void ChatScreenState::updateTTSAndSTT()
{
    m_speechSetup.updateTTSAndSTT();
}

void ChatScreenState::_processQueue()
{
    // The spoken-output queue is advanced by the helper.
    m_spoken.processQueue();
}

void ChatScreenState::resetListeningTimeout()
{
    m_dictation.resetListeningTimeout();
}

QString ChatScreenState::localeIdentifier(const QLocale &locale)
{
    // The formatting lives in SpeechSetup so both share one form.
    return SpeechSetup::localeIdentifier(locale);
}
