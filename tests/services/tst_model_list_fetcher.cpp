/*
 * Tests a fetcher that asks a server for its model list. The tests cover the parser for the OpenAI
 * and Ollama list forms, the loopback check on base addresses, and a probe that tries a set of
 * local ports. Each network test starts a scripted LocalHttpServer, queues or installs its
 * replies, and fetches through fetchOnce. fetchOnce waits for the success or the failure signal.
 * The test then checks what the fetcher reported and what the server recorded, such as the path,
 * the method and the headers.
 */
#include "LocalHttpServer.h"

#include "services/EndpointUrl.h"
#include "services/LocalServerProbe.h"
#include "services/ModelListFetcher.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QtTest>

namespace {
// A loopback port with nothing listening.
quint16 closedPort()
{
    // Listening on port 0 lets the system pick a free loopback port. Closing it at once leaves a
    // port number that nothing listens on, so a connection there is refused.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

// An OpenAI-form list with two ids. Tests that use it expect exactly {"llama3:8b", "qwen2.5"}, so
// only each entry's "id" matters.
const QByteArray openAiList = R"({"object":"list","data":[{"id":"llama3:8b","object":"model"},{"id":"qwen2.5"}]})";

// The outcome of one fetch: the models, or the failure text.
struct FetchResult {
    // ok is true only when exactly one modelsReceived signal arrived and no failed signal did.
    bool ok = false;
    QStringList models;
    QString error;
};

// The spies are made before fetch() is called, so a signal emitted during the call is still
// counted. If neither signal comes within 10 s, a default result is returned: ok is false and
// error is empty, which makes every caller's checks fail.
FetchResult fetchOnce(ModelListFetcher &fetcher, const QString &baseUrl, const QString &key = QString())
{
    QSignalSpy received(&fetcher, &ModelListFetcher::modelsReceived);
    QSignalSpy failed(&fetcher, &ModelListFetcher::failed);
    fetcher.fetch(baseUrl, key);
    if (!QTest::qWaitFor([&] { return received.count() + failed.count() > 0; }, 10000))
        return {};
    // After the first outcome, the 20 ms wait gives a second signal time to arrive. For example,
    // one received and one failed signal would turn ok false.
    QTest::qWait(20); // a second outcome would be a fault
    FetchResult result;
    result.ok = received.count() == 1 && failed.isEmpty();
    if (!received.isEmpty())
        result.models = received.first().first().toStringList();
    if (!failed.isEmpty())
        result.error = failed.first().first().toString();
    return result;
}
} // namespace

// Qt Test runs each private slot as a test. A slot ending in _data supplies the rows for the slot
// of the same name without the suffix.
class TestModelListFetcher : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void parsesListForms_data();
    void parsesListForms();
    void asksTheModelsAddressOfAnyBaseUrlForm_data();
    void asksTheModelsAddressOfAnyBaseUrlForm();
    void sendsTheKeyOnlyWhenThereIsOne();
    void reportsFailures_data();
    void reportsFailures();
    void newFetchDropsTheRunningOne();
    void loopbackAddresses_data();
    void loopbackAddresses();
    void probeFindsAnsweringPortsAndIgnoresOthers();
};

void TestModelListFetcher::parsesListForms_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QStringList>("models");
    QTest::newRow("OpenAI form") << openAiList << true << QStringList{"llama3:8b", "qwen2.5"};
    QTest::newRow("Ollama form") << QByteArray(R"({"models":[{"name":"mistral:7b","size":1},{"name":"phi3"}]})") << true
                                 << QStringList{"mistral:7b", "phi3"};
    QTest::newRow("empty list") << QByteArray(R"({"data":[]})") << true << QStringList{};
    // Traced: "a" is kept, "" is blank, the second "a" repeats, "x" is not an object, 3 is not a
    // string, and " b " is trimmed. That leaves {"a", "b"}.
    QTest::newRow("blank, repeated and odd entries skipped")
        << QByteArray(R"({"data":[{"id":"a"},{"id":""},{"id":"a"},"x",{"id":3},{"id":" b "}]})") << true << QStringList{"a", "b"};
    QTest::newRow("not JSON") << QByteArray("<html>404</html>") << false << QStringList{};
    QTest::newRow("array, not object") << QByteArray(R"([{"id":"a"}])") << false << QStringList{};
    QTest::newRow("no list member") << QByteArray(R"({"error":"nope"})") << false << QStringList{};
}

// Calls the static parser directly with no network. A failure is an empty optional, and the error
// text must then be filled.
void TestModelListFetcher::parsesListForms()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, ok);
    QFETCH(QStringList, models);
    QString error;
    const std::optional<QStringList> parsed = ModelListFetcher::parseModelList(body, &error);
    QCOMPARE(parsed.has_value(), ok);
    if (ok)
        QCOMPARE(*parsed, models);
    else
        QVERIFY(!error.isEmpty());
}

void TestModelListFetcher::asksTheModelsAddressOfAnyBaseUrlForm_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::newRow("server root") << "";
    QTest::newRow("root with slash") << "/";
    QTest::newRow("API root") << "/v1";
    QTest::newRow("completions address") << "/v1/chat/completions";
}

// Every suffix must lead to one GET of /v1/models. For example, the base URL plus
// "/v1/chat/completions" still asks /v1/models, not a path under the completions address.
void TestModelListFetcher::asksTheModelsAddressOfAnyBaseUrlForm()
{
    QFETCH(QString, suffix);
    LocalHttpServer server;
    server.enqueue(ScriptedResponse::json(200, openAiList));
    ModelListFetcher fetcher;
    const FetchResult result = fetchOnce(fetcher, server.baseUrl() + suffix);
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(result.models, (QStringList{"llama3:8b", "qwen2.5"}));
    QCOMPARE(server.requestCount(), 1);
    QCOMPARE(server.requests().first().method, QByteArray("GET"));
    QCOMPARE(server.requests().first().path(), QByteArray("/v1/models"));
}

// A handler, unlike a queued reply, answers any number of requests, so both fetches get the list.
// The key is built from the current time, so it is a fresh string on each run.
void TestModelListFetcher::sendsTheKeyOnlyWhenThereIsOne()
{
    LocalHttpServer server;
    server.setHandler([](const RecordedRequest &) { return ScriptedResponse::json(200, openAiList); });
    ModelListFetcher fetcher;
    QVERIFY(fetchOnce(fetcher, server.baseUrl()).ok);
    const QString key = QStringLiteral("test-") + QString::number(QDateTime::currentMSecsSinceEpoch());
    QVERIFY(fetchOnce(fetcher, server.baseUrl(), key).ok);
    QCOMPARE(server.requestCount(), 2);
    QVERIFY(!server.requests().at(0).hasHeader("Authorization"));
    // The key goes out as a Bearer token, and only on the fetch that was given one.
    QCOMPARE(server.requests().at(1).header("Authorization"), "Bearer " + key.toUtf8());
}

void TestModelListFetcher::reportsFailures_data()
{
    QTest::addColumn<int>("kind");
    // kind picks the server script in the switch of reportsFailures. Row 5 expects an empty text,
    // which fits any message, so it only requires some failure text.
    QTest::addColumn<QString>("expected"); // part of the failure text
    QTest::newRow("refused with the server's reason") << 0 << "HTTP 401: Invalid API key";
    QTest::newRow("status without reason") << 1 << "HTTP 404";
    QTest::newRow("not a model list") << 2 << "not a JSON object";
    QTest::newRow("body over the size cap") << 3 << "larger than";
    QTest::newRow("server that never finishes") << 4 << "No complete reply";
    QTest::newRow("nothing listening") << 5 << "";
    QTest::newRow("not a web address") << 6 << "Invalid URL";
}

void TestModelListFetcher::reportsFailures()
{
    QFETCH(int, kind);
    QFETCH(QString, expected);
    LocalHttpServer server;
    ModelListFetcher fetcher;
    // A 1 s total timeout keeps the stalled case short. The 64 KiB body cap lies far below the 200
    // KiB body of case 3.
    ModelListFetcher::Limits limits;
    limits.totalTimeoutMs = 1000;
    limits.maxBodyBytes = 64 * 1024;
    fetcher.setLimits(limits);
    QString baseUrl = server.baseUrl();
    switch (kind) {
    case 0:
        server.enqueue(ScriptedResponse::json(401, R"({"error":{"message":"Invalid API key","type":"auth"}})"));
        break;
    case 1:
        server.enqueue(ScriptedResponse::withBody(404, "text/plain", "no"));
        break;
    case 2:
        server.enqueue(ScriptedResponse::withBody(200, "text/html", "<html>hello</html>"));
        break;
    case 3:
        // One write: the client drops the connection as soon as it has read past the cap.
        server.enqueue(ScriptedResponse::json(200, "{\"data\":[" + QByteArray(200 * 1024, ' ') + "]}"));
        break;
    case 4: {
        // The chunked reply sends its start and never the rest, so only the 1000 ms total timeout
        // ends the fetch.
        ScriptedResponse stall = ScriptedResponse::json(200, "{\"data\":[");
        stall.framing = ScriptedResponse::Framing::Chunked;
        stall.stallForever = true;
        server.enqueue(stall);
        break;
    }
    case 5:
        baseUrl = QStringLiteral("http://127.0.0.1:%1").arg(closedPort());
        break;
    case 6:
        // A non-HTTP scheme must be refused as an invalid URL, with no server involved.
        baseUrl = QStringLiteral("ftp://127.0.0.1/");
        break;
    }
    const FetchResult result = fetchOnce(fetcher, baseUrl);
    QVERIFY(!result.ok);
    QVERIFY(result.models.isEmpty());
    QVERIFY(!result.error.isEmpty());
    QVERIFY2(result.error.contains(expected), qPrintable(result.error));
}

void TestModelListFetcher::newFetchDropsTheRunningOne()
{
    LocalHttpServer slow;
    ScriptedResponse late = ScriptedResponse::json(200, R"({"data":[{"id":"old"}]})");
    // The slow server holds its reply head for 300 ms, so the first fetch is still running when
    // the second starts.
    late.headDelayMs = 300;
    slow.enqueue(late);
    LocalHttpServer fast;
    fast.enqueue(ScriptedResponse::json(200, R"({"data":[{"id":"new"}]})"));
    ModelListFetcher fetcher;
    QSignalSpy received(&fetcher, &ModelListFetcher::modelsReceived);
    fetcher.fetch(slow.baseUrl(), QString());
    // Waiting until the slow server has the request makes sure the first fetch is really in flight
    // before it is replaced.
    QVERIFY(slow.waitForRequests(1));
    fetcher.fetch(fast.baseUrl(), QString());
    QTRY_COMPARE(received.count(), 1);
    // 500 ms is longer than the 300 ms delay, so the old reply has had time to arrive. The count
    // must still be 1 and the models must come from the fast server.
    QTest::qWait(500);
    QCOMPARE(received.count(), 1);
    QCOMPARE(received.first().first().toStringList(), QStringList{"new"});
}

void TestModelListFetcher::loopbackAddresses_data()
{
    QTest::addColumn<QString>("baseUrl");
    QTest::addColumn<bool>("loopback");
    // Any 127.x address, "localhost" in any letter case, and ::1 count as loopback, and blanks
    // around the text are ignored. Empty text, other hosts, names that only begin with localhost,
    // private LAN addresses and text without a scheme do not count.
    QTest::newRow("127.0.0.1") << "http://127.0.0.1:11434" << true;
    QTest::newRow("127.x") << "http://127.1.2.3/v1" << true;
    QTest::newRow("localhost") << "http://LocalHost:8080" << true;
    QTest::newRow("IPv6") << "http://[::1]:1234/v1" << true;
    QTest::newRow("blanks around") << "  http://127.0.0.1:5000/  " << true;
    QTest::newRow("empty: public service") << "" << false;
    QTest::newRow("other host") << "https://example.invalid" << false;
    QTest::newRow("name that starts like localhost") << "http://localhost.example.invalid" << false;
    QTest::newRow("private range is not this machine") << "http://192.168.1.2:8080" << false;
    QTest::newRow("no scheme") << "127.0.0.1:8080" << false;
}

void TestModelListFetcher::loopbackAddresses()
{
    QFETCH(QString, baseUrl);
    QFETCH(bool, loopback);
    QCOMPARE(EndpointUrl::isLoopback(baseUrl), loopback);
}

void TestModelListFetcher::probeFindsAnsweringPortsAndIgnoresOthers()
{
    LocalHttpServer models;
    models.setHandler([](const RecordedRequest &) { return ScriptedResponse::json(200, openAiList); });
    LocalHttpServer notAModelServer;
    notAModelServer.setHandler([](const RecordedRequest &) { return ScriptedResponse::withBody(404, "text/plain", "no"); });
    LocalHttpServer ollama;
    ollama.setHandler([](const RecordedRequest &) { return ScriptedResponse::json(200, R"({"models":[{"name":"phi3"}]})"); });
    const quint16 closed = closedPort();

    LocalServerProbe probe;
    // The ports are, in order: a closed port, an OpenAI-form server, a server that answers 404,
    // and an Ollama-form server.
    probe.setPorts({closed, models.port(), notAModelServer.port(), ollama.port()});
    QSignalSpy finished(&probe, &LocalServerProbe::finished);
    probe.start();
    // The probe reports running right after start(), so its results arrive later through finished.
    QVERIFY(probe.isRunning());
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 10000);
    QVERIFY(!probe.isRunning());
    const QList<LocalServer> found = probe.servers();
    // Only the two servers that gave a model list are found, in the order their ports were given,
    // each with its own base URL and models.
    QCOMPARE(found.size(), 2);
    QCOMPARE(found.at(0).port, models.port());
    QCOMPARE(found.at(0).baseUrl, models.baseUrl());
    QCOMPARE(found.at(0).models, (QStringList{"llama3:8b", "qwen2.5"}));
    QCOMPARE(found.at(1).baseUrl, ollama.baseUrl());
    QCOMPARE(found.at(1).models, QStringList{"phi3"});
    // The 404 server was still asked for /v1/models, and the probe sends no Authorization header.
    QCOMPARE(notAModelServer.requests().first().path(), QByteArray("/v1/models"));
    QVERIFY(!models.requests().first().hasHeader("Authorization"));

    // A second probe after the servers went away finds nothing.
    probe.setPorts({closed});
    // The same spy keeps counting, so finished reaches 2. servers() comes back empty after this
    // run even though the first run found two, so it holds only the latest run's results.
    probe.start();
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 2, 10000);
    QVERIFY(probe.servers().isEmpty());
}

QTEST_GUILESS_MAIN(TestModelListFetcher)
#include "tst_model_list_fetcher.moc"
