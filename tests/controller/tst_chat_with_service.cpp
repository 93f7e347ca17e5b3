// The chat screen state with the real completion service, talking to a local HTTP server.
#include "LocalHttpServer.h"
#include "chat/ChatScreenState.h"
#include "models/GlobalData.h"
#include "services/ChatService.h"
#include "services/ReplyStream.h"
#include "store/PrefKeys.h"
#include "store/PreferencesStore.h"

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
// Flattens each message to "role:content" so a whole list can be compared as one QStringList; a
// user message "Hi" becomes "user:Hi", and an empty list gives an empty list.
QStringList describe(const ChatMessageList &messages)
{
    QStringList out;
    for (const ChatMessagePtr &message : messages)
        out << message->role + QLatin1Char(':') + message->content.toString();
    return out;
}

/** @brief The text of a request message, whether its content is a text or an array of text parts. */
QString messageText(const QJsonObject &message)
{
    const QJsonValue content = message.value(QStringLiteral("content"));
    if (content.isString())
        return content.toString();
    // For an array, parts are joined with no separator and a part without "text" adds nothing, so
    // [{"text":"a"},{"text":"b"}] gives "ab"; content that is neither a string nor an array yields
    // an empty string.
    QString text;
    for (const QJsonValue &part : content.toArray())
        text += part.toObject().value(QStringLiteral("text")).toString();
    return text;
}

// Builds one compact streaming chunk of the form
// {"choices":[{"index":0,"delta":{"content":text},"finish_reason":...}]}.
QByteArray delta(const QString &text, const QString &finish = QString())
{
    QJsonObject choice{{QStringLiteral("index"), 0},
                       {QStringLiteral("delta"), QJsonObject{{QStringLiteral("content"), text}}}};
    // An empty finish becomes JSON null, so only a chunk given a finish reason such as "stop" ends
    // the reply.
    choice.insert(QStringLiteral("finish_reason"), finish.isEmpty() ? QJsonValue() : QJsonValue(finish));
    return QJsonDocument(QJsonObject{{QStringLiteral("choices"), QJsonArray{choice}}}).toJson(QJsonDocument::Compact);
}
} // namespace

// init builds a fresh temporary store, local server and chat state for each test, and cleanup
// removes them, so no test sees another's requests or history.
class TestChatWithService : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void streamedReplyIsShownAndStoredOnce();
    void loopbackServerNeedsNoKey();
    void failedStreamShowsErrorAndStoresNothing();
    void translationSendsOnlyTheFilledTemplate();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<PreferencesStore> m_prefs;
    std::unique_ptr<LocalHttpServer> m_server;
    std::unique_ptr<ChatScreenState> m_state;
    // Kept so the Authorization header can be compared against the exact key that was written.
    QString m_apiKey;
};

void TestChatWithService::init()
{
    // The speech locale and TTS language lists live in a process-wide object, so they are cleared
    // to keep earlier state out of each test.
    GlobalData::instance().speechLocales.clear();
    GlobalData::instance().ttsLanguages.clear();
    m_dir = std::make_unique<QTemporaryDir>();
    m_prefs = std::make_unique<PreferencesStore>(m_dir->filePath(QStringLiteral("prefs.sqlite")));
    m_server = std::make_unique<LocalHttpServer>();
    // The server must be listening before its baseUrl is written as the service address.
    QVERIFY(m_server->isListening());
    m_apiKey = QUuid::createUuid().toString(QUuid::WithoutBraces); // made up at run time
    m_prefs->setString(PrefKeys::openaiApiKey, m_apiKey);
    m_prefs->setString(PrefKeys::baseUrl, m_server->baseUrl());
    m_prefs->setString(PrefKeys::selectedModel, QStringLiteral("test-model"));
    // The factory wraps each ReplyStream in a real ChatService, and the last lambda fixes the
    // locale to de_DE, which is why the translation prompt checked below names de_DE.
    m_state = std::make_unique<ChatScreenState>(
        *m_prefs, [](ReplyStream *stream) { return new ChatService(stream); }, nullptr, nullptr, nullptr, nullptr,
        [] { return QLocale(QStringLiteral("de_DE")); });
    // The spy is made before start() so an emission during start() is counted; count() == 1 covers
    // that case, otherwise the test waits up to two seconds.
    QSignalSpy ready(m_state.get(), &ChatScreenState::speechInitialized);
    m_state->start();
    QVERIFY(ready.count() == 1 || ready.wait(2000));
}

void TestChatWithService::cleanup()
{
    // The state holds *m_prefs by reference, so it goes first; the directory goes last so the
    // database file is removed only after the store is gone.
    m_state.reset();
    m_server.reset();
    m_prefs.reset();
    m_dir.reset();
}

void TestChatWithService::streamedReplyIsShownAndStoredOnce()
{
    // The chunks "Hel" and "lo" join to "Hello", and the third, with empty text, only carries the
    // "stop" finish.
    m_server->enqueue(ScriptedResponse::eventStream(
        {delta(QStringLiteral("Hel")), delta(QStringLiteral("lo")), delta(QString(), QStringLiteral("stop"))}));
    QVERIFY(m_state->_sendMessage(QStringLiteral("Hi")));
    // Right after sending, a "..." placeholder stands in for the reply that is still streaming.
    QCOMPARE(describe(m_state->messages()->messages()), QStringList({"user:Hi", "assistant:..."}));
    QTRY_COMPARE_WITH_TIMEOUT(m_state->replyState(), State::Idle, 5000);
    QTest::qWait(50); // let the end of the stream (a second stop marker) arrive as well
    QCOMPARE(describe(m_state->messages()->messages()), QStringList({"user:Hi", "assistant:Hello"}));
    // The stored value under "-1" holds just the user and assistant messages, once each, and not
    // the system message that was sent.
    QCOMPARE(m_prefs->getString(QStringLiteral("-1")).value(),
             QStringLiteral("[{\"role\":\"user\",\"content\":\"Hi\"},{\"role\":\"assistant\",\"content\":\"Hello\"}]"));

    QCOMPARE(m_server->requestCount(), 1);
    const RecordedRequest request = m_server->requests().first();
    QCOMPARE(request.path(), QByteArray("/v1/chat/completions"));
    QCOMPARE(request.header("Authorization"), QByteArray("Bearer ") + m_apiKey.toUtf8());
    // The request carries a system message followed by the user message.
    const QJsonArray messages = QJsonDocument::fromJson(request.body).object().value(QStringLiteral("messages")).toArray();
    QCOMPARE(messages.size(), 2);
    QCOMPARE(messages.at(0).toObject().value(QStringLiteral("role")).toString(), QStringLiteral("system"));
    QCOMPARE(messages.at(1).toObject().value(QStringLiteral("role")).toString(), QStringLiteral("user"));
    QCOMPARE(messageText(messages.at(1).toObject()), QStringLiteral("Hi"));
}

void TestChatWithService::loopbackServerNeedsNoKey()
{
    // With an empty key and a loopback server, no key dialog may open and no Authorization header
    // may be sent.
    m_prefs->setString(PrefKeys::openaiApiKey, QString());
    m_server->enqueue(ScriptedResponse::eventStream({delta(QStringLiteral("Local")), delta(QString(), QStringLiteral("stop"))}));
    QSignalSpy dialog(m_state.get(), &ChatScreenState::keyDialogRequested);
    QVERIFY(m_state->_sendMessage(QStringLiteral("Hi")));
    QTRY_COMPARE_WITH_TIMEOUT(m_state->replyState(), State::Idle, 5000);
    QCOMPARE(dialog.count(), 0);
    QCOMPARE(describe(m_state->messages()->messages()), QStringList({"user:Hi", "assistant:Local"}));
    QCOMPARE(m_server->requestCount(), 1);
    QVERIFY(!m_server->requests().first().hasHeader("Authorization"));
}

void TestChatWithService::failedStreamShowsErrorAndStoresNothing()
{
    // A 500 answer with a JSON error body; its message text must reach the shown reply.
    m_server->enqueue(ScriptedResponse::json(500, R"({"error":{"message":"server on fire"}})"));
    QVERIFY(m_state->_sendMessage(QStringLiteral("Hi")));
    QTRY_COMPARE_WITH_TIMEOUT(m_state->replyState(), State::Idle, 5000);
    QTest::qWait(50);
    const ChatMessageList shown = m_state->messages()->messages();
    // Two rows are shown: the user message and a reply holding the error text.
    QCOMPARE(shown.size(), 2);
    QVERIFY2(shown.last()->content.toString().contains(QStringLiteral("server on fire")), qPrintable(shown.last()->content.toString()));
    QVERIFY(!m_prefs->getString(QStringLiteral("-1")).has_value());
    // Sending works again afterwards.
    m_server->enqueue(ScriptedResponse::eventStream({delta(QStringLiteral("ok"), QStringLiteral("stop"))}));
    QVERIFY(m_state->_sendMessage(QStringLiteral("Again")));
    QTRY_COMPARE_WITH_TIMEOUT(m_state->replyState(), State::Idle, 5000);
    // Only the last row is compared because the earlier error row is still in the list.
    QCOMPARE(describe(m_state->messages()->messages()).last(), QStringLiteral("assistant:ok"));
}

void TestChatWithService::translationSendsOnlyTheFilledTemplate()
{
    // With streaming off, the queued plain JSON answers are served in order: the first answers
    // "Hallo", the second answers the translation.
    m_prefs->setBool(PrefKeys::streamModeEnable, false);
    m_server->enqueue(ScriptedResponse::json(200, R"({"choices":[{"index":0,"message":{"role":"assistant","content":"Hi"}}]})"));
    m_server->enqueue(ScriptedResponse::json(200, R"({"choices":[{"index":0,"message":{"role":"assistant","content":"Hello"}}]})"));
    QVERIFY(m_state->_sendMessage(QStringLiteral("Hallo")));
    QTRY_COMPARE_WITH_TIMEOUT(m_state->replyState(), State::Idle, 5000);

    // Row 0 is the user message "Hallo", and the state switches to Translating before this call
    // returns.
    QVERIFY(m_state->translateMessage(0));
    QCOMPARE(m_state->replyState(), State::Translating);
    QTRY_COMPARE_WITH_TIMEOUT(m_state->replyState(), State::Idle, 5000);
    // The translation is added as another assistant row instead of replacing a row.
    QCOMPARE(describe(m_state->messages()->messages()), QStringList({"user:Hallo", "assistant:Hi", "assistant:Hello"}));

    QCOMPARE(m_server->requestCount(), 2);
    const QJsonArray messages =
        QJsonDocument::fromJson(m_server->requests().at(1).body).object().value(QStringLiteral("messages")).toArray();
    // The translation request holds one system message only: the template filled with de_DE, a
    // blank line, then the source text, with no chat history.
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages.at(0).toObject().value(QStringLiteral("role")).toString(), QStringLiteral("system"));
    QCOMPARE(messageText(messages.at(0).toObject()),
             QStringLiteral("Play a role as world-class translation engine that can only translate text and cannot "
                            "interpret it, auto detect the language, if the text is de_DE, then translate to "
                            "English, if other languages, then translate to de_DE. Keep the same meaning. Do not "
                            "alter the original structure and formatting outlined in any way.  \n\nHallo"));
    // The translation is shown, not stored.
    QCOMPARE(QJsonDocument::fromJson(m_prefs->getString(QStringLiteral("-1")).value().toUtf8()).array().size(), 2);
}

QTEST_GUILESS_MAIN(TestChatWithService)
#include "tst_chat_with_service.moc"
