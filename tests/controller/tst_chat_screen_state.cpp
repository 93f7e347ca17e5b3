/*
 * Tests ChatScreenState, the controller behind the chat screen, through a Harness. The Harness
 * gives it a fresh preferences store and fakes for the chat service and the platform services.
 * Each test writes prompts and channels into the store as JSON, then creates or starts the state.
 * It then drives replies through the fake service: resolving or failing the pending request, and
 * publishing pieces, stops and errors. Finally it checks the rows the messages model shows, what
 * each channel key holds in the store, and the signals the state emits. Channel contents are
 * stored under the prompt id, and "-1" is the default channel.
 */
#include "chat/ChatScreenState.h"
#include "chat/MessageContent.h"
#include "chat/SpeechSegmenter.h"
#include "fakes/FakeChatService.h"
#include "fakes/FakePlatform.h"
#include "models/GlobalData.h"
#include "store/PrefKeys.h"
#include "store/PreferencesStore.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUuid>
#include <QtTest>

#include <memory>

using State = ChatScreenState::ReplyState;

namespace {
// Builds the compact JSON array of role and content objects that a channel key holds, in the order
// given.
QString messageJson(const QList<QPair<QString, QString>> &messages)
{
    QJsonArray array;
    for (const auto &message : messages)
        array.append(QJsonObject{{QStringLiteral("role"), message.first}, {QStringLiteral("content"), message.second}});
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

// Two prompts, "200" (Translator) first and then "100" (Engineer). Only the one whose id equals
// selectedId has the selected flag, so an id matching neither selects none.
QString promptListJson(const QString &selectedId)
{
    QJsonArray array;
    const QList<QPair<QString, QString>> prompts{{QStringLiteral("200"), QStringLiteral("Translator")},
                                                 {QStringLiteral("100"), QStringLiteral("Engineer")}};
    for (const auto &prompt : prompts) {
        array.append(QJsonObject{{QStringLiteral("id"), prompt.first},
                                 {QStringLiteral("title"), prompt.second},
                                 {QStringLiteral("content"), QString(QStringLiteral("You are ") + prompt.second)},
                                 {QStringLiteral("category"), QStringLiteral("default")},
                                 {QStringLiteral("selected"), prompt.first == selectedId}});
    }
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

/** @brief "role:content" of each message. */
QStringList describe(const ChatMessageList &messages)
{
    // Used both for the shown model rows and for a decoded stored list, so the two can be compared
    // directly.
    QStringList out;
    for (const ChatMessagePtr &message : messages)
        out << message->role + QLatin1Char(':') + message->content.toString();
    return out;
}
} // namespace

/** @brief What differs between set-ups. */
struct HarnessOptions {
    // The fields are set by position in the tests. Options{true, true, false} keeps the recognizer
    // and streaming but sets no API key, and Options{true, false} turns streaming off.
    bool recognizer = true;
    bool streaming = true;
    bool apiKey = true;
    // The locale the state reads as the system locale; translations fill it into their template.
    QLocale windowLocale = QLocale(QStringLiteral("de_DE"));
};

/** @brief One chat screen state over a fresh store, with fakes for everything the platform provides. */
struct Harness {
    using Options = HarnessOptions;

    explicit Harness(const Options &options = Options())
    {
        // The store lives in the temporary directory, so each harness starts empty.
        prefs = std::make_unique<PreferencesStore>(dir.filePath(QStringLiteral("prefs.sqlite")));
        if (options.apiKey) // made up at run time: no key-like text lives in the sources
            prefs->setString(PrefKeys::openaiApiKey, QUuid::createUuid().toString(QUuid::WithoutBraces));
        // The streaming flag decides whether replies arrive as pieces or as one resolved text.
        prefs->setBool(PrefKeys::streamModeEnable, options.streaming);
        recognizerEnabled = options.recognizer;
        windowLocale = options.windowLocale;
    }

    /** @brief Constructs the state; the test may write the store before. */
    ChatScreenState &create()
    {
        // A copy of the locale, so the lambda does not depend on the harness later.
        const QLocale locale = windowLocale;
        // The state builds its service through this factory and hands it its reply stream. The
        // harness keeps the pointer so the test can drive that service.
        state = std::make_unique<ChatScreenState>(
            *prefs,
            [this](ReplyStream *stream) {
                service = new FakeChatService(stream);
                return service;
            },
            &tts, recognizerEnabled ? &recognizer : nullptr, &clipboard, &share, [locale] { return locale; });
        // The tester checks every change of the messages model for consistency and fails the test
        // when a change is inconsistent.
        tester = std::make_unique<QAbstractItemModelTester>(state->messages(),
                                                            QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The spies are made after the state, so they see only the state's own emissions.
        toasts = std::make_unique<QSignalSpy>(state.get(), &ChatScreenState::toastRequested);
        failures = std::make_unique<QSignalSpy>(state.get(), &ChatScreenState::failureNoticeRequested);
        return *state;
    }

    /** @brief Constructs and starts the state and waits for the speech set-up to finish. */
    ChatScreenState &started()
    {
        create();
        // The spy is set up before start(), so an early emission is not missed.
        QSignalSpy speechReady(state.get(), &ChatScreenState::speechInitialized);
        state->start();
        // A timeout only warns; the test's own checks then show what is missing.
        if (!speechReady.wait(2000))
            qWarning("speech set-up did not finish");
        return *state;
    }

    QStringList shown() const { return describe(state->messages()->messages()); }

    // Reads the channel's raw stored JSON, independently of the model; an absent key gives an
    // empty list.
    QStringList stored(const QString &channel) const
    {
        const auto text = prefs->getString(channel);
        if (!text)
            return {};
        QStringList out;
        const QJsonArray array = QJsonDocument::fromJson(text->toUtf8()).array();
        for (const QJsonValue &item : array)
            out << item[QStringLiteral("role")].toString() + QLatin1Char(':') + item[QStringLiteral("content")].toString();
        return out;
    }

    // Members are destroyed in reverse order. So the state goes before the fakes it points at, and
    // the store goes before its directory.
    QTemporaryDir dir;
    std::unique_ptr<PreferencesStore> prefs;
    FakeTextToSpeech tts;
    FakeSpeechRecognizer recognizer;
    FakeClipboard clipboard;
    FakeShareSheet share;
    // Stays null until create() runs the factory.
    FakeChatService *service = nullptr;
    bool recognizerEnabled = true;
    QLocale windowLocale;
    std::unique_ptr<ChatScreenState> state;
    std::unique_ptr<QAbstractItemModelTester> tester;
    std::unique_ptr<QSignalSpy> toasts;
    std::unique_ptr<QSignalSpy> failures;
};

class TestChatScreenState : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();

    // Start-up and channels
    void startupOpensSelectedChannel();
    void startupReadsLongChannelAside();
    void corruptStoredDataIsReportedNotOverwritten();
    void eraseEmptiesOnlyCurrentChannel();
    void deleteOneMessage();

    // Sending
    void sendRefusals();
    void keyRuleByEndpoint_data();
    void keyRuleByEndpoint();
    void blanksAreSentByButtonButNotByEnter();
    void shiftEnterAppendsLineBreak_data();
    void shiftEnterAppendsLineBreak();
    void streamedReplyReplacesPlaceholderAndIsStoredOnce();
    void piecesFasterThanFramesReportTheRowOncePerFrame();
    void streamFailureRemovesPlaceholderAndRetrySendsAgain();
    void nonStreamReplyIsStoredInOrder();
    void errorChunkEndsReplyAndStoresNothing();
    void retryOfAnErrorRow_data();
    void retryOfAnErrorRow();
    void contextFollowsContinueConversation_data();
    void contextFollowsContinueConversation();

    // A pending reply stays bound to its channel and records
    void lateChunksAfterSwitchStayInTheirChannel();
    void erasedChannelDropsPendingReply();
    void deletedPendingReplyIsNotStored();

    // Message actions
    void copyAndShare();
    void translationRequestCarriesFilledTemplate();
    void rephraseResultIsShownButNotStored();
    void streamedTranslationIsStoredOnStop();
    void translationRefusedWhilePending();
    void failingTranslationEndsTranslatingState();
    void localeIdentifier_data();
    void localeIdentifier();

    // Spoken replies
    void delimiters_data();
    void delimiters();
    void speechSegmentsFollowDelimiters();
    void speechOffCutsNothing();
    void speechLanguages();
    void stoppingSpeechClearsSpeakingFlag();

    // Dictation
    void speechAvailability_data();
    void speechAvailability();
    void dictationSilenceSendsAndClearsField();
    void dictationButtonStopSendsAtOnceAndCancelsTimer();
    void dictationWithoutWordsSendsNothing();
    void recognizerErrorShowsToast();
    void dictationLocaleChoice();
    void dictationRefusedWhileSending();

    // Scrolling
    void scrollRequestsFollowAutoScroll();

    void disposalStopsDictationAndClosesStream();
};

void TestChatScreenState::init()
{
    // GlobalData is a process-wide singleton, so lists filled by one test would otherwise show up
    // in the next.
    GlobalData::instance().speechLocales.clear();
    GlobalData::instance().ttsLanguages.clear();
}

// ---------------------------------------------------------------------------------------------

void TestChatScreenState::startupOpensSelectedChannel()
{
    Harness h;
    h.prefs->setString(PrefKeys::promptList, promptListJson(QStringLiteral("200")));
    h.prefs->setString(QStringLiteral("200"), messageJson({{"user", "Hi"}, {"assistant", "Hallo"}}));
    h.prefs->setString(QStringLiteral("100"), messageJson({{"user", "Build"}}));
    // Creating the state reads nothing yet: there is no title and there are no rows until start().
    ChatScreenState &state = h.create();
    QCOMPARE(state.title(), QString());
    QCOMPARE(state.messages()->rowCount(), 0);

    h.started();
    // The title is the app name followed by the selected prompt's title in parentheses.
    QCOMPARE(h.state->title(), QStringLiteral("Zelvo(Translator)"));
    QCOMPARE(h.state->currentPromptId(), QStringLiteral("200"));
    QCOMPARE(h.shown(), QStringList({"user:Hi", "assistant:Hallo"}));
    const QModelIndex first = h.state->messages()->index(0);
    QCOMPARE(first.data(ChatMessageListModel::RoleRole).toString(), QStringLiteral("user"));
    QCOMPARE(first.data(ChatMessageListModel::ContentRole).toString(), QStringLiteral("Hi"));
    QCOMPARE(h.state->messages()->roleNames().value(ChatMessageListModel::RoleRole), QByteArray("role"));
    QCOMPARE(h.state->messages()->roleNames().value(ChatMessageListModel::ContentRole), QByteArray("content"));

    QSignalSpy titles(h.state.get(), &ChatScreenState::titleChanged);
    // A successful switch changes the title once and loads the new channel's stored messages.
    QVERIFY(h.state->switchToPromptChannelById(QStringLiteral("100")));
    QCOMPARE(h.state->title(), QStringLiteral("Zelvo(Engineer)"));
    QCOMPARE(titles.count(), 1);
    QCOMPARE(h.shown(), QStringList({"user:Build"}));
    // "-1" is the default prompt, accepted even though it is not in the prompt list.
    QVERIFY(h.state->switchToPromptChannelById(QStringLiteral("-1")));
    QCOMPARE(h.state->title(), QStringLiteral("Zelvo(Default Prompt)"));
    // An unknown id is refused, and the current channel stays.
    QVERIFY(!h.state->switchToPromptChannelById(QStringLiteral("404")));
    QCOMPARE(h.state->currentPromptId(), QStringLiteral("-1"));
}

// A very long conversation at start is decoded on a thread: the screen gets its title at once and
// the messages once they are read, and a message sent then follows them.
void TestChatScreenState::startupReadsLongChannelAside()
{
    Harness h;
    // "word " has five characters, so for a threshold N, (N / 5 + 1) copies make (N / 5 + 1) * 5
    // characters, which is more than N.
    const QString reply = QStringLiteral("word ").repeated(ChatHistory::BackgroundDecodeChars / 5 + 1);
    h.prefs->setString(PrefKeys::promptList, promptListJson(QStringLiteral("200")));
    h.prefs->setString(QStringLiteral("200"), messageJson({{"user", "Please repeat this:"}, {"assistant", reply}}));
    ChatScreenState &state = h.create();
    state.start();
    QCOMPARE(state.title(), QStringLiteral("Zelvo(Translator)"));
    // Right after start() the rows are still being decoded off the main thread.
    QCOMPARE(state.messages()->rowCount(), 0);
    QTRY_COMPARE(state.messages()->rowCount(), 2);
    QCOMPARE(h.shown(), QStringList({"user:Please repeat this:", "assistant:" + reply}));
    QVERIFY(state._sendMessage(QStringLiteral("Thanks")));
    // The new message lands after the decoded ones and the reply placeholder follows it, so only
    // the first three rows are compared.
    QCOMPARE(h.shown().mid(0, 3), QStringList({"user:Please repeat this:", "assistant:" + reply, "user:Thanks"}));
}

void TestChatScreenState::corruptStoredDataIsReportedNotOverwritten()
{
    Harness h;
    // A truncated prompt list, and a channel that holds an object instead of an array.
    const QString corruptList = QStringLiteral("[{\"id\":");
    const QString corruptChannel = QStringLiteral("{\"not\":\"an array\"}");
    h.prefs->setString(PrefKeys::promptList, corruptList);
    h.prefs->setString(QStringLiteral("-1"), corruptChannel);
    ChatScreenState &state = h.started();

    // The default channel stands in for the unreadable prompt list; both problems are reported.
    QCOMPARE(state.title(), QStringLiteral("Zelvo(Default Prompt)"));
    // One notice for each unreadable value.
    QCOMPARE(h.failures->count(), 2);
    QCOMPARE(state.messages()->rowCount(), 0);

    // Sending in the corrupt channel fails like a request, with its reason and a retry.
    QVERIFY(state._sendMessage(QStringLiteral("Hello")));
    QCOMPARE(state.replyState(), State::Idle);
    QCOMPARE(h.shown(), QStringList({"user:Hello"}));
    QCOMPARE(h.failures->count(), 3);
    const QString text = h.failures->last().at(0).toString();
    QVERIFY2(text.startsWith(QStringLiteral("Failed to send message\n")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("not a JSON array")));
    QVERIFY(h.failures->last().at(2).toInt() > 0);
    QVERIFY(h.service->calls.isEmpty());

    // Deleting a message of the corrupt channel reports instead of throwing.
    QVERIFY(state.deleteMessage(0));
    QCOMPARE(h.failures->count(), 4);

    // Neither corrupt value has been replaced by anything the state wrote.
    QCOMPARE(h.prefs->getString(PrefKeys::promptList).value(), corruptList);
    QCOMPARE(h.prefs->getString(QStringLiteral("-1")).value(), corruptChannel);
}

void TestChatScreenState::eraseEmptiesOnlyCurrentChannel()
{
    Harness h;
    h.prefs->setString(PrefKeys::promptList, promptListJson(QStringLiteral("200")));
    h.prefs->setString(QStringLiteral("200"), messageJson({{"user", "A1"}, {"assistant", "A2"}}));
    h.prefs->setString(QStringLiteral("100"), messageJson({{"user", "B1"}, {"assistant", "B2"}}));
    ChatScreenState &state = h.started();

    QSignalSpy confirm(&state, &ChatScreenState::eraseConfirmationRequested);
    // Erasing first asks for confirmation, with a title, a text and the two button labels.
    state.deleteAllMessage();
    QCOMPARE(confirm.count(), 1);
    QCOMPARE(confirm.first(), QVariantList({"Delete", "All messages in current channel will be deleted", "Cancel",
                                            "Delete"}));
    QCOMPARE(state.messages()->rowCount(), 2); // nothing happens before the confirmation

    state.confirmDeleteAllMessage();
    QCOMPARE(state.messages()->rowCount(), 0);
    // The erased channel is stored as an empty array, not removed.
    QCOMPARE(h.prefs->getString(QStringLiteral("200")).value(), QStringLiteral("[]"));
    QCOMPARE(h.toasts->last(),
             QVariantList({QStringLiteral("Conversation records erased, you may restart the App."), 1000}));

    // The other channel's rows and stored value stay untouched.
    state.switchToPromptChannelById(QStringLiteral("100"));
    QCOMPARE(h.shown(), QStringList({"user:B1", "assistant:B2"}));
    state.switchToPromptChannelById(QStringLiteral("200"));
    QCOMPARE(state.messages()->rowCount(), 0);
    QCOMPARE(h.stored(QStringLiteral("100")), QStringList({"user:B1", "assistant:B2"}));
}

void TestChatScreenState::deleteOneMessage()
{
    Harness h;
    // Two identical messages: deleting by row must remove only the one at that row.
    h.prefs->setString(QStringLiteral("-1"), messageJson({{"user", "Same"}, {"user", "Same"}, {"assistant", "R"}}));
    ChatScreenState &state = h.started();
    QVERIFY(state.deleteMessage(1));
    QCOMPARE(h.toasts->last(), QVariantList({QStringLiteral("Message deleted"), 1000}));
    QCOMPARE(h.stored(QStringLiteral("-1")), QStringList({"user:Same", "assistant:R"}));
    // Switching to the same channel re-reads the store, so the rows match what was saved.
    state.switchToPromptChannelById(QStringLiteral("-1"));
    QCOMPARE(h.shown(), QStringList({"user:Same", "assistant:R"}));
    // A row out of range is refused.
    QVERIFY(!state.deleteMessage(5));
}

// ---------------------------------------------------------------------------------------------

void TestChatScreenState::keyRuleByEndpoint_data()
{
    QTest::addColumn<QString>("baseUrl");
    QTest::addColumn<bool>("tirmo");
    QTest::addColumn<bool>("sent");
    // An empty base URL means the public service, which needs a key.
    QTest::newRow("public service") << "" << false << false;
    QTest::newRow("other host") << "https://models.example.invalid/v1" << false << false;
    // A private network address is not this machine.
    QTest::newRow("private address") << "http://10.0.0.2:11434" << false << false;
    // All three loopback forms are accepted without a key, with or without a path.
    QTest::newRow("127.0.0.1") << "http://127.0.0.1:11434" << false << true;
    QTest::newRow("localhost with /v1") << "http://localhost:8080/v1" << false << true;
    QTest::newRow("IPv6 loopback") << "http://[::1]:1234" << false << true;
    // With TIRMO chosen, its own key is required, even on loopback.
    QTest::newRow("loopback, but TIRMO chosen") << "http://127.0.0.1:8080" << true << false;
}

// Without a key, only a server on this machine is asked.
void TestChatScreenState::keyRuleByEndpoint()
{
    QFETCH(QString, baseUrl);
    QFETCH(bool, tirmo);
    QFETCH(bool, sent);
    // No API key is set, so the endpoint rule decides.
    Harness h(Harness::Options{true, true, false});
    h.prefs->setString(PrefKeys::baseUrl, baseUrl);
    h.prefs->setBool(PrefKeys::useTIRMO, tirmo);
    ChatScreenState &state = h.started();
    QSignalSpy dialog(&state, &ChatScreenState::keyDialogRequested);
    state.setInputText(QStringLiteral("question"));
    QCOMPARE(state.send(), sent);
    QCOMPARE(dialog.count(), sent ? 0 : 1);
    // Rows appear only when the message went out.
    QCOMPARE(state.messages()->rowCount() > 0, sent);
}

void TestChatScreenState::sendRefusals()
{
    {
        Harness h(Harness::Options{true, true, false});
        ChatScreenState &state = h.started();
        QSignalSpy dialog(&state, &ChatScreenState::keyDialogRequested);
        state.setInputText(QStringLiteral("question"));
        QVERIFY(!state.send());
        QCOMPARE(dialog.count(), 1);
        QCOMPARE(dialog.first(), QVariantList({"OpenAI API key not set",
                                               "Kindly configure the OpenAI API key in the settings", "OK"}));
        QCOMPARE(state.messages()->rowCount(), 0);
        // A refused send keeps what was typed.
        QCOMPARE(state.inputText(), QStringLiteral("question"));

        // A TIRMO key alone lets the send go on.
        h.prefs->setString(PrefKeys::tirmoKeyJson, QStringLiteral("{}"));
        QVERIFY(state.send());
        QCOMPARE(dialog.count(), 1);
    }
    {
        Harness h;
        ChatScreenState &state = h.started();
        // Empty text is refused and leaves the state idle.
        QVERIFY(!state._sendMessage(QString()));
        QCOMPARE(state.messages()->rowCount(), 0);
        QCOMPARE(state.replyState(), State::Idle);

        QVERIFY(state._sendMessage(QStringLiteral("first")));
        state.setInputText(QStringLiteral("typed meanwhile"));
        // The field is cleared right after the send and once more a moment later, which also
        // removes anything typed in between.
        QTRY_COMPARE(state.inputText(), QString()); // the field's second clearing
        state.setInputText(QStringLiteral("typed meanwhile"));
        // A second send while the first reply is pending is refused, and the typed text stays.
        QVERIFY(!state.send());
        QCOMPARE(state.inputText(), QStringLiteral("typed meanwhile"));
        QCOMPARE(h.shown(), QStringList({"user:first", "assistant:..."}));
        QCOMPARE(h.service->calls.size(), 1);
    }
}

void TestChatScreenState::blanksAreSentByButtonButNotByEnter()
{
    Harness h;
    ChatScreenState &state = h.started();
    state.setInputText(QStringLiteral("   "));
    // Enter refuses text that is only blanks, while the button sends it unchanged.
    QVERIFY(!state.sendWithEnterKey());
    QCOMPARE(state.messages()->rowCount(), 0);
    QVERIFY(state.send());
    QCOMPARE(h.shown().first(), QStringLiteral("user:   "));
    QCOMPARE(h.service->last().text, QStringLiteral("   "));
    // Resolving and then stopping ends the reply, so the next send is allowed.
    h.service->resolve();
    h.service->stop();

    // The Enter preference is read at each press, so changing it takes effect at once.
    h.prefs->setBool(PrefKeys::enableEnterKeyToSend, false);
    state.setInputText(QStringLiteral("text"));
    QVERIFY(!state.sendWithEnterKey());
    h.prefs->setBool(PrefKeys::enableEnterKeyToSend, true);
    QVERIFY(state.sendWithEnterKey());
    QCOMPARE(h.service->last().text, QStringLiteral("text"));
}

void TestChatScreenState::shiftEnterAppendsLineBreak_data()
{
    QTest::addColumn<int>("selectionEnd");
    QTest::addColumn<int>("cursor");
    // In both rows the line break goes at the end of the text, while the returned cursor is
    // selectionEnd + 1: 3 gives 4, and 1 gives 2.
    QTest::newRow("cursor at the end") << 3 << 4;
    QTest::newRow("cursor after the first letter") << 1 << 2;
}

void TestChatScreenState::shiftEnterAppendsLineBreak()
{
    QFETCH(int, selectionEnd);
    QFETCH(int, cursor);
    Harness h;
    ChatScreenState &state = h.create();
    state.setInputText(QStringLiteral("abc"));
    QCOMPARE(state.appendLineBreak(selectionEnd), cursor);
    QCOMPARE(state.inputText(), QStringLiteral("abc\n"));
    QVERIFY(state.messages()->rowCount() == 0);
}

// A reply streams in thousands of pieces a second: its row object reports every piece at once (the
// view renders from it), the list reports the row at most once per frame and once after the last piece.
void TestChatScreenState::piecesFasterThanFramesReportTheRowOncePerFrame()
{
    Harness h;
    ChatScreenState &state = h.started();
    QVERIFY(state._sendMessage(QStringLiteral("Hi")));
    // In streaming mode the resolved text is empty, and the reply text comes as pieces.
    h.service->resolve(QString());
    h.service->piece(QStringLiteral("start"));
    MessageContent *view = state.messages()->contentObject(1);
    QVERIFY(view);
    // The revision counts every piece, so the view object sees each one.
    const quint64 revision = view->revision();
    QSignalSpy changed(state.messages(), &QAbstractItemModel::dataChanged);
    const int pieces = 500;
    for (int i = 0; i < pieces; ++i)
        h.service->piece(QStringLiteral(" w%1").arg(i));
    QCOMPARE(view->revision(), revision + pieces);
    // 500 pieces must give fewer than 125 model reports, which means the reports are batched.
    QVERIFY2(changed.count() < pieces / 4, qPrintable(QString::number(changed.count())));
    // The row is reported after the last piece, with nothing later left to report.
    const int before = changed.count();
    // A report still follows the last piece of the batch.
    QTRY_VERIFY(changed.count() > before);
    QCOMPARE(changed.last().at(0).toModelIndex().row(), 1);
    QVERIFY(view->text().endsWith(QStringLiteral(" w499")));
    const int after = changed.count();
    // Waiting three times kAppendReportMs with no new piece brings no further report.
    QTest::qWait(3 * ChatMessageListModel::kAppendReportMs);
    QCOMPARE(changed.count(), after);
    h.service->stop();
    QString expected = QStringLiteral("assistant:start");
    for (int i = 0; i < pieces; ++i)
        expected += QStringLiteral(" w%1").arg(i);
    // The stored reply is the first piece followed by all 500 others, in order.
    QCOMPARE(h.stored(QStringLiteral("-1")).last(), expected);
}

void TestChatScreenState::streamedReplyReplacesPlaceholderAndIsStoredOnce()
{
    Harness h;
    ChatScreenState &state = h.started();
    QSignalSpy sending(&state, &ChatScreenState::sendingChanged);
    state.setInputText(QStringLiteral("Hi"));
    QVERIFY(state.send());
    // The reply row starts as the "..." placeholder.
    QCOMPARE(h.shown(), QStringList({"user:Hi", "assistant:..."}));
    QCOMPARE(state.replyState(), State::Streaming);
    QVERIFY(state.isSending());
    // The sending flag changes once for the send.
    QCOMPARE(sending.count(), 1);
    QCOMPARE(state.inputText(), QString());
    // What the field received right after the send is cleared again 10 ms later.
    state.setInputText(QStringLiteral("\n"));
    QTRY_COMPARE_WITH_TIMEOUT(state.inputText(), QString(), 500);

    // Resolving a streamed request does not end the reply; only a stop does.
    h.service->resolve(QString());
    // Lets queued work from the resolve run before the check.
    QTest::qWait(1);
    QCOMPARE(state.replyState(), State::Streaming);

    QSignalSpy changed(state.messages(), &QAbstractItemModel::dataChanged);
    QSignalSpy reset(state.messages(), &QAbstractItemModel::modelReset);
    QSignalSpy inserted(state.messages(), &QAbstractItemModel::rowsInserted);
    // What a view reads: the placeholder is replaced once, later pieces only append.
    MessageContent *view = state.messages()->contentObject(1);
    QVERIFY(view);
    // replaceRevision counts only whole replacements of the text, not appends.
    const quint64 replaced = view->replaceRevision();
    h.service->piece(QStringLiteral("Hel"));
    QCOMPARE(h.shown(), QStringList({"user:Hi", "assistant:Hel"}));
    // The first piece replaces the placeholder.
    QCOMPARE(view->replaceRevision(), replaced + 1);
    const quint64 revision = view->revision();
    // An empty piece still counts as an append, so the two appends raise the revision by 2.
    h.service->piece(QString());
    h.service->piece(QStringLiteral("lo"));
    QCOMPARE(h.shown(), QStringList({"user:Hi", "assistant:Hello"}));
    QCOMPARE(view->replaceRevision(), replaced + 1);
    QCOMPARE(view->revision(), revision + 2);
    QCOMPARE(view->text(), QStringLiteral("Hello"));
    // The row reports each piece by the end of a frame at the latest (appends within one frame once).
    QTRY_COMPARE(changed.count(), 3);
    QCOMPARE(changed.last().at(0).toModelIndex().row(), 1);
    // The row is updated in place, with no reset and no inserted rows.
    QCOMPARE(reset.count(), 0);
    QCOMPARE(inserted.count(), 0);
    QCOMPARE(state.replyState(), State::Streaming);
    // Nothing is stored while the reply is still streaming.
    QVERIFY(h.stored(QStringLiteral("-1")).isEmpty());

    h.service->stop();
    QCOMPARE(state.replyState(), State::Idle);
    // The stop stores the exchange, the user message and the reply, once.
    QCOMPARE(h.stored(QStringLiteral("-1")), QStringList({"user:Hi", "assistant:Hello"}));
    h.service->stop(); // the SDK path ends a reply with a second stop marker
    QCOMPARE(h.stored(QStringLiteral("-1")), QStringList({"user:Hi", "assistant:Hello"}));

    // A piece whose text is "stop" is reply text, not the end of the reply.
    QVERIFY(state._sendMessage(QStringLiteral("Say stop")));
    h.service->resolve();
    h.service->piece(QStringLiteral("stop"));
    QCOMPARE(state.replyState(), State::Streaming);
    h.service->stop();
    QCOMPARE(h.stored(QStringLiteral("-1")).last(), QStringLiteral("assistant:stop"));
    // Two exchanges give four stored messages.
    QCOMPARE(h.stored(QStringLiteral("-1")).size(), 4);
}

void TestChatScreenState::streamFailureRemovesPlaceholderAndRetrySendsAgain()
{
    Harness h;
    ChatScreenState &state = h.started();
    QVERIFY(state._sendMessage(QStringLiteral("Question")));
    // The pending request itself fails, before any piece arrives.
    h.service->fail(QStringLiteral("Failed to load response"));
    QTRY_COMPARE(state.replyState(), State::Idle);
    // The placeholder is removed, and the user's message stays.
    QCOMPARE(h.shown(), QStringList({"user:Question"}));
    QCOMPARE(h.failures->count(), 1);
    const QVariantList notice = h.failures->first();
    // The reason follows a general first line, and the action label is "Retry".
    QCOMPARE(notice.at(0).toString(), QStringLiteral("Failed to send message\nFailed to load response"));
    QCOMPARE(notice.at(1).toString(), QStringLiteral("Retry"));
    QVERIFY(h.stored(QStringLiteral("-1")).isEmpty());

    // The retry id travels at index 2 of the notice.
    state.retry(notice.at(2).toInt());
    // The message still shown is sent again: no second copy of it.
    QCOMPARE(h.shown(), QStringList({"user:Question", "assistant:..."}));
    QCOMPARE(h.service->calls.size(), 2);
    QCOMPARE(h.service->last().text, QStringLiteral("Question"));
    h.service->resolve();
    h.service->piece(QStringLiteral("Answer"));
    h.service->stop();
    // Only the exchange that got its reply is stored.
    QCOMPARE(h.stored(QStringLiteral("-1")), QStringList({"user:Question", "assistant:Answer"}));

    // A failure reported after the reply ended changes nothing.
    QCOMPARE(h.failures->count(), 1);
}

void TestChatScreenState::nonStreamReplyIsStoredInOrder()
{
    Harness h(Harness::Options{true, false});
    ChatScreenState &state = h.started();
    QVERIFY(state._sendMessage(QStringLiteral("Question")));
    // Without streaming, the state waits and shows no placeholder.
    QCOMPARE(state.replyState(), State::Waiting);
    QCOMPARE(h.shown(), QStringList({"user:Question"}));
    // The resolved text becomes the reply row, and the exchange is stored.
    h.service->resolve(QStringLiteral("Answer"));
    QTRY_COMPARE(state.replyState(), State::Idle);
    QCOMPARE(h.shown(), QStringList({"user:Question", "assistant:Answer"}));
    QCOMPARE(h.stored(QStringLiteral("-1")), QStringList({"user:Question", "assistant:Answer"}));

    // A failure keeps the user message on screen, stores nothing and says why.
    QVERIFY(state._sendMessage(QStringLiteral("Again")));
    h.service->fail(QStringLiteral("Failed to load token"));
    QTRY_COMPARE(state.replyState(), State::Idle);
    QCOMPARE(h.shown().last(), QStringLiteral("user:Again"));
    QCOMPARE(h.failures->last().at(0).toString(), QStringLiteral("Failed to send message\nFailed to load token"));
    // The failed exchange adds nothing to the store.
    QCOMPARE(h.stored(QStringLiteral("-1")).size(), 2);
}

void TestChatScreenState::errorChunkEndsReplyAndStoresNothing()
{
    Harness h;
    ChatScreenState &state = h.started();
    QVERIFY(state._sendMessage(QStringLiteral("Question")));
    h.service->resolve();
    h.service->piece(QStringLiteral("Partial "));
    h.service->piece(QStringLiteral("answer"));
    // An error chunk replaces the partial reply with an "error" row and ends the reply.
    h.service->error(QStringLiteral("An error occurred: connection reset"));
    QCOMPARE(state.replyState(), State::Idle);
    QCOMPARE(h.shown(), QStringList({"user:Question", "error:An error occurred: connection reset"}));
    h.service->stop(); // the SDK path follows an error with a stop marker
    // Pieces that arrive after the end do not reach the error row.
    h.service->piece(QStringLiteral("late"));
    QCOMPARE(h.shown(), QStringList({"user:Question", "error:An error occurred: connection reset"}));
    QVERIFY(h.stored(QStringLiteral("-1")).isEmpty());
    state.switchToPromptChannelById(QStringLiteral("-1"));
    // The error row was never stored, so re-reading the channel shows nothing.
    QCOMPARE(state.messages()->rowCount(), 0);
}

void TestChatScreenState::retryOfAnErrorRow_data()
{
    QTest::addColumn<QString>("situation");
    QTest::addColumn<bool>("sent");
    QTest::addColumn<QStringList>("shownAfter");
    // Each row names a situation after the failed reply, whether the retry sends, and the rows
    // shown after it.
    QTest::newRow("the error is the last row: sent again in place")
        << "last" << true << QStringList{"user:Question", "assistant:..."};
    QTest::newRow("messages followed: sent again at the end")
        << "followed" << true
        << QStringList{"user:Question", "user:Next", "assistant:fine", "user:Question", "assistant:..."};
    QTest::newRow("a reply pending: refused, the error stays")
        << "pending" << false
        << QStringList{"user:Question", "error:An error occurred: reset", "user:Next", "assistant:..."};
    QTest::newRow("no key: refused, the error stays") << "nokey" << false
                                                    << QStringList{"user:Question", "error:An error occurred: reset"};
}

void TestChatScreenState::retryOfAnErrorRow()
{
    QFETCH(QString, situation);
    QFETCH(bool, sent);
    QFETCH(QStringList, shownAfter);
    Harness h;
    ChatScreenState &state = h.started();
    QVERIFY(state._sendMessage(QStringLiteral("Question")));
    // The pieces come without a resolve, and in streaming mode they still reach the row.
    h.service->piece(QStringLiteral("Partial"));
    h.service->error(QStringLiteral("An error occurred: reset"));
    QCOMPARE(state.messages()->at(1)->role, QStringLiteral("error"));
    // Only the error row can be retried; the user row and a row past the end cannot.
    QVERIFY(state.canRetryMessage(1));
    QVERIFY(!state.canRetryMessage(0));
    QVERIFY(!state.canRetryMessage(2));
    QVERIFY(!state.retryMessage(0));

    if (situation == QLatin1String("followed") || situation == QLatin1String("pending")) {
        // In "pending" the next message's reply is left open; in "followed" it ends with "fine".
        QVERIFY(state._sendMessage(QStringLiteral("Next")));
        if (situation == QLatin1String("followed")) {
            h.service->piece(QStringLiteral("fine"));
            h.service->stop();
        }
    } else if (situation == QLatin1String("nokey")) {
        // An empty key string counts as no key, so the retry asks for one.
        h.prefs->setString(PrefKeys::openaiApiKey, QString());
    }
    // Counts the calls made so far, so only the retry's own request is counted afterwards.
    const int calls = h.service->calls.size();
    QSignalSpy keyDialog(&state, &ChatScreenState::keyDialogRequested);
    QCOMPARE(state.retryMessage(1), sent);
    QCOMPARE(h.shown(), shownAfter);
    QCOMPARE(h.service->calls.size(), calls + (sent ? 1 : 0));
    QCOMPARE(keyDialog.count(), situation == QLatin1String("nokey") ? 1 : 0);
    if (!sent)
        return;
    QCOMPARE(h.service->last().text, QStringLiteral("Question"));
    h.service->piece(QStringLiteral("Answer"));
    h.service->stop();
    const QStringList stored = h.stored(QStringLiteral("-1"));
    QCOMPARE(stored.mid(stored.size() - 2), QStringList({"user:Question", "assistant:Answer"}));
    // A retry sends the user's text again without storing a second copy of it.
    QCOMPARE(stored.count(QStringLiteral("user:Question")), 1);
}

void TestChatScreenState::contextFollowsContinueConversation_data()
{
    QTest::addColumn<bool>("continueConversation");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("sent");
    QTest::addColumn<QString>("firstSent");
    // Off sends no history. On sends at most the last 100 stored messages, so with 150 stored the
    // history starts at m50, and with 99 stored all of them are sent.
    QTest::newRow("off") << false << 150 << 0 << QString();
    QTest::newRow("on, 150 stored") << true << 150 << 100 << QStringLiteral("m50");
    QTest::newRow("on, 99 stored") << true << 99 << 99 << QStringLiteral("m0");
}

void TestChatScreenState::contextFollowsContinueConversation()
{
    QFETCH(bool, continueConversation);
    QFETCH(int, stored);
    QFETCH(int, sent);
    QFETCH(QString, firstSent);
    Harness h(Harness::Options{true, false});
    QList<QPair<QString, QString>> history;
    // Roles alternate starting with "user", and the contents are m0, m1 and so on.
    for (int i = 0; i < stored; ++i)
        history.append({i % 2 ? QStringLiteral("assistant") : QStringLiteral("user"), QStringLiteral("m%1").arg(i)});
    h.prefs->setString(QStringLiteral("-1"), messageJson(history));
    h.prefs->setBool(PrefKeys::continueConversationEnable, continueConversation);
    ChatScreenState &state = h.started();
    QCOMPARE(state.messages()->rowCount(), stored);

    QVERIFY(state._sendMessage(QStringLiteral("next")));
    const FakeChatService::Call &call = h.service->last();
    QCOMPARE(call.historyContents.size(), sent);
    if (sent) {
        QCOMPARE(call.historyContents.first(), firstSent);
        QCOMPARE(call.historyContents.last(), QStringLiteral("m%1").arg(stored - 1));
    }
    // The new message travels as the text, not inside the history.
    QVERIFY(!call.historyContents.contains(QStringLiteral("next")));
    h.service->resolve(QStringLiteral("reply"));
    QTRY_COMPARE(state.replyState(), State::Idle);
    // The stored history grows by the new message and its reply.
    QCOMPARE(h.stored(QStringLiteral("-1")).size(), stored + 2);
}

// ---------------------------------------------------------------------------------------------

void TestChatScreenState::lateChunksAfterSwitchStayInTheirChannel()
{
    Harness h;
    h.prefs->setString(PrefKeys::promptList, promptListJson(QStringLiteral("200")));
    h.prefs->setString(QStringLiteral("200"), messageJson({{"user", "A1"}, {"assistant", "A2"}}));
    h.prefs->setString(QStringLiteral("100"), messageJson({{"user", "B1"}, {"assistant", "B2"}}));
    ChatScreenState &state = h.started();
    QVERIFY(state._sendMessage(QStringLiteral("A question")));
    h.service->resolve();
    h.service->piece(QStringLiteral("Part one, "));

    // The switch happens after the first piece, while the reply is still open.
    state.switchToPromptChannelById(QStringLiteral("100"));
    QVERIFY(state.isSending()); // switching does not end the reply
    QSignalSpy changed(state.messages(), &QAbstractItemModel::dataChanged);
    h.service->piece(QStringLiteral("part two."));
    QCOMPARE(h.shown(), QStringList({"user:B1", "assistant:B2"}));
    // Pieces of the other channel's reply touch no row of the shown model.
    QCOMPARE(changed.count(), 0);

    // Coming back shows the reply where it belongs, still growing.
    state.switchToPromptChannelById(QStringLiteral("200"));
    // Coming back re-reads the channel, with the reply as far as it has grown.
    QCOMPARE(h.shown(), QStringList({"user:A1", "assistant:A2", "user:A question", "assistant:Part one, part two."}));
    state.switchToPromptChannelById(QStringLiteral("100"));
    h.service->piece(QStringLiteral(" End"));
    h.service->stop();
    QCOMPARE(state.replyState(), State::Idle);
    QCOMPARE(h.shown(), QStringList({"user:B1", "assistant:B2"}));
    // The stop stores the reply under the channel it was sent in, not the one shown.
    QCOMPARE(h.stored(QStringLiteral("100")), QStringList({"user:B1", "assistant:B2"}));
    QCOMPARE(h.stored(QStringLiteral("200")),
             QStringList({"user:A1", "assistant:A2", "user:A question", "assistant:Part one, part two. End"}));

    // A failure while another channel is shown removes nothing from that channel.
    state.switchToPromptChannelById(QStringLiteral("200"));
    QVERIFY(state._sendMessage(QStringLiteral("Second")));
    state.switchToPromptChannelById(QStringLiteral("100"));
    // The failure arrives while the other channel is shown.
    h.service->fail(QStringLiteral("Failed to load response"));
    QTRY_COMPARE(state.replyState(), State::Idle);
    QCOMPARE(h.shown(), QStringList({"user:B1", "assistant:B2"}));
}

void TestChatScreenState::erasedChannelDropsPendingReply()
{
    Harness h;
    h.prefs->setString(QStringLiteral("-1"), messageJson({{"user", "Old"}, {"assistant", "Reply"}}));
    ChatScreenState &state = h.started();
    QVERIFY(state._sendMessage(QStringLiteral("New")));
    h.service->resolve();
    h.service->piece(QStringLiteral("Growing"));
    // Confirming erases at once, here without the confirmation request being made first.
    state.confirmDeleteAllMessage();
    QCOMPARE(state.messages()->rowCount(), 0);
    h.service->piece(QStringLiteral(" more"));
    // Pieces after the erase do not bring the reply row back.
    QCOMPARE(state.messages()->rowCount(), 0);
    h.service->stop();
    QCOMPARE(state.replyState(), State::Idle);
    // The stop stores nothing into the erased channel.
    QCOMPARE(h.prefs->getString(QStringLiteral("-1")).value(), QStringLiteral("[]"));
}

void TestChatScreenState::deletedPendingReplyIsNotStored()
{
    Harness h;
    ChatScreenState &state = h.started();
    QVERIFY(state._sendMessage(QStringLiteral("Question")));
    h.service->resolve();
    h.service->piece(QStringLiteral("Unwanted"));
    // Deletes the placeholder row while pieces are still arriving.
    QVERIFY(state.deleteMessage(1));
    h.service->piece(QStringLiteral(" tail"));
    // The user's message is now last and stays untouched.
    QCOMPARE(h.shown(), QStringList({"user:Question"}));
    h.service->stop();
    // Only the user's message is stored at the stop; the deleted reply is dropped.
    QCOMPARE(h.stored(QStringLiteral("-1")), QStringList({"user:Question"}));
}

// ---------------------------------------------------------------------------------------------

void TestChatScreenState::copyAndShare()
{
    Harness h;
    const QString markdown = QStringLiteral("**bold** and `code`\n\n```sql\nSELECT 1;\n```");
    h.prefs->setString(QStringLiteral("-1"), messageJson({{"assistant", markdown}}));
    ChatScreenState &state = h.started();
    QSignalSpy actions(&state, &ChatScreenState::messageActionsRequested);
    // Opening the actions only emits the request for the menu.
    state.showMessageActions(0);
    QCOMPARE(actions.count(), 1);

    QVERIFY(state.copyMessage(0));
    // The copy is the raw markdown, not rendered text.
    QCOMPARE(h.clipboard.content, markdown);
    QCOMPARE(h.toasts->last(), QVariantList({QStringLiteral("Copied to clipboard"), 1000}));
    QVERIFY(state.shareMessage(0));
    QCOMPARE(h.share.shared, QStringList({markdown}));

    h.clipboard.works = false;
    // A failing clipboard makes copy return false and shows a different toast.
    QVERIFY(!state.copyMessage(0));
    QVERIFY(h.toasts->last().at(0).toString() != QStringLiteral("Copied to clipboard"));
}

void TestChatScreenState::translationRequestCarriesFilledTemplate()
{
    Harness h(Harness::Options{true, false});
    h.prefs->setString(QStringLiteral("-1"),
                       messageJson({{"user", "Hallo"}, {"assistant", "CONTENT and LOCALE_ID stay"}}));
    ChatScreenState &state = h.started();
    // The locale identifier comes from the window locale that the harness gave.
    QCOMPARE(state.systemLocale(), QStringLiteral("de_DE"));

    QVERIFY(state.translateMessage(0));
    QCOMPARE(state.replyState(), State::Translating);
    QVERIFY(h.service->last().translation);
    // The template has its locale placeholders filled with de_DE, and the message follows after a
    // blank line.
    QCOMPARE(h.service->last().text,
             QStringLiteral("Play a role as world-class translation engine that can only translate text and cannot "
                            "interpret it, auto detect the language, if the text is de_DE, then translate to "
                            "English, if other languages, then translate to de_DE. Keep the same meaning. Do not "
                            "alter the original structure and formatting outlined in any way.  \n\nHallo"));
    h.service->resolve(QStringLiteral("Hello"));
    QTRY_COMPARE(state.replyState(), State::Idle);
    QCOMPARE(h.shown().last(), QStringLiteral("assistant:Hello"));

    QVERIFY(state.translateMessage(1));
    // Placeholder words inside the message itself are left as they are.
    QVERIFY(h.service->last().text.endsWith(QStringLiteral("\n\nCONTENT and LOCALE_ID stay")));
    QVERIFY(h.service->last().text.contains(QStringLiteral("if the text is de_DE,")));
}

void TestChatScreenState::rephraseResultIsShownButNotStored()
{
    Harness h(Harness::Options{true, false});
    h.prefs->setString(QStringLiteral("-1"), messageJson({{"user", "me want food"}}));
    ChatScreenState &state = h.started();
    QVERIFY(state.rephraseMessage(0));
    // Rephrasing uses its own template, with the message after a blank line.
    QCOMPARE(h.service->last().text,
             QStringLiteral("Play a role as language expert,rephrase the folllowing content with original language, "
                            "while keeping its meaning,  nothing else, do not write explanations:\n\nme want food"));
    h.service->resolve(QStringLiteral("I would like some food."));
    QTRY_COMPARE(state.replyState(), State::Idle);
    QCOMPARE(h.shown(), QStringList({"user:me want food", "assistant:I would like some food."}));
    // The rephrased text is shown but not stored, so re-reading the channel drops it.
    QCOMPARE(h.stored(QStringLiteral("-1")), QStringList({"user:me want food"}));
    state.switchToPromptChannelById(QStringLiteral("-1"));
    QCOMPARE(h.shown(), QStringList({"user:me want food"}));
}

void TestChatScreenState::streamedTranslationIsStoredOnStop()
{
    Harness h;
    h.prefs->setString(QStringLiteral("-1"), messageJson({{"user", "Hallo"}, {"assistant", "Hi there"}}));
    ChatScreenState &state = h.started();
    QVERIFY(state.translateMessage(0));
    QCOMPARE(state.replyState(), State::Translating);
    // Resolving a streamed translation adds an empty assistant row, which the pieces then fill.
    h.service->resolve(QString());
    QTRY_COMPARE(state.messages()->rowCount(), 3);
    QCOMPARE(h.shown().last(), QStringLiteral("assistant:"));
    h.service->piece(QStringLiteral("Hel"));
    h.service->piece(QStringLiteral("lo"));
    QCOMPARE(h.shown().last(), QStringLiteral("assistant:Hello"));
    QCOMPARE(state.replyState(), State::Translating);
    h.service->stop();
    // A repeated stop stores nothing more.
    h.service->stop();
    QCOMPARE(state.replyState(), State::Idle);
    // The message above was stored already: only the translation is added, once.
    QCOMPARE(h.stored(QStringLiteral("-1")), QStringList({"user:Hallo", "assistant:Hi there", "assistant:Hello"}));
}

void TestChatScreenState::translationRefusedWhilePending()
{
    Harness h;
    h.prefs->setString(QStringLiteral("-1"), messageJson({{"user", "Hallo"}}));
    ChatScreenState &state = h.started();
    QVERIFY(state._sendMessage(QStringLiteral("Question")));
    // Translation and rephrasing are both refused while a reply is pending; each shows a toast and
    // sends no request.
    QVERIFY(!state.translateMessage(0));
    QVERIFY(!state.rephraseMessage(0));
    QCOMPARE(h.service->calls.size(), 1);
    QCOMPARE(h.toasts->count(), 2);
    QVERIFY(!h.toasts->last().at(0).toString().isEmpty());
    QCOMPARE(state.replyState(), State::Streaming);

    h.service->resolve();
    h.service->stop();
    QVERIFY(state.translateMessage(0));
    // Once a translation is pending, both a second translation and a send are refused.
    QVERIFY(!state.translateMessage(0)); // a second translation waits for the first
    QVERIFY(!state._sendMessage(QStringLiteral("blocked")));
    QCOMPARE(h.service->calls.size(), 2);
}

void TestChatScreenState::failingTranslationEndsTranslatingState()
{
    // The same failure in both modes must leave the state idle and sending possible again.
    for (const bool streaming : {false, true}) {
        Harness h(Harness::Options{true, streaming});
        h.prefs->setString(QStringLiteral("-1"), messageJson({{"user", "Hallo"}}));
        ChatScreenState &state = h.started();
        QVERIFY(state.translateMessage(0));
        h.service->fail(QStringLiteral("Failed to load response"));
        QTRY_COMPARE(state.replyState(), State::Idle);
        QCOMPARE(h.shown(), QStringList({"user:Hallo"}));
        QCOMPARE(h.failures->count(), 1);
        QVERIFY(h.failures->last().at(0).toString().endsWith(QStringLiteral("\nFailed to load response")));
        QVERIFY(state._sendMessage(QStringLiteral("sending works again")));
    }
}

void TestChatScreenState::localeIdentifier_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("expected");
    // Identifiers are the language and the country joined by an underscore.
    QTest::newRow("language and country") << "de_DE" << "de_DE";
    // Traditional script is implied by Taiwan, so it is left out.
    QTest::newRow("implied script left out") << "zh_TW" << "zh_TW";
    // A script that the country does not imply is kept between the language and the country.
    QTest::newRow("script that is not implied") << "sr_Latn_RS" << "sr_Latn_RS";
    // QLocale completes a bare language with its default country, so "pt" gives pt_BR.
    QTest::newRow("language alone") << "pt" << "pt_BR";
}

void TestChatScreenState::localeIdentifier()
{
    QFETCH(QString, locale);
    QFETCH(QString, expected);
    QCOMPARE(ChatScreenState::localeIdentifier(QLocale(locale)), expected);
}

// ---------------------------------------------------------------------------------------------

void TestChatScreenState::delimiters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count");
    // "-", "(" and ")" count as delimiters; letters and spaces do not.
    QTest::newRow("hyphen and parentheses") << QStringLiteral("e-mail (x)") << 3;
    QTest::newRow("ascii set") << QStringLiteral(",\"?.:;!-()") << 10;
    // Apostrophes, "#", brackets, braces and slashes are not delimiters.
    QTest::newRow("not delimiters") << QStringLiteral("Hello world's #1 [x] {y} /z/ 'q'") << 0;
    // Four of these five fullwidth marks count.
    QTest::newRow("fullwidth marks") << QString::fromUtf16(u"\uFF0C\uFF1B\uFF1A\uFF1F\uFF01") << 4;
    // Four of these six characters count; the row tests where the range of counted CJK marks
    // begins and ends.
    QTest::newRow("CJK block edges") << QString::fromUtf16(u"\u2FFF\u3000\u3001\u3002\u303F\u3040") << 4;
    // Each character of a run is counted.
    QTest::newRow("runs count each") << QStringLiteral("...") << 3;
}

void TestChatScreenState::delimiters()
{
    QFETCH(QString, text);
    QFETCH(int, count);
    QCOMPARE(SpeechSegmenter::countDelimiters(text), count);
}

void TestChatScreenState::speechSegmentsFollowDelimiters()
{
    Harness h;
    h.prefs->setBool(PrefKeys::ttsEnable, true);
    ChatScreenState &state = h.started();
    QVERIFY(state._sendMessage(QStringLiteral("Greet")));
    h.service->resolve();
    // Neither the comma nor the words after it get the segment spoken yet.
    for (const char *piece : {"Hello", ",", " world"}) {
        h.service->piece(QString::fromLatin1(piece));
        QVERIFY(h.tts.spoken.isEmpty());
    }
    h.service->piece(QStringLiteral("."));
    // The full stop sends the whole buffer to the engine as one segment.
    QCOMPARE(h.tts.spoken, QStringList({"Hello, world."}));
    QVERIFY(state.isSpeaking());
    QTest::qWait(5); // the engine takes the segment; nothing else is queued
    h.service->piece(QStringLiteral(" How"));
    // Text after the last cut waits in the speech buffer.
    QCOMPARE(state.speechBuffer(), QStringLiteral(" How"));
    h.service->stop();
    // Cut at the end of the reply; it waits while the first segment is still being spoken.
    QCOMPARE(state.speechQueue(), QStringList({" How"}));
    QTest::qWait(5);
    QCOMPARE(h.tts.spoken.size(), 1);
    // Each completion hands the next queued segment to the engine.
    h.tts.complete();
    QCOMPARE(h.tts.spoken, QStringList({"Hello, world.", " How"}));

    // The next reply drops segments of the previous one that were not handed over yet.
    h.tts.complete();
    QVERIFY(state._sendMessage(QStringLiteral("More")));
    h.service->resolve();
    h.service->piece(QStringLiteral("One, two. "));
    // A piece that ends a segment is spoken at once when nothing else is being spoken.
    QCOMPARE(h.tts.spoken.last(), QStringLiteral("One, two. "));
    h.service->piece(QStringLiteral("Three, four. "));
    h.service->piece(QStringLiteral("Five"));
    h.service->stop();
    // While that segment is being spoken, the later segments queue up.
    QCOMPARE(state.speechQueue(), QStringList({"Three, four. ", "Five"}));
    QVERIFY(state._sendMessage(QStringLiteral("Again")));
    h.service->resolve();
    h.service->piece(QStringLiteral("New"));
    // The next reply's first piece already clears the queue.
    QVERIFY(state.speechQueue().isEmpty());

    // Segments still queued are dropped once spoken replies are turned off.
    h.service->piece(QStringLiteral(": a, b"));
    // Speech is turned off between completions, so the next completion hands nothing over.
    h.prefs->setBool(PrefKeys::ttsEnable, false);
    const int spokenBefore = h.tts.spoken.size();
    h.tts.complete();
    QTest::qWait(5);
    QCOMPARE(h.tts.spoken.size(), spokenBefore);
    QVERIFY(state.speechQueue().isEmpty());
}

void TestChatScreenState::speechOffCutsNothing()
{
    Harness h;
    ChatScreenState &state = h.started();
    QVERIFY(state._sendMessage(QStringLiteral("Greet")));
    h.service->resolve();
    // With speech off, the state cuts nothing and queues nothing.
    h.service->piece(QStringLiteral("Hello, world. How are you?"));
    h.service->stop();
    QTest::qWait(5);
    QVERIFY(h.tts.spoken.isEmpty());
    QVERIFY(state.speechQueue().isEmpty());
}

void TestChatScreenState::speechLanguages()
{
    {
        Harness h;
        // The engine's list contains a duplicate language.
        h.tts.languages = QStringList{QStringLiteral("en-US"), QStringLiteral("de-DE"), QStringLiteral("en-US")};
        h.started();
        // With no language chosen, the first one the engine lists is used, at volume 1.0.
        QCOMPARE(h.tts.language, QStringLiteral("en-US"));
        QCOMPARE(h.tts.volume, 1.0);
        // The published list keeps only the first of each duplicate.
        QCOMPARE(GlobalData::instance().ttsLanguages, QStringList({"en-US", "de-DE"}));
        // The recognizer's two locales are published as well.
        QCOMPARE(GlobalData::instance().speechLocales.size(), 2);
    }
    {
        Harness h;
        h.tts.languages = QStringList{QStringLiteral("en-US")};
        h.prefs->setString(PrefKeys::ttsSelectedLanguage, QStringLiteral("fr-FR"));
        ChatScreenState &state = h.started();
        // A chosen language is set even if the engine did not list it.
        QCOMPARE(h.tts.language, QStringLiteral("fr-FR"));

        // A settings save re-runs the set-up, which picks up a newly chosen language.
        h.prefs->setString(PrefKeys::ttsSelectedLanguage, QStringLiteral("de-DE"));
        QSignalSpy ready(&state, &ChatScreenState::speechInitialized);
        // Re-running the set-up emits speechInitialized again.
        state.handleSettingsChanged();
        QVERIFY(ready.wait(2000));
        QCOMPARE(h.tts.language, QStringLiteral("de-DE"));
    }
}

void TestChatScreenState::stoppingSpeechClearsSpeakingFlag()
{
    Harness h;
    h.prefs->setBool(PrefKeys::ttsEnable, true);
    ChatScreenState &state = h.started();
    QVERIFY(state._sendMessage(QStringLiteral("Greet")));
    h.service->resolve();
    h.service->piece(QStringLiteral("Hello, world."));
    h.service->stop();
    QVERIFY(state.isSpeaking());

    // The microphone button silences the reading; this engine reports no completion for it.
    state._toggleListening();
    // The stop alone clears the speaking flag, since no completion follows it.
    QCOMPARE(h.tts.stops, 1);
    QVERIFY(!state.isSpeaking());
    // Toggled once more before the next send.
    state._toggleListening();

    QVERIFY(state._sendMessage(QStringLiteral("Next")));
    h.service->resolve();
    h.service->piece(QStringLiteral("Again, yes."));
    // Speech still works for the next reply.
    QCOMPARE(h.tts.spoken.last(), QStringLiteral("Again, yes."));
}

// ---------------------------------------------------------------------------------------------

void TestChatScreenState::speechAvailability_data()
{
    QTest::addColumn<bool>("recognizer");
    QTest::addColumn<bool>("available");
    QTest::addColumn<bool>("withLocales");
    QTest::addColumn<bool>("expected");
    // Dictation needs a recognizer, the recognizer reporting itself available, and at least one
    // locale.
    QTest::newRow("no recognizer") << false << false << false << false;
    QTest::newRow("recognizer not available") << true << false << true << false;
    QTest::newRow("no recognizer locales") << true << true << false << false;
    QTest::newRow("available with locales") << true << true << true << true;
}

void TestChatScreenState::speechAvailability()
{
    QFETCH(bool, recognizer);
    QFETCH(bool, available);
    QFETCH(bool, withLocales);
    QFETCH(bool, expected);
    Harness::Options options;
    options.recognizer = recognizer;
    Harness h(options);
    h.recognizer.available = available;
    if (!withLocales)
        h.recognizer.locales.clear();
    ChatScreenState &state = h.started();
    QCOMPARE(state.speechAvailable(), expected);
    if (!expected) {
        // Without speech, the button does not start listening.
        state._toggleListening();
        QTest::qWait(5);
        QVERIFY(!state.isListening());
    }
}

void TestChatScreenState::dictationSilenceSendsAndClearsField()
{
    Harness h;
    ChatScreenState &state = h.started();
    state._toggleListening();
    QTRY_VERIFY(state.isListening());
    h.recognizer.say(QStringLiteral("hello"));
    h.recognizer.say(QStringLiteral("hello world"));
    // Each result replaces the field rather than adding to it.
    QCOMPARE(state.inputText(), QStringLiteral("hello world"));
    QCOMPARE(state.messages()->rowCount(), 0);
    // After a pause with no new result, the text is sent by itself, within 2 s here.
    QTRY_COMPARE_WITH_TIMEOUT(state.messages()->rowCount(), 2, 2000);
    QCOMPARE(h.shown().first(), QStringLiteral("user:hello world"));
    QVERIFY(!state.isListening());
    QCOMPARE(state.inputText(), QString());
    // The recognizer is stopped once for that send.
    QCOMPARE(h.recognizer.stops, 1);
}

void TestChatScreenState::dictationButtonStopSendsAtOnceAndCancelsTimer()
{
    Harness h(Harness::Options{true, false});
    ChatScreenState &state = h.started();
    state._toggleListening();
    QTRY_VERIFY(state.isListening());
    h.recognizer.say(QStringLiteral("first words"));
    // Pressing the button again sends at once, without waiting for the pause.
    state._toggleListening();
    QVERIFY(!state.isListening());
    QCOMPARE(h.shown(), QStringList({"user:first words"}));
    QCOMPARE(h.recognizer.stops, 1);
    h.service->resolve(QStringLiteral("ok"));
    QTRY_COMPARE(state.replyState(), State::Idle);

    // A new dictation right away is not ended by the previous dictation's silence timer.
    state._toggleListening();
    QTRY_VERIFY(state.isListening());
    // This wait is longer than the silence pause, so a timer left running from the first dictation
    // would have ended this one.
    QTest::qWait(1300);
    QVERIFY(state.isListening());
    QCOMPARE(state.messages()->rowCount(), 2);
    // A result that arrives after the dictation ended does not touch the field.
    state._toggleListening();
    // A result that arrives after this stop leaves the field empty.
    h.recognizer.say(QStringLiteral("late"));
    QCOMPARE(state.inputText(), QString());
}

void TestChatScreenState::dictationWithoutWordsSendsNothing()
{
    Harness h;
    ChatScreenState &state = h.started();
    state._toggleListening();
    QTRY_VERIFY(state.isListening());
    state._toggleListening();
    QVERIFY(!state.isListening());
    QCOMPARE(state.messages()->rowCount(), 0);
    // No words means no message and no request.
    QVERIFY(h.service->calls.isEmpty());
}

void TestChatScreenState::recognizerErrorShowsToast()
{
    Harness h;
    ChatScreenState &state = h.started();
    state._toggleListening();
    QTRY_VERIFY(state.isListening());
    h.recognizer.say(QStringLiteral("half a sen"));
    // An error ends listening and shows its text as a toast.
    h.recognizer.fail(QStringLiteral("error_audio: no microphone"));
    QVERIFY(!state.isListening());
    QCOMPARE(h.toasts->last(), QVariantList({QStringLiteral("error_audio: no microphone"), 1000}));
    QTest::qWait(1200); // the silence timer of that dictation must not send
    QCOMPARE(state.messages()->rowCount(), 0);
}

void TestChatScreenState::dictationLocaleChoice()
{
    {
        Harness h;
        ChatScreenState &state = h.started();
        // With nothing chosen, the recognizer's system locale is used and saved as the choice.
        QCOMPARE(state.currentLocaleId(), QStringLiteral("en_US"));
        QCOMPARE(h.prefs->getString(PrefKeys::sttSelectedLanguage).value_or(QString()), QStringLiteral("en_US"));
        state._toggleListening();
        QCOMPARE(h.recognizer.listenLocales, QStringList({"en_US"}));
    }
    {
        Harness h;
        h.prefs->setString(PrefKeys::sttSelectedLanguage, QStringLiteral("de_DE"));
        ChatScreenState &state = h.started();
        // A chosen locale is kept and used for listening.
        QCOMPARE(h.prefs->getString(PrefKeys::sttSelectedLanguage).value_or(QString()), QStringLiteral("de_DE"));
        state._toggleListening();
        QCOMPARE(h.recognizer.listenLocales, QStringList({"de_DE"}));
    }
}

void TestChatScreenState::dictationRefusedWhileSending()
{
    Harness h;
    ChatScreenState &state = h.started();
    state._toggleListening();
    QTRY_VERIFY(state.isListening());
    h.recognizer.say(QStringLiteral("typed by voice"));
    state.setInputText(QStringLiteral("typed by hand"));
    // The typed text goes out while listening continues.
    QVERIFY(state.send());
    // While the reply is pending the button does nothing and results leave the field alone.
    state._toggleListening();
    QVERIFY(state.isListening());
    // The button still silences speech output while the reply is pending.
    QCOMPARE(h.tts.stops, 1);
    h.recognizer.say(QStringLiteral("typed by voice again"));
    QCOMPARE(state.inputText(), QString());
    // lastWords keeps the result from before the send; later results are not taken.
    QCOMPARE(state.lastWords(), QStringLiteral("typed by voice"));
}

// ---------------------------------------------------------------------------------------------

void TestChatScreenState::scrollRequestsFollowAutoScroll()
{
    Harness h;
    ChatScreenState &state = h.started();
    QSignalSpy scrolls(&state, &ChatScreenState::scrollToEndRequested);
    QVERIFY(scrolls.wait(1000)); // those of start-up (the switch to the first channel, the first frame)
    // Lets the start-up scrolls settle before counting.
    QTest::qWait(100);
    scrolls.clear();

    QElapsedTimer clock;
    clock.start();
    state._listViewScrollToBottom();
    QVERIFY(scrolls.wait(1000));
    // A scroll request is carried out about 500 ms later, not at once.
    QVERIFY2(clock.elapsed() >= 450, qPrintable(QString::number(clock.elapsed())));

    // In the middle of the list: no scrolling, and setting the flag later does not revive the call.
    state.listScrolled(false, false);
    QVERIFY(!state.autoScroll());
    state._listViewScrollToBottom();
    state.listScrolled(false, true);
    QVERIFY(state.autoScroll());
    state.listScrolled(true, false);
    QVERIFY(state.autoScroll());
    QVERIFY(!scrolls.wait(700));
    QCOMPARE(scrolls.count(), 1);

    // The scroll slots are called by name, as the view would call them.
    QVERIFY(QMetaObject::invokeMethod(&state, "_onScrollStart"));
    QVERIFY(!state.autoScroll());
    QVERIFY(QMetaObject::invokeMethod(&state, "_onScrollEnd"));
    QVERIFY(state.autoScroll());

    // A burst of requests (one per reply piece) shares one timer: a scroll 500 ms after the first
    // and one 500 ms after the latest, none per request.
    scrolls.clear();
    QElapsedTimer burst;
    burst.start();
    for (int i = 0; i < 1000; ++i)
        state._listViewScrollToBottom();
    QTest::qWait(200);
    for (int i = 0; i < 1000; ++i)
        state._listViewScrollToBottom();
    const qint64 latest = burst.elapsed();
    // Two thousand requests in two bursts give exactly two scrolls.
    QTRY_COMPARE_WITH_TIMEOUT(scrolls.count(), 2, 2000);
    // The second scroll comes at least about 500 ms after the latest request.
    QVERIFY2(burst.elapsed() >= latest + 450, qPrintable(QString::number(burst.elapsed() - latest)));
    QVERIFY(!scrolls.wait(700));
    QCOMPARE(scrolls.count(), 2);
}

void TestChatScreenState::disposalStopsDictationAndClosesStream()
{
    Harness h;
    ChatScreenState &state = h.started();
    state._toggleListening();
    QTRY_VERIFY(state.isListening());
    QVERIFY(state._sendMessage(QStringLiteral("pending")));
    QSignalSpy closed(h.service->replyStream(), &ReplyStream::closed);
    // The tester and the spies watch the state and its model, so they are removed before the state
    // is destroyed.
    h.tester.reset();
    h.toasts.reset();
    h.failures.reset();
    h.state.reset();
    // Destroying the state closes its reply stream once and stops the recognizer.
    QCOMPARE(closed.count(), 1);
    QCOMPARE(h.recognizer.stops, 1);
    // Signals from the fakes after the state is gone must be harmless.
    h.recognizer.say(QStringLiteral("after the screen is gone"));
    h.tts.complete();
}

// Only a core application is needed.
QTEST_GUILESS_MAIN(TestChatScreenState)
#include "tst_chat_screen_state.moc"
