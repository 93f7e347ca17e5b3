// Faulty servers on 127.0.0.1 against the chat screen state with the real completion service:
// every request ends, with a text that says why, and the channel stores only what is true.
// Limits are injected small, so each case takes about a second at most.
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
#include <QSslSocket>
#include <QTemporaryDir>
#include <QUuid>
#include <QtTest>

#include <memory>

using State = ChatScreenState::ReplyState;

namespace {
// Which request path a case takes: streamed or whole reply, with or without useOpenaiSDK, or the
// TIRMO path, where TirmoToken faults the token request and TirmoCompletion the completion that
// follows a good token.
enum class Path { PlainStream, PlainWhole, SdkStream, SdkWhole, TirmoToken, TirmoCompletion };

// Records join with '|' into one string, so a whole screen is compared at once and matches() can
// check just its beginning.
QString describe(const ChatMessageList &messages)
{
    QStringList out;
    for (const ChatMessagePtr &message : messages)
        out << message->role + QLatin1Char(':') + message->content.toString();
    return out.join(QLatin1Char('|'));
}

// Parses the stored JSON array of role/content objects into the same form as describe(); an absent
// value gives an empty string, matching the empty "stored" expectation.
QString describeStored(const std::optional<QString> &json)
{
    if (!json)
        return QString();
    QStringList out;
    for (const QJsonValue &value : QJsonDocument::fromJson(json->toUtf8()).array())
        out << value[QStringLiteral("role")].toString() + QLatin1Char(':') + value[QStringLiteral("content")].toString();
    return out.join(QLatin1Char('|'));
}

// An expected text may end in "*": then only its beginning must match (transport texts vary).
bool matches(const QString &actual, const QString &expected)
{
    // For example, "user:Hi|error:An error occurred: *" accepts any screen beginning with
    // "user:Hi|error:An error occurred: ", because chopped(1) drops only the star.
    if (expected.endsWith(QLatin1Char('*')))
        return actual.startsWith(expected.chopped(1));
    return actual == expected;
}

// One server-sent event with a content delta and no finish reason, ended by a blank line; the text
// goes in unescaped, so callers pass only plain text.
QByteArray sseEvent(const QString &text)
{
    return "data: {\"choices\":[{\"index\":0,\"delta\":{\"content\":\"" + text.toUtf8() + "\"},\"finish_reason\":null}]}\n\n";
}

// A non-streamed completion body with one assistant message; like sseEvent, the text is inserted
// as is.
QByteArray whole(const QString &text)
{
    return "{\"choices\":[{\"index\":0,\"message\":{\"role\":\"assistant\",\"content\":\"" + text.toUtf8() + "\"}}]}";
}

ScriptedResponse stream(const QList<QByteArray> &parts)
{
    return ScriptedResponse::rawStream(parts);
}

ScriptedResponse stalled(ScriptedResponse response)
{
    response.stallForever = true;
    return response;
}

// A response that never sends its status line and headers.
ScriptedResponse beforeHead()
{
    ScriptedResponse response;
    response.stallBeforeHead = true;
    return response;
}

// The limits set the numbers in the expected texts: 1000 ms reads "1 s", the whole-reply limits
// read "1500 ms", maxReplyBytes 4096 is the length of the kept text xs and maxBodyBytes 8192 reads
// "8 KiB".
ServiceLimits testLimits()
{
    ServiceLimits limits;
    // Long enough that a busy machine never trips them by accident.
    limits.connectTimeoutMs = 1000;
    limits.streamIdleTimeoutMs = 1000;
    limits.wholeReplyTimeoutMs = 1500;
    limits.sdkWholeReplyTimeoutMs = 1500;
    limits.tokenTimeoutMs = 1000;
    limits.maxReplyBytes = 4096;
    limits.maxEventBytes = 2048;
    limits.maxBodyBytes = 8192;
    return limits;
}
} // namespace

// Registered so both types can serve as QTest data columns.
Q_DECLARE_METATYPE(ScriptedResponse)
Q_DECLARE_METATYPE(Path)

class TestReplyFaults : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void faultyServerEndsTheRequest_data();
    void faultyServerEndsTheRequest();
    void tlsHandshakeThatNeverCompletes_data();
    void tlsHandshakeThatNeverCompletes();

private:
    void usePath(Path path, bool https);

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<PreferencesStore> m_prefs;
    std::unique_ptr<LocalHttpServer> m_server;
    std::unique_ptr<ChatScreenState> m_state;
    QString m_notice;
};

void TestReplyFaults::init()
{
    // The global speech lists are cleared so no case sees what an earlier one left there.
    GlobalData::instance().speechLocales.clear();
    GlobalData::instance().ttsLanguages.clear();
    m_dir = std::make_unique<QTemporaryDir>();
    m_prefs = std::make_unique<PreferencesStore>(m_dir->filePath(QStringLiteral("prefs.sqlite")));
    m_server = std::make_unique<LocalHttpServer>();
    QVERIFY(m_server->isListening());
    // A random API key and a fixed model are stored before the state is built.
    m_prefs->setString(PrefKeys::openaiApiKey, QUuid::createUuid().toString(QUuid::WithoutBraces));
    m_prefs->setString(PrefKeys::selectedModel, QStringLiteral("test-model"));
    m_state = std::make_unique<ChatScreenState>(
        *m_prefs,
        [](ReplyStream *replyStream) {
            // The factory gives every completion service the small test limits and a key file path
            // that does not exist.
            auto *service = new ChatService(replyStream);
            service->setLimits(testLimits());
            service->setServiceKeyFile(QStringLiteral("/nonexistent/key.json"));
            return service;
        },
        nullptr, nullptr, nullptr, nullptr, [] { return QLocale(QStringLiteral("en_US")); });
    // Failure notices and toasts both land in m_notice, so one "notice" column checks either.
    connect(m_state.get(), &ChatScreenState::failureNoticeRequested, this,
            [this](const QString &text) { m_notice = text; });
    connect(m_state.get(), &ChatScreenState::toastRequested, this, [this](const QString &text) { m_notice = text; });
    QSignalSpy ready(m_state.get(), &ChatScreenState::speechInitialized);
    m_state->start();
    // speechInitialized may already have fired during start(), so a count of one is accepted
    // before waiting up to 2 s.
    QVERIFY(ready.count() == 1 || ready.wait(2000));
}

void TestReplyFaults::cleanup()
{
    // The state holds a reference to the preferences, so it is destroyed before them and before
    // the server it talks to, and the directory goes last.
    m_state.reset();
    m_server.reset();
    m_prefs.reset();
    m_dir.reset();
    m_notice.clear();
}

void TestReplyFaults::usePath(Path path, bool https)
{
    // The https base points at the same plain listener's port, which is what the TLS case relies
    // on.
    const QString base = https ? QStringLiteral("https://127.0.0.1:%1").arg(m_server->port()) : m_server->baseUrl();
    m_prefs->setString(PrefKeys::baseUrl, base);
    const bool streamed = path == Path::PlainStream || path == Path::SdkStream;
    m_prefs->setBool(PrefKeys::streamModeEnable, streamed);
    m_state->chatService()->useOpenaiSDK = path == Path::SdkStream || path == Path::SdkWhole;
    if (path == Path::TirmoToken || path == Path::TirmoCompletion) {
        m_prefs->setBool(PrefKeys::useTIRMO, true);
        // Both the service url and the token url in the key JSON point at the test server, with a
        // fresh random secret per case.
        m_prefs->setString(PrefKeys::tirmoKeyJson,
                           QStringLiteral("{\"url\":\"%1\",\"uaa\":{\"url\":\"%1\",\"clientid\":\"c\",\"clientsecret\":\"%2\"}}")
                               .arg(base, QUuid::createUuid().toString(QUuid::WithoutBraces)));
    }
}

void TestReplyFaults::faultyServerEndsTheRequest_data()
{
    QTest::addColumn<Path>("path");
    QTest::addColumn<ScriptedResponse>("response");
    QTest::addColumn<QString>("shown");   // the messages on screen afterwards
    QTest::addColumn<QString>("notice");  // the notice shown (failure notice or one-line notice)
    QTest::addColumn<QString>("stored");  // the channel's stored history afterwards

    // Faults found before any reply text show this prefix in a failure notice and leave only the
    // user message; faults after a stream has begun show an error record with no notice instead.
    const QString fail = QStringLiteral("Failed to send message\n");
    const QString cut = QStringLiteral("The reply was cut at its size limit");
    const QString incomplete = QStringLiteral("An error occurred: The connection closed before the reply was complete");
    // 4096 characters, the reply bound: the text a cut reply keeps.
    const QString xs = QString(4096, QLatin1Char('x'));
    ScriptedResponse endlessStream = stream({sseEvent(QStringLiteral("x"))});
    // Many events per chunk: Qt 5.15 parses a flood of tiny chunks in bursts far apart.
    endlessStream.endlessPiece = sseEvent(QString(100, QLatin1Char('x'))).repeated(20);
    // A data line that never ends grows past maxEventBytes (2048), so no reply text is kept and
    // only the user message is stored.
    ScriptedResponse endlessLine = stream({"data: "});
    endlessLine.endlessPiece = QByteArray(1000, 'y');
    // The body is reset after its first whole event, so the ending must be an error, not a stored
    // reply.
    ScriptedResponse reset = stream({sseEvent(QStringLiteral("a"))});
    reset.resetAfterParts = true;
    // The body ends by closing the connection with no finish reason and no [DONE], which must read
    // as an incomplete reply.
    ScriptedResponse untilClose = stream({sseEvent(QStringLiteral("a")), sseEvent(QStringLiteral("b"))});
    untilClose.framing = ScriptedResponse::Framing::UntilClose;

    // Time limits
    QTest::newRow("stream: stall before the head") << Path::PlainStream << beforeHead() << "user:Hi"
                                                   << fail + "No data arrived for 1 s" << "";
    QTest::newRow("whole: stall before the head") << Path::PlainWhole << beforeHead() << "user:Hi"
                                                  << fail + "No complete reply within 1500 ms" << "";
    QTest::newRow("stream: stall after the head")
        << Path::PlainStream << stalled(stream({})) << "user:Hi|error:An error occurred: No data arrived for 1 s"
        << "" << "";
    QTest::newRow("stream: stall mid-body")
        << Path::PlainStream << stalled(stream({sseEvent(QStringLiteral("a"))}))
        << "user:Hi|error:An error occurred: No data arrived for 1 s" << "" << "";
    // Content-Length promises 100 bytes but only 6 are sent before the stall, so the whole-reply
    // limit ends it.
    ScriptedResponse partBody = ScriptedResponse::withBody(200, "application/json", "{\"choi");
    partBody.header("Content-Length", "100");
    QTest::newRow("whole: stall mid-body")
        << Path::PlainWhole << stalled(partBody)
        << "user:Hi" << fail + "No complete reply within 1500 ms" << "";
    QTest::newRow("sdk stream: stall after the head")
        << Path::SdkStream << stalled(stream({sseEvent(QStringLiteral("a"))}))
        << "user:Hi|error:An error occurred: No data arrived for 1 s" << "" << "";
    QTest::newRow("sdk whole: stall before the head") << Path::SdkWhole << beforeHead() << "user:Hi"
                                                      << fail + "No complete reply within 1500 ms" << "";
    QTest::newRow("tirmo: token request stalls") << Path::TirmoToken << beforeHead() << "user:Hi"
                                                 << fail + "No token within 1 s" << "";
    QTest::newRow("tirmo: completion stalls") << Path::TirmoCompletion << beforeHead() << "user:Hi"
                                              << fail + "No complete reply within 1500 ms" << "";
    // Bounds: the text so far is kept and stored like a stopped reply, with a notice.
    QTest::newRow("stream: endless stream") << Path::PlainStream << endlessStream << "user:Hi|assistant:" + xs << cut
                                            << "user:Hi|assistant:" + xs;
    QTest::newRow("sdk stream: endless stream") << Path::SdkStream << endlessStream << "user:Hi|assistant:" + xs << cut
                                                << "user:Hi|assistant:" + xs;
    QTest::newRow("stream: endless line") << Path::PlainStream << endlessLine << "user:Hi" << cut << "user:Hi";
    // 5000 characters pass the reply bound yet the body stays under 8192 bytes, so the reply is
    // cut to 4096 and kept; 9000 characters pass the body bound and fail instead.
    QTest::newRow("whole: reply past the reply bound")
        << Path::PlainWhole << ScriptedResponse::json(200, whole(QString(5000, QLatin1Char('x'))))
        << "user:Hi|assistant:" + xs << cut << "user:Hi|assistant:" + xs;
    QTest::newRow("whole: body past the body bound")
        << Path::PlainWhole << ScriptedResponse::json(200, whole(QString(9000, QLatin1Char('x')))) << "user:Hi"
        << fail + "The reply is larger than 8 KiB" << "";
    // Truthful endings
    QTest::newRow("stream: chunked body reset after a whole event")
        << Path::PlainStream << reset << "user:Hi|error:An error occurred: *" << "" << "";
    QTest::newRow("stream: body ends without a finish reason or [DONE]")
        << Path::PlainStream << untilClose << "user:Hi|error:" + incomplete << "" << "";
    QTest::newRow("stream: error field line, then [DONE]")
        << Path::PlainStream << stream({sseEvent(QStringLiteral("a")), "error: {\"message\":\"Model overloaded\"}\n\n", "data: [DONE]\n\n"})
        << "user:Hi|error:An error occurred: Model overloaded" << "" << "";
    QTest::newRow("stream: error event")
        << Path::PlainStream << stream({"event: error\ndata: {\"error\":{\"message\":\"Quota used up\"}}\n\n"})
        << "user:Hi|error:An error occurred: Quota used up" << "" << "";
    QTest::newRow("stream: complete reply is stored")
        << Path::PlainStream << stream({sseEvent(QStringLiteral("a")), "data: [DONE]\n\n"}) << "user:Hi|assistant:a" << ""
        << "user:Hi|assistant:a";
    // Refusals: the server's message and the status
    const QByteArray keyRefused = "{\"error\":{\"message\":\"Incorrect API key provided.\",\"type\":\"invalid_request_error\"}}";
    const QByteArray html = "<html><head><title>502 Bad Gateway</title></head><body><h1>Bad Gateway</h1></body></html>";
    QTest::newRow("stream: refused with JSON") << Path::PlainStream << ScriptedResponse::json(401, keyRefused) << "user:Hi"
                                               << fail + "Incorrect API key provided. (HTTP status 401)" << "";
    QTest::newRow("whole: refused with JSON") << Path::PlainWhole << ScriptedResponse::json(401, keyRefused) << "user:Hi"
                                              << fail + "Incorrect API key provided. (HTTP status 401)" << "";
    QTest::newRow("stream: refused with HTML")
        << Path::PlainStream << ScriptedResponse::withBody(502, "text/html", html) << "user:Hi"
        << fail + "502 Bad Gateway (HTTP status 502)" << "";
    QTest::newRow("whole: refused with an empty body") << Path::PlainWhole << ScriptedResponse::json(503, "") << "user:Hi"
                                                       << fail + "Failed to load response (HTTP status 503)" << "";
    QTest::newRow("whole: refused with a detail")
        << Path::PlainWhole << ScriptedResponse::json(422, "{\"detail\":\"context length exceeded\"}") << "user:Hi"
        << fail + "context length exceeded (HTTP status 422)" << "";
    QTest::newRow("whole: long message cut")
        << Path::PlainWhole << ScriptedResponse::withBody(429, "text/plain", QByteArray(400, 'r')) << "user:Hi"
        << fail + QString(300, QLatin1Char('r')) + QStringLiteral("… (HTTP status 429)") << "";
    QTest::newRow("whole: 200 holding an error")
        << Path::PlainWhole << ScriptedResponse::json(200, "{\"error\":{\"message\":\"Rate limit reached\"}}")
        << "user:Hi" << fail + "Rate limit reached (HTTP status 200)" << "";
    QTest::newRow("sdk stream: refused with HTML")
        << Path::SdkStream << ScriptedResponse::withBody(502, "text/html", html)
        << "user:Hi|error:An error occurred: 502 Bad Gateway (HTTP status 502)" << "" << "";
    QTest::newRow("sdk stream: refused with an empty body")
        << Path::SdkStream << ScriptedResponse::json(500, "")
        << "user:Hi|error:An error occurred: Failed to load response (HTTP status 500)" << "" << "";
    QTest::newRow("sdk whole: refused with JSON") << Path::SdkWhole << ScriptedResponse::json(401, keyRefused) << "user:Hi"
                                                  << fail + "Incorrect API key provided. (HTTP status 401)" << "";
    QTest::newRow("sdk whole: refused with HTML")
        << Path::SdkWhole << ScriptedResponse::withBody(502, "text/html", html) << "user:Hi"
        << fail + "502 Bad Gateway (HTTP status 502)" << "";
}

void TestReplyFaults::faultyServerEndsTheRequest()
{
    QFETCH(Path, path);
    QFETCH(ScriptedResponse, response);
    QFETCH(QString, shown);
    QFETCH(QString, notice);
    QFETCH(QString, stored);

    usePath(path, false);
    if (path == Path::TirmoToken || path == Path::TirmoCompletion) {
        const bool tokenFaulty = path == Path::TirmoToken;
        // Token requests get a valid token unless the token request is the faulty one; every other
        // request gets the faulty response.
        m_server->setHandler([response, tokenFaulty](const RecordedRequest &request) {
            if (request.path() == "/oauth/token" && !tokenFaulty)
                return ScriptedResponse::json(200, "{\"access_token\":\"t\",\"expires_in\":3600}");
            return response;
        });
    } else {
        m_server->enqueue(response);
    }

    QVERIFY(m_state->_sendMessage(QStringLiteral("Hi")));
    // Every case must reach Idle within 5 s, well above the largest limit of 1500 ms.
    QTRY_COMPARE_WITH_TIMEOUT(m_state->replyState(), State::Idle, 5000);
    QTest::qWait(50); // nothing more may arrive for it
    QVERIFY2(matches(describe(m_state->messages()->messages()), shown),
             qPrintable(describe(m_state->messages()->messages()).left(300)));
    QVERIFY2(matches(m_notice, notice), qPrintable(m_notice.left(400)));
    // The channel's stored history is read from the preferences key "-1".
    QCOMPARE(describeStored(m_prefs->getString(QStringLiteral("-1"))), stored);

    // Sending works again at once, on the same back end.
    m_notice.clear();
    // The handler is cleared and old connections closed so a stalled or faulty connection cannot
    // answer the next request.
    m_server->setHandler({});
    m_server->closeAllConnections();
    if (path == Path::TirmoToken) // no token was cached
        m_server->enqueue(ScriptedResponse::json(200, "{\"access_token\":\"t\",\"expires_in\":3600}"));
    const bool streamed = path == Path::PlainStream || path == Path::SdkStream;
    m_server->enqueue(streamed ? stream({sseEvent(QStringLiteral("ok")), "data: [DONE]\n\n"})
                               : ScriptedResponse::json(200, whole(QStringLiteral("ok"))));
    QVERIFY(m_state->_sendMessage(QStringLiteral("Again")));
    QTRY_COMPARE_WITH_TIMEOUT(m_state->replyState(), State::Idle, 5000);
    // endsWith because the messages of the faulty exchange stay on screen before the new one.
    QVERIFY2(describe(m_state->messages()->messages()).endsWith(QLatin1String("user:Again|assistant:ok")),
             qPrintable(describe(m_state->messages()->messages()).right(200)));
}

void TestReplyFaults::tlsHandshakeThatNeverCompletes_data()
{
    QTest::addColumn<Path>("path");
    QTest::newRow("stream") << Path::PlainStream;
    QTest::newRow("whole") << Path::PlainWhole;
    QTest::newRow("sdk stream") << Path::SdkStream;
    QTest::newRow("sdk whole") << Path::SdkWhole;
}

// A plain TCP listener behind an https:// address: the handshake never completes.
void TestReplyFaults::tlsHandshakeThatNeverCompletes()
{
    QFETCH(Path, path);
    if (!QSslSocket::supportsSsl())
        QSKIP("TLS is not available");
    // The server accepts the connection but never answers, so the handshake stalls until
    // connectTimeoutMs (1000 ms) ends it as "within 1 s".
    m_server->setSilent(true);
    usePath(path, true);
    QVERIFY(m_state->_sendMessage(QStringLiteral("Hi")));
    QTRY_COMPARE_WITH_TIMEOUT(m_state->replyState(), State::Idle, 5000);
    const QString limit = QStringLiteral("Connection to 127.0.0.1:%1 was not set up within 1 s").arg(m_server->port());
    // Only the SDK stream path reports this as an error record; the other paths show a failure
    // notice and leave just the user message.
    if (path == Path::SdkStream) {
        QCOMPARE(describe(m_state->messages()->messages()), QStringLiteral("user:Hi|error:An error occurred: ") + limit);
    } else {
        QCOMPARE(describe(m_state->messages()->messages()), QStringLiteral("user:Hi"));
        QCOMPARE(m_notice, QStringLiteral("Failed to send message\n") + limit);
    }
    // A handshake that never completes stores nothing.
    QCOMPARE(describeStored(m_prefs->getString(QStringLiteral("-1"))), QString());
}

QTEST_GUILESS_MAIN(TestReplyFaults)
#include "tst_reply_faults.moc"
