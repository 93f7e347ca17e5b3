/*
 * Tests of the chat service against a local scripted HTTP server: the request bodies built by
 * CompletionJson, the plain HTTP path for whole and streamed replies, endpoint forms, failure
 * messages, connection limits, proxy rules, reasoning kept apart from the reply text, the
 * client-library wire form, and the dispatcher that picks a path from stored settings. Each test
 * gets a fresh temporary store, server, reply stream, chunk log and service in init. Outcomes are
 * read from the PendingReply through awaitOutcome, while streamed text is read from the chunks
 * that ChunkLog records. A streamed request finishes its PendingReply with an empty text and then
 * publishes pieces that end in exactly one stop or error chunk; failures found before the stream
 * starts fail the PendingReply instead.
 */
#include "LocalHttpServer.h"
#include "ServiceTestKit.h"

#include "log/LogUtils.h"
#include "models/JsonWriter.h"
#include "models/Prompt.h"
#include "models/PromptStorage.h"
#include "services/ChatService.h"
#include "services/CompletionJson.h"
#include "services/OpenAiClient.h"
#include "services/ProxyRule.h"
#include "store/PrefKeys.h"
#include "store/Settings.h"

#include <QNetworkProxyFactory>
#include <QSslSocket>
#include <QTcpServer>

namespace {
// Builds one streaming delta; JsonWriter::quote escapes the text, so quotes, control characters
// and non-ASCII reach the service intact, and a null finish_reason marks the event as not the
// last.
QByteArray delta(const QString &text)
{
    return "{\"choices\":[{\"index\":0,\"delta\":{\"content\":" + JsonWriter::quote(text).toUtf8()
        + "},\"finish_reason\":null}]}";
}
// The opening event carries the role and an empty content; the joined text checks expect it to add
// nothing.
const QByteArray roleDelta = "{\"choices\":[{\"index\":0,\"delta\":{\"role\":\"assistant\",\"content\":\"\"}}]}";
// An empty delta whose finish_reason is "stop"; after it the streamed tests expect the log's last
// chunk to be a stop marker.
const QByteArray stopDelta = "{\"choices\":[{\"index\":0,\"delta\":{},\"finish_reason\":\"stop\"}]}";

// A non-streamed reply with one choice; the tests read only the message content from it.
QByteArray wholeReply(const QString &content)
{
    return "{\"id\":\"x\",\"choices\":[{\"index\":0,\"message\":{\"role\":\"assistant\",\"content\":"
        + JsonWriter::quote(content).toUtf8() + "},\"finish_reason\":\"stop\"}],\"usage\":{\"total_tokens\":5}}";
}

// A loopback port with nothing listening.
quint16 closedPort()
{
    // Listening on port 0 lets the system choose a free loopback port; closing the probe leaves
    // that port with no listener, so the tests expect a connection to it to be refused.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}
} // namespace

class TestChatService : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TempStore> m_temp;
    std::unique_ptr<LocalHttpServer> m_server;
    std::unique_ptr<ReplyStream> m_stream;
    std::unique_ptr<ChunkLog> m_log;
    std::unique_ptr<ChatService> m_service;
    // A fresh random key per test, so requests can be checked for its Authorization header and
    // trace lines searched for it without any fixed secret in the sources.
    QString m_apiKey;

    PreferencesStore &store() { return *m_temp->store; }

    // A service on the plain HTTP path, as after TIRMO has been used once.
    ChatService &plainService()
    {
        // Both path flags off selects the plain HTTP path, whatever an earlier request in the same
        // test switched on.
        m_service->useOpenaiSDK = false;
        m_service->useTIRMO = false;
        m_service->apiKey = m_apiKey;
        m_service->apiKeySet = true;
        return *m_service;
    }

    // Only a null base means the local server; an empty but non-null base is passed on as given.
    PendingReply *plainRequest(bool stream, const QString &base = QString())
    {
        return plainService().getCompletionRaw(QStringLiteral("Hi"), QString(), 1.0, {}, QString(),
                                               base.isNull() ? m_server->baseUrl() : base, QStringLiteral("gpt-4"),
                                               stream);
    }

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Checking that the server listens fails the test at once on a port problem instead of through
    // every request that follows.
    void init()
    {
        m_temp = std::make_unique<TempStore>();
        m_server = std::make_unique<LocalHttpServer>();
        QVERIFY(m_server->isListening());
        m_stream = std::make_unique<ReplyStream>();
        m_log = std::make_unique<ChunkLog>(m_stream.get());
        m_service = std::make_unique<ChatService>(m_stream.get());
        m_apiKey = canary("key");
    }

    void cleanup()
    {
        // The service goes first because it was built around the raw stream pointer and must not
        // outlive the stream it publishes into.
        m_service.reset();
        m_log.reset();
        m_stream.reset();
        m_server.reset();
        m_temp.reset();
    }

    // ---- request body and message list ----

    void requestBody_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("system");
        // Each entry is split at its first colon into role and content, so content may itself hold
        // colons.
        QTest::addColumn<QStringList>("history"); // role:content
        QTest::addColumn<double>("temperature");
        QTest::addColumn<QString>("expected");

        // With no user text, no system text and no history the messages array is empty, so an
        // empty user text adds no user message; the temperature is written with one decimal, as
        // "1.0".
        QTest::newRow("nothing to send") << QString() << QString() << QStringList() << 1.0
                                         << "{\"model\":\"m\",\"temperature\":1.0,\"messages\":[],\"stream\":false}";
        // Every history role other than "user" is sent as "assistant", including "error" and
        // "system"; the system text comes first and the user text last.
        QTest::newRow("every non-user role becomes assistant")
            << "now" << "be brief" << QStringList{"user:q", "assistant:a", "error:e", "system:s", "other:o"} << 0.7
            << "{\"model\":\"m\",\"temperature\":0.7,\"messages\":[{\"role\":\"system\",\"content\":\"be brief\"},"
               "{\"role\":\"user\",\"content\":\"q\"},{\"role\":\"assistant\",\"content\":\"a\"},"
               "{\"role\":\"assistant\",\"content\":\"e\"},{\"role\":\"assistant\",\"content\":\"s\"},"
               "{\"role\":\"assistant\",\"content\":\"o\"},{\"role\":\"user\",\"content\":\"now\"}],\"stream\":false}";
        QTest::newRow("empty system text sends no system message")
            << "hi" << QString() << QStringList{"user:q"} << 2.0
            << "{\"model\":\"m\",\"temperature\":2.0,\"messages\":[{\"role\":\"user\",\"content\":\"q\"},"
               "{\"role\":\"user\",\"content\":\"hi\"}],\"stream\":false}";
        QTest::newRow("quotes, control characters and non-ASCII")
            << QString::fromUtf8("\"é\"\n\t😀") << QString() << QStringList() << 0.25
            << QString::fromUtf8("{\"model\":\"m\",\"temperature\":0.25,\"messages\":[{\"role\":\"user\",\"content\":"
                                 "\"\\\"é\\\"\\n\\t😀\"}],\"stream\":false}");
    }
    void requestBody()
    {
        QFETCH(QString, user);
        QFETCH(QString, system);
        QFETCH(QStringList, history);
        QFETCH(double, temperature);
        QFETCH(QString, expected);
        ChatMessageList turns;
        for (const QString &entry : history)
            turns.append(ChatMessage::create(entry.section(QLatin1Char(':'), 0, 0), entry.section(QLatin1Char(':'), 1)));
        const auto messages = CompletionJson::buildMessages(user, system, turns);
        // Compared as one string, so the member order model, temperature, messages, stream is part
        // of what is checked.
        QCOMPARE(QString::fromUtf8(CompletionJson::plainRequestBody(QStringLiteral("m"), temperature, messages, false)),
                 expected);
    }

    void tirmoBodyDropsDotsAndSamplingMembers()
    {
        const auto messages = CompletionJson::buildMessages(QStringLiteral("q"), QString(), {});
        // "gpt-3.5-turbo" becomes "gpt-35-turbo" with the dot dropped, and the body has no
        // temperature or stream member at all.
        QCOMPARE(CompletionJson::tirmoRequestBody(QStringLiteral("gpt-3.5-turbo"), messages),
                 QByteArray("{\"deployment_id\":\"gpt-35-turbo\",\"messages\":[{\"role\":\"user\",\"content\":\"q\"}]}"));
    }

    // ---- plain HTTP path ----

    void plainWholeReply()
    {
        // A non-ASCII character in the reply checks that the whole reply is decoded as UTF-8 end
        // to end.
        m_server->enqueue(ScriptedResponse::json(200, wholeReply(QString::fromUtf8("Hello ✓"))));
        ChatMessageList history{ChatMessage::create(QStringLiteral("user"), QStringLiteral("q")),
                                ChatMessage::create(QStringLiteral("assistant"), QStringLiteral("a"))};
        const Outcome outcome = awaitOutcome(plainService().getCompletionRaw(
            QStringLiteral("Hi"), QStringLiteral("sys"), 1.0, history, QString(), m_server->baseUrl(),
            QStringLiteral("gpt-4"), false));
        QCOMPARE(outcome.deliveries, 1);
        QVERIFY2(outcome.ok, qPrintable(outcome.text));
        QCOMPARE(outcome.text, QString::fromUtf8("Hello ✓"));

        QCOMPARE(m_server->requestCount(), 1);
        const RecordedRequest request = m_server->requests().first();
        QCOMPARE(request.method, QByteArray("POST"));
        // The base URL has no path, so the API path is added after the server root.
        QCOMPARE(request.target, QByteArray("/v1/chat/completions"));
        QCOMPARE(request.header("Content-Type"), QByteArray("application/json; charset=utf-8"));
        QCOMPARE(request.header("Authorization"), "Bearer " + m_apiKey.toUtf8());
        QCOMPARE(request.body,
                 QByteArray("{\"model\":\"gpt-4\",\"temperature\":1.0,\"messages\":[{\"role\":\"system\",\"content\":"
                            "\"sys\"},{\"role\":\"user\",\"content\":\"q\"},{\"role\":\"assistant\",\"content\":\"a\"},"
                            "{\"role\":\"user\",\"content\":\"Hi\"}],\"stream\":false}"));
        // A whole reply comes only through the PendingReply; nothing is published on the reply
        // stream.
        QVERIFY(m_log->chunks.isEmpty());
    }

    // The API path is never doubled, whichever form of the server's address the user typed.
    void endpointTarget_data()
    {
        // The suffix is appended to the local server's address; for example "/v1" already ends in
        // the API root, so it yields "/v1/chat/completions" and not "/v1/v1/chat/completions".
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QByteArray>("target");
        QTest::newRow("plain root") << QString() << QByteArray("/v1/chat/completions");
        QTest::newRow("trailing slash") << "/api/" << QByteArray("/api/v1/chat/completions");
        QTest::newRow("root with trailing slash") << "/" << QByteArray("/v1/chat/completions");
        QTest::newRow("API root") << "/v1" << QByteArray("/v1/chat/completions");
        QTest::newRow("sub path") << "/api/openai" << QByteArray("/api/openai/v1/chat/completions");
    }
    void endpointTarget()
    {
        QFETCH(QString, suffix);
        QFETCH(QByteArray, target);
        m_server->enqueue(ScriptedResponse::json(200, wholeReply(QStringLiteral("ok"))));
        const Outcome outcome = awaitOutcome(plainRequest(false, m_server->baseUrl() + suffix));
        QVERIFY2(outcome.ok, qPrintable(outcome.text));
        QCOMPARE(m_server->requests().value(0).target, target);
    }

    void endpointText_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("endpoint");
        // An empty base selects the public API root; blanks around a base are trimmed, and a base
        // that is already the whole address is kept unchanged.
        QTest::newRow("empty: public root") << "" << "https://api.openai.com/v1/chat/completions";
        QTest::newRow("server root") << "http://h:8080" << "http://h:8080/v1/chat/completions";
        QTest::newRow("trailing slash") << "http://h/" << "http://h/v1/chat/completions";
        QTest::newRow("API root") << "http://h/v1" << "http://h/v1/chat/completions";
        QTest::newRow("API root, slash") << "http://h/v1/" << "http://h/v1/chat/completions";
        QTest::newRow("whole address") << "http://h/v1/chat/completions" << "http://h/v1/chat/completions";
        QTest::newRow("path prefix kept") << "http://h/openai/v1" << "http://h/openai/v1/chat/completions";
        QTest::newRow("blanks around") << "  http://h  " << "http://h/v1/chat/completions";
    }
    void endpointText()
    {
        QFETCH(QString, base);
        QFETCH(QString, endpoint);
        // Both the plain path and the client-library path build the address, so they must agree on
        // every form.
        QCOMPARE(ChatService::chatCompletionsEndpoint(base), endpoint);
        QCOMPARE(OpenAiClient::endpoint(base), endpoint);
    }

    // An empty base goes to the public root; shown through a local proxy, so nothing leaves the machine.
    void emptyBaseUsesTheDefaultRoot()
    {
        // The local server is given as the proxy and answers 502, so the outcome is a failure; the
        // recorded CONNECT target still shows which host and port the empty base resolved to.
        m_server->enqueue(ScriptedResponse::withBody(502, "text/plain", "no"));
        const Outcome outcome = awaitOutcome(plainService().getCompletionRaw(
            QStringLiteral("Hi"), QString(), 1.0, {}, QStringLiteral("127.0.0.1:%1").arg(m_server->port()), QString(),
            QStringLiteral("gpt-4"), false));
        QCOMPARE(outcome.deliveries, 1);
        QVERIFY(!outcome.ok);
        QCOMPARE(m_server->requests().value(0).method, QByteArray("CONNECT"));
        QCOMPARE(m_server->requests().value(0).target, QByteArray("api.openai.com:443"));
    }

    void statusOtherThan200Fails_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("stream");
        // 201 is in the list to show that any status other than 200 fails, even a success code;
        // each status is tried whole and streamed.
        for (int status : {201, 404, 500}) {
            QTest::addRow("%d whole", status) << status << false;
            QTest::addRow("%d stream", status) << status << true;
        }
    }
    void statusOtherThan200Fails()
    {
        QFETCH(int, status);
        QFETCH(bool, stream);
        m_server->enqueue(ScriptedResponse::withBody(status, "text/html", "<html><body>nope</body></html>"));
        const Outcome outcome = awaitOutcome(plainRequest(stream));
        QCOMPARE(outcome.deliveries, 1);
        QVERIFY(!outcome.ok);
        // An HTML page without title or heading gives no message of its own.
        QCOMPARE(outcome.text, QStringLiteral("Failed to load response (HTTP status %1)").arg(status));
        // A bad status on a stream request fails the PendingReply instead of publishing an error
        // chunk.
        QVERIFY(m_log->chunks.isEmpty());
    }

    void badWholeReplyFails_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("messagePart");
        // Each body is answered with status 200; the failure message must contain the row's
        // phrase, which names the part of the reply that was wrong.
        QTest::newRow("not JSON") << QByteArray("<html>oops</html>") << "not valid JSON";
        QTest::newRow("empty choices") << QByteArray("{\"choices\":[]}") << "no choices";
        QTest::newRow("null content") << QByteArray("{\"choices\":[{\"message\":{\"role\":\"assistant\",\"content\":null}}]}")
                                      << "no text content";
        QTest::newRow("content not a text") << QByteArray("{\"choices\":[{\"message\":{\"content\":5}}]}") << "not a text";
        QTest::newRow("invalid UTF-8") << QByteArray("{\"choices\":[{\"message\":{\"content\":\"\xC3\x28\"}}]}")
                                       << "not valid UTF-8";
    }
    void badWholeReplyFails()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, messagePart);
        m_server->enqueue(ScriptedResponse::json(200, body));
        const Outcome outcome = awaitOutcome(plainRequest(false));
        QCOMPARE(outcome.deliveries, 1);
        QVERIFY(!outcome.ok);
        QVERIFY2(outcome.text.contains(messagePart), qPrintable(outcome.text));
    }

    void wholeReplyIgnoresTheDeclaredCharset()
    {
        // The head declares iso-8859-1 but the body is UTF-8; the reply must still read "Grüße",
        // which a Latin-1 decode would garble.
        m_server->enqueue(ScriptedResponse::withBody(200, "application/json; charset=iso-8859-1",
                                                     wholeReply(QString::fromUtf8("Grüße"))));
        const Outcome outcome = awaitOutcome(plainRequest(false));
        QVERIFY(outcome.ok);
        QCOMPARE(outcome.text, QString::fromUtf8("Grüße"));
    }

    void connectionFailureIsRaised()
    {
        // A refused connection on a stream request fails the PendingReply and publishes no chunk.
        const Outcome outcome =
            awaitOutcome(plainRequest(true, QStringLiteral("http://127.0.0.1:%1").arg(closedPort())));
        QCOMPARE(outcome.deliveries, 1);
        QVERIFY(!outcome.ok);
        QVERIFY2(outcome.text.contains(QLatin1String("refused"), Qt::CaseInsensitive), qPrintable(outcome.text));
        QVERIFY(m_log->chunks.isEmpty());
    }

    void invalidBaseUrlIsRaised()
    {
        // A base that cannot be parsed fails before anything reaches the server.
        const Outcome outcome = awaitOutcome(plainRequest(false, QStringLiteral("not a url")));
        QCOMPARE(outcome.deliveries, 1);
        QVERIFY(!outcome.ok);
        QVERIFY(outcome.text.contains(QLatin1String("Invalid URL")));
        QCOMPARE(m_server->requestCount(), 0);
    }

    // ---- streamed replies on the plain path ----

    void streamedReply()
    {
        // A delta whose content is the word "stop" must be kept as text, not taken for the end
        // marker, so the joined text is "Hstopi".
        ScriptedResponse response =
            ScriptedResponse::eventStream({roleDelta, delta(QStringLiteral("H")), delta(QStringLiteral("stop")),
                                           delta(QStringLiteral("i")), stopDelta});
        // A short delay before each part makes the events arrive in separate reads.
        for (auto &part : response.parts)
            part.delayMs = 5;
        m_server->enqueue(response);

        PendingReply *reply = plainRequest(true);
        const quint64 id = reply->requestId();
        int chunksAtResult = -1;
        // Connected before awaitOutcome so it runs first, recording the chunk count at the moment
        // the empty result arrives.
        connect(reply, &PendingReply::finished, this, [&] { chunksAtResult = m_log->chunks.size(); });
        const Outcome outcome = awaitOutcome(reply);
        QVERIFY(outcome.ok);
        QCOMPARE(outcome.text, QString());
        QCOMPARE(chunksAtResult, 0); // "" comes before the first chunk
        QVERIFY(m_log->waitForEnd());
        QCOMPARE(m_log->text(), QStringLiteral("Hstopi"));
        QVERIFY(m_log->closedOnce());
        QVERIFY(m_log->last().isStop());
        // Every published chunk carries the id of the request it belongs to.
        for (const ReplyChunk &chunk : m_log->chunks)
            QCOMPARE(chunk.requestId, id);
        QVERIFY(m_server->requests().first().body.endsWith(",\"stream\":true}"));
    }

    // Reads split anywhere (inside "data:", inside UTF-8 characters, between CR and LF) decode the same.
    void streamSplitAcrossReads_data()
    {
        QTest::addColumn<int>("pieceSize");
        QTest::newRow("1 byte") << 1;
        QTest::newRow("3 bytes") << 3;
        QTest::newRow("7 bytes") << 7;
    }
    void streamSplitAcrossReads()
    {
        QFETCH(int, pieceSize);
        // The body mixes CRLF line ends, "data:" with and without a space, a ": ping" comment line
        // and a final [DONE], and its content holds "]} data: x" so text inside a JSON string is
        // never taken for framing; the 4-byte emoji is split by 3-byte and 1-byte pieces.
        const QByteArray body = "data: " + roleDelta + "\r\n\r\ndata:" + delta(QString::fromUtf8("é😀 ]} data: x"))
            + "\r\n\r\n: ping\r\ndata: " + stopDelta + "\r\n\r\ndata: [DONE]\r\n\r\n";
        ScriptedResponse response = ScriptedResponse::rawStream({});
        response.parts = ScriptedResponse::splitEvery(body, pieceSize, 1);
        m_server->enqueue(response);
        QVERIFY(awaitOutcome(plainRequest(true)).ok);
        QVERIFY(m_log->waitForEnd());
        QCOMPARE(m_log->text(), QString::fromUtf8("é😀 ]} data: x"));
        QVERIFY(m_log->closedOnce());
        QVERIFY(m_log->last().isStop());
    }

    void streamFaultsEndInOneOutcome_data()
    {
        QTest::addColumn<QList<QByteArray>>("parts");
        QTest::addColumn<int>("framing");
        QTest::addColumn<bool>("closeAbruptly");
        QTest::addColumn<int>("stallMs");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("endsWithError");

        // Framing is passed through the rows as int and cast back before use.
        const int chunked = int(ScriptedResponse::Framing::Chunked);
        const int untilClose = int(ScriptedResponse::Framing::UntilClose);
        const int fixed = int(ScriptedResponse::Framing::ContentLength);
        // One full event, then half of a second, then an abrupt close: "a" is kept and the reply
        // ends with an error.
        QTest::newRow("connection dropped mid-body")
            << QList<QByteArray>{"data: " + delta(QStringLiteral("a")) + "\n\n", "data: {\"choi"} << chunked << true << 0
            << "a" << true;
        // The head declares 100000 bytes but far fewer are sent before the close, so the body is
        // cut short.
        QTest::newRow("fixed length body cut short")
            << QList<QByteArray>{"data: " + delta(QStringLiteral("a")) + "\n\n"} << fixed << true << 0 << "a" << true;
        // No data, a 600 ms pause after the head, then a drop; the 200 ms setup limit must not end
        // the reply, so the error comes from the drop.
        QTest::newRow("stall after the head, then dropped")
            << QList<QByteArray>{} << chunked << true << 600 << "" << true;
        // The event after the invalid one is never published, so the text stays "a".
        QTest::newRow("invalid UTF-8 mid-stream")
            << QList<QByteArray>{"data: " + delta(QStringLiteral("a")) + "\n\n", "data: {\"x\":\"\xFF\"}\n\n",
                                 "data: " + delta(QStringLiteral("b")) + "\n\n"}
            << chunked << false << 0 << "a" << true;
        QTest::newRow("error event inside the stream")
            << QList<QByteArray>{"data: " + delta(QStringLiteral("a")) + "\n\n",
                                 "data: {\"error\":{\"message\":\"server overloaded\"}}\n\n"}
            << chunked << false << 0 << "a" << true;
        // A finish_reason of "length" is not "stop", and the body simply ends; both pieces are
        // kept, and the closing chunk is not an error.
        QTest::newRow("body ends without a stop")
            << QList<QByteArray>{"data: " + delta(QStringLiteral("a")) + "\n\n",
                                 "data: {\"choices\":[{\"delta\":{\"content\":\"b\"},\"finish_reason\":\"length\"}]}\n\n"}
            << untilClose << false << 0 << "ab" << false;
        // A body with no events at all ends in an error with no text, as does the empty body
        // below.
        QTest::newRow("not an event stream at all")
            << QList<QByteArray>{"<html>hello</html>"} << untilClose << false << 0 << "" << true;
        QTest::newRow("empty body") << QList<QByteArray>{} << untilClose << false << 0 << "" << true;
    }
    void streamFaultsEndInOneOutcome()
    {
        QFETCH(QList<QByteArray>, parts);
        QFETCH(int, framing);
        QFETCH(bool, closeAbruptly);
        QFETCH(int, stallMs);
        QFETCH(QString, text);
        QFETCH(bool, endsWithError);

        ScriptedResponse response = ScriptedResponse::rawStream(parts);
        response.framing = ScriptedResponse::Framing(framing);
        response.closeAbruptly = closeAbruptly;
        if (framing == int(ScriptedResponse::Framing::ContentLength) && closeAbruptly)
            response.header("Content-Length", "100000");
        if (stallMs > 0) {
            // An empty part with a delay is a pause in the body; with a 600 ms stall the setup
            // limit becomes 200 ms.
            response.parts.append({QByteArray(), stallMs});
            ServiceLimits limits;
            limits.connectTimeoutMs = stallMs / 3; // shorter than the stall: it must not cut the reply
            m_service->setLimits(limits);
        }
        m_server->enqueue(response);

        // The stream started in every row, so the PendingReply succeeds with "" and each fault
        // shows only as the single final chunk.
        const Outcome outcome = awaitOutcome(plainRequest(true));
        QCOMPARE(outcome.deliveries, 1);
        QVERIFY(outcome.ok);
        QVERIFY(m_log->waitForEnd());
        QCOMPARE(m_log->text(), text);
        QVERIFY(m_log->closedOnce());
        QCOMPARE(m_log->last().isError(), endsWithError);
        if (endsWithError)
            QVERIFY(m_log->last().text.startsWith(QLatin1String("An error occurred: ")));
    }

    void largeStreamedReply()
    {
        // About 10 MB of events, sent in pieces of 64 KiB.
        QByteArray body;
        QString expected;
        const QString piece = QString(1000, QLatin1Char('x'));
        // Each event holds its index followed by 1000 "x" characters; events are added until the
        // body reaches 10 MiB, roughly ten thousand of them.
        for (int i = 0; body.size() < 10 * 1024 * 1024; ++i) {
            const QString text = QString::number(i) + piece;
            expected += text;
            body += "data: " + delta(text) + "\n\n";
        }
        body += "data: " + stopDelta + "\n\ndata: [DONE]\n\n";
        ScriptedResponse response = ScriptedResponse::rawStream({});
        response.parts = ScriptedResponse::splitEvery(body, 64 * 1024);
        m_server->enqueue(response);
        ServiceLimits limits;
        limits.maxReplyBytes = 16 * 1024 * 1024; // above this reply: it must arrive whole
        m_service->setLimits(limits);
        QVERIFY(awaitOutcome(plainRequest(true)).ok);
        // The longer wait allows for decoding about 10 MiB of events.
        QVERIFY(m_log->waitForEnd(20000));
        QVERIFY(m_log->closedOnce());
        QVERIFY(m_log->last().isStop());
        // Comparing the lengths first gives a readable report on a mismatch; the full comparison
        // uses QVERIFY so a failure does not print two 10 MB strings.
        QCOMPARE(m_log->text().size(), expected.size());
        QVERIFY(m_log->text() == expected);
    }

    void serviceGoneWhileStreaming()
    {
        // The only event is held back 200 ms, so the service can be destroyed after its empty
        // result and before any chunk arrives.
        ScriptedResponse response = ScriptedResponse::eventStream({delta(QStringLiteral("a"))});
        response.parts.first().delayMs = 200;
        m_server->enqueue(response);
        QVERIFY(awaitOutcome(plainRequest(true)).ok);
        m_service.reset(); // the chat screen went away mid-reply
        QTest::qWait(300);
        // After the wait, which outlasts the held-back event, a destroyed service must have
        // published nothing.
        QVERIFY(m_log->chunks.isEmpty());
    }

    // ---- connection-setup limit ----

    void connectionSetupLimit()
    {
        // The setup limit is shown on a TLS handshake that never completes, which needs TLS
        // support.
        if (!QSslSocket::supportsSsl())
            QSKIP("TLS is not available");
        // A peer that accepts but never completes the TLS handshake.
        m_server->setSilent(true);
        ServiceLimits limits;
        limits.connectTimeoutMs = 150;
        m_service->setLimits(limits);
        QElapsedTimer timer;
        timer.start();
        const Outcome outcome =
            awaitOutcome(plainRequest(false, QStringLiteral("https://127.0.0.1:%1").arg(m_server->port())));
        QCOMPARE(outcome.deliveries, 1);
        QVERIFY(!outcome.ok);
        // The message names the limit in milliseconds.
        QVERIFY2(outcome.text.contains(QLatin1String("was not set up within 150 ms")), qPrintable(outcome.text));
        // The failure must come near the 150 ms limit, far below 3 seconds.
        QVERIFY(timer.elapsed() < 3000);
        // One connection only: the service does not retry after the limit.
        QCOMPARE(m_server->connectionCount(), 1);
    }

    void connectionSetupLimitDoesNotLimitTheWait()
    {
        ScriptedResponse response = ScriptedResponse::json(200, wholeReply(QStringLiteral("slow")));
        // The head comes 500 ms late, long after the 100 ms setup limit; the reply must still
        // succeed, because the limit covers only setting up the connection, not the wait for the
        // head.
        response.headDelayMs = 500;
        m_server->enqueue(response);
        ServiceLimits limits;
        limits.connectTimeoutMs = 100;
        m_service->setLimits(limits);
        const Outcome outcome = awaitOutcome(plainRequest(false));
        QVERIFY2(outcome.ok, qPrintable(outcome.text));
        QCOMPARE(outcome.text, QStringLiteral("slow"));
    }

    // ---- proxy rule ----

    void proxyRuleParsing_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port");
        const int http = QNetworkProxy::HttpProxy;
        // Every accepted form gives an HTTP proxy type, even a socks scheme; a missing port
        // defaults to 1080, credentials and path are dropped, IPv6 brackets are removed, and a
        // blank value means a direct connection.
        QTest::newRow("host:port") << "proxy.local:3128" << true << http << "proxy.local" << 3128;
        QTest::newRow("bare host uses 1080") << "proxy.local" << true << http << "proxy.local" << 1080;
        QTest::newRow("scheme and path are cut") << "http://proxy.local:8080/some/path" << true << http << "proxy.local" << 8080;
        QTest::newRow("scheme without port") << "socks://proxy.local/" << true << http << "proxy.local" << 1080;
        QTest::newRow("credentials") << "http://u:p@proxy.local:81" << true << http << "proxy.local" << 81;
        QTest::newRow("IPv6") << "[::1]:8888" << true << http << "::1" << 8888;
        QTest::newRow("surrounding blanks") << "  proxy.local:82 " << true << http << "proxy.local" << 82;
        QTest::newRow("blanks only: direct") << "   " << true << int(QNetworkProxy::NoProxy) << "" << 0;
        QTest::newRow("port not a number") << "proxy.local:abc" << false << 0 << "" << 0;
        QTest::newRow("port out of range") << "proxy.local:70000" << false << 0 << "" << 0;
        QTest::newRow("no host") << "http://:8080" << false << 0 << "" << 0;
    }
    void proxyRuleParsing()
    {
        QFETCH(QString, value);
        QFETCH(bool, ok);
        QFETCH(int, type);
        QFETCH(QString, host);
        QFETCH(int, port);
        const ProxyRule::Result result = ProxyRule::fromSetting(value);
        QCOMPARE(result.ok, ok);
        if (!ok) {
            // A rejected value must always come with an error text.
            QVERIFY(!result.error.isEmpty());
            return;
        }
        QCOMPARE(int(result.proxy.type()), type);
        // Host and port are checked only for an HTTP proxy; a direct connection has neither.
        if (type == QNetworkProxy::HttpProxy) {
            QCOMPARE(result.proxy.hostName(), host);
            QCOMPARE(int(result.proxy.port()), port);
        }
    }

    void proxyReceivesTheRequest_data()
    {
        // %1 is replaced with the local server's port, so the local server acts as the proxy.
        QTest::addColumn<QString>("proxyForm"); // %1: proxy port
        QTest::addColumn<QString>("scheme");
        QTest::newRow("host:port, plain endpoint") << "127.0.0.1:%1" << "http";
        QTest::newRow("scheme and path, plain endpoint") << "http://127.0.0.1:%1/ignored/path" << "http";
        QTest::newRow("host:port, secured endpoint") << "127.0.0.1:%1" << "https";
    }
    void proxyReceivesTheRequest()
    {
        QFETCH(QString, proxyForm);
        QFETCH(QString, scheme);
        // The process's own proxy variables point elsewhere; the setting wins.
        LocalHttpServer decoy;
        QNetworkProxyFactory::setUseSystemConfiguration(true);
        qputenv("http_proxy", decoy.baseUrl().toUtf8());
        qputenv("https_proxy", decoy.baseUrl().toUtf8());
        qputenv("no_proxy", "");
        // The target port has no listener, so the request can be answered only by way of the
        // proxy.
        const quint16 target = closedPort();
        m_server->enqueue(ScriptedResponse::json(200, wholeReply(QStringLiteral("via proxy"))));

        const Outcome outcome = awaitOutcome(plainService().getCompletionRaw(
            QStringLiteral("Hi"), QString(), 1.0, {}, proxyForm.arg(m_server->port()),
            QStringLiteral("%1://127.0.0.1:%2").arg(scheme).arg(target), QStringLiteral("gpt-4"), false));
        // Restored before any check, because a failing QCOMPARE returns from the test and would
        // leave the variables and system configuration set for the tests after it.
        qunsetenv("http_proxy");
        qunsetenv("https_proxy");
        qunsetenv("no_proxy");
        QNetworkProxyFactory::setUseSystemConfiguration(false);

        QCOMPARE(outcome.deliveries, 1);
        QCOMPARE(decoy.requestCount(), 0);
        QCOMPARE(m_server->requestCount(), 1);
        const RecordedRequest request = m_server->requests().first();
        // Through an HTTP proxy a plain endpoint is requested in absolute form with the full URL
        // and the key; a secured endpoint asks the proxy for a CONNECT tunnel instead.
        if (scheme == QLatin1String("http")) {
            QVERIFY2(outcome.ok, qPrintable(outcome.text));
            QCOMPARE(request.method, QByteArray("POST"));
            QCOMPARE(request.target, QStringLiteral("http://127.0.0.1:%1/v1/chat/completions").arg(target).toUtf8());
            QCOMPARE(request.header("Authorization"), "Bearer " + m_apiKey.toUtf8());
        } else {
            QCOMPARE(request.method, QByteArray("CONNECT"));
            QCOMPARE(request.target, QStringLiteral("127.0.0.1:%1").arg(target).toUtf8());
            QVERIFY(!outcome.ok); // the local proxy does not open tunnels
        }
    }

    void blankProxyConnectsDirectly()
    {
        m_server->enqueue(ScriptedResponse::json(200, wholeReply(QStringLiteral("direct"))));
        // A proxy value of blanks only connects directly, so the server sees an origin-form
        // target.
        const Outcome outcome = awaitOutcome(plainService().getCompletionRaw(
            QStringLiteral("Hi"), QString(), 1.0, {}, QStringLiteral("   "), m_server->baseUrl(), QStringLiteral("m"),
            false));
        QVERIFY(outcome.ok);
        QCOMPARE(m_server->requests().first().target, QByteArray("/v1/chat/completions"));
    }

    void unusableProxyValueFails()
    {
        const Outcome outcome = awaitOutcome(plainService().getCompletionRaw(
            QStringLiteral("Hi"), QString(), 1.0, {}, QStringLiteral("u:secret@host:99999"), m_server->baseUrl(),
            QStringLiteral("m"), false));
        QCOMPARE(outcome.deliveries, 1);
        QVERIFY(!outcome.ok);
        QVERIFY(!outcome.text.contains(QLatin1String("secret")));
        QCOMPARE(m_server->requestCount(), 0);
    }

    // ---- the model's reasoning, apart from the reply ----

    // Whole replies on both wire forms: the reasoning members and a leading "<think>" section leave
    // the reply text and come with the result on their own.
    void wholeReplyReasoning_data()
    {
        QTest::addColumn<bool>("sdk");
        QTest::addColumn<QByteArray>("message"); // members of "choices"[0]."message"
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("reasoning");
        QTest::newRow("plain: reasoning_content")
            << false << QByteArray("\"content\":\"Answer\",\"reasoning_content\":\"Because\"") << "Answer" << "Because";
        QTest::newRow("plain: reasoning") << false << QByteArray("\"reasoning\":\"R\",\"content\":\"A\"") << "A" << "R";
        // The blank line after the closing tag is dropped, leaving "Answer" as the reply text.
        QTest::newRow("plain: think section")
            << false << QByteArray("\"content\":\"<think>plan</think>\\n\\nAnswer\"") << "Answer" << "plan";
        // With both a member and a think section, the member's reasoning comes first and the two
        // are joined by a blank line: "a\n\nb".
        QTest::newRow("plain: member and think section")
            << false << QByteArray("\"content\":\"<think>b</think>c\",\"reasoning_content\":\"a\"") << "c" << "a\n\nb";
        // A section that is opened and never closed takes all the text, leaving an empty reply.
        QTest::newRow("plain: an unclosed section is all reasoning")
            << false << QByteArray("\"content\":\"<think>cut off\"") << "" << "cut off";
        // Tags other than the think section, and a leading blank, stay in the reply text.
        QTest::newRow("plain: no reasoning") << false << QByteArray("\"content\":\" <b>x</b>\"") << " <b>x</b>" << "";
        QTest::newRow("sdk: reasoning_content with null content")
            << true << QByteArray("\"content\":null,\"reasoning_content\":\"only thought\"") << "" << "only thought";
        // On the client-library path the content is a parts list, and the think section is taken
        // from its last part.
        QTest::newRow("sdk: think section in the last part")
            << true << QByteArray("\"content\":[{\"type\":\"text\",\"text\":\"<think>p</think>q\"}]") << "q" << "p";
    }
    void wholeReplyReasoning()
    {
        QFETCH(bool, sdk);
        QFETCH(QByteArray, message);
        QFETCH(QString, text);
        QFETCH(QString, reasoning);
        m_server->enqueue(ScriptedResponse::json(
            200, "{\"choices\":[{\"index\":0,\"message\":{\"role\":\"assistant\"," + message + "},\"finish_reason\":\"stop\"}]}"));
        m_service->apiKey = m_apiKey;
        // The client-library path is called directly; the key is set beforehand because only
        // plainRequest sets it on the plain path.
        PendingReply *reply = sdk ? m_service->getCompletionRawWithOpenAISDK(QStringLiteral("Hi"), QString(), 1.0, {},
                                                                             m_server->baseUrl(), QStringLiteral("m"), false)
                                  : plainRequest(false);
        const Outcome outcome = awaitOutcome(reply);
        QVERIFY2(outcome.ok, qPrintable(outcome.text));
        QCOMPARE(outcome.text, text);
        QCOMPARE(outcome.reasoning, reasoning);
    }

    // Streams on both wire forms: reasoning chunks first, then the reply pieces, one end.
    void streamedReasoning_data()
    {
        QTest::addColumn<bool>("sdk");
        QTest::addColumn<QList<QByteArray>>("events");
        // Builds a delta carrying the given reasoning member; the text is spliced in unescaped, so
        // it must be plain.
        const auto reasoningDelta = [](const char *member, const char *text) -> QByteArray {
            return QByteArray("{\"choices\":[{\"index\":0,\"delta\":{\"") + member + "\":\"" + text
                + "\"},\"finish_reason\":null}]}";
        };
        // Both "reasoning_content" and "reasoning" count as reasoning, joined in arrival order to
        // "Let me think".
        const QList<QByteArray> members{roleDelta, reasoningDelta("reasoning_content", "Let me"),
                                        reasoningDelta("reasoning", " think"), delta(QStringLiteral("Ans")),
                                        delta(QStringLiteral("wer")), stopDelta};
        // The think tags are split across events, so the parser has to join deltas before it can
        // recognise them; the blank line after the closing tag is not part of the reply.
        const QList<QByteArray> tags{roleDelta, delta(QStringLiteral("<thi")), delta(QStringLiteral("nk>Let me")),
                                     delta(QStringLiteral(" think</th")), delta(QStringLiteral("ink>\n\nAns")),
                                     delta(QStringLiteral("wer")), stopDelta};
        QTest::newRow("plain: reasoning members") << false << members;
        QTest::newRow("plain: think tags") << false << tags;
        QTest::newRow("sdk: reasoning members") << true << members;
        QTest::newRow("sdk: think tags") << true << tags;
    }
    void streamedReasoning()
    {
        QFETCH(bool, sdk);
        QFETCH(QList<QByteArray>, events);
        m_server->enqueue(ScriptedResponse::eventStream(events));
        m_service->apiKey = m_apiKey;
        PendingReply *reply = sdk ? m_service->getCompletionRawWithOpenAISDK(QStringLiteral("Hi"), QString(), 1.0, {},
                                                                             m_server->baseUrl(), QStringLiteral("m"), true)
                                  : plainRequest(true);
        QVERIFY(awaitOutcome(reply).ok);
        QVERIFY(m_log->waitForEnd());
        QCOMPARE(m_log->reasoning(), QStringLiteral("Let me think"));
        QCOMPARE(m_log->text(), QStringLiteral("Answer"));
        QVERIFY(m_log->closedOnce());
        QVERIFY(m_log->last().isStop());
        int lastReasoning = -1;
        int firstPiece = -1;
        // Finds the last reasoning chunk and the first piece with text; empty pieces are skipped,
        // so the check requires every reasoning chunk to come before any reply text.
        for (int i = 0; i < m_log->chunks.size(); ++i) {
            if (m_log->chunks.at(i).isReasoning())
                lastReasoning = i;
            else if (m_log->chunks.at(i).isPiece() && !m_log->chunks.at(i).text.isEmpty() && firstPiece < 0)
                firstPiece = i;
        }
        QVERIFY(lastReasoning >= 0 && lastReasoning < firstPiece);
    }

    // ---- client-library wire form ----

    void sdkWholeReply_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain string") << QByteArray("\"hello\"") << "hello";
        // Only the last part's text is taken: parts "a" and "b" give "b", and a null content gives
        // "".
        QTest::newRow("parts: the last part's text") << QByteArray("[{\"type\":\"text\",\"text\":\"a\"},{\"type\":\"text\",\"text\":\"b\"}]")
                                                     << "b";
        QTest::newRow("null") << QByteArray("null") << "";
    }
    void sdkWholeReply()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, expected);
        m_server->enqueue(ScriptedResponse::json(200, "{\"choices\":[{\"message\":{\"role\":\"assistant\",\"content\":"
                                                          + content + "}}]}"));
        m_service->apiKey = m_apiKey;
        // An "error" turn is sent as an assistant message on this path as well.
        ChatMessageList history{ChatMessage::create(QStringLiteral("user"), QStringLiteral("q")),
                                ChatMessage::create(QStringLiteral("error"), QStringLiteral("e"))};
        const Outcome outcome = awaitOutcome(m_service->getCompletionRawWithOpenAISDK(
            QStringLiteral("Hi"), QStringLiteral("sys"), 0.5, history, m_server->baseUrl(), QStringLiteral("gpt-4"), false));
        QCOMPARE(outcome.deliveries, 1);
        QVERIFY2(outcome.ok, qPrintable(outcome.text));
        QCOMPARE(outcome.text, expected);

        const RecordedRequest request = m_server->requests().first();
        QCOMPARE(request.target, QByteArray("/v1/chat/completions"));
        QCOMPARE(request.header("Content-Type"), QByteArray("application/json; charset=utf-8"));
        QCOMPARE(request.header("Authorization"), "Bearer " + m_apiKey.toUtf8());
        // On this path every content is a list of text parts, temperature comes after the
        // messages, and a whole-reply request has no stream member.
        QCOMPARE(request.body,
                 QByteArray("{\"model\":\"gpt-4\",\"messages\":["
                            "{\"role\":\"system\",\"content\":[{\"type\":\"text\",\"text\":\"sys\"}]},"
                            "{\"role\":\"user\",\"content\":[{\"type\":\"text\",\"text\":\"q\"}]},"
                            "{\"role\":\"assistant\",\"content\":[{\"type\":\"text\",\"text\":\"e\"}]},"
                            "{\"role\":\"user\",\"content\":[{\"type\":\"text\",\"text\":\"Hi\"}]}],\"temperature\":0.5}"));
    }

    void sdkFailuresAreRaised_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expected");
        // A failure reads the error member's message, or an HTML page's heading, followed by the
        // HTTP status; an error member fails the request even under status 200.
        QTest::newRow("refused key") << 401
                                     << QByteArray("{\"error\":{\"message\":\"Incorrect API key provided\",\"type\":\"invalid_request_error\"}}")
                                     << "Incorrect API key provided (HTTP status 401)";
        QTest::newRow("HTML error page: its heading, never the page") << 502 << QByteArray("<h1>Bad gateway</h1>")
                                                                      << "Bad gateway (HTTP status 502)";
        QTest::newRow("error member under status 200") << 200 << QByteArray("{\"error\":{\"message\":\"quota exceeded\"}}")
                                                       << "quota exceeded (HTTP status 200)";
        // Failures in the structure of a successful reply carry no status suffix.
        QTest::newRow("no choices") << 200 << QByteArray("{\"choices\":[]}") << "The reply has no choices";
        QTest::newRow("empty part list") << 200 << QByteArray("{\"choices\":[{\"message\":{\"content\":[]}}]}")
                                         << "The reply's content has no parts";
    }
    void sdkFailuresAreRaised()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        m_server->enqueue(ScriptedResponse::json(status, body));
        const Outcome outcome = awaitOutcome(m_service->getCompletionRawWithOpenAISDK(
            QStringLiteral("Hi"), QString(), 1.0, {}, m_server->baseUrl(), QStringLiteral("m"), false));
        QCOMPARE(outcome.deliveries, 1);
        QVERIFY(!outcome.ok);
        QCOMPARE(outcome.text, expected);
    }

    void sdkWholeReplyTimeLimit()
    {
        ScriptedResponse response = ScriptedResponse::json(200, wholeReply(QStringLiteral("late")));
        response.parts.first().delayMs = 600; // the head comes at once, the body too late
        m_server->enqueue(response);
        ServiceLimits limits;
        // The 200 ms limit is far below the 600 ms delay of the body, so the reply must fail with
        // the limit named in its message.
        limits.sdkWholeReplyTimeoutMs = 200;
        m_service->setLimits(limits);
        const Outcome outcome = awaitOutcome(m_service->getCompletionRawWithOpenAISDK(
            QStringLiteral("Hi"), QString(), 1.0, {}, m_server->baseUrl(), QStringLiteral("m"), false));
        QCOMPARE(outcome.deliveries, 1);
        QVERIFY(!outcome.ok);
        QCOMPARE(outcome.text, QStringLiteral("No complete reply within 200 ms"));
    }

    void sdkStream()
    {
        m_server->enqueue(ScriptedResponse::eventStream(
            {roleDelta, delta(QStringLiteral("H")), delta(QStringLiteral("i")), stopDelta}));
        PendingReply *reply = m_service->getCompletionRawWithOpenAISDK(QStringLiteral("Hi"), QString(), 1.0, {},
                                                                       m_server->baseUrl(), QStringLiteral("m"), true);
        const quint64 id = reply->requestId();
        const Outcome outcome = awaitOutcome(reply);
        QVERIFY(outcome.ok);
        QCOMPARE(outcome.text, QString());
        QVERIFY(m_log->waitForEnd());
        QCOMPARE(m_log->text(), QStringLiteral("Hi"));
        QVERIFY(m_log->closedOnce()); // one stop marker, not one per end signal
        QVERIFY(m_log->last().isStop());
        QCOMPARE(m_log->last().requestId, id);
        // In the streaming body the stream member comes right after the model.
        QCOMPARE(m_server->requests().first().body,
                 QByteArray("{\"model\":\"m\",\"stream\":true,\"messages\":[{\"role\":\"user\",\"content\":"
                            "[{\"type\":\"text\",\"text\":\"Hi\"}]}],\"temperature\":1.0}"));
    }

    void sdkStreamRefused_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expected");
        // The message of a JSON error is used whether the JSON is on one line or several; a body
        // that is not JSON is quoted as it stands; each gets the prefix and the status.
        QTest::newRow("JSON error") << QByteArray("{\"error\":{\"message\":\"Invalid model\"}}")
                                    << "An error occurred: Invalid model (HTTP status 400)";
        QTest::newRow("JSON error over several lines") << QByteArray("{\n  \"error\": {\n    \"message\": \"Invalid model\"\n  }\n}\n")
                                                       << "An error occurred: Invalid model (HTTP status 400)";
        QTest::newRow("not JSON") << QByteArray("bad request") << "An error occurred: bad request (HTTP status 400)";
    }
    void sdkStreamRefused()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        m_server->enqueue(ScriptedResponse::json(400, body));
        const Outcome outcome = awaitOutcome(m_service->getCompletionRawWithOpenAISDK(
            QStringLiteral("Hi"), QString(), 1.0, {}, m_server->baseUrl(), QStringLiteral("m"), true));
        // On this streaming path a refused request still succeeds with "", and the refusal is the
        // single error chunk that ends the reply.
        QVERIFY(outcome.ok);
        QVERIFY(m_log->waitForEnd());
        QCOMPARE(m_log->chunks.size(), 1); // the error ends the reply: no stop marker after it
        QVERIFY(m_log->last().isError());
        QCOMPARE(m_log->last().text, expected);
    }

    void sdkStreamThatCannotStart()
    {
        const Outcome outcome = awaitOutcome(m_service->getCompletionRawWithOpenAISDK(
            QStringLiteral("Hi"), QString(), 1.0, {}, QStringLiteral("::bad"), QStringLiteral("m"), true));
        QVERIFY(outcome.ok);
        QVERIFY(m_log->waitForEnd());
        QCOMPARE(m_log->chunks.size(), 1);
        QVERIFY(m_log->last().isError());
        QVERIFY(m_log->last().text.startsWith(QLatin1String("Invalid URL")));
    }

    // ---- dispatcher ----

    void dispatcherBackEnds()
    {
        // Settings and PromptStorage both read the same temporary store, so the setString calls
        // below change what each getCompletion call sees.
        Settings settings(store());
        PromptStorage prompts(store());
        store().setString(PrefKeys::openaiApiKey, m_apiKey);
        store().setString(PrefKeys::baseUrl, m_server->baseUrl());
        store().setBool(PrefKeys::streamModeEnable, false);
        // Routes by path: the token endpoint grants a token, the token back end's completion path
        // answers "from tirmo", and anything else "from openai".
        m_server->setHandler([](const RecordedRequest &request) {
            if (request.path() == "/oauth/token")
                return ScriptedResponse::json(200, "{\"access_token\":\"t\",\"expires_in\":3600}");
            if (request.path() == "/api/v1/completions")
                return ScriptedResponse::json(200, wholeReply(QStringLiteral("from tirmo")));
            return ScriptedResponse::json(200, wholeReply(QStringLiteral("from openai")));
        });

        // A new service starts on the client-library path.
        Outcome outcome = awaitOutcome(m_service->getCompletion(QStringLiteral("one"), {}, settings, prompts));
        QVERIFY2(outcome.ok, qPrintable(outcome.text));
        // A content sent as a list of text parts shows the client-library path served the first
        // request.
        QVERIFY(m_server->requests().last().body.contains("\"content\":[{\"type\":\"text\""));
        QVERIFY(m_service->useOpenaiSDK);

        // TIRMO: no streaming even with stream mode on; the latch drops the client-library path.
        store().setBool(PrefKeys::useTIRMO, true);
        store().setBool(PrefKeys::streamModeEnable, true);
        store().setString(PrefKeys::tirmoKeyJson,
                          QStringLiteral("{\"url\":\"%1\",\"uaa\":{\"url\":\"%1\",\"clientid\":\"c\",\"clientsecret\":\"%2\"}}")
                              .arg(m_server->baseUrl(), canary("secret")));
        outcome = awaitOutcome(m_service->getCompletion(QStringLiteral("two"), {}, settings, prompts));
        QVERIFY2(outcome.ok, qPrintable(outcome.text));
        QCOMPARE(outcome.text, QStringLiteral("from tirmo"));
        QVERIFY(!m_service->useOpenaiSDK);
        QVERIFY(m_service->useTIRMO);
        // The token back end's request went to its own completion path, and stream mode on still
        // published no chunks.
        QCOMPARE(m_server->requests().last().path(), QByteArray("/api/v1/completions"));
        QVERIFY(m_log->chunks.isEmpty());

        // TIRMO off again: the plain path, which honours the proxy setting.
        store().setBool(PrefKeys::useTIRMO, false);
        store().setBool(PrefKeys::streamModeEnable, false);
        // The proxy is the local server itself, so a request that honours the setting arrives in
        // absolute form.
        store().setString(PrefKeys::proxyUrl, QStringLiteral("127.0.0.1:%1").arg(m_server->port()));
        const int before = m_server->requestCount();
        outcome = awaitOutcome(m_service->getCompletion(QStringLiteral("three"), {}, settings, prompts));
        QVERIFY2(outcome.ok, qPrintable(outcome.text));
        QCOMPARE(outcome.text, QStringLiteral("from openai"));
        QCOMPARE(m_server->requestCount(), before + 1);
        const RecordedRequest plain = m_server->requests().last();
        QVERIFY(plain.isAbsoluteForm());
        QVERIFY(plain.body.contains("\"content\":\"three\""));
        // The client-library path stays off after the token back end was used, even with that back
        // end off again.
        QVERIFY(!m_service->useOpenaiSDK);
    }

    void dispatcherReadsSettingsAtCallTime()
    {
        Settings settings(store());
        PromptStorage prompts(store());
        // The saved prompt's text becomes the system message of the request.
        PromptList list{Prompt::create(QStringLiteral("t"), QStringLiteral("Be a pirate"), QStringLiteral("c"),
                                       QStringLiteral("5"), true)};
        prompts.savePrompts(list);
        store().setString(PrefKeys::baseUrl, m_server->baseUrl());
        store().setString(PrefKeys::selectedModel, QStringLiteral("llama"));
        store().setBool(PrefKeys::streamModeEnable, false);
        // The plain path is chosen so its string-content body can be compared exactly.
        m_service->useOpenaiSDK = false;
        m_server->enqueue(ScriptedResponse::json(200, wholeReply(QStringLiteral("arr"))));
        ChatMessageList history{ChatMessage::create(QStringLiteral("user"), QStringLiteral("q"))};
        const Outcome outcome = awaitOutcome(m_service->getCompletion(QStringLiteral("hi"), history, settings, prompts));
        QVERIFY2(outcome.ok, qPrintable(outcome.text));
        // No key stored: no Authorization header at all; temperature absent: 1.0.
        QVERIFY(!m_server->requests().first().hasHeader("Authorization"));
        QCOMPARE(m_server->requests().first().body,
                 QByteArray("{\"model\":\"llama\",\"temperature\":1.0,\"messages\":[{\"role\":\"system\",\"content\":"
                            "\"Be a pirate\"},{\"role\":\"user\",\"content\":\"q\"},{\"role\":\"user\",\"content\":"
                            "\"hi\"}],\"stream\":false}"));
    }

    void translationCarriesOnlyTheInstruction_data()
    {
        QTest::addColumn<bool>("sdk");
        QTest::newRow("plain path") << false;
        QTest::newRow("client-library path") << true;
    }
    void translationCarriesOnlyTheInstruction()
    {
        QFETCH(bool, sdk);
        Settings settings(store());
        PromptStorage prompts(store());
        prompts.savePrompts({Prompt::create(QStringLiteral("t"), QStringLiteral("prompt text"), QStringLiteral("c"),
                                            QStringLiteral("5"), true)});
        store().setString(PrefKeys::baseUrl, m_server->baseUrl());
        m_service->useOpenaiSDK = sdk;
        // The reply is scripted as a stream, so the result is "" and the translation arrives as
        // chunks.
        m_server->enqueue(ScriptedResponse::eventStream({delta(QStringLiteral("Hallo")), stopDelta}));
        const Outcome outcome = awaitOutcome(m_service->getTranslation(QStringLiteral("Translate: hello"), settings));
        QVERIFY(outcome.ok);
        QCOMPARE(outcome.text, QString());
        QVERIFY(m_log->waitForEnd());
        QCOMPARE(m_log->text(), QStringLiteral("Hallo"));
        QVERIFY(m_log->closedOnce());

        const QJsonArray messages =
            QJsonDocument::fromJson(m_server->requests().first().body).object().value(QLatin1String("messages")).toArray();
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages.at(0).toObject().value(QLatin1String("role")).toString(), QStringLiteral("system"));
        // Searched in the serialized array so the check holds whether the content is a plain
        // string or a list of parts.
        QVERIFY(QJsonDocument(messages).toJson().contains("Translate: hello"));
    }

    void traceLinesHoldNoSecrets()
    {
        QStringList lines;
        // The sink appends to a local list; it is cleared again before the checks, so a failing
        // check cannot leave it pointing at the list after the test returns.
        LogUtils::setSink([&lines](const QString &line) { lines << line; });
        const QString secret = canary("secret");
        const QString token = canary("token");
        Settings settings(store());
        PromptStorage prompts(store());
        store().setString(PrefKeys::openaiApiKey, m_apiKey);
        store().setString(PrefKeys::baseUrl, m_server->baseUrl());
        store().setBool(PrefKeys::streamModeEnable, false);
        // The token is random too and comes only from the token endpoint, so finding it in a line
        // would mean a granted token was logged.
        m_server->setHandler([token](const RecordedRequest &request) {
            if (request.path() == "/oauth/token")
                return ScriptedResponse::json(200, "{\"access_token\":\"" + token.toUtf8() + "\",\"expires_in\":3600}");
            return ScriptedResponse::json(200, wholeReply(QStringLiteral("fine")));
        });
        QVERIFY(awaitOutcome(m_service->getCompletion(QStringLiteral("a"), {}, settings, prompts)).ok);
        store().setBool(PrefKeys::useTIRMO, true);
        store().setString(PrefKeys::tirmoKeyJson,
                          QStringLiteral("{\"url\":\"%1\",\"uaa\":{\"url\":\"%1\",\"clientid\":\"c\",\"clientsecret\":\"%2\"}}")
                              .arg(m_server->baseUrl(), secret));
        QVERIFY(awaitOutcome(m_service->getCompletion(QStringLiteral("b"), {}, settings, prompts)).ok);
        store().setBool(PrefKeys::useTIRMO, false);
        QVERIFY(awaitOutcome(m_service->getCompletion(QStringLiteral("c"), {}, settings, prompts)).ok);
        LogUtils::setSink({});

        // Three requests over both back ends must leave at least six trace lines, some of them
        // with the "ChatService:" prefix.
        QVERIFY(lines.size() >= 6);
        QVERIFY(lines.join(QLatin1Char('\n')).contains(QLatin1String("ChatService:")));
        for (const QString &line : qAsConst(lines)) {
            // No line may hold the key, the client secret, the token, or even the header name or
            // the Bearer scheme.
            QVERIFY2(!line.contains(m_apiKey) && !line.contains(secret) && !line.contains(token), qPrintable(line));
            QVERIFY2(!line.contains(QLatin1String("Authorization")) && !line.contains(QLatin1String("Bearer")),
                     qPrintable(line));
        }
    }
};

QTEST_GUILESS_MAIN(TestChatService)
#include "tst_chat_service.moc"
