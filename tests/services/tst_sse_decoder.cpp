/*
 * Tests SseDecoder, which turns a server-sent-events body of chat-completion chunks into
 * ReplyChunk values. The chunk kinds are text pieces, reasoning, a stop marker, a truncated mark
 * or an error. The helpers build event JSON and whole bodies. decodeWhole feeds a body in one read
 * and then calls finish(). describe turns the resulting chunks into a compact string that the rows
 * compare against. Every test also checks, through endsWithOneOutcome, that exactly one ending
 * chunk closes the output. Further tests feed the same body in every split, cap reply and event
 * sizes through ServiceLimits, and drive fail() and finish() on open and closed decoders.
 */
#include "services/SseDecoder.h"

#include <QtTest>

namespace {
// Compact form of a chunk list: "P:text" for pieces, "R:text" for reasoning, "S" for the stop
// marker, "T:text" for a truncated mark, "E:text" for errors.
QString describe(const QVector<ReplyChunk> &chunks)
{
    QStringList parts;
    for (const ReplyChunk &chunk : chunks) {
        // The checks run in order, and any chunk that is not a piece, reasoning, stop or truncated
        // mark is printed as an error.
        if (chunk.isPiece())
            parts << QStringLiteral("P:") + chunk.text;
        else if (chunk.isReasoning())
            parts << QStringLiteral("R:") + chunk.text;
        else if (chunk.isStop())
            parts << QStringLiteral("S");
        else if (chunk.isTruncated())
            parts << QStringLiteral("T:") + chunk.text;
        else
            parts << QStringLiteral("E:") + chunk.text;
    }
    return parts.join(QLatin1Char('|'));
}

// content is spliced in as raw JSON, so callers pass a quoted string such as "\"H\"", or null, or
// an array.
QByteArray delta(const QByteArray &content)
{
    return "{\"id\":\"c1\",\"object\":\"chat.completion.chunk\",\"choices\":[{\"index\":0,\"delta\":{\"content\":" + content
        + "},\"finish_reason\":null}]}";
}

// An event whose delta holds @p members, e.g. "\"reasoning_content\":\"a\"".
QByteArray deltaWith(const QByteArray &members)
{
    return "{\"choices\":[{\"index\":0,\"delta\":{" + members + "},\"finish_reason\":null}]}";
}

// The body of a reply made of these events (each a JSON object), closed by "[DONE]".
QByteArray bodyOf(const QList<QByteArray> &events)
{
    // Each event becomes one "data: " line followed by a blank line.
    QByteArray body;
    for (const QByteArray &event : events)
        body += "data: " + event + "\n\n";
    return body + "data: [DONE]\n\n";
}

// describe() with neighbouring chunks of the same kind joined: how a piece of text is cut into
// chunks is free, which text goes where and in which order is not.
QString describeJoined(const QVector<ReplyChunk> &chunks)
{
    // End chunks are never merged. For example, R:"Let me" followed by R:" think" becomes R:Let me
    // think, while two stops would stay two.
    QVector<ReplyChunk> joined;
    for (const ReplyChunk &chunk : chunks) {
        if (!joined.isEmpty() && !chunk.isEnd() && joined.last().kind == chunk.kind)
            joined.last().text += chunk.text;
        else
            joined.append(chunk);
    }
    return describe(joined);
}

// A delta that only names the role with empty content. The first decodesEvents row expects it to
// produce no chunk.
const QByteArray roleEvent = "{\"choices\":[{\"index\":0,\"delta\":{\"role\":\"assistant\",\"content\":\"\"},\"finish_reason\":null}]}";
// An empty delta whose finish_reason is "stop". It yields the S marker.
const QByteArray stopEvent = "{\"choices\":[{\"index\":0,\"delta\":{},\"finish_reason\":\"stop\"}]}";

// Feeds the whole body in one read, then ends it.
QVector<ReplyChunk> decodeWhole(const QByteArray &body)
{
    SseDecoder decoder;
    QVector<ReplyChunk> out;
    // Everything arrives in a single read, and finish() then closes the body.
    decoder.feed(body.constData(), body.size(), out);
    decoder.finish(out);
    return out;
}

// Exactly one stop marker or error chunk, and it is the last chunk.
bool endsWithOneOutcome(const QVector<ReplyChunk> &chunks)
{
    // isEnd() must also hold for the truncated mark, since boundsCutTheReply expects its T chunk
    // to pass this check. chunks.last() is only reached when terminals is 1, so an empty vector
    // never calls it.
    int terminals = 0;
    for (const ReplyChunk &chunk : chunks)
        terminals += chunk.isEnd() ? 1 : 0;
    return terminals == 1 && chunks.last().isEnd();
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
        const QByteArray done = "data: [DONE]\n\n";

        QTest::newRow("typical reply: role delta dropped, stop closes, [DONE] ignored")
            << "data: " + roleEvent + "\n\ndata: " + delta("\"H\"") + "\n\ndata: " + delta("\"i\"") + "\n\ndata: "
                   + stopEvent + "\n\ndata: [DONE]\n\n"
            << "P:H|P:i|S";
        QTest::newRow("CRLF line ends")
            << "data: " + delta("\"a\"") + "\r\n\r\ndata: " + delta("\"b\"") + "\r\n\r\ndata: [DONE]\r\n\r\n"
            << "P:a|P:b|S";
        QTest::newRow("CR line ends") << "data: " + delta("\"a\"") + "\r\rdata: [DONE]\r\r" << "P:a|S";
        QTest::newRow("data: without space") << "data:" + delta("\"x\"") + "\n\n" + done << "P:x|S";
        // With two spaces after "data:", one is dropped and the other stays before the JSON, where
        // it does no harm.
        QTest::newRow("only one space after the colon is dropped")
            << "data:  {\"choices\":[{\"delta\":{\"content\":\"y\"}}]}\n\n" + done << "P:y|S";
        QTest::newRow("comments and other fields are ignored")
            << ": keep-alive\nid: 7\nretry: 100\nevent: message\ndata: " + delta("\"c\"") + "\n\n: bye\n\n" + done
            << "P:c|S";
        // The reply text holds "]}" and "data:", so the decoder must parse the JSON rather than
        // scan for these marks.
        QTest::newRow("]} and data: inside the reply text survive")
            << "data: " + delta("\"x = [{\\\"a\\\":1}]} data: y\"") + "\n\n" + done << "P:x = [{\"a\":1}]} data: y|S";
        // Two data lines are joined by a line feed into one JSON document, which only parses as a
        // whole.
        QTest::newRow("data lines of one event are joined by a line feed")
            << "data: {\"choices\":[{\"delta\":\ndata: {\"content\":\"m\"}}]}\n\n" + done << "P:m|S";
        QTest::newRow("member order and extra members do not matter")
            << "data: {\"usage\":null,\"choices\":[{\"finish_reason\":null,\"delta\":{\"content\":\"u\"},\"logprobs\":null}],"
               "\"timings\":{\"n\":1},\"prompt_filter_results\":[]}\n\n" + done
            << "P:u|S";
        QTest::newRow("usage event after the last piece")
            << "data: " + delta("\"a\"") + "\n\ndata: {\"choices\":[],\"usage\":{\"total_tokens\":3}}\n\n" + done << "P:a|S";
        QTest::newRow("role repeated in every delta still publishes its text")
            << "data: {\"choices\":[{\"delta\":{\"role\":\"assistant\",\"content\":\"A\"}}]}\n\n"
               "data: {\"choices\":[{\"delta\":{\"role\":\"assistant\",\"content\":\"B\"}}]}\n\n" + done
            << "P:A|P:B|S";
        QTest::newRow("a piece whose text is stop is only text")
            << "data: " + delta("\"stop\"") + "\n\ndata: " + delta("\" now\"") + "\n\n" + done << "P:stop|P: now|S";
        QTest::newRow("empty non-role delta is published empty") << "data: " + delta("\"\"") + "\n\n" + done << "P:|S";
        QTest::newRow("null content, empty choices and non-JSON events publish nothing")
            << "data: " + delta("null") + "\n\ndata: {\"choices\":[]}\n\ndata: not json\n\ndata: [1,2]\n\ndata: "
                   + delta("\"z\"") + "\n\n" + done
            << "P:z|S";
        // Both the choices key and the content key appear twice, and only the last value of each
        // is read.
        QTest::newRow("a repeated key reads as its last value")
            << "data: {\"choices\":{\"x\":1},\"choices\":[{\"delta\":{\"content\":{\"a\":[1]},\"content\":\"r\"}}]}\n\n"
                   + done
            << "P:r|S";
        QTest::newRow("content of the closing event is kept")
            << QByteArray("data: {\"choices\":[{\"delta\":{\"content\":\"end\"},\"finish_reason\":\"stop\"}]}\n\n")
            << "P:end|S";
        // A finish reason other than stop still makes the reply complete, so the body end without
        // [DONE] gives S and not an error.
        QTest::newRow("any finish reason makes the reply complete; the body end closes it")
            << QByteArray("data: {\"choices\":[{\"delta\":{\"content\":\"cut\"},\"finish_reason\":\"length\"}]}\n\n")
            << "P:cut|S";
        QTest::newRow("nothing after [DONE] is decoded")
            << "data: [DONE]\n\ndata: " + delta("\"late\"") + "\n\n" << "S";
        // Compare with the next rows: a trailing whole event without its blank line counts. Whole
        // events with no finish reason and no [DONE] give an error, and a half event gives a
        // different error.
        QTest::newRow("a whole last event without its blank line counts")
            << "data: " + delta("\"a\"") + "\n\ndata: " + stopEvent << "P:a|S";
        QTest::newRow("[DONE] without its line end") << "data: " + delta("\"a\"") + "\n\ndata: [DONE]" << "P:a|S";
        QTest::newRow("a body that stops on whole events is not a complete reply")
            << "data: " + delta("\"a\"") + "\n\ndata: " + delta("\"b\"") + "\n\n"
            << "P:a|P:b|E:An error occurred: The connection closed before the reply was complete";
        QTest::newRow("a body cut inside an event is an error")
            << "data: " + delta("\"a\"") + "\n\ndata: {\"choices\":[{\"del" << "P:a|E:An error occurred: The reply ended in the middle of an event";
        QTest::newRow("a body without any event is an error")
            << QByteArray(": only a comment\n\n") << "E:An error occurred: The reply ended before any event arrived";
        // After the error event, the later "b" delta is not decoded.
        QTest::newRow("error member ends the reply with one error")
            << "data: " + delta("\"a\"") + "\n\ndata: {\"error\":{\"message\":\"Rate limit reached\",\"code\":429}}\n\ndata: "
                   + delta("\"b\"") + "\n\n"
            << "P:a|E:An error occurred: Rate limit reached";
        QTest::newRow("error event type") << QByteArray("event: error\ndata: {\"message\":\"overloaded\"}\n\n")
                                          << "E:An error occurred: overloaded";
        QTest::newRow("error field line before [DONE]")
            << "data: " + delta("\"a\"") + "\n\nerror: {\"error\":{\"message\":\"Context length exceeded\"}}\n\n" + done
            << "P:a|E:An error occurred: Context length exceeded";
        QTest::newRow("error field line with plain text") << "error: upstream timed out\n\n" + done
                                                          << "E:An error occurred: upstream timed out";
        QTest::newRow("array content parts") << "data: {\"choices\":[{\"delta\":{\"content\":[{\"type\":\"text\",\"text\":\"p\"}]}}]}\n\n"
                                                    + done
                                             << "P:p|S";
        // A UTF-8 byte order mark before the first field is skipped.
        QTest::newRow("byte order mark at the start") << "\xEF\xBB\xBF" "data: " + delta("\"b\"") + "\n\n" + done << "P:b|S";
        QTest::newRow("non-ASCII text") << "data: " + delta("\"Grüße 😀 你好\"") + "\n\n" + done
                                        << QString::fromUtf8("P:Grüße 😀 你好|S");
        QTest::newRow("empty body") << QByteArray() << "E:An error occurred: The reply ended before any event arrived";
    }
    // describe is compared exactly here, so even the split into pieces must match each row.
    void decodesEvents()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        const QVector<ReplyChunk> chunks = decodeWhole(body);
        QCOMPARE(describe(chunks), expected);
        QVERIFY(endsWithOneOutcome(chunks));
    }

    // The model's reasoning, from its own members or from a "<think>" section at the start of the
    // content, comes out as reasoning chunks, apart from the reply text and before it.
    void reasoningApart_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expected");
        // Wraps raw JSON as the "content" member of a delta.
        auto content = [](const char *text) -> QByteArray { return deltaWith(QByteArray("\"content\":") + text); };

        QTest::newRow("reasoning_content deltas, then content")
            << bodyOf({roleEvent, deltaWith("\"content\":null,\"reasoning_content\":\"Let me\""),
                       deltaWith("\"reasoning_content\":\" think\""),
                       deltaWith("\"content\":\"Answer\",\"reasoning_content\":null"), stopEvent})
            << "R:Let me think|P:Answer|S";
        QTest::newRow("reasoning member") << bodyOf({deltaWith("\"reasoning\":\"hmm\""), content("\"ok\"")})
                                          << "R:hmm|P:ok|S";
        // One delta carrying the same text under both reasoning names yields it once.
        QTest::newRow("the same reasoning under both names counts once")
            << bodyOf({deltaWith("\"reasoning_content\":\"a\",\"reasoning\":\"a\""), content("\"b\"")})
            << "R:a|P:b|S";
        QTest::newRow("reasoning and content in one delta: reasoning first")
            << bodyOf({deltaWith("\"content\":\"c\",\"reasoning_content\":\"r\"")}) << "R:r|P:c|S";
        QTest::newRow("reasoning in the delta that names the role")
            << bodyOf({deltaWith("\"role\":\"assistant\",\"content\":\"\",\"reasoning_content\":\"r\""),
                       content("\"x\"")})
            << "R:r|P:x|S";
        QTest::newRow("an empty content beside reasoning publishes no piece")
            << bodyOf({deltaWith("\"content\":\"\",\"reasoning_content\":\"r\""), content("\"\""), content("\"x\"")})
            << "R:r|P:x|S";
        QTest::newRow("reasoning that is no text is ignored")
            << bodyOf({deltaWith("\"reasoning\":{\"effort\":\"low\"}"), content("\"x\"")}) << "P:x|S";
        QTest::newRow("think section in one piece")
            << bodyOf({content("\"<think>plan</think>\\n\\nAnswer\"")}) << "R:plan|P:Answer|S";
        // Traced: "<thi" is held back until "nk>" completes the opening tag, and "</th" is held
        // until "ink>" closes it. The "\n\n" after the closing tag is dropped, so only "Answer"
        // becomes text.
        QTest::newRow("tags cut across events")
            << bodyOf({content("\"<thi\""), content("\"nk>pl\""), content("\"an</th\""), content("\"ink>\""),
                       content("\"\\n\\nAns\""), content("\"wer\"")})
            << "R:plan|P:Answer|S";
        // The held "</thi" turns out to be "</this", so it is released as reasoning and the
        // section goes on until the real closing tag.
        QTest::newRow("what looked like a closing tag goes on as reasoning")
            << bodyOf({content("\"<think>a</thi\""), content("\"s b</think>c\"")}) << "R:a</this b|P:c|S";
        QTest::newRow("an unclosed section is reasoning to the end")
            << bodyOf({content("\"<think>still\""), content("\" going</thi\"")}) << "R:still going</thi|S";
        // Leading blanks are held until it is known whether a tag follows. Here one does, so they
        // are dropped. In the indented-answer row below none does, so they come out as text.
        QTest::newRow("blanks before the opening tag are dropped")
            << bodyOf({content("\"\\n \""), content("\"<think>x</think>y\"")}) << "R:x|P:y|S";
        QTest::newRow("empty section") << bodyOf({content("\"<think></think>Hi\"")}) << "P:Hi|S";
        QTest::newRow("a section later in the answer is text")
            << bodyOf({content("\"Use <think>tags</think> so\"")}) << "P:Use <think>tags</think> so|S";
        QTest::newRow("<thinking> is not the tag") << bodyOf({content("\"<thi\""), content("\"nking>x\"")})
                                                   << "P:<thinking>x|S";
        // When the body ends, a held partial tag is released as plain text.
        QTest::newRow("a reply that ends inside a possible tag keeps it as text")
            << bodyOf({content("\"<thi\"")}) << "P:<thi|S";
        QTest::newRow("an indented answer keeps its blanks")
            << bodyOf({content("\"    \""), content("\"code\"")}) << "P:    code|S";
        QTest::newRow("an error after reasoning ends the reply with the error")
            << "data: " + content("\"<think>abc\"") + "\n\ndata: {\"error\":{\"message\":\"gone\"}}\n\n"
            << "R:abc|E:An error occurred: gone";
    }
    // describeJoined is used because the reasoning and text may be cut into any number of chunks.
    void reasoningApart()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        const QVector<ReplyChunk> chunks = decodeWhole(body);
        QCOMPARE(describeJoined(chunks), expected);
        QVERIFY(endsWithOneOutcome(chunks));
    }

    // An open section is shown while it grows: its text comes out with the event that brings it,
    // not when the section or the reply ends.
    void openSectionStreamsAtOnce()
    {
        SseDecoder decoder;
        // This feed overload returns only the chunks decoded in this call, so each step shows what
        // that event alone produced.
        QVector<ReplyChunk> out = decoder.feed("data: " + deltaWith("\"content\":\"<think>first\"") + "\n\n");
        QCOMPARE(describe(out), QStringLiteral("R:first"));
        out = decoder.feed("data: " + deltaWith("\"content\":\" second\"") + "\n\n");
        QCOMPARE(describe(out), QStringLiteral("R: second"));
        out = decoder.feed("data: " + deltaWith("\"content\":\"</think>Done\"") + "\n\n");
        QCOMPARE(describe(out), QStringLiteral("P:Done"));
    }

    // Every way of cutting the body into two reads, and one byte per read, gives the same chunks.
    void splitAtEveryByteBoundary_data()
    {
        QTest::addColumn<QByteArray>("body");
        // The row mixes a byte order mark, CRLF, CR and LF line ends, a two-line data event, and
        // multi-byte characters, so many cuts fall inside a line end or a UTF-8 sequence.
        QTest::newRow("mixed framing")
            << "\xEF\xBB\xBF: hello\r\ndata: " + roleEvent + "\r\n\r\ndata:" + delta("\"]} data: \\\"q\\\"\"")
                   + "\r\rdata: {\"choices\":[{\"delta\":\ndata: {\"content\":\"é😀\"}}]," + "\"usage\":null}\n\n"
                   + "data: " + stopEvent + "\n\ndata: [DONE]\n\n";
        QTest::newRow("error event") << "data: " + delta("\"a\"") + "\r\n\r\ndata: {\"error\":{\"message\":\"bad\"}}\r\n\r\n";
        QTest::newRow("reasoning and a think section")
            << bodyOf({deltaWith("\"reasoning_content\":\"r1\""), delta("\"<think>é</th\""), delta("\"ink>\\nans\"")});
    }
    void splitAtEveryByteBoundary()
    {
        QFETCH(QByteArray, body);
        const QString whole = describe(decodeWhole(body));
        // Requiring a text piece keeps a row from passing by decoding to nothing but the same
        // error.
        QVERIFY(whole.contains(QLatin1String("P:")));
        // cut runs from 0 to the body size inclusive, so an empty first read and an empty second
        // read are both tried.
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
        // One byte per read exercises every partial line, tag and UTF-8 sequence at once.
        for (int i = 0; i < body.size(); ++i)
            decoder.feed(body.constData() + i, 1, out);
        decoder.finish(out);
        QCOMPARE(describe(out), whole);
    }

    // A reply past its bound, or a line or event past the event bound, is cut there: the text so far
    // stays, a truncated mark ends the reply, and nothing after it is decoded or kept.
    void boundsCutTheReply_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("maxReplyBytes");
        QTest::addColumn<int>("maxEventBytes");
        QTest::addColumn<QString>("expected");

        // Traced with a bound of 7: "abc" uses 3 bytes, "d" makes 4 and "é" makes 6. The 4-byte
        // emoji would make 10, so the text stops before it and the truncated mark follows.
        QTest::newRow("reply text cut at a character boundary")
            << "data: " + delta("\"abc\"") + "\n\ndata: " + delta("\"dé😀f\"") + "\n\ndata: [DONE]\n\n" << 7 << 1000
            << QString::fromUtf8("P:abc|P:dé|T:The reply is longer than 7 bytes");
        QTest::newRow("reply text exactly at the bound is whole")
            << "data: " + delta("\"abc\"") + "\n\ndata: [DONE]\n\n" << 3 << 1000 << "P:abc|S";
        // The 5000-byte line never ends, so the 1024-byte event bound cuts it, reported as 1 KiB.
        QTest::newRow("an endless line") << "data: " + QByteArray(5000, 'x') << 1000 << 1024
                                        << "T:A line of the reply is longer than 1 KiB";
        QTest::newRow("an endless comment line") << ": " + QByteArray(5000, 'x') << 1000 << 1024
                                                << "T:A line of the reply is longer than 1 KiB";
        // The reasoning bytes count against the reply bound, so "abcdef" stops at "abcd" and "x"
        // never comes out.
        QTest::newRow("reasoning counts against the reply bound")
            << "data: " + deltaWith("\"reasoning_content\":\"abcdef\"") + "\n\ndata: " + delta("\"x\"") + "\n\n" << 4
            << 1000 << "R:abcd|T:The reply is longer than 4 bytes";
        // Each line is short, but 200 lines of 17 bytes with no blank line between them make one
        // event of 3400 bytes, past the 1024-byte bound.
        QTest::newRow("an event of many short lines")
            << "data: " + delta("\"a\"") + "\n\n" + QByteArray("data: xxxxxxxxxx\n").repeated(200) << 1000 << 1024
            << "P:a|T:An event of the reply is longer than 1 KiB";
    }
    void boundsCutTheReply()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, maxReplyBytes);
        QFETCH(int, maxEventBytes);
        QFETCH(QString, expected);
        ServiceLimits limits;
        limits.maxReplyBytes = maxReplyBytes;
        limits.maxEventBytes = maxEventBytes;
        // In small reads, as a server that streams without end delivers them.
        SseDecoder decoder(0, limits);
        QVector<ReplyChunk> out;
        // Reads of 7 bytes; qMin shortens the last read to what is left.
        for (int i = 0; i < body.size(); i += 7)
            decoder.feed(body.constData() + i, qMin(7, body.size() - i), out);
        // Input that arrives after the cut must leave the output unchanged.
        decoder.feed(QByteArray(": more\n\ndata: [DONE]\n\n").constData(), 21, out);
        decoder.finish(out);
        QCOMPARE(describe(out), expected);
        QVERIFY(endsWithOneOutcome(out));
        // Even after the cut, the bytes counted as reply text never exceed the bound.
        QVERIFY(decoder.replyBytes() <= maxReplyBytes);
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
        // The bad bytes sit inside the second event's string. The decoder must give "ok", then a
        // single error, and never decode "after".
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
        // The comment line ends in an incomplete UTF-8 sequence. finish() must report it as the
        // only chunk, with no other complaint about the missing events.
        decoder.feed(QByteArray(": \xF0\x9F"));
        decoder.finish(out);
        QCOMPARE(out.size(), 1);
        QVERIFY(out.first().isError());
    }

    void transportFailureGivesOneErrorUnlessClosed()
    {
        SseDecoder open(42);
        QVector<ReplyChunk> out = open.feed("data: " + delta("\"a\"") + "\n\n");
        // Only the first fail() adds an error. The second fail() and the later finish() add
        // nothing, since the reply already has its outcome.
        open.fail(QStringLiteral("Connection closed"), out);
        open.fail(QStringLiteral("again"), out);
        open.finish(out);
        QCOMPARE(describe(out), QStringLiteral("P:a|E:An error occurred: Connection closed"));
        for (const ReplyChunk &chunk : out)
            QCOMPARE(chunk.requestId, quint64(42));

        SseDecoder closed;
        // After [DONE] the decoder is closed, so a later fail() adds no error and only the stop
        // marker remains.
        out = closed.feed("data: [DONE]\n\n");
        closed.fail(QStringLiteral("late"), out);
        QCOMPARE(describe(out), QStringLiteral("S"));
        QVERIFY(closed.isClosed());
    }
};

QTEST_GUILESS_MAIN(TestSseDecoder)
#include "tst_sse_decoder.moc"
