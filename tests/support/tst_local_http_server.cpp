#include "LocalHttpServer.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QtTest>

// The server other tests rely on: recording, framing, keep-alive and the order of answers.
class TestLocalHttpServer : public QObject
{
    Q_OBJECT

private:
    static QNetworkReply *waitFor(QNetworkReply *reply)
    {
        QSignalSpy finished(reply, &QNetworkReply::finished);
        if (!reply->isFinished())
            finished.wait(5000);
        return reply;
    }

private Q_SLOTS:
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
        first.parts = ScriptedResponse::splitAt("{\"n\":1}", {2, 4}, 5);
        server.enqueue(first);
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

        QCOMPARE(server.connectionCount(), 1);
        QCOMPARE(server.requestCount(), 2);
        const RecordedRequest recorded = server.requests().first();
        QCOMPARE(recorded.method, QByteArray("POST"));
        QCOMPARE(recorded.target, QByteArray("/a?q=1"));
        QCOMPARE(recorded.header("x-test"), QByteArray("yes"));
        QCOMPARE(recorded.body, QByteArray("body one"));
        QCOMPARE(server.requests().at(1).method, QByteArray("GET"));
        delete one;
        delete two;
    }

    void abruptCloseIsAnErrorForTheClient()
    {
        LocalHttpServer server;
        ScriptedResponse response = ScriptedResponse::rawStream({"partial"});
        response.closeAbruptly = true;
        server.enqueue(response);
        QNetworkAccessManager manager;
        QNetworkReply *reply = waitFor(manager.get(QNetworkRequest(QUrl(server.url(QStringLiteral("/"))))));
        QVERIFY(reply->error() != QNetworkReply::NoError);
        delete reply;
    }
};

QTEST_GUILESS_MAIN(TestLocalHttpServer)
#include "tst_local_http_server.moc"
