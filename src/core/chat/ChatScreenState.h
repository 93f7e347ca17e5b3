#pragma once

#include "chat/ChatMessageListModel.h"
#include "chat/ChatNotices.h"
#include "chat/Dictation.h"
#include "chat/ListFollower.h"
#include "chat/MessageActions.h"
#include "chat/ReplyAssembler.h"
#include "chat/SpeechSetup.h"
#include "chat/SpokenReplies.h"
#include "models/ChatHistory.h"
#include "models/Prompt.h"
#include "models/PromptStorage.h"
#include "models/SpeechLocale.h"
#include "services/ReplyChunk.h"
#include "store/Settings.h"

#include <QLocale>
#include <QObject>

#include <functional>

class ChatService;
class Clipboard;
class PreferencesStore;
class ReplyStream;
class ShareSheet;
class SpeechRecognizer;
class TextToSpeechEngine;

/**
 * @brief The state behind the chat screen, the one object QML binds to: the current prompt channel
 *        and its conversation, the input text and what may be sent. It composes the concerns that
 *        have their own classes: reply assembly (ReplyAssembler), list following (ListFollower),
 *        spoken replies (SpokenReplies), speech set-up and dictation (SpeechSetup, Dictation),
 *        message actions (MessageActions) and notices (ChatNotices). Runs without a window.
 */
class ChatScreenState : public QObject
{
    Q_OBJECT
    /** @brief The title of the screen's bar: "Zelvo", then "Zelvo(" + prompt title + ")". */
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    /** @brief A reply or a translation is pending: busy indicator, grey send icon, sending refused. */
    Q_PROPERTY(bool sending READ isSending NOTIFY sendingChanged)
    /** @brief Idle, Waiting, Streaming or Translating. */
    Q_PROPERTY(ReplyState replyState READ replyState NOTIFY sendingChanged)
    /** @brief The recognizer is usable: show the microphone button. */
    Q_PROPERTY(bool speechAvailable READ speechAvailable NOTIFY speechAvailableChanged)
    /** @brief Dictation is running: show the crossed-out microphone. */
    Q_PROPERTY(bool listening READ isListening NOTIFY listeningChanged)
    /** @brief The input field's text; the field mirrors it both ways. */
    Q_PROPERTY(QString inputText READ inputText WRITE setInputText NOTIFY inputTextChanged)
    /** @brief The list follows new content. */
    Q_PROPERTY(bool autoScroll READ autoScroll WRITE setAutoScroll NOTIFY autoScrollChanged)
    /** @brief The messages of the current channel, oldest first (roles "role" and "content"). */
    Q_PROPERTY(ChatMessageListModel *messages READ messages CONSTANT)
    /** @brief The id of the prompt whose channel is shown; empty before start(). */
    Q_PROPERTY(QString currentPromptId READ currentPromptId NOTIFY currentPromptChanged)
    /** @brief A sent message is being edited in the input: the next send replaces it. */
    Q_PROPERTY(bool editing READ isEditing NOTIFY editingChanged)

public:
    enum class ReplyState {
        Idle = int(ReplyAssembler::Phase::Idle),
        Waiting = int(ReplyAssembler::Phase::Waiting),
        Streaming = int(ReplyAssembler::Phase::Streaming),
        Translating = int(ReplyAssembler::Phase::Translating),
    };
    Q_ENUM(ReplyState)

    /** @brief Makes the completion service that publishes on the given reply stream (ownership passes). */
    using ChatServiceFactory = std::function<ChatService *(ReplyStream *replyStream)>;
    /** @brief The platform window's current locale. */
    using LocaleProvider = std::function<QLocale()>;

    /**
     * @param prefs the preferences store (outlives this object)
     * @param serviceFactory called once, here; nullptr or an empty factory gives a service that fails cleanly
     * @param tts, speech, clipboard, shareSheet platform facilities, not owned; each may be nullptr
     * @param windowLocale the window's locale for translations; the default locale when empty
     */
    ChatScreenState(PreferencesStore &prefs, const ChatServiceFactory &serviceFactory, TextToSpeechEngine *tts,
                    SpeechRecognizer *speech, Clipboard *clipboard, ShareSheet *shareSheet,
                    LocaleProvider windowLocale = {}, QObject *parent = nullptr);
    ~ChatScreenState() override;

    /** @brief Start-up when the screen is first shown: title, speech set-up, the selected prompt's channel. */
    Q_INVOKABLE void start();

    // Conversation
    /** @brief Sends @p text as a user message; false when refused (pending, no key, empty). */
    Q_INVOKABLE bool _sendMessage(QString text);
    /** @brief The send button: sends the input text unchanged (not trimmed). */
    Q_INVOKABLE bool send();
    /** @brief Enter without Shift: sends the input text when Enter-to-send is on and it is not blank. */
    Q_INVOKABLE bool sendWithEnterKey();
    /** @brief Whether Enter sends (the setting): the field then never takes Enter as a line break. */
    Q_INVOKABLE bool enterKeySends() const;
    /**
     * @brief Shift+Enter: appends a line break to the end of the input text and returns where the
     *        cursor goes, one past the previous selection's end (the UI collapses its selection there).
     */
    Q_INVOKABLE int appendLineBreak(int selectionEnd);
    /**
     * @brief The stop control (and Esc): ends the pending reply, translation or rephrasing at once.
     *        The request is cancelled in the service; the text received so far stays and is stored
     *        as the reply (without text: the placeholder goes, the user's message is stored alone).
     *        False when nothing is pending.
     */
    Q_INVOKABLE bool stop();
    /** @brief The Retry button of the failure notice @p retryId. */
    Q_INVOKABLE void retry(int retryId);
    /** @brief The context of a request: the channel's latest 100 messages, or none without continue-conversation. */
    ChatMessageList _get5ChatHistory();
    /** @brief Consumes one chunk of the reply stream. */
    void _processData(const ReplyChunk &chunk);
    void switchToPromptChannel(const PromptPtr &prompt);
    /** @brief Switches to the stored prompt with that id ("-1": the default prompt); false when unknown. */
    Q_INVOKABLE bool switchToPromptChannelById(const QString &promptId);
    /** @brief Removes that record from the list and from the channel's stored history. */
    void delete_(const ChatMessagePtr &message);
    /** @brief The bar's delete button: asks for confirmation (eraseConfirmationRequested). */
    Q_INVOKABLE void deleteAllMessage();
    /** @brief The confirmation's Delete button: erases the current channel. */
    Q_INVOKABLE void confirmDeleteAllMessage();
    /** @brief The settings page saved: speech languages are read again. */
    Q_INVOKABLE void handleSettingsChanged();
    /** @brief The gear button and the key dialog's OK: asks the UI to open the settings page. */
    Q_INVOKABLE void startSettingsScreen();

    // Message actions (by row of the message list)
    Q_INVOKABLE void showMessageActions(int row);
    Q_INVOKABLE bool copyMessage(int row);
    /** @brief Copies the latest assistant reply shown (Ctrl+Shift+C); false when there is none. */
    Q_INVOKABLE bool copyLastReply();
    Q_INVOKABLE bool shareMessage(int row);
    Q_INVOKABLE bool translateMessage(int row);
    Q_INVOKABLE bool rephraseMessage(int row);
    Q_INVOKABLE bool deleteMessage(int row);
    /** @brief An error shown in place of a reply: Retry is offered for it. */
    Q_INVOKABLE bool canRetryMessage(int row) const;
    /**
     * @brief Retry of an error row: its user message is sent again (not shown twice) and the error
     *        leaves the list; false when refused (not an error row, a reply pending, no key).
     */
    Q_INVOKABLE bool retryMessage(int row);
    /** @brief The row is the last reply, an answer to the user message above it, and nothing is pending. */
    Q_INVOKABLE bool canRegenerate(int row) const;
    /** @brief Asks again for the reply in @p row (canRegenerate); it is replaced, shown and stored, by the new one. */
    Q_INVOKABLE bool regenerateMessage(int row);
    /** @brief Regenerates the last reply (Ctrl+R); false when there is none to regenerate. */
    Q_INVOKABLE bool regenerateLastReply();
    /** @brief The row is a user message. */
    Q_INVOKABLE bool canEdit(int row) const;
    /**
     * @brief Puts the user message of @p row into the input to be edited; the next send asks
     *        (replaceConfirmationRequested) and then replaces it and removes the messages after it.
     */
    Q_INVOKABLE bool editMessage(int row);
    /** @brief Leaves editing: the input is emptied and the next send is a new message again. */
    Q_INVOKABLE void cancelEditing();
    /** @brief The confirmation's button: removes the edited message and the later ones, then sends the input. */
    Q_INVOKABLE bool confirmReplace();
    bool isEditing() const { return m_editTarget != nullptr; }
    /** @brief Sends @p filledTemplate with "CONTENT" replaced by @p text; false when refused. */
    bool translate(QString text, QString filledTemplate);

    // Scrolling
    /** @brief When autoScroll is set now, asks the view to scroll to the end 500 ms later. */
    Q_INVOKABLE void _listViewScrollToBottom();
    Q_INVOKABLE void _onScrollStart();
    Q_INVOKABLE void _onScrollEnd();
    /** @brief Edge check: at the bottom extent sets autoScroll, at the top keeps it, in between clears it. */
    Q_INVOKABLE void _onScrollEdge(bool atExtent, bool atTop);
    /** @brief The list's scroll offset changed: runs the three listeners in their order. */
    Q_INVOKABLE void listScrolled(bool atTop, bool atBottom);

    // Speech
    /** @brief The microphone button. */
    Q_INVOKABLE void _toggleListening();
    void _initializeSpeechRecognition();
    void updateTTSAndSTT();
    void _processQueue();
    void resetListeningTimeout();

    QString title() const { return m_title; }
    bool isSending() const { return m_replies.isPending(); }
    ReplyState replyState() const { return static_cast<ReplyState>(m_replies.phase()); }
    bool speechAvailable() const { return m_dictation.isAvailable(); }
    bool isListening() const { return m_dictation.isListening(); }
    QString inputText() const { return m_inputText; }
    void setInputText(const QString &text);
    bool autoScroll() const { return m_follower.autoScroll(); }
    void setAutoScroll(bool on);
    ChatMessageListModel *messages() const { return m_messages; }
    QString currentPromptId() const { return m_currentPrompt ? m_currentPrompt->id : QString(); }
    PromptPtr currentPrompt() const { return m_currentPrompt; }
    bool isSpeaking() const { return m_spoken.isSpeaking(); }
    QStringList speechQueue() const { return m_spoken.queue(); }
    QString speechBuffer() const { return m_spoken.buffer(); }
    QString systemLocale() const { return m_speechSetup.systemLocale(); }
    QString currentLocaleId() const { return m_speechSetup.currentLocaleId(); }
    QString lastWords() const { return m_dictation.lastWords(); }
    ChatService *chatService() const { return m_chatService; }

    /** @brief A locale as language[_Script][_COUNTRY], e.g. de_DE; the script only where it is not implied. */
    static QString localeIdentifier(const QLocale &locale);

    static constexpr int ToastDurationMs = ChatNotices::ToastDurationMs;
    static constexpr int FailureNoticeDurationMs = ChatNotices::FailureNoticeDurationMs;
    static constexpr int ScrollDelayMs = ListFollower::ScrollDelayMs;
    static constexpr int SilenceTimeoutMs = Dictation::SilenceTimeoutMs;
    static constexpr int SecondClearingDelayMs = 10;

Q_SIGNALS:
    void titleChanged();
    void sendingChanged();
    void speechAvailableChanged();
    void listeningChanged();
    void inputTextChanged();
    void autoScrollChanged();
    void currentPromptChanged();
    void editingChanged();

    /** @brief Show a one-line notice for @p durationMs (1 s). */
    void toastRequested(const QString &text, int durationMs);
    /** @brief Show the failure notice; with @p retryId > 0 a @p retryText button calls retry(retryId). */
    void failureNoticeRequested(const QString &text, const QString &retryText, int retryId, int durationMs);
    /** @brief No API key and no TIRMO key: a modal dialog whose single button calls startSettingsScreen(). */
    void keyDialogRequested(const QString &title, const QString &text, const QString &buttonText);
    /** @brief Confirm erasing the channel: Cancel closes, Delete calls confirmDeleteAllMessage(). */
    void eraseConfirmationRequested(const QString &title, const QString &text, const QString &cancelText,
                                    const QString &deleteText);
    /** @brief Animate the list to its end (100 ms, ease-out sine), measured now. */
    void scrollToEndRequested();
    /** @brief The list should show the end of the conversation and follow it again (a send, a channel switch). */
    void followRequested();
    /** @brief Open the action sheet (copy, share, translation, rephrase, delete) for that row. */
    void messageActionsRequested(int row);
    /** @brief Confirm replacing the edited message: Cancel closes, @p confirmText calls confirmReplace(). */
    void replaceConfirmationRequested(const QString &title, const QString &text, const QString &cancelText,
                                      const QString &confirmText);
    /** @brief Open the settings page over the chat screen. */
    void settingsScreenRequested();
    /** @brief A speech set-up run finished (start-up or after a settings change). */
    void speechInitialized();

private:
    void setTitle(const QString &title);

    /** @brief _sendMessage; @p shownUserMessage (a retry) is sent again if it is still the last message shown. */
    bool sendText(QString text, const ChatMessagePtr &shownUserMessage, const ChatMessagePtr &replacedRecord = {});
    /** @brief Whether a request may go out now: nothing pending, a key where one is needed (else the key dialog). */
    bool mayRequest();
    void setEditTarget(const ChatMessagePtr &message);
    /** @brief switchToPromptChannel; with @p decodeAside a very long conversation is decoded on a thread first. */
    void openChannel(const PromptPtr &prompt, bool decodeAside);
    /** @brief Shows the channel's messages (the rest of openChannel, once they can be read quickly). */
    void showChannel(const PromptPtr &prompt);

    Settings m_settings;
    ChatHistory m_chatHistory;
    PromptStorage m_promptStorage;
    ReplyStream *m_replyStream = nullptr;
    ChatService *m_chatService = nullptr;
    ChatMessageListModel *m_messages = nullptr;

    // The concerns this screen state composes, each in its own class.
    ChatNotices m_notices;
    ListFollower m_follower;
    SpokenReplies m_spoken;
    SpeechSetup m_speechSetup;
    Dictation m_dictation;
    ReplyAssembler m_replies;
    MessageActions m_actions;

    const QString m_appTitle = QStringLiteral("Zelvo");
    QString m_title;
    QString m_inputText;
    PromptPtr m_currentPrompt;
    ChatMessagePtr m_editTarget; ///< the sent message being edited in the input
    bool m_started = false;
    quint64 m_channelSwitches = 0; ///< counts switches: a channel decoded late shows only if still the latest
};
