#include "LocalHttpServer.h"
#include "UiTestApp.h"

#include "models/ChatHistory.h"
#include "models/PromptStorage.h"
#include "store/PrefKeys.h"

#include <QJsonArray>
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
        const QString reply = QStringLiteral("Hello, **world**!\n\n```python\nprint(1)\n```");
        if (stream) {
            QList<QByteArray> events;
            for (const QString &piece : {QStringLiteral("Hello, "), QStringLiteral("**world**!\n\n"),
                                         QStringLiteral("```python\nprint(1)\n```")}) {
                const QJsonObject delta{{"content", piece}};
                const QJsonObject choice{{"index", 0}, {"delta", delta}};
                events << QJsonDocument(QJsonObject{{"choices", QJsonArray{choice}}}).toJson(QJsonDocument::Compact);
            }
            server.enqueue(ScriptedResponse::eventStream(events));
        } else {
            const QJsonObject message{{"role", "assistant"}, {"content", reply}};
            const QJsonObject choice{{"index", 0}, {"message", message}, {"finish_reason", "stop"}};
            server.enqueue(ScriptedResponse::json(
                200, QJsonDocument(QJsonObject{{"choices", QJsonArray{choice}}}).toJson(QJsonDocument::Compact)));
        }

        const QString key = fakeApiKey();
        UiTestApp app(UiTestApp::Service::Real, nullptr, [&](PreferencesStore &store) {
            store.setString(PrefKeys::openaiApiKey, key);
            store.setString(PrefKeys::baseUrl, server.baseUrl());
            store.setBool(PrefKeys::streamModeEnable, stream);
        });
        QVERIFY(app.waitReady());

        QQuickItem *input = app.item(QStringLiteral("inputField"));
        input->forceActiveFocus();
        QTRY_VERIFY(input->hasActiveFocus());
        for (const char c : QByteArray("Hi there"))
            QTest::keyClick(app.window, c);
        QTest::keyClick(app.window, Qt::Key_Return);

        QVERIFY(server.waitForRequests(1));
        const RecordedRequest request = server.requests().first();
        QCOMPARE(request.path(), QByteArray("/v1/chat/completions"));
        QCOMPARE(request.header("Authorization"), QByteArray("Bearer ") + key.toUtf8());
        const QJsonObject body = QJsonDocument::fromJson(request.body).object();
        QCOMPARE(body.value("stream").toBool(), stream);
        const QJsonArray messages = body.value("messages").toArray();
        QCOMPARE(messages.size(), 2);
        QCOMPARE(messages.at(0).toObject().value("role").toString(), QStringLiteral("system"));
        QVERIFY(QJsonDocument(messages.at(0).toObject()).toJson().contains("You are world-class personal assistant"));
        QVERIFY(QJsonDocument(messages.at(1).toObject()).toJson().contains("Hi there"));

        // The reply appears under the question and the field is free again.
        QObject *list = app.controller()->property("messages").value<QObject *>();
        QTRY_COMPARE(list->property("count").toInt(), 2);
        QTRY_VERIFY(!app.controller()->property("sending").toBool());
        QTRY_VERIFY(app.item(QStringLiteral("message1")));
        QCOMPARE(shownText(app.item(QStringLiteral("message0"))), QStringLiteral("Hi there"));
        QTRY_COMPARE(shownText(app.item(QStringLiteral("message1"))), reply);
        QCOMPARE(input->property("text").toString(), QString());
        QVERIFY(!app.item(QStringLiteral("busyBox"))->isVisible());

        // Both turns are stored in the selected prompt's channel.
        const QString channel = PromptStorage(app.store()).getSelectedPrompt()->id;
        const ChatMessageList stored = ChatHistory(app.store()).getMessagesForPromptChannel(channel);
        QCOMPARE(stored.size(), 2);
        QCOMPARE(stored.at(0)->role, QStringLiteral("user"));
        QCOMPARE(stored.at(0)->content, QStringLiteral("Hi there"));
        QCOMPARE(stored.at(1)->role, QStringLiteral("assistant"));
        QCOMPARE(stored.at(1)->content, reply);
    }
};

QTEST_MAIN(TestUiEndToEnd)
#include "tst_ui_end_to_end.moc"
