/*
 * Exercises TIRMOService against a LocalHttpServer that serves both the OAuth token endpoint and
 * the completions endpoint. Each test function starts from a fresh preferences store and server,
 * with the service key stored in preferences and a clock read from m_now, so token lifetimes are
 * tested by moving m_now rather than by waiting. The default handler counts and records every
 * token it issues, so tests can compare the Bearer header with the token that was actually handed
 * out. The tests cover token caching and expiry, binding a cached token to its key, key sources
 * and their failures, error texts, reply charsets, refused connections and the route through
 * ChatService.
 */
#include "LocalHttpServer.h"
#include "ServiceTestKit.h"

#include "models/JsonWriter.h"
#include "services/ChatService.h"
#include "services/TIRMOService.h"
#include "store/PrefKeys.h"

#include <QFile>
#include <QTcpServer>

namespace {
// One hour in milliseconds, the unit of the injected clock; it matches an "expires_in" of 3600
// seconds.
const qint64 hour = 3600 * 1000;
const qint64 start = 1700000000000; // some moment, in ms since 1970

// Builds a minimal completion reply with one choice; the content goes through JsonWriter::quote,
// so quotes and non-ASCII text arrive as a valid JSON string.
QByteArray completionReply(const QString &content)
{
    return "{\"choices\":[{\"index\":0,\"message\":{\"role\":\"assistant\",\"content\":"
        + JsonWriter::quote(content).toUtf8() + "}}]}";
}
} // namespace

class TestTIRMOService : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TempStore> m_temp;
    std::unique_ptr<LocalHttpServer> m_server;
    // Returned by the clock lambda given to each service; tests move it forward or back to age the
    // cached token.
    qint64 m_now = start;
    QString m_secret;
    // Number of token requests the default handler has answered; comparing it with 0, 1 or 2 shows
    // whether a cached token was reused.
    int m_tokensIssued = 0;
    // Tokens in the order they were issued, so m_issued.at(1) is the token fetched by the second
    // token request.
    QList<QByteArray> m_issued;

    PreferencesStore &store() { return *m_temp->store; }

    // A service key; @p url is the address of both servers, @p platform (when given) of the completions.
    QString keyJson(const QString &clientId, const QString &url = QString(), const QString &platform = QString()) const
    {
        // The authorization server is always the base address; the completions address is the base
        // unless a separate platform address is given.
        const QString base = url.isEmpty() ? m_server->baseUrl() : url;
        return QStringLiteral("{\"url\":\"%1\",\"uaa\":{\"url\":\"%2\",\"clientid\":\"%3\",\"clientsecret\":\"%4\"},"
                              "\"other\":1}")
            .arg(platform.isEmpty() ? base : platform, base, clientId, m_secret);
    }

    Outcome request(const QString &keyFile = QString())
    {
        // A key path that does not exist, so the key comes from the preference unless a test
        // passes a real file.
        auto *service = new TIRMOService(store(), keyFile.isEmpty() ? QStringLiteral("/nonexistent/key.json") : keyFile,
                                         [this] { return m_now; });
        // tokenThenCompletion checks that this body reaches the completions endpoint byte for
        // byte.
        return awaitOutcome(service->getCompletionRawByTIRMO(
            "{\"deployment_id\":\"gpt-4\",\"messages\":[{\"role\":\"user\",\"content\":\"hi\"}]}"));
    }

    // Requests to one path, in arrival order; path() strips the scheme and authority from
    // absolute-form targets before the comparison.
    QList<RecordedRequest> requestsTo(const QByteArray &path) const
    {
        QList<RecordedRequest> found;
        for (const RecordedRequest &r : m_server->requests()) {
            if (r.path() == path)
                found << r;
        }
        return found;
    }

private Q_SLOTS:
    // Test mode makes QStandardPaths use locations set aside for tests.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Runs before each test function, so request lists, counters and stored values never carry
    // over from an earlier test.
    void init()
    {
        m_temp = std::make_unique<TempStore>();
        m_server = std::make_unique<LocalHttpServer>();
        m_now = start;
        m_secret = canary("secret");
        m_tokensIssued = 0;
        m_issued.clear();
        // Each token request gets a new token; completions answer with the token they saw.
        m_server->setHandler([this](const RecordedRequest &request) {
            if (request.path() == "/oauth/token") {
                const QByteArray token = canary("token").toUtf8();
                m_issued << token;
                ++m_tokensIssued;
                return ScriptedResponse::json(200, "{\"access_token\":\"" + token
                                                       + "\",\"token_type\":\"bearer\",\"expires_in\":3600,\"scope\":\"x\"}");
            }
            if (request.path() == "/api/v1/completions")
                return ScriptedResponse::json(200, completionReply(QStringLiteral("reply")));
            return ScriptedResponse::withBody(404, "text/plain", "unknown");
        });
        // The default key names client-a and points both servers at this local server.
        store().setString(PrefKeys::tirmoKeyJson, keyJson(QStringLiteral("client-a")));
    }

    void cleanup()
    {
        m_server.reset();
        m_temp.reset();
    }

    void tokenThenCompletion()
    {
        const Outcome outcome = request();
        QCOMPARE(outcome.deliveries, 1);
        QVERIFY2(outcome.ok, qPrintable(outcome.text));
        QCOMPARE(outcome.text, QStringLiteral("reply"));

        // Exactly two requests, the token request first, show that no completion is sent before a
        // token is held.
        QCOMPARE(m_server->requestCount(), 2);
        const RecordedRequest token = m_server->requests().at(0);
        QCOMPARE(token.method, QByteArray("POST"));
        QCOMPARE(token.path(), QByteArray("/oauth/token"));
        QCOMPARE(token.header("Content-Type"), QByteArray("application/x-www-form-urlencoded; charset=utf-8"));
        // Client credentials go as HTTP Basic, base64 of "clientid:secret" taken from the key's
        // "uaa" object.
        QCOMPARE(token.header("Authorization"), "Basic " + QByteArray("client-a:" + m_secret.toUtf8()).toBase64());
        QCOMPARE(token.body, QByteArray("grant_type=client_credentials"));

        const RecordedRequest completion = m_server->requests().at(1);
        QCOMPARE(completion.path(), QByteArray("/api/v1/completions"));
        QCOMPARE(completion.header("Content-Type"), QByteArray("application/json; charset=utf-8"));
        QCOMPARE(completion.header("Authorization"), "Bearer " + m_issued.first());
        QCOMPARE(completion.body,
                 QByteArray("{\"deployment_id\":\"gpt-4\",\"messages\":[{\"role\":\"user\",\"content\":\"hi\"}]}"));

        // The token response is cached as received, with the time taken before the request.
        QVERIFY(store().getString(PrefKeys::tirmoToken).value_or(QString()).contains(QString::fromUtf8(m_issued.first())));
        QVERIFY(store().getString(PrefKeys::tirmoToken).value_or(QString()).contains(QLatin1String("\"scope\":\"x\"")));
        // The saved time is the clock value from before the fetch, here start, and later ages are
        // measured from it.
        QCOMPARE(store().getInt(PrefKeys::tokenSavedTime).value_or(0), start);

        // Within the lifetime only the completion is sent, with the same token.
        m_now = start + 10 * 60 * 1000;
        QVERIFY(request().ok);
        // The counter staying at 1 shows the cached token was reused ten minutes later.
        QCOMPARE(m_tokensIssued, 1);
        QCOMPARE(m_server->requests().last().header("Authorization"), "Bearer " + m_issued.first());
    }

    void tokenAgeing_data()
    {
        QTest::addColumn<qint64>("age");
        QTest::addColumn<QByteArray>("lifetime"); // the "expires_in" member as JSON; empty: absent
        QTest::addColumn<bool>("reused");
        // With the token saved at start and a lifetime of 3600 s it expires at start + hour; age
        // hour - 1 reuses it and age hour refetches.
        QTest::newRow("1 ms before the hour") << hour - 1 << QByteArray("3600") << true;
        QTest::newRow("the full hour") << hour << QByteArray("3600") << false;
        // A negative age, where the clock reads earlier than the saved time, still counts as
        // within the lifetime.
        QTest::newRow("clock set back") << -5 * hour << QByteArray("3600") << true;
        // 1.5 s becomes 1500 ms, so 1499 ms reuses the token and 1500 ms refetches it.
        QTest::newRow("fractional lifetime, not yet") << qint64(1499) << QByteArray("1.5") << true;
        QTest::newRow("fractional lifetime, over") << qint64(1500) << QByteArray("1.5") << false;
        // A lifetime that is missing, given as text or null never counts as valid, so the token is
        // fetched again even at age 0.
        QTest::newRow("no lifetime") << qint64(0) << QByteArray() << false;
        QTest::newRow("lifetime as text") << qint64(0) << QByteArray("\"3600\"") << false;
        QTest::newRow("lifetime null") << qint64(0) << QByteArray("null") << false;
    }
    // Seeds a cached token with a chosen lifetime and age, so only the age and the lifetime decide
    // between reuse and refetch.
    void tokenAgeing()
    {
        QFETCH(qint64, age);
        QFETCH(QByteArray, lifetime);
        QFETCH(bool, reused);
        const QString cached = canary("cached");
        QByteArray response = "{\"access_token\":\"" + cached.toUtf8() + "\"";
        if (!lifetime.isEmpty())
            response += ",\"expires_in\":" + lifetime;
        response += "}";
        QJsonObject key = QJsonDocument::fromJson(keyJson(QStringLiteral("client-a")).toUtf8()).object();
        store().setString(PrefKeys::tirmoToken, QString::fromUtf8(response));
        store().setInt(PrefKeys::tokenSavedTime, start);
        // The fingerprint of the current key is stored alongside the token, so the check that the
        // token belongs to this key passes.
        store().setString(TIRMOService::tokenKeyFingerprintKey(), TIRMOService::keyFingerprint(key));
        m_now = start + age;

        QVERIFY(request().ok);
        QCOMPARE(m_tokensIssued, reused ? 0 : 1);
        const QByteArray sent = m_server->requests().last().header("Authorization");
        QCOMPARE(sent, "Bearer " + (reused ? cached.toUtf8() : m_issued.value(0)));
        // A reused token keeps its saved time; a fresh one is stamped with the clock value at the
        // moment of fetching.
        QCOMPARE(store().getInt(PrefKeys::tokenSavedTime).value_or(0), reused ? start : m_now);
    }

    // A token is never sent for another key; a changed key fetches a new one.
    void tokenBelongsToItsKey_data()
    {
        QTest::addColumn<QString>("clientId");
        QTest::addColumn<bool>("otherPlatform");
        QTest::newRow("other client") << "client-b" << false;
        QTest::newRow("other platform address") << "client-a" << true;
    }
    void tokenBelongsToItsKey()
    {
        QFETCH(QString, clientId);
        QFETCH(bool, otherPlatform);
        // The first call caches a token for client-a.
        QVERIFY(request().ok);
        QCOMPARE(m_tokensIssued, 1);

        // This second server answers every path with a completion, so any token request sent to it
        // would show up as an extra request.
        LocalHttpServer other;
        other.setHandler([](const RecordedRequest &) { return ScriptedResponse::json(200, completionReply("other")); });
        // Same authorization server and client, completions elsewhere; or another client.
        store().setString(PrefKeys::tirmoKeyJson,
                          keyJson(clientId, QString(), otherPlatform ? other.baseUrl() : QString()));
        // One second later the first token is still well within its lifetime, so only the key
        // change can cause a refetch.
        m_now += 1000;
        const Outcome outcome = request();
        QVERIFY2(outcome.ok, qPrintable(outcome.text));
        QCOMPARE(m_tokensIssued, 2);
        const RecordedRequest completion = otherPlatform ? other.requests().last() : m_server->requests().last();
        QCOMPARE(completion.header("Authorization"), "Bearer " + m_issued.at(1));
        // On the same server both calls reach the completions path; on the other server its single
        // request shows the token request still went to the unchanged authorization address.
        QCOMPARE(otherPlatform ? other.requestCount() : requestsTo("/api/v1/completions").size(), otherPlatform ? 1 : 2);
    }

    void keySources_data()
    {
        QTest::addColumn<QString>("file");    // content of the key file; "-" for no file
        QTest::addColumn<QString>("setting"); // "-" for absent
        QTest::addColumn<QString>("result");  // "client:<id>" for success, else the failure text part
        QTest::newRow("file wins over the setting") << "KEY:file-client" << "KEY:setting-client" << "client:file-client";
        QTest::newRow("malformed file: the setting") << "{not json" << "KEY:setting-client" << "client:setting-client";
        QTest::newRow("file holding an array: the setting") << "[1]" << "KEY:setting-client" << "client:setting-client";
        // With no file and no preference the service reports a missing key instead of trying the
        // network.
        QTest::newRow("nothing at all") << "-" << "-" << "Key file not found and no key in preferences";
        // An empty stored string is parsed like any other value and is not treated as absent.
        QTest::newRow("empty stored setting") << "-" << "" << "not valid JSON";
        QTest::newRow("malformed setting") << "-" << "{\"url\":" << "not valid JSON";
        QTest::newRow("setting not an object") << "-" << "[]" << "not a JSON object";
        // The failure names the missing member by its path inside the key.
        QTest::newRow("missing secret") << "-" << "{\"url\":\"u\",\"uaa\":{\"url\":\"u\",\"clientid\":\"c\"}}"
                                        << "\"uaa\".\"clientsecret\"";
    }
    void keySources()
    {
        QFETCH(QString, file);
        QFETCH(QString, setting);
        QFETCH(QString, result);
        // A "KEY:<id>" value becomes a full key for that client id; any other text is used as is,
        // so malformed keys can be written literally.
        auto expand = [this](const QString &text) {
            return text.startsWith(QLatin1String("KEY:")) ? keyJson(text.mid(4)) : text;
        };
        QTemporaryDir dir;
        // The file lives in a temporary directory and is written only when the column is not "-",
        // so "-" means the path does not exist.
        QString keyFile = dir.filePath(QStringLiteral("key.json"));
        if (file != QLatin1String("-")) {
            QFile out(keyFile);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(expand(file).toUtf8());
        }
        if (setting == QLatin1String("-"))
            store().remove(PrefKeys::tirmoKeyJson);
        else
            store().setString(PrefKeys::tirmoKeyJson, expand(setting));

        const Outcome outcome = request(keyFile);
        QCOMPARE(outcome.deliveries, 1);
        if (result.startsWith(QLatin1String("client:"))) {
            QVERIFY2(outcome.ok, qPrintable(outcome.text));
            QVERIFY(m_server->requests().first().header("Authorization").startsWith(
                "Basic " + (result.mid(7) + QLatin1Char(':')).toUtf8().toBase64().left(8)));
            // Decoding the whole Basic credential shows which key source supplied both the client
            // id and the secret.
            QCOMPARE(QByteArray::fromBase64(m_server->requests().first().header("Authorization").mid(6)),
                     (result.mid(7) + QLatin1Char(':') + m_secret).toUtf8());
        } else {
            QVERIFY(!outcome.ok);
            QVERIFY2(outcome.text.contains(result), qPrintable(outcome.text));
            // Key failures must not echo the secret, and no request may be sent at all.
            QVERIFY(!outcome.text.contains(m_secret));
            QCOMPARE(m_server->requestCount(), 0);
        }
    }

    void refusedTokenRequest()
    {
        // Every request is refused with 401, so the token fetch fails.
        m_server->setHandler([](const RecordedRequest &) {
            return ScriptedResponse::json(401, "{\"error\":\"unauthorized\"}");
        });
        store().setString(PrefKeys::tirmoToken, QStringLiteral("{\"access_token\":\"old\"}")); // no lifetime: refetch
        // A saved time just before start, checked afterwards to show that the failed fetch did not
        // overwrite it.
        store().setInt(PrefKeys::tokenSavedTime, start - 5);
        const Outcome outcome = request();
        QCOMPARE(outcome.deliveries, 1);
        QVERIFY(!outcome.ok);
        QCOMPARE(outcome.text, QStringLiteral("Failed to load token"));
        // After the token fails the completion is never attempted, and the old token and its time
        // stay as they were.
        QCOMPARE(m_server->requestCount(), 1); // no completion request
        QCOMPARE(store().getString(PrefKeys::tirmoToken).value_or(QString()), QStringLiteral("{\"access_token\":\"old\"}"));
        QCOMPARE(store().getInt(PrefKeys::tokenSavedTime).value_or(0), start - 5);
    }

    void tokenResponseWithoutToken()
    {
        // A 200 reply without "access_token" fails in the same way as a refusal and leaves nothing
        // cached.
        m_server->setHandler([](const RecordedRequest &) { return ScriptedResponse::json(200, "{\"expires_in\":60}"); });
        const Outcome outcome = request();
        QVERIFY(!outcome.ok);
        QCOMPARE(outcome.text, QStringLiteral("Failed to load token"));
        QVERIFY(!store().containsKey(PrefKeys::tirmoToken));
    }

    void completionFailures_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expected");
        // A refusal gives the server's own message and the status, never a raw page.
        QTest::newRow("400 with a JSON body") << 400 << QByteArray("{\"error\":{\"message\":\"bad deployment\"}}")
                                              << "bad deployment (HTTP status 400)";
        // For an HTML page only the title text is used as the message.
        QTest::newRow("500 with HTML") << 500 << QByteArray("<html><title>Service down</title>x</html>")
                                       << "Service down (HTTP status 500)";
        QTest::newRow("500 with HTML without a title")
            << 500 << QByteArray("<html>down</html>") << "Failed to load response (HTTP status 500)";
        // A 200 reply that carries an "error" member is still a failure, reported with its status.
        QTest::newRow("200 holding an error") << 200 << QByteArray("{\"error\":\"deployment paused\"}")
                                              << "deployment paused (HTTP status 200)";
        QTest::newRow("200 without choices") << 200 << QByteArray("{\"choices\":[]}") << "The reply has no choices";
        QTest::newRow("200 not JSON") << 200 << QByteArray("oops") << "The reply is not valid JSON";
    }
    // Each row's status and body answer the completion, while the token request succeeds;
    // startsWith allows more text after the expected message.
    void completionFailures()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        m_server->setHandler([status, body](const RecordedRequest &request) {
            if (request.path() == "/oauth/token")
                return ScriptedResponse::json(200, "{\"access_token\":\"t\",\"expires_in\":3600}");
            return ScriptedResponse::json(status, body);
        });
        const Outcome outcome = request();
        QCOMPARE(outcome.deliveries, 1);
        QVERIFY(!outcome.ok);
        QVERIFY2(outcome.text.startsWith(expected), qPrintable(outcome.text));
    }

    void replyCharset_data()
    {
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QByteArray>("body");
        // Without a charset the body is read as UTF-8, including a character outside the Basic
        // Multilingual Plane.
        QTest::newRow("no charset: UTF-8") << QByteArray("application/json") << completionReply(QString::fromUtf8("Grüße 😀"));
        // The body holds single-byte Latin-1 text, so the expected word comes out only if the
        // declared charset is used for decoding.
        QTest::newRow("latin-1") << QByteArray("application/json; charset=ISO-8859-1")
                                 << QByteArray("{\"choices\":[{\"message\":{\"content\":\"Gr\xFC\xDF" "e\"}}]}");
        // The charset value is quoted and has no space after the semicolon, and it must still be
        // recognised.
        QTest::newRow("quoted charset") << QByteArray("application/json;charset=\"utf-8\"")
                                        << completionReply(QString::fromUtf8("Grüße"));
    }
    void replyCharset()
    {
        QFETCH(QByteArray, contentType);
        QFETCH(QByteArray, body);
        m_server->setHandler([contentType, body](const RecordedRequest &request) {
            if (request.path() == "/oauth/token")
                return ScriptedResponse::json(200, "{\"access_token\":\"t\",\"expires_in\":3600}");
            return ScriptedResponse::withBody(200, contentType, body);
        });
        const Outcome outcome = request();
        QVERIFY2(outcome.ok, qPrintable(outcome.text));
        QVERIFY(outcome.text.startsWith(QString::fromUtf8("Grüße")));
    }

    void connectionFailure()
    {
        // Binding port 0 and closing at once yields a port that has just been free, so connecting
        // to it is expected to be refused.
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        const quint16 port = probe.serverPort();
        probe.close();
        // Both servers in the key point at the closed port, so the token request is the one that
        // fails.
        store().setString(PrefKeys::tirmoKeyJson, keyJson(QStringLiteral("c"), QStringLiteral("http://127.0.0.1:%1").arg(port)));
        const Outcome outcome = request();
        QCOMPARE(outcome.deliveries, 1);
        QVERIFY(!outcome.ok);
        // The transport's own error text is passed on, and the test looks for "refused" in it
        // regardless of case.
        QVERIFY2(outcome.text.contains(QLatin1String("refused"), Qt::CaseInsensitive), qPrintable(outcome.text));
    }

    // Through the chat service: the TIRMO body (dots removed, no sampling members), never streamed.
    void throughTheChatService()
    {
        ReplyStream stream;
        ChunkLog log(&stream);
        ChatService service(&stream);
        service.setPreferencesStore(&store());
        service.setServiceKeyFile(QStringLiteral("/nonexistent/key.json"));
        service.setClock([this] { return m_now; });
        // These two flags route the call to TIRMO instead of the SDK path.
        service.useOpenaiSDK = false;
        service.useTIRMO = true;
        const Outcome outcome = awaitOutcome(service.getCompletionRaw(
            QStringLiteral("hi"), QStringLiteral("sys"), 0.3, {}, QStringLiteral("not a proxy:x"), QString(),
            QStringLiteral("gpt-3.5-turbo"), true));
        QVERIFY2(outcome.ok, qPrintable(outcome.text));
        QCOMPARE(outcome.text, QStringLiteral("reply"));
        // No chunks reach the stream, although the last argument to getCompletionRaw is true.
        QVERIFY(log.chunks.isEmpty());
        // The model name becomes the deployment id, the system message goes before the user
        // message, and the 0.3 passed in does not appear in the body.
        QCOMPARE(requestsTo("/api/v1/completions").value(0).body,
                 QByteArray("{\"deployment_id\":\"gpt-35-turbo\",\"messages\":[{\"role\":\"system\",\"content\":\"sys\"},"
                            "{\"role\":\"user\",\"content\":\"hi\"}]}"));
    }
};

// Runs the tests under a QCoreApplication; the moc include is needed because the Q_OBJECT class is
// declared in this .cpp file.
QTEST_GUILESS_MAIN(TestTIRMOService)
#include "tst_tirmo_service.moc"
