// Stream decoder figures: throughput on a 10 MB reply split into 4-byte reads, and the cost per
// event early and late in a long reply (it must not grow with the reply).

#include "models/JsonWriter.h"
#include "services/SseDecoder.h"

#include <QElapsedTimer>
#include <QJsonDocument>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
// One event as a typical server sends it: a token of 1 to 8 characters, some of them non-ASCII.
QByteArray event(int i)
{
    static const char *tokens[] = {"the", " code", "]}", " data:", "é", " 😀", "\\n", " {", "x"};
    const QByteArray token = tokens[i % 9];
    return "data: {\"id\":\"chatcmpl-1\",\"object\":\"chat.completion.chunk\",\"created\":1700000000,"
           "\"model\":\"m\",\"choices\":[{\"index\":0,\"delta\":{\"content\":\""
        + token + "\"},\"finish_reason\":null}]}\n\n";
}

QByteArray stream(qint64 minBytes, std::vector<int> *eventEnds = nullptr)
{
    QByteArray body;
    for (int i = 0; body.size() < minBytes; ++i) {
        body += event(i);
        if (eventEnds)
            eventEnds->push_back(body.size());
    }
    return body;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Seconds to decode @p body in reads of @p readSize bytes; checks the reply is closed once.
double decodeSeconds(const QByteArray &body, int readSize, qint64 *pieces)
{
    SseDecoder decoder;
    QVector<ReplyChunk> out;
    out.reserve(4096);
    qint64 count = 0;
    QElapsedTimer timer;
    timer.start();
    for (int pos = 0; pos < body.size(); pos += readSize) {
        decoder.feed(body.constData() + pos, std::min(readSize, body.size() - pos), out);
        count += out.size();
        out.clear();
    }
    decoder.finish(out);
    const double seconds = timer.nsecsElapsed() / 1e9;
    *pieces = count;
    return seconds;
}

// The least work any decoder must do: parse each event's JSON once.
double parseOnlySeconds(const QByteArray &body)
{
    QElapsedTimer timer;
    timer.start();
    qint64 parsed = 0;
    int start = 0;
    while (start < body.size()) {
        const int end = body.indexOf("\n\n", start);
        const QByteArray json = QByteArray::fromRawData(body.constData() + start + 6, end - start - 6);
        parsed += QJsonDocument::fromJson(json).isObject() ? 1 : 0;
        start = end + 2;
    }
    const double seconds = timer.nsecsElapsed() / 1e9;
    if (parsed == 0)
        std::printf("parse failed\n");
    return seconds;
}
} // namespace

int main()
{
    const QByteArray body = stream(10 * 1024 * 1024);
    const double megabytes = body.size() / (1024.0 * 1024.0);
    const int runs = 5;

    std::printf("stream: %.1f MB\n", megabytes);
    for (int readSize : {4, 4096, int(body.size())}) {
        std::vector<double> times;
        qint64 pieces = 0;
        for (int r = 0; r < runs; ++r)
            times.push_back(decodeSeconds(body, readSize, &pieces));
        const double t = median(times);
        std::printf("reads of %8d bytes: %7.1f MB/s  (%.3f s, %lld pieces)\n", readSize, megabytes / t, t,
                    static_cast<long long>(pieces));
    }
    std::vector<double> parseTimes;
    for (int r = 0; r < runs; ++r)
        parseTimes.push_back(parseOnlySeconds(body));
    const double parse = median(parseTimes);
    std::vector<double> fourByte;
    qint64 pieces = 0;
    for (int r = 0; r < runs; ++r)
        fourByte.push_back(decodeSeconds(body, 4, &pieces));
    std::printf("baseline, JSON parse of each event only: %.1f MB/s; 4-byte-read decoder / baseline time: %.2f\n",
                megabytes / parse, median(fourByte) / parse);

    // Cost per event early and late in one long reply (about 200,000 events), 4-byte reads.
    std::vector<int> ends;
    const QByteArray longReply = stream(24 * 1024 * 1024, &ends);
    const int window = 10000;
    const int events = int(ends.size());
    std::vector<double> early;
    std::vector<double> late;
    for (int r = 0; r < runs; ++r) {
        SseDecoder decoder;
        QVector<ReplyChunk> out;
        int pos = 0;
        QElapsedTimer timer;
        for (int e = 0; e < events; ++e) {
            const bool measured = e < window || e >= events - window;
            if (measured && (e == 0 || e == events - window))
                timer.start();
            while (pos < ends[e]) {
                const int n = std::min(4, ends[e] - pos);
                decoder.feed(longReply.constData() + pos, n, out);
                pos += n;
            }
            out.clear();
            if (e == window - 1)
                early.push_back(timer.nsecsElapsed() / double(window));
            if (e == events - 1)
                late.push_back(timer.nsecsElapsed() / double(window));
        }
    }
    const double earlyNs = median(early);
    const double lateNs = median(late);
    std::printf("per event, 4-byte reads, reply of %d events: first %d %.0f ns, last %d %.0f ns, late/early %.2f\n",
                events, window, earlyNs, window, lateNs, lateNs / earlyNs);
    return 0;
}
