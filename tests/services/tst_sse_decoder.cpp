#include "services/SseDecoder.h"

#include <QtTest>

namespace {
// Compact form of a chunk list: "P:text" for pieces, "S" for the stop marker, "E:text" for errors.
QString describe(const QVector<ReplyChunk> &chunks)
{
    QStringList parts;
    for (const ReplyChunk &chunk : chunks) {
        if (chunk.isPiece())
            parts << QStringLiteral("P:") + chunk.text;
        else if (chunk.isStop())
            parts << QStringLiteral("S");
        else
            parts << QStringLiteral("E:") + chunk.text;
    }
    return parts.join(QLatin1Char('|'));
}

QByteArray delta(const QByteArray &content)
{
    return "{\"id\":\"c1\",\"object\":\"chat.completion.chunk\",\"choices\":[{\"index\":0,\"delta\":{\"content\":" + content
        + "},\"finish_reason\":null}]}";
}

const QByteArray roleEvent = "{\"choices\":[{\"index\":0,\"delta\":{\"role\":\"assistant\",\"content\":\"\"},\"finish_reason\":null}]}";
const QByteArray stopEvent = "{\"choices\":[{\"index\":0,\"delta\":{},\"finish_reason\":\"stop\"}]}";

// Feeds the whole body in one read, then ends it.
QVector<ReplyChunk> decodeWhole(const QByteArray &body)
{
    SseDecoder decoder;
    QVector<ReplyChunk> out;
    decoder.feed(body.constData(), body.size(), out);
    decoder.finish(out);
    return out;
}

// Exactly one stop marker or error chunk, and it is the last chunk.
bool endsWithOneOutcome(const QVector<ReplyChunk> &chunks)
{
    int terminals = 0;
    for (const ReplyChunk &chunk : chunks)
        terminals += chunk.isPiece() ? 0 : 1;
    return terminals == 1 && !chunks.last().isPiece();
}
} // namespace

class TestSseDecoder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void decodesEvents_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expected");

        QTest::newRow("typical reply: role delta dropped, stop closes, [DONE] ignored")
            << "data: " + roleEvent + "\n\ndata: " + delta("\"H\"") + "\n\ndata: " + delta("\"i\"") + "\n\ndata: "
                   + stopEvent + "\n\ndata: [DONE]\n\n"
            << "P:H|P:i|S";
        QTest::newRow("CRLF line ends")
            << "data: " + delta("\"a\"") + "\r\n\r\ndata: " + delta("\"b\"") + "\r\n\r\ndata: [DONE]\r\n\r\n"
            << "P:a|P:b|S";
        QTest::newRow("CR line ends") << "data: " + delta("\"a\"") + "\r\rdata: [DONE]\r\r" << "P:a|S";
        QTest::newRow("data: without space") << "data:" + delta("\"x\"") + "\n\n" << "P:x|S";
        QTest::newRow("only one space after the colon is dropped")
            << QByteArray("data:  {\"choices\":[{\"delta\":{\"content\":\"y\"}}]}\n\n") << "P:y|S";
        QTest::newRow("comments and other fields are ignored")
            << ": keep-alive\nid: 7\nretry: 100\nevent: message\ndata: " + delta("\"c\"") + "\n\n: bye\n\n"
            << "P:c|S";
        QTest::newRow("]} and data: inside the reply text survive")
            << "data: " + delta("\"x = [{\\\"a\\\":1}]} data: y\"") + "\n\n" << "P:x = [{\"a\":1}]} data: y|S";
        QTest::newRow("data lines of one event are joined by a line feed")
            << QByteArray("data: {\"choices\":[{\"delta\":\ndata: {\"content\":\"m\"}}]}\n\n") << "P:m|S";
        QTest::newRow("member order and extra members do not matter")
            << QByteArray("data: {\"usage\":null,\"choices\":[{\"finish_reason\":null,\"delta\":{\"content\":\"u\"},\"logprobs\":null}],"
                          "\"timings\":{\"n\":1},\"prompt_filter_results\":[]}"
                          "\n\n")
            << "P:u|S";
        QTest::newRow("usage event after the last piece")
            << "data: " + delta("\"a\"") + "\n\ndata: {\"choices\":[],\"usage\":{\"total_tokens\":3}}\n\n" << "P:a|S";
        QTest::newRow("role repeated in every delta still publishes its text")
            << QByteArray("data: {\"choices\":[{\"delta\":{\"role\":\"assistant\",\"content\":\"A\"}}]}\n\n"
                          "data: {\"choices\":[{\"delta\":{\"role\":\"assistant\",\"content\":\"B\"}}]}\n\n")
            << "P:A|P:B|S";
        QTest::newRow("a piece whose text is stop is only text")
            << "data: " + delta("\"stop\"") + "\n\ndata: " + delta("\" now\"") + "\n\n" << "P:stop|P: now|S";
        QTest::newRow("empty non-role delta is published empty") << "data: " + delta("\"\"") + "\n\n" << "P:|S";
        QTest::newRow("null content, empty choices and non-JSON events publish nothing")
            << "data: " + delta("null") + "\n\ndata: {\"choices\":[]}\n\ndata: not json\n\ndata: [1,2]\n\ndata: "
                   + delta("\"z\"") + "\n\n"
            << "P:z|S";
        QTest::newRow("content of the closing event is kept")
            << QByteArray("data: {\"choices\":[{\"delta\":{\"content\":\"end\"},\"finish_reason\":\"stop\"}]}\n\n")
            << "P:end|S";
        QTest::newRow("length finish reason does not close; the body end does")
            << QByteArray("data: {\"choices\":[{\"delta\":{\"content\":\"cut\"},\"finish_reason\":\"length\"}]}\n\n")
            << "P:cut|S";
        QTest::newRow("nothing after [DONE] is decoded")
            << "data: [DONE]\n\ndata: " + delta("\"late\"") + "\n\n" << "S";
        QTest::newRow("a whole last event without its blank line counts")
            << "data: " + delta("\"a\"") + "\n\ndata: " + delta("\"b\"") << "P:a|P:b|S";
        QTest::newRow("[DONE] without its line end") << "data: " + delta("\"a\"") + "\n\ndata: [DONE]" << "P:a|S";
        QTest::newRow("a body cut inside an event is an error")
            << "data: " + delta("\"a\"") + "\n\ndata: {\"choices\":[{\"del" << "P:a|E:An error occurred: The reply ended in the middle of an event";
        QTest::newRow("a body without any event is an error")
            << QByteArray(": only a comment\n\n") << "E:An error occurred: The reply ended before any event arrived";
        QTest::newRow("error member ends the reply with one error")
            << "data: " + delta("\"a\"") + "\n\ndata: {\"error\":{\"message\":\"Rate limit reached\",\"code\":429}}\n\ndata: "
                   + delta("\"b\"") + "\n\n"
            << "P:a|E:An error occurred: Rate limit reached";
        QTest::newRow("error event type") << QByteArray("event: error\ndata: {\"message\":\"overloaded\"}\n\n")
                                          << "E:An error occurred: overloaded";
        QTest::newRow("array content parts") << QByteArray(
            "data: {\"choices\":[{\"delta\":{\"content\":[{\"type\":\"text\",\"text\":\"p\"}]}}]}\n\n")
                                             << "P:p|S";
        QTest::newRow("byte order mark at the start") << "\xEF\xBB\xBF" "data: " + delta("\"b\"") + "\n\n" << "P:b|S";
        QTest::newRow("non-ASCII text") << "data: " + delta("\"Grüße 😀 你好\"") + "\n\n"
                                        << QString::fromUtf8("P:Grüße 😀 你好|S");
        QTest::newRow("empty body") << QByteArray() << "E:An error occurred: The reply ended before any event arrived";
    }
    void decodesEvents()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        const QVector<ReplyChunk> chunks = decodeWhole(body);
        QCOMPARE(describe(chunks), expected);
        QVERIFY(endsWithOneOutcome(chunks));
    }

    // Every way of cutting the body into two reads, and one byte per read, gives the same chunks.
    void splitAtEveryByteBoundary_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("mixed framing")
            << "\xEF\xBB\xBF: hello\r\ndata: " + roleEvent + "\r\n\r\ndata:" + delta("\"]} data: \\\"q\\\"\"")
                   + "\r\rdata: {\"choices\":[{\"delta\":\ndata: {\"content\":\"é😀\"}}]," + "\"usage\":null}\n\n"
                   + "data: " + stopEvent + "\n\ndata: [DONE]\n\n";
        QTest::newRow("error event") << "data: " + delta("\"a\"") + "\r\n\r\ndata: {\"error\":{\"message\":\"bad\"}}\r\n\r\n";
    }
    void splitAtEveryByteBoundary()
    {
        QFETCH(QByteArray, body);
        const QString whole = describe(decodeWhole(body));
        QVERIFY(whole.contains(QLatin1String("P:")));
        for (int cut = 0; cut <= body.size(); ++cut) {
            SseDecoder decoder;
            QVector<ReplyChunk> out;
            decoder.feed(body.constData(), cut, out);
            decoder.feed(body.constData() + cut, body.size() - cut, out);
            decoder.finish(out);
            QVERIFY2(describe(out) == whole, qPrintable(QStringLiteral("cut at %1: %2").arg(cut).arg(describe(out))));
        }
        SseDecoder decoder;
        QVector<ReplyChunk> out;
        for (int i = 0; i < body.size(); ++i)
            decoder.feed(body.constData() + i, 1, out);
        decoder.finish(out);
        QCOMPARE(describe(out), whole);
    }

    void invalidUtf8IsATransportError_data()
    {
        QTest::addColumn<QByteArray>("bad");
        QTest::newRow("stray continuation byte") << QByteArray("\x80");
        QTest::newRow("overlong slash") << QByteArray("\xC0\xAF");
        QTest::newRow("surrogate") << QByteArray("\xED\xA0\x80");
        QTest::newRow("above U+10FFFF") << QByteArray("\xF4\x90\x80\x80");
        QTest::newRow("truncated sequence") << QByteArray("\xE2\x82");
    }
    void invalidUtf8IsATransportError()
    {
        QFETCH(QByteArray, bad);
        const QByteArray body = "data: " + delta("\"ok\"") + "\n\ndata: " + delta("\"" + bad + "x\"") + "\n\ndata: "
            + delta("\"after\"") + "\n\n";
        const QVector<ReplyChunk> chunks = decodeWhole(body);
        QCOMPARE(chunks.size(), 2);
        QCOMPARE(describe(chunks.mid(0, 1)), QStringLiteral("P:ok"));
        QVERIFY(chunks.at(1).isError());
        QVERIFY(chunks.at(1).text.startsWith(QLatin1String("An error occurred: ")));
    }

    void utf8CutAtTheBodyEndIsAnError()
    {
        SseDecoder decoder;
        QVector<ReplyChunk> out;
        decoder.feed(QByteArray(": \xF0\x9F"));
        decoder.finish(out);
        QCOMPARE(out.size(), 1);
        QVERIFY(out.first().isError());
    }

    void transportFailureGivesOneErrorUnlessClosed()
    {
        SseDecoder open(42);
        QVector<ReplyChunk> out = open.feed("data: " + delta("\"a\"") + "\n\n");
        open.fail(QStringLiteral("Connection closed"), out);
        open.fail(QStringLiteral("again"), out);
        open.finish(out);
        QCOMPARE(describe(out), QStringLiteral("P:a|E:An error occurred: Connection closed"));
        for (const ReplyChunk &chunk : out)
            QCOMPARE(chunk.requestId, quint64(42));

        SseDecoder closed;
        out = closed.feed("data: [DONE]\n\n");
        closed.fail(QStringLiteral("late"), out);
        QCOMPARE(describe(out), QStringLiteral("S"));
        QVERIFY(closed.isClosed());
    }
};

QTEST_GUILESS_MAIN(TestSseDecoder)
#include "tst_sse_decoder.moc"
