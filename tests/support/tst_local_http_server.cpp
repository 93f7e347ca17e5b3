/*
 * Checks the local test server end to end. One test drives it through QNetworkAccessManager with
 * one queued answer plus a handler, and checks that both answers come back in order over a single
 * kept-alive connection and that the first request was recorded as sent. The other speaks raw HTTP
 * over a QTcpSocket to see that an abrupt close cuts a chunked body short and hangs up.
 */
#include "LocalHttpServer.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpSocket>
#include <QtTest>

// The server other tests rely on: recording, framing, keep-alive and the order of answers.
class TestLocalHttpServer : public QObject
{
    Q_OBJECT

private:
    // Waits up to five seconds for the reply to finish, and skips the wait when it already has; on
    // timeout the reply is returned unfinished and the later comparisons fail.
    static QNetworkReply *waitFor(QNetworkReply *reply)
    {
        QSignalSpy finished(reply, &QNetworkReply::finished);
        if (!reply->isFinished())
            finished.wait(5000);
        return reply;
    }

private Q_SLOTS:
    // The first answer is played once with Content-Length framing and once chunked; the column
    // holds the enum as an int.
    void answersInOrderOverOneConnection_data()
    {
        QTest::addColumn<int>("framing");
        QTest::newRow("fixed length") << int(ScriptedResponse::Framing::ContentLength);
        QTest::newRow("chunked") << int(ScriptedResponse::Framing::Chunked);
    }
    void answersInOrderOverOneConnection()
    {
        QFETCH(int, framing);
        LocalHttpServer server;
        ScriptedResponse first = ScriptedResponse::json(201, "{\"n\":1}");
        first.framing = ScriptedResponse::Framing(framing);
        // Cutting at offsets 2 and 4 gives the pieces "{\"", "n\"" and ":1}", each sent after 5
        // ms, so the client must join parts that arrive separately.
        first.parts = ScriptedResponse::splitAt("{\"n\":1}", {2, 4}, 5);
        server.enqueue(first);
        // The queue holds only the first answer, so the second request falls through to this
        // handler, which echoes the request path.
        server.setHandler([](const RecordedRequest &request) {
            return ScriptedResponse::withBody(200, "text/plain", "handled " + request.path());
        });

        QNetworkAccessManager manager;
        QNetworkRequest request(QUrl(server.url(QStringLiteral("/a?q=1"))));
        request.setRawHeader("X-Test", "yes");
        request.setRawHeader("Content-Type", "text/plain");
        QNetworkReply *one = waitFor(manager.post(request, QByteArray("body one")));
        QCOMPARE(one->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 201);
        QCOMPARE(one->readAll(), QByteArray("{\"n\":1}"));
        QNetworkReply *two = waitFor(manager.get(QNetworkRequest(QUrl(server.url(QStringLiteral("/b"))))));
        QCOMPARE(two->readAll(), QByteArray("handled /b"));

        // A single accepted connection shows that the client reused the socket for the second
        // request.
        QCOMPARE(server.connectionCount(), 1);
        QCOMPARE(server.requestCount(), 2);
        const RecordedRequest recorded = server.requests().first();
        QCOMPARE(recorded.method, QByteArray("POST"));
        QCOMPARE(recorded.target, QByteArray("/a?q=1"));
        // The header was sent as X-Test and is looked up in lower case, because header() matches
        // names case-insensitively.
        QCOMPARE(recorded.header("x-test"), QByteArray("yes"));
        QCOMPARE(recorded.body, QByteArray("body one"));
        QCOMPARE(server.requests().at(1).method, QByteArray("GET"));
        delete one;
        delete two;
    }

    void abruptCloseEndsTheConnectionMidBody()
    {
        // Read the raw bytes: whether a given HTTP client reports such a close as an error
        // depends on timing, but the server must always cut the body short and hang up.
        LocalHttpServer server;
        // A chunked raw stream that ended properly would finish with the zero-length chunk
        // "0\r\n\r\n", which the last check expects to be absent.
        ScriptedResponse response = ScriptedResponse::rawStream({"partial"});
        response.closeAbruptly = true;
        server.enqueue(response);

        QTcpSocket socket;
        QByteArray received;
        connect(&socket, &QTcpSocket::readyRead, this, [&] { received += socket.readAll(); });
        QSignalSpy disconnected(&socket, &QTcpSocket::disconnected);
        socket.connectToHost(QHostAddress::LocalHost, server.port());
        socket.write("GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
        // The server hangs up after the part; any bytes still buffered at the disconnect are read
        // just after it.
        QVERIFY(disconnected.wait(5000));
        received += socket.readAll();
        QCOMPARE(socket.state(), QAbstractSocket::UnconnectedState);
        QVERIFY(received.startsWith("HTTP/1.1 200"));
        QVERIFY(received.contains("partial"));
        QVERIFY(!received.endsWith("0\r\n\r\n"));
    }
};

QTEST_GUILESS_MAIN(TestLocalHttpServer)
#include "tst_local_http_server.moc"
