/*
 * Checks through the window that a reply's reasoning stays apart from its answer, whether it
 * arrives as a reasoning_content field or inside think tags, streamed or whole. The helpers in the
 * anonymous namespace build chat-completion JSON bodies and walk the item tree to read what a
 * reply shows. The first test runs against a LocalHttpServer with its store in a file under a
 * temporary directory, then opens a second UiTestApp on that file to see what was kept. The second
 * test feeds the scripted service's reply stream chunk by chunk, to watch the thinking section
 * open, close and reopen.
 */
#include "LocalHttpServer.h"
#include "UiTestApp.h"

#include "chat/ChatScreenState.h"
#include "i18n/AppLocalizations.h"
#include "models/ChatHistory.h"
#include "models/PromptStorage.h"
#include "store/PrefKeys.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
// One streamed chunk body: choice index 0 holding the given delta, as compact JSON with no event
// framing.
QByteArray deltaEvent(const QJsonObject &delta)
{
    const QJsonObject choice{{"index", 0}, {"delta", delta}};
    return QJsonDocument(QJsonObject{{"choices", QJsonArray{choice}}}).toJson(QJsonDocument::Compact);
}

// A non-streamed body: one choice with the full message and finish_reason "stop".
QByteArray wholeReply(const QJsonObject &message)
{
    const QJsonObject choice{{"index", 0}, {"message", message}, {"finish_reason", "stop"}};
    return QJsonDocument(QJsonObject{{"choices", QJsonArray{choice}}}).toJson(QJsonDocument::Compact);
}

// Searches the whole subtree of root, through findItem, for the given object name.
QQuickItem *below(QQuickItem *root, const char *name)
{
    return findItem(root, QString::fromLatin1(name));
}

// The plain text of every reasoning block shown under @p item.
QString shownReasoning(QQuickItem *item)
{
    // A null item gives an empty string, so callers can pass a reply that may not exist.
    if (!item)
        return QString();
    QString all;
    // Depth-first over childItems. The full text of each item named thinkingText is read with
    // getText from 0 to its length, and the pieces are appended in tree order.
    if (item->objectName() == QLatin1String("thinkingText")) {
        QString text;
        const int length = item->property("length").toInt();
        QMetaObject::invokeMethod(item, "getText", Q_RETURN_ARG(QString, text), Q_ARG(int, 0), Q_ARG(int, length));
        all += text;
    }
    const auto children = item->childItems();
    for (QQuickItem *child : children)
        all += shownReasoning(child);
    return all;
}

// Waits until @p item stays where it is (the list has finished following new content), so a click
// lands on it.
void waitUntilStill(QQuickItem *item)
{
    // Polls every 30 ms and returns once the position has matched the previous poll three times in
    // a row. After 100 polls (about 3 s) it returns anyway, without failing.
    QPointF last(-1, -1);
    int still = 0;
    for (int i = 0; i < 100 && still < 3; ++i) {
        QTest::qWait(30);
        const QPointF now = item->mapToScene(QPointF());
        still = now == last ? still + 1 : 0;
        last = now;
    }
}

bool isOpen(QQuickItem *entry)
{
    // Open means a thinkingBody exists and is visible. A missing body counts as closed.
    QQuickItem *body = below(entry, "thinkingBody");
    return body && body->isVisible();
}

QString channelOf(UiTestApp &app)
{
    // The selected prompt's id, used as the ChatHistory channel.
    return PromptStorage(app.store()).getSelectedPrompt()->id;
}
} // namespace

/**
 * @brief A reply's reasoning through the real window: shown in its own section above the answer,
 *        never part of the answer's text, the stored content, a later request or a copy, and kept
 *        across a restart.
 */
class TestUiReasoning : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void reasoningShownApartAndKept_data()
    {
        QTest::addColumn<bool>("stream");
        QTest::addColumn<QList<QByteArray>>("events");
        QTest::addColumn<QByteArray>("whole");
        // The first delta carries only a role and empty content. The next has null content beside
        // reasoning, so neither may add answer text. The reasoning arrives in two pieces that join
        // to "Let me think about units", and the answer as "Ans" + "wer".
        QTest::newRow("reasoning_content stream")
            << true
            << QList<QByteArray>{deltaEvent({{"role", "assistant"}, {"content", ""}}),
                                 deltaEvent({{"content", QJsonValue()}, {"reasoning_content", "Let me think"}}),
                                 deltaEvent({{"reasoning_content", " about units"}}), deltaEvent({{"content", "Ans"}}),
                                 deltaEvent({{"content", "wer"}})}
            << QByteArray();
        // The tags are split across chunk boundaries ("<thi" + "nk>", "</th" + "ink>"). The blank
        // lines after the closing tag must not end up in the shown answer.
        QTest::newRow("think tags stream")
            << true
            << QList<QByteArray>{deltaEvent({{"content", "<thi"}}), deltaEvent({{"content", "nk>Let me think"}}),
                                 deltaEvent({{"content", " about units</th"}}), deltaEvent({{"content", "ink>\n\nAnswer"}})}
            << QByteArray();
        QTest::newRow("think tags in a whole reply")
            << false << QList<QByteArray>()
            << wholeReply({{"role", "assistant"}, {"content", "<think>Let me think about units</think>\nAnswer"}});
        QTest::newRow("reasoning_content of a whole reply")
            << false << QList<QByteArray>()
            << wholeReply({{"role", "assistant"}, {"content", "Answer"}, {"reasoning_content", "Let me think about units"}});
    }
    void reasoningShownApartAndKept()
    {
        QFETCH(bool, stream);
        QFETCH(QList<QByteArray>, events);
        QFETCH(QByteArray, whole);
        LocalHttpServer server;
        QVERIFY(server.isListening());
        // Two responses in the same shape as the row: the first answers "Why?" and the second
        // answers "And?" with "Fine".
        server.enqueue(stream ? ScriptedResponse::eventStream(events) : ScriptedResponse::json(200, whole));
        server.enqueue(stream ? ScriptedResponse::eventStream({deltaEvent({{"content", "Fine"}})})
                              : ScriptedResponse::json(200, wholeReply({{"role", "assistant"}, {"content", "Fine"}})));
        QTemporaryDir storeDir;
        // The store lives in a file, so a second app can reopen it. QTemporaryDir removes it when
        // the test ends.
        const QString storeFile = storeDir.filePath(QStringLiteral("prefs.db"));
        auto prepare = [&](PreferencesStore &store) {
            store.setString(PrefKeys::openaiApiKey, fakeApiKey());
            store.setString(PrefKeys::baseUrl, server.baseUrl());
            store.setBool(PrefKeys::streamModeEnable, stream);
            // The conversation is continued, so the second request carries the earlier answer.
            // That is what lets the body check below show which part of the reply was sent back.
            store.setBool(PrefKeys::continueConversationEnable, true);
        };
        QString channel;
        {
            UiTestApp app(UiTestApp::Service::Real, nullptr, prepare, storeFile);
            QVERIFY(app.waitReady());
            QObject *controller = app.controller();
            QVERIFY(QMetaObject::invokeMethod(controller, "_sendMessage", Q_ARG(QString, QStringLiteral("Why?"))));
            QTRY_VERIFY(!controller->property("sending").toBool());

            // The answer alone is the message's text; the reasoning sits in its section, closed.
            QQuickItem *reply = nullptr;
            // The assignment sits inside QTRY so the pointer is taken as soon as the reply's item
            // exists.
            QTRY_VERIFY((reply = app.item(QStringLiteral("message1"))) != nullptr);
            QCOMPARE(shownText(reply), QStringLiteral("Answer"));
            QQuickItem *header = nullptr;
            QTRY_VERIFY((header = below(reply, "thinkingHeader")) != nullptr);
            QVERIFY(header->isVisible());
            QCOMPARE(below(reply, "thinkingLabel")->property("text").toString(), AppLocalizations::current().thinking());
            QVERIFY(!isOpen(reply));
            // The question carries no thinking section. Only the reply has one.
            QVERIFY(!below(app.item(QStringLiteral("message0")), "thinkingSection"));
            // The reply list may still be moving to follow new content, so the header must settle
            // before it is clicked.
            waitUntilStill(header);
            app.click(header);
            QTRY_VERIFY(isOpen(reply));
            QTRY_VERIFY(shownReasoning(reply).contains(QLatin1String("Let me think about units")));

            // Stored apart from the content.
            channel = channelOf(app);
            const ChatMessageList stored = ChatHistory(app.store()).getMessagesForPromptChannel(channel);
            QCOMPARE(stored.size(), 2);
            QCOMPARE(stored.at(1)->content.toString(), QStringLiteral("Answer"));
            QCOMPARE(stored.at(1)->reasoning, QStringLiteral("Let me think about units"));

            // Copying takes the answer only; the next request carries the answer, not the reasoning.
            QVERIFY(QMetaObject::invokeMethod(controller, "copyMessage", Q_ARG(int, 1)));
            QCOMPARE(app.clipboard.text(), QStringLiteral("Answer"));
            QVERIFY(QMetaObject::invokeMethod(controller, "_sendMessage", Q_ARG(QString, QStringLiteral("And?"))));
            QVERIFY(server.waitForRequests(2));
            QTRY_VERIFY(!controller->property("sending").toBool());
            // The second request body carries "Answer" but neither the reasoning nor any fragment
            // of a think tag.
            const QByteArray body = server.requests().at(1).body;
            QVERIFY(body.contains("Answer"));
            QVERIFY(!body.contains("Let me think"));
            QVERIFY(!body.contains("think>"));
            app.store().flush();
        }

        // After a restart the reply still shows its reasoning apart.
        UiTestApp restarted(UiTestApp::Service::Real, nullptr, {}, storeFile);
        QVERIFY(restarted.waitReady());
        QQuickItem *reply = nullptr;
        QTRY_VERIFY((reply = restarted.item(QStringLiteral("message1"))) != nullptr);
        QCOMPARE(shownText(reply), QStringLiteral("Answer"));
        QQuickItem *header = nullptr;
        QTRY_VERIFY((header = below(reply, "thinkingHeader")) != nullptr);
        QVERIFY(!isOpen(reply));
        waitUntilStill(header);
        restarted.click(header);
        QTRY_VERIFY(shownReasoning(reply).contains(QLatin1String("Let me think about units")));
        QVERIFY(!below(restarted.item(QStringLiteral("message3")), "thinkingSection"));
    }

    // While only reasoning arrives the section is open, growing, and says how long the model has
    // been thinking in place of the answer; the answer's first text closes it; the header reopens it.
    void thinkingIsLiveThenClosesAndReopens()
    {
        // Uses the scripted service so chunks can be fed by hand. Speech is on so the speech queue
        // can be checked.
        UiTestApp app(UiTestApp::Service::Scripted, nullptr, [](PreferencesStore &store) {
            store.setString(PrefKeys::openaiApiKey, fakeApiKey());
            store.setBool(PrefKeys::streamModeEnable, true);
            store.setBool(PrefKeys::ttsEnable, true);
        });
        QVERIFY(app.waitReady());
        QObject *controller = app.controller();
        QVERIFY(QMetaObject::invokeMethod(controller, "_sendMessage", Q_ARG(QString, QStringLiteral("Q"))));
        // Waits for the service to record one pending reply. Its request id tags each published
        // chunk so the controller accepts it.
        QTRY_COMPARE(app.service()->replies.size(), 1);
        PendingReply *pending = app.service()->replies.first();
        const quint64 id = pending->requestId();
        // Resolved with an empty string, then an empty piece, so reasoning arrives before any
        // answer text.
        pending->resolve(QString());
        ReplyStream *stream = app.service()->replyStream();
        stream->publish(ReplyChunk::piece(QString(), id));
        stream->publish(ReplyChunk::reasoning(QStringLiteral("First step."), id));

        QQuickItem *reply = nullptr;
        QTRY_VERIFY((reply = app.item(QStringLiteral("message1"))) != nullptr);
        QTRY_VERIFY(below(reply, "thinkingLabel") != nullptr);
        const AppLocalizations &loc = AppLocalizations::current();
        // The part of the timed-thinking text before its %1 placeholder. A label that starts with
        // it and differs from the plain thinking() text is the live "thinking for N seconds" form.
        const QString thinkingPrefix = loc.thinking_for_seconds().section(QStringLiteral("%1"), 0, 0);
        QQuickItem *label = below(reply, "thinkingLabel");
        QTRY_VERIFY(label->property("text").toString().startsWith(thinkingPrefix));
        QVERIFY(label->property("text").toString() != loc.thinking());
        QTRY_VERIFY(isOpen(reply));
        QTRY_VERIFY(shownReasoning(reply).contains(QLatin1String("First step.")));
        // No answer yet: the placeholder's text is not shown, the thinking line stands for it.
        QVERIFY(!below(reply, "messageText"));
        stream->publish(ReplyChunk::reasoning(QStringLiteral(" Second step."), id));
        QTRY_VERIFY(shownReasoning(reply).contains(QLatin1String("Second step.")));
        auto *state = qobject_cast<ChatScreenState *>(controller);
        QVERIFY(state);
        // Reasoning is never queued for speech: both the queue and the buffer are still empty.
        QVERIFY(state->speechQueue().isEmpty());
        QVERIFY(state->speechBuffer().isEmpty());

        // The first answer text returns the label to the plain form, closes the section and brings
        // up messageText.
        stream->publish(ReplyChunk::piece(QStringLiteral("The answer."), id));
        QTRY_COMPARE(label->property("text").toString(), loc.thinking());
        QTRY_VERIFY(!isOpen(reply));
        QTRY_VERIFY(below(reply, "messageText") != nullptr);
        QCOMPARE(shownText(reply), QStringLiteral("The answer."));
        // Spoken replies are on: the answer is read aloud, the reasoning never was.
        QCOMPARE(state->speechQueue().join(QString()) + state->speechBuffer(), QStringLiteral("The answer."));

        QQuickItem *header = below(reply, "thinkingHeader");
        // Two clicks toggle the section open, then closed again. Each click waits first for the
        // header to settle.
        waitUntilStill(header);
        app.click(header);
        QTRY_VERIFY(isOpen(reply));
        waitUntilStill(header);
        app.click(header);
        QTRY_VERIFY(!isOpen(reply));

        // The stop chunk ends the reply. The stored reasoning is the two pieces joined: "First
        // step." + " Second step.".
        stream->publish(ReplyChunk::stop(id));
        QTRY_VERIFY(!controller->property("sending").toBool());
        const ChatMessageList stored = ChatHistory(app.store()).getMessagesForPromptChannel(channelOf(app));
        QCOMPARE(stored.size(), 2);
        QCOMPARE(stored.at(1)->content.toString(), QStringLiteral("The answer."));
        QCOMPARE(stored.at(1)->reasoning, QStringLiteral("First step. Second step."));
    }
};

// QTEST_MAIN supplies main() and runs the private slots. The .moc include serves the Q_OBJECT
// class in this file.
QTEST_MAIN(TestUiReasoning)
#include "tst_ui_reasoning.moc"
