/*
 * Runs the whole application against a LocalHttpServer that plays queued chat-completion
 * responses, and checks both the request the server receives and what the window and the stored
 * history show afterwards. Each test fills the server's queue first, then starts a UiTestApp whose
 * preferences point at the server's base URL, so the app's first request meets the first queued
 * response. The first test types a question and expects the reply in full, sent either as an event
 * stream or as one JSON body. The second test stalls a stream, stops it by button or Esc, and then
 * expects a follow-up request to get the second queued response.
 */
#include "LocalHttpServer.h"
#include "UiTestApp.h"

#include "i18n/AppLocalizations.h"
#include "models/ChatHistory.h"
#include "models/PromptStorage.h"
#include "store/PrefKeys.h"

#include <QJsonArray>
#include <QQmlExpression>
#include <QJsonDocument>
#include <QJsonObject>

/**
 * @brief The whole application against a local chat-completions server: a message typed and sent
 *        through the window comes back as a reply on screen and in the stored conversation.
 */
class TestUiEndToEnd : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs the same conversation twice. The flag decides both the app's stream preference and the
    // shape of the response the server is given, so each mode meets the format it asks for.
    void typedMessageIsAnsweredShownAndStored_data()
    {
        QTest::addColumn<bool>("stream");
        QTest::newRow("streamed") << true;
        QTest::newRow("whole") << false;
    }
    void typedMessageIsAnsweredShownAndStored()
    {
        QFETCH(bool, stream);
        LocalHttpServer server;
        QVERIFY(server.isListening());
        // The reply mixes Markdown emphasis with a fenced code block. In the streamed case the
        // three pieces below join back to exactly this string ("Hello, " + "**world**!\n\n" + the
        // code fence). The on-screen and stored checks at the end compare against it.
        const QString reply = QStringLiteral("Hello, **world**!\n\n```python\nprint(1)\n```");
        if (stream) {
            QList<QByteArray> events;
            // Each piece becomes one event body: choice index 0, carrying only a delta.content. No
            // role or finish reason is sent.
            for (const QString &piece : {QStringLiteral("Hello, "), QStringLiteral("**world**!\n\n"),
                                         QStringLiteral("```python\nprint(1)\n```")}) {
                const QJsonObject delta{{"content", piece}};
                const QJsonObject choice{{"index", 0}, {"delta", delta}};
                events << QJsonDocument(QJsonObject{{"choices", QJsonArray{choice}}}).toJson(QJsonDocument::Compact);
            }
            server.enqueue(ScriptedResponse::eventStream(events));
        } else {
            // The non-streamed shape: a single choice with the full assistant message and
            // finish_reason "stop".
            const QJsonObject message{{"role", "assistant"}, {"content", reply}};
            const QJsonObject choice{{"index", 0}, {"message", message}, {"finish_reason", "stop"}};
            server.enqueue(ScriptedResponse::json(
                200, QJsonDocument(QJsonObject{{"choices", QJsonArray{choice}}}).toJson(QJsonDocument::Compact)));
        }

        const QString key = fakeApiKey();
        // The lambda writes the key, the server's address and the stream flag into the
        // PreferencesStore it is handed. It captures server and key by reference, so both must
        // outlive it.
        UiTestApp app(UiTestApp::Service::Real, nullptr, [&](PreferencesStore &store) {
            store.setString(PrefKeys::openaiApiKey, key);
            store.setString(PrefKeys::baseUrl, server.baseUrl());
            store.setBool(PrefKeys::streamModeEnable, stream);
        });
        QVERIFY(app.waitReady());

        QQuickItem *input = app.item(QStringLiteral("inputField"));
        // Focus is forced and awaited before typing, because the key clicks go to the window and
        // reach the field only if it holds the active focus.
        input->forceActiveFocus();
        QTRY_VERIFY(input->hasActiveFocus());
        // Iterating a QByteArray yields its eight characters without the terminator. Return then
        // sends the message.
        for (const char c : QByteArray("Hi there"))
            QTest::keyClick(app.window, c);
        QTest::keyClick(app.window, Qt::Key_Return);

        // The single request is checked for its path, a Bearer header built from the same key, and
        // a stream flag matching the preference.
        QVERIFY(server.waitForRequests(1));
        const RecordedRequest request = server.requests().first();
        QCOMPARE(request.path(), QByteArray("/v1/chat/completions"));
        QCOMPARE(request.header("Authorization"), QByteArray("Bearer ") + key.toUtf8());
        const QJsonObject body = QJsonDocument::fromJson(request.body).object();
        QCOMPARE(body.value("stream").toBool(), stream);
        const QJsonArray messages = body.value("messages").toArray();
        // Exactly two messages: the system text from the selected prompt, then the typed question.
        // Nothing else went out with them.
        QCOMPARE(messages.size(), 2);
        QCOMPARE(messages.at(0).toObject().value("role").toString(), QStringLiteral("system"));
        QVERIFY(QJsonDocument(messages.at(0).toObject()).toJson().contains("You are world-class personal assistant"));
        QVERIFY(QJsonDocument(messages.at(1).toObject()).toJson().contains("Hi there"));

        // The reply appears under the question and the field is free again.
        QObject *list = app.controller()->property("messages").value<QObject *>();
        // A count of 2 means the question plus the reply. QTRY waits because the reply may still
        // be arriving.
        QTRY_COMPARE(list->property("count").toInt(), 2);
        QTRY_VERIFY(!app.controller()->property("sending").toBool());
        // The reply's delegate must exist before its text is read. The text check then retries
        // until streamed pieces have all been shown.
        QTRY_VERIFY(app.item(QStringLiteral("message1")));
        QCOMPARE(shownText(app.item(QStringLiteral("message0"))), QStringLiteral("Hi there"));
        QTRY_COMPARE(shownText(app.item(QStringLiteral("message1"))), reply);
        QCOMPARE(input->property("text").toString(), QString());
        QVERIFY(!app.item(QStringLiteral("busyBox"))->isVisible());

        // Both turns are stored in the selected prompt's channel.
        const QString channel = PromptStorage(app.store()).getSelectedPrompt()->id;
        // The selected prompt's id is the channel key under which ChatHistory files this
        // conversation.
        const ChatMessageList stored = ChatHistory(app.store()).getMessagesForPromptChannel(channel);
        QCOMPARE(stored.size(), 2);
        QCOMPARE(stored.at(0)->role, QStringLiteral("user"));
        QCOMPARE(stored.at(0)->content.toString(), QStringLiteral("Hi there"));
        QCOMPARE(stored.at(1)->role, QStringLiteral("assistant"));
        QCOMPARE(stored.at(1)->content.toString(), reply);
    }
    // The stop control mid-stream, by button or by Esc: the request ends at once, the text so far
    // stays on screen and is stored, and sending works again right away.
    void stopEndsTheReplyMidStream_data()
    {
        // byKey picks Esc over the stop button. firstPart is the raw bytes the server writes
        // before stalling. kept is the reply text expected to survive the stop; it is empty when
        // nothing should.
        QTest::addColumn<bool>("byKey");
        QTest::addColumn<QByteArray>("firstPart");
        QTest::addColumn<QString>("kept");
        // A complete data event carrying "Once upon". The third row sends only a line starting
        // with a colon, with no content, so nothing reaches the reply and kept stays empty.
        const QByteArray piece = "data: {\"choices\":[{\"delta\":{\"content\":\"Once upon\"}}]}\n\n";
        QTest::newRow("stop button, part of the reply arrived") << false << piece << QStringLiteral("Once upon");
        QTest::newRow("Esc, part of the reply arrived") << true << piece << QStringLiteral("Once upon");
        QTest::newRow("stop button, nothing arrived yet") << false << QByteArray(": waiting\n\n") << QString();
    }
    void stopEndsTheReplyMidStream()
    {
        QFETCH(bool, byKey);
        QFETCH(QByteArray, firstPart);
        QFETCH(QString, kept);
        LocalHttpServer server;
        // rawStream writes firstPart as given, and stallForever keeps the connection open without
        // ending it. The second queued response answers the later "Next" with "Again".
        ScriptedResponse stalled = ScriptedResponse::rawStream({firstPart});
        stalled.stallForever = true; // a server that never finishes
        server.enqueue(stalled);
        server.enqueue(ScriptedResponse::eventStream({"{\"choices\":[{\"delta\":{\"content\":\"Again\"}}]}"}));
        UiTestApp app(UiTestApp::Service::Real, nullptr, [&](PreferencesStore &store) {
            store.setString(PrefKeys::openaiApiKey, fakeApiKey());
            store.setString(PrefKeys::baseUrl, server.baseUrl());
        });
        QVERIFY(app.waitReady());
        QObject *controller = app.controller();
        QQuickItem *send = app.item(QStringLiteral("sendButton"));
        QQuickItem *stop = app.item(QStringLiteral("stopButton"));
        // While idle, the send button shows and the stop button is hidden. The two swap while a
        // reply is pending.
        QVERIFY(send->isVisible());
        QVERIFY(!stop->isVisible());

        // _sendMessage is invoked directly on the controller, skipping the typing that the first
        // test already covers.
        QVERIFY(QMetaObject::invokeMethod(controller, "_sendMessage", Q_ARG(QString, QStringLiteral("Tell a story"))));
        QVERIFY(server.waitForRequests(1));
        QTRY_VERIFY(stop->isVisible());
        QVERIFY(!send->isVisible());
        // In the send button's place: same row, same size, between the field and the busy indicator.
        QQuickItem *field = app.item(QStringLiteral("inputField"));
        QQuickItem *busy = app.item(QStringLiteral("busyBox"));
        // Stop takes the send button's slot. It has the same size and top edge, its left edge is
        // at or right of the field's right edge, and its right edge is at or left of the busy
        // box's left edge.
        QCOMPARE(stop->size(), send->size());
        QCOMPARE(stop->mapToScene(QPointF()).y(), send->mapToScene(QPointF()).y());
        QVERIFY(stop->mapToScene(QPointF()).x() >= field->mapToScene(QPointF(field->width(), 0)).x());
        QVERIFY(stop->mapToScene(QPointF(stop->width(), 0)).x() <= busy->mapToScene(QPointF()).x());
        // Evaluates a QML expression in the item's own context. This is how attached properties
        // such as ToolTip.text and Accessible.name, which have no C++ getter here, are read.
        auto evaluate = [](QQuickItem *item, const char *expression) {
            return QQmlExpression(qmlContext(item), item, QString::fromLatin1(expression)).evaluate().toString();
        };
        QCOMPARE(evaluate(stop, "ToolTip.text"), AppLocalizations::current().stop_reply());
        QCOMPARE(evaluate(stop, "Accessible.name"), AppLocalizations::current().stop_reply());
        // When content is expected, wait until it is on screen so the stop really comes after it
        // arrived. Otherwise a fixed 100 ms pause lets the request settle first.
        if (!kept.isEmpty())
            QTRY_COMPARE(shownText(app.item(QStringLiteral("message1"))), kept);
        else
            QTest::qWait(100);

        if (byKey)
            QTest::keyClick(app.window, Qt::Key_Escape);
        else
            app.click(stop);
        // At once: idle, the connection to the server is gone, the text so far stays.
        QVERIFY(!controller->property("sending").toBool());
        // Up to two seconds is allowed for the server to see the connection closed, even though
        // the controller must already be idle before any waiting.
        QTRY_COMPARE_WITH_TIMEOUT(server.openConnectionCount(), 0, 2000);
        QTRY_VERIFY(send->isVisible());
        QVERIFY(!stop->isVisible());
        QObject *list = controller->property("messages").value<QObject *>();
        // With nothing received only the question remains (1). No empty reply is kept, on screen
        // or in storage.
        QCOMPARE(list->property("count").toInt(), kept.isEmpty() ? 1 : 2);
        QCOMPARE(shownText(app.item(QStringLiteral("message0"))), QStringLiteral("Tell a story"));
        if (!kept.isEmpty())
            QCOMPARE(shownText(app.item(QStringLiteral("message1"))), kept);
        const QString channel = PromptStorage(app.store()).getSelectedPrompt()->id;
        ChatMessageList stored = ChatHistory(app.store()).getMessagesForPromptChannel(channel);
        QCOMPARE(stored.size(), kept.isEmpty() ? 1 : 2);
        QCOMPARE(stored.at(0)->content.toString(), QStringLiteral("Tell a story"));
        if (!kept.isEmpty())
            QCOMPARE(stored.at(1)->content.toString(), kept);

        // Sending works again at once, and nothing of the stopped request comes in later.
        QVERIFY(QMetaObject::invokeMethod(controller, "_sendMessage", Q_ARG(QString, QStringLiteral("Next"))));
        // The second request is served by the "Again" response. Any late bytes from the stopped
        // request would show up as an extra or changed stored message.
        QVERIFY(server.waitForRequests(2));
        QTRY_VERIFY(!controller->property("sending").toBool());
        stored = ChatHistory(app.store()).getMessagesForPromptChannel(channel);
        QCOMPARE(stored.last()->content.toString(), QStringLiteral("Again"));
        // Worked counts: with kept text, 2 earlier messages + "Next" + "Again" = 4. With nothing
        // kept, 1 + 2 = 3.
        QCOMPARE(stored.size(), kept.isEmpty() ? 3 : 4);
    }
};

// QTEST_MAIN supplies main() and runs every private slot in declaration order. The .moc include is
// needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestUiEndToEnd)
#include "tst_ui_end_to_end.moc"
