// Cancelling a request in the service: on every back end the network work stops at once, nothing
// more is published for it, and its PendingReply delivers nothing.
#include "LocalHttpServer.h"
#include "ServiceTestKit.h"

#include "services/ChatService.h"
#include "store/PrefKeys.h"

namespace {
// One row per back end of the cancel test; the two token back ends differ only in where the hang
// happens: during the token request itself, or during the completion request after a token was
// granted.
enum class Backend { PlainStream, PlainWhole, SdkStream, SdkWhole, TirmoToken, TirmoCompletion };

// Wraps one content delta as a server-sent event; the text is spliced in without JSON escaping, so
// callers pass only plain characters such as "a".
QByteArray sseEvent(const QByteArray &text)
{
    return "data: {\"choices\":[{\"delta\":{\"content\":\"" + text + "\"}}]}\n\n";
}
} // namespace

// Needed so QTest::addColumn<Backend> and QFETCH can carry the enum in data rows.
Q_DECLARE_METATYPE(Backend)

class TestCancel : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TempStore> m_temp;
    std::unique_ptr<LocalHttpServer> m_server;
    std::unique_ptr<ReplyStream> m_stream;
    std::unique_ptr<ChunkLog> m_log;
    std::unique_ptr<ChatService> m_service;

    // Sets the service's public path flags from the back end, then issues one request; only the
    // two stream rows ask for a stream, so whole-reply and both token rows do not. For the token
    // rows the stored key JSON points both its service address and its token address at the local
    // server, with a random client secret.
    PendingReply *start(Backend backend)
    {
        const bool stream = backend == Backend::PlainStream || backend == Backend::SdkStream;
        m_service->apiKey = canary("key");
        m_service->apiKeySet = true;
        m_service->useOpenaiSDK = backend == Backend::SdkStream || backend == Backend::SdkWhole;
        m_service->useTIRMO = backend == Backend::TirmoToken || backend == Backend::TirmoCompletion;
        if (m_service->useTIRMO) {
            m_temp->store->setString(PrefKeys::tirmoKeyJson,
                                     QStringLiteral("{\"url\":\"%1\",\"uaa\":{\"url\":\"%1\",\"clientid\":\"c\",\"clientsecret\":\"%2\"}}")
                                         .arg(m_server->baseUrl(), canary("secret")));
        }
        return m_service->getCompletionRaw(QStringLiteral("Hi"), QString(), 1.0, {}, QString(), m_server->baseUrl(),
                                           QStringLiteral("m"), stream);
    }

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init()
    {
        m_temp = std::make_unique<TempStore>();
        m_server = std::make_unique<LocalHttpServer>();
        m_stream = std::make_unique<ReplyStream>();
        m_log = std::make_unique<ChunkLog>(m_stream.get());
        m_service = std::make_unique<ChatService>(m_stream.get());
        m_service->setPreferencesStore(m_temp->store.get());
        m_service->setServiceKeyFile(QStringLiteral("/nonexistent/key.json"));
    }

    // The service is reset first because it was built around the raw stream pointer; destroying
    // the stream or log before it would leave the service publishing into a freed object.
    void cleanup()
    {
        m_service.reset();
        m_log.reset();
        m_stream.reset();
        m_server.reset();
        m_temp.reset();
    }

    // piecesBeforeCancel is how many chunks must be logged before the cancel: 1 for the stream
    // rows, which get a head and one event before stalling, and 0 for the rest, which stall before
    // any head arrives.
    void cancelEndsTheRequestAtOnce_data()
    {
        QTest::addColumn<Backend>("backend");
        QTest::addColumn<int>("piecesBeforeCancel");
        QTest::newRow("plain stream, mid-reply") << Backend::PlainStream << 1;
        QTest::newRow("plain whole reply") << Backend::PlainWhole << 0;
        QTest::newRow("sdk stream, mid-reply") << Backend::SdkStream << 1;
        QTest::newRow("sdk whole reply") << Backend::SdkWhole << 0;
        QTest::newRow("tirmo, during the token request") << Backend::TirmoToken << 0;
        QTest::newRow("tirmo, during the completion request") << Backend::TirmoCompletion << 0;
    }
    void cancelEndsTheRequestAtOnce()
    {
        QFETCH(Backend, backend);
        QFETCH(int, piecesBeforeCancel);
        // Every answer starts and then hangs: a piece of the reply at most, never an end.
        m_server->setHandler([backend](const RecordedRequest &request) {
            // For TirmoCompletion the token request succeeds so the service goes on to the
            // completion request, which then hangs; for TirmoToken the token request itself hangs.
            if (request.path() == "/oauth/token" && backend == Backend::TirmoCompletion)
                return ScriptedResponse::json(200, "{\"access_token\":\"t\",\"expires_in\":3600}");
            ScriptedResponse response = ScriptedResponse::rawStream({sseEvent("a")});
            response.stallForever = true;
            if (backend != Backend::PlainStream && backend != Backend::SdkStream)
                response.stallBeforeHead = true;
            return response;
        });
        PendingReply *reply = start(backend);
        const quint64 id = reply->requestId();
        auto deliveries = std::make_shared<int>(0);
        connect(reply, &PendingReply::finished, this, [deliveries, backend](const QString &) {
            // A stream's "" arrives before its chunks; nothing else may arrive.
            if (backend != Backend::PlainStream && backend != Backend::SdkStream)
                ++*deliveries;
        });
        connect(reply, &PendingReply::failed, this, [deliveries](const QString &) { ++*deliveries; });
        // TirmoCompletion sends the token request and then the completion request; every other row
        // sends one request.
        const int expectedRequests = backend == Backend::TirmoCompletion ? 2 : 1;
        QVERIFY(m_server->waitForRequests(expectedRequests));
        // Waiting for the expected chunk count makes sure the stream rows are cancelled mid-reply,
        // after their first piece, not before anything arrived.
        QTRY_COMPARE(m_log->chunks.size(), piecesBeforeCancel);
        QVERIFY(m_service->isActive(id));

        QVERIFY(m_service->cancel(id));
        QVERIFY(!m_service->isActive(id));
        QVERIFY(!m_service->cancel(id)); // once only
        // The connection goes at once; nothing more is published or delivered.
        QTRY_COMPARE_WITH_TIMEOUT(m_server->openConnectionCount(), 0, 2000);
        // The extra pause gives any late read or timer a chance to publish or deliver before the
        // counts are compared.
        QTest::qWait(100);
        QCOMPARE(m_log->chunks.size(), piecesBeforeCancel);
        QCOMPARE(*deliveries, 0);
        // An unchanged count shows that cancelling during the token request does not go on to
        // start the completion request.
        QCOMPARE(m_server->requestCount(), expectedRequests); // no request after the cancel
    }

    // All three events go out in one write, so one read can hold several chunks; the listener
    // cancels on the first, and the checks require that "b" and "c" are never published after it.
    void cancelInsideAChunkHandlerIsSafe()
    {
        // A listener that cancels while the reader is handing out the chunks of one read.
        ScriptedResponse response = ScriptedResponse::rawStream({sseEvent("a") + sseEvent("b") + sseEvent("c")});
        response.stallForever = true;
        m_server->enqueue(response);
        quint64 id = 0;
        connect(m_stream.get(), &ReplyStream::chunkPublished, this, [&](const ReplyChunk &) { m_service->cancel(id); });
        PendingReply *reply = start(Backend::PlainStream);
        id = reply->requestId();
        QTRY_COMPARE(m_log->chunks.size(), 1);
        QTest::qWait(100);
        QCOMPARE(m_log->chunks.size(), 1);
        QCOMPARE(m_log->text(), QStringLiteral("a"));
        QTRY_COMPARE_WITH_TIMEOUT(m_server->openConnectionCount(), 0, 2000);
    }

    // An id that was never issued cannot be cancelled, and cancel reports false for it.
    void unknownRequestIsNotCancelled() { QVERIFY(!m_service->cancel(123456789)); }
};

QTEST_GUILESS_MAIN(TestCancel)
#include "tst_cancel.moc"
