/*
 * Drives the real chat window against a LocalHttpServer to check regenerating the last reply and
 * editing then resending a sent message. Each case points the app at the server through
 * settingsFor and stores a four-turn conversation with storeConversation. It then acts through the
 * message action sheet, keys or the confirmation dialog. Afterwards it compares three views of the
 * conversation: the turns in the recorded request body (sentTurns), the turns on screen
 * (shownTurns) and the turns stored for the channel (storedTurns). Replies are enqueued before the
 * app starts, and each case waits for the request and for the controller's sending property to
 * drop before comparing.
 */
#include "LocalHttpServer.h"
#include "UiTestApp.h"

#include "i18n/AppLocalizations.h"
#include "models/ChatHistory.h"
#include "models/PromptStorage.h"
#include "store/PrefKeys.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
// Builds the one scripted reply a case needs. When streaming, it is a single event-stream chunk
// whose choice carries the text as a delta. Otherwise it is a status-200 JSON body whose choice
// holds a whole assistant message with finish_reason stop. For example, replyWith(false, "A3")
// gives a choice with message {role: assistant, content: A3}.
ScriptedResponse replyWith(bool stream, const QString &text)
{
    if (stream) {
        const QJsonObject choice{{"index", 0}, {"delta", QJsonObject{{"content", text}}}};
        return ScriptedResponse::eventStream(
            {QJsonDocument(QJsonObject{{"choices", QJsonArray{choice}}}).toJson(QJsonDocument::Compact)});
    }
    const QJsonObject message{{"role", "assistant"}, {"content", text}};
    const QJsonObject choice{{"index", 0}, {"message", message}, {"finish_reason", "stop"}};
    return ScriptedResponse::json(200, QJsonDocument(QJsonObject{{"choices", QJsonArray{choice}}}).toJson(QJsonDocument::Compact));
}

// "role:content" of each stored message of the selected prompt's channel.
QStringList storedTurns(UiTestApp &app)
{
    QStringList turns;
    // The channel is the id of whichever prompt is selected, so only that prompt's history is
    // read, and a prompt must be selected when this is called.
    const QString channel = PromptStorage(app.store()).getSelectedPrompt()->id;
    for (const ChatMessagePtr &message : ChatHistory(app.store()).getMessagesForPromptChannel(channel))
        turns << message->role + QLatin1Char(':') + message->content.toString();
    return turns;
}

// Uses the same "role:content" form as storedTurns, but reads the list model the controller
// exposes as messages, which is what the chat screen shows; comparing both views catches a turn
// that is shown but not stored, or the reverse.
QStringList shownTurns(UiTestApp &app)
{
    QStringList turns;
    auto *list = qobject_cast<ChatMessageListModel *>(app.controller()->property("messages").value<QObject *>());
    for (const ChatMessagePtr &message : list->messages())
        turns << message->role + QLatin1Char(':') + message->content.toString();
    return turns;
}

// "role:content" of the messages of a recorded request, the system message left out.
QStringList sentTurns(const RecordedRequest &request)
{
    QStringList turns;
    // A body that is not JSON, or that has no messages array, gives an empty array, so the result
    // is then an empty list.
    const QJsonArray messages = QJsonDocument::fromJson(request.body).object().value("messages").toArray();
    for (const QJsonValue &value : messages) {
        const QJsonObject message = value.toObject();
        if (message.value("role").toString() == QLatin1String("system"))
            continue;
        // A plain text, or (the client-library form) an array of text parts.
        QString content = message.value("content").toString();
        // toString() is empty for an array and toArray() is empty for a string, so only the form
        // the content actually has contributes text. For example, content [{text:"Q"},{text:"1"}]
        // gives "Q1".
        for (const QJsonValue &part : message.value("content").toArray())
            content += part.toObject().value("text").toString();
        turns << message.value("role").toString() + QLatin1Char(':') + content;
    }
    return turns;
}

// A conversation of two exchanges in the selected channel, shown.
void storeConversation(UiTestApp &app)
{
    const QString channel = PromptStorage(app.store()).getSelectedPrompt()->id;
    ChatHistory history(app.store());
    // Each turn is split at its first colon, so "assistant:A1" becomes role assistant with content
    // A1. Rows 0 to 3 are thus Q1, A1, Q2 and A2, which are the row numbers the cases pass to
    // sheetEntry.
    for (const QString &turn : {QStringLiteral("user:Q1"), QStringLiteral("assistant:A1"), QStringLiteral("user:Q2"),
                                QStringLiteral("assistant:A2")})
        history.addMessageWithPromptChannel(ChatMessage::create(turn.section(':', 0, 0), turn.section(':', 1)), channel);
    // Storing alone does not change the shown list; switching the controller to this same channel
    // loads the stored messages onto the screen.
    QVERIFY(QMetaObject::invokeMethod(app.controller(), "switchToPromptChannelById", Q_ARG(QString, channel)));
}

// Opens the action sheet of @p row and returns the entry @p name once the sheet is open.
QQuickItem *sheetEntry(UiTestApp &app, int row, const char *name)
{
    QMetaObject::invokeMethod(app.controller(), "showMessageActions", Q_ARG(int, row));
    QObject *sheet = app.window->findChild<QObject *>(QStringLiteral("messageActionSheet"));
    // Returns nullptr if the sheet is not found or does not report opened within 3000 ms. The
    // entry is looked up only once the sheet is open, because whether it is visible depends on the
    // row the sheet was opened for.
    if (!sheet || !QTest::qWaitFor([sheet] { return sheet->property("opened").toBool(); }, 3000))
        return nullptr;
    return app.item(QString::fromLatin1(name));
}

void closeSheet(UiTestApp &app)
{
    QObject *sheet = app.window->findChild<QObject *>(QStringLiteral("messageActionSheet"));
    QMetaObject::invokeMethod(sheet, "close");
    // Waits until the sheet is actually invisible, not just until close was called, so the next
    // showMessageActions opens a fresh sheet.
    QVERIFY(QTest::qWaitFor([sheet] { return !sheet->property("visible").toBool(); }, 3000));
}
} // namespace

/**
 * @brief Regenerating the last reply and editing a sent message, through the real window against
 *        a local server: what is sent, shown and stored afterwards.
 */
class TestUiRegenerateEdit : public QObject
{
    Q_OBJECT

    static std::function<void(PreferencesStore &)> settingsFor(LocalHttpServer &server, bool stream)
    {
        // The lambda holds the server by reference, so the server must outlive the app. In every
        // case the server is declared first, so it is destroyed last. Conversation continuation is
        // switched on, and the expected requests include the earlier turns.
        return [&server, stream](PreferencesStore &store) {
            store.setString(PrefKeys::openaiApiKey, fakeApiKey());
            store.setString(PrefKeys::baseUrl, server.baseUrl());
            store.setBool(PrefKeys::streamModeEnable, stream);
            store.setBool(PrefKeys::continueConversationEnable, true);
        };
    }

private Q_SLOTS:
    // The reply is asked for again with the history before its question; the new one takes the
    // old one's place on screen and in the channel, stored once. A failure keeps the old one.
    void regenerateReplacesTheLastReply_data()
    {
        QTest::addColumn<QString>("trigger");
        QTest::addColumn<bool>("stream");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("last"); // the last turn afterwards, shown and stored
        QTest::newRow("sheet, streamed") << "sheet" << true << 200 << "assistant:A2 again";
        QTest::newRow("sheet, whole reply") << "sheet" << false << 200 << "assistant:A2 again";
        QTest::newRow("Ctrl+R, streamed") << "keys" << true << 200 << "assistant:A2 again";
        // Status 500 makes the server answer with an error body instead of a reply, so the
        // expected last turn is the untouched A2: a failed regeneration neither shows nor stores
        // anything new.
        QTest::newRow("refused: the old reply stays") << "keys" << false << 500 << "assistant:A2";
    }
    void regenerateReplacesTheLastReply()
    {
        QFETCH(QString, trigger);
        QFETCH(bool, stream);
        QFETCH(int, status);
        QFETCH(QString, last);
        LocalHttpServer server;
        // Exactly one response is queued; the final requestCount check of 1 confirms a single
        // request with no retry.
        server.enqueue(status == 200 ? replyWith(stream, QStringLiteral("A2 again"))
                                     : ScriptedResponse::json(status, "{\"error\":{\"message\":\"busy\"}}"));
        UiTestApp app(UiTestApp::Service::Real, nullptr, settingsFor(server, stream));
        QVERIFY(app.waitReady());
        storeConversation(app);

        // Offered for the last reply only.
        QQuickItem *entry = sheetEntry(app, 1, "actionRegenerate");
        QVERIFY(entry);
        // Row 1 holds A1, a reply that is not the last one, and row 2 holds the question Q2;
        // neither offers regeneration, and only row 3 (A2) does.
        QVERIFY(!entry->isVisible());
        closeSheet(app);
        QVERIFY(!sheetEntry(app, 2, "actionRegenerate")->isVisible());
        closeSheet(app);

        if (trigger == QLatin1String("sheet")) {
            entry = sheetEntry(app, 3, "actionRegenerate");
            QVERIFY(entry->isVisible());
            app.click(entry);
        } else {
            // Focus is put in the input field first, so the Ctrl+R sequence reaches the window
            // while the chat has focus.
            app.item(QStringLiteral("inputField"))->forceActiveFocus();
            QTest::keySequence(app.window, QKeySequence(QStringLiteral("Ctrl+R")));
        }
        QVERIFY(server.waitForRequests(1));
        // The request carries the history up to and including Q2 but leaves out A2, the reply
        // being replaced.
        QCOMPARE(sentTurns(server.requests().first()),
                 (QStringList{"user:Q1", "assistant:A1", "user:Q2"}));
        // Waits for the send to finish so that the shown and stored lists hold the completed
        // reply, or the failure, rather than a stream still arriving.
        QTRY_VERIFY(!app.controller()->property("sending").toBool());
        const QStringList expected{"user:Q1", "assistant:A1", "user:Q2", last};
        QTRY_COMPARE(shownTurns(app), expected);
        // Storage must equal the four expected turns exactly, so the new reply took A2's place
        // instead of being appended, and it was stored once.
        QCOMPARE(storedTurns(app), expected);
        QCOMPARE(server.requestCount(), 1);
    }

    // Editing a sent message: its text opens in the input; sending asks first, saying how many
    // later messages go; confirming replaces it and removes exactly the later turns.
    void editAndResendReplacesTheMessage_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("context"); // turns sent before the edited message
        QTest::addColumn<int>("removed");
        QTest::addColumn<QStringList>("kept");    // turns left before the edited one
        // Editing row 0 (Q1) sends no earlier turns and drops the three turns after it; editing
        // row 2 (Q2) sends Q1 and A1 and drops only A2.
        QTest::newRow("the first question") << 0 << QStringList() << 3 << QStringList();
        QTest::newRow("the last question") << 2 << QStringList{"user:Q1", "assistant:A1"} << 1
                                           << QStringList{"user:Q1", "assistant:A1"};
    }
    void editAndResendReplacesTheMessage()
    {
        QFETCH(int, row);
        QFETCH(QStringList, context);
        QFETCH(int, removed);
        QFETCH(QStringList, kept);
        LocalHttpServer server;
        // Only one reply is queued although Return is pressed twice, because the first send is
        // cancelled at the dialog and must make no request.
        server.enqueue(replyWith(true, QStringLiteral("Edited answer")));
        UiTestApp app(UiTestApp::Service::Real, nullptr, settingsFor(server, true));
        QVERIFY(app.waitReady());
        storeConversation(app);
        // Snapshot of storage, used to show later that cancelling the confirmation left it
        // unchanged.
        const QStringList before = storedTurns(app);

        QVERIFY(!sheetEntry(app, 1, "actionEditResend")->isVisible()); // replies are not edited
        closeSheet(app);
        QQuickItem *entry = sheetEntry(app, row, "actionEditResend");
        QVERIFY(entry->isVisible());
        app.click(entry);
        QQuickItem *input = app.item(QStringLiteral("inputField"));
        // The data uses only rows 0 and 2, so the original text is Q1 or Q2; the typed " edited"
        // is appended to it.
        const QString original = row == 0 ? QStringLiteral("Q1") : QStringLiteral("Q2");
        QTRY_COMPARE(input->property("text").toString(), original);
        QTRY_VERIFY(app.item(QStringLiteral("editingBar"))->isVisible());
        QTRY_VERIFY(input->hasActiveFocus());
        // Keys go to the window while the input has focus, as waited for above, so they extend the
        // prefilled text.
        for (const char c : QByteArray(" edited"))
            QTest::keyClick(app.window, c);

        // Asked first; cancelling the question changes nothing and keeps the editing.
        QTest::keyClick(app.window, Qt::Key_Return);
        QObject *dialog = app.window->findChild<QObject *>(QStringLiteral("replaceDialog"));
        QTRY_VERIFY(dialog->property("opened").toBool());
        // The dialog text must contain the localized confirmation with the number of later
        // messages filled in: 3 for row 0 and 1 for row 2.
        QVERIFY(dialog->property("text").toString().contains(
            AppLocalizations::current().replace_message_confirmation().arg(removed)));
        app.click(QStringLiteral("replaceCancel"));
        QTRY_VERIFY(!dialog->property("visible").toBool());
        QCOMPARE(server.requestCount(), 0);
        QCOMPARE(storedTurns(app), before);
        // Cancelling the question keeps edit mode on, so the next Return asks again.
        QVERIFY(app.controller()->property("editing").toBool());

        QTest::keyClick(app.window, Qt::Key_Return);
        QTRY_VERIFY(dialog->property("opened").toBool());
        app.click(QStringLiteral("replaceConfirm"));
        QVERIFY(server.waitForRequests(1));
        // The request holds the context before the edited row plus the edited text; for row 2 that
        // is user:Q1, assistant:A1, user:Q2 edited.
        QCOMPARE(sentTurns(server.requests().first()), context + QStringList{"user:" + original + " edited"});
        QTRY_VERIFY(!app.controller()->property("sending").toBool());
        // After confirming, storage holds only the kept turns, the edited question and the new
        // answer; every turn after the edited one is gone.
        const QStringList expected = kept + QStringList{"user:" + original + " edited", "assistant:Edited answer"};
        QTRY_COMPARE(shownTurns(app), expected);
        QCOMPARE(storedTurns(app), expected);
        QVERIFY(!app.controller()->property("editing").toBool());
        QVERIFY(!app.item(QStringLiteral("editingBar"))->isVisible());
    }

    // Cancelling the editing empties the input; the next send is a new message again.
    void cancelledEditingSendsANewMessage()
    {
        LocalHttpServer server;
        server.enqueue(replyWith(false, QStringLiteral("A3")));
        UiTestApp app(UiTestApp::Service::Real, nullptr, settingsFor(server, false));
        QVERIFY(app.waitReady());
        storeConversation(app);
        // Enters edit mode on row 0, which fills the input, and then leaves it without sending.
        app.click(sheetEntry(app, 0, "actionEditResend"));
        QTRY_VERIFY(app.item(QStringLiteral("editingBar"))->isVisible());
        app.click(QStringLiteral("cancelEditing"));
        QTRY_VERIFY(!app.controller()->property("editing").toBool());
        QCOMPARE(app.controller()->property("inputText").toString(), QString());
        // _sendMessage is called directly with new text. After a cancelled edit it must append, so
        // all four stored turns stay ahead of Q3 and A3.
        QVERIFY(QMetaObject::invokeMethod(app.controller(), "_sendMessage", Q_ARG(QString, QStringLiteral("Q3"))));
        QTRY_VERIFY(!app.controller()->property("sending").toBool());
        QTRY_COMPARE(storedTurns(app),
                     (QStringList{"user:Q1", "assistant:A1", "user:Q2", "assistant:A2", "user:Q3", "assistant:A3"}));
    }
};

// QTEST_MAIN creates the application and runs each private slot, with every _data slot supplying
// rows to its test.
QTEST_MAIN(TestUiRegenerateEdit)
#include "tst_ui_regenerate_edit.moc"
