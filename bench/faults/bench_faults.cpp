// Faulty servers on 127.0.0.1 against the chat screen state with the real completion service:
// for each fault, the time until the reply ends, the text shown, what the channel stores, and the
// peak memory while a server streams forever. Prints figures; asserts nothing.
//   bench_faults              every fault, time limits scaled down 100 times (sizes as shipped)
//   bench_faults rss-stream   an endless stream with the shipped limits; peak RSS
//   bench_faults rss-line     an endless line with the shipped limits; peak RSS
//   bench_faults json-leak    one million events with repeated keys: QJsonDocument against the reader used
#include "LocalHttpServer.h"
#include "chat/ChatScreenState.h"
#include "services/ChatService.h"
#include "services/CompletionJson.h"
#include "services/ReplyStream.h"
#include "store/PrefKeys.h"
#include "store/PreferencesStore.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUuid>

#include <cstdio>
#include <functional>

namespace {
// Reads VmHWM, the process's peak resident set, from /proc/self/status: mid(6) drops "VmHWM:" and
// the first space-separated field is the figure in KiB. Returns -1 when no such line exists, e.g.
// where that file is absent.
qint64 peakRssKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    status.open(QIODevice::ReadOnly);
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// Builds one server-sent event in the chat-completion chunk shape; text is inserted without JSON
// escaping, so callers pass only characters that need none.
QByteArray sseEvent(const QByteArray &text)
{
    return "data: {\"choices\":[{\"index\":0,\"delta\":{\"content\":\"" + text + "\"},\"finish_reason\":null}]}\n\n";
}

// stream sets the streaming preference, sdk sets useOpenaiSDK, tirmoToken adds a token
// configuration pointing at the same server, https points an https URL at the plain server, and
// response builds a fresh scripted reply for each run.
struct Case {
    const char *name;
    bool stream;
    bool sdk;
    bool tirmoToken;
    bool https;
    std::function<ScriptedResponse()> response;
};

// ms stays -1 only if run() never sets it; stored summarises each saved turn as role and content
// length.
struct Result {
    qint64 ms = -1;
    QString shown;
    QString notice;
    QString stored;
};

// Newlines become " / " first, then a text over 90 characters is cut to 60 plus its length, e.g.
// 200 characters give the first 60 and "… (200 chars)".
QString clip(QString text)
{
    text.replace(QLatin1Char('\n'), QLatin1String(" / "));
    return text.size() > 90 ? text.left(60) + QStringLiteral("… (%1 chars)").arg(text.size()) : text;
}

// Every run gets a new temporary preference store and server, so no case sees another's history or
// queued responses.
Result run(const Case &c, const ServiceLimits &limits)
{
    QTemporaryDir dir;
    PreferencesStore prefs(dir.filePath(QStringLiteral("prefs.sqlite")));
    LocalHttpServer server;
    // For https cases the scheme is https against a server that never answers, so the TLS
    // handshake never completes.
    const QString base = c.https ? QStringLiteral("https://127.0.0.1:%1").arg(server.port()) : server.baseUrl();
    prefs.setString(PrefKeys::openaiApiKey, QUuid::createUuid().toString(QUuid::WithoutBraces));
    prefs.setString(PrefKeys::baseUrl, base);
    prefs.setBool(PrefKeys::streamModeEnable, c.stream);
    if (c.tirmoToken) {
        prefs.setBool(PrefKeys::useTIRMO, true);
        prefs.setString(PrefKeys::tirmoKeyJson,
                        QStringLiteral("{\"url\":\"%1\",\"uaa\":{\"url\":\"%1\",\"clientid\":\"c\",\"clientsecret\":\"%2\"}}")
                            .arg(base, QUuid::createUuid().toString(QUuid::WithoutBraces)));
    }
    // A silent server takes no scripted response; every other case queues exactly one.
    if (c.https)
        server.setSilent(true);
    else
        server.enqueue(c.response());
    // Each ChatService is built with the given limits and a key file path that does not exist.
    ChatScreenState state(
        prefs,
        [limits](ReplyStream *replyStream) {
            auto *service = new ChatService(replyStream);
            service->setLimits(limits);
            service->setServiceKeyFile(QStringLiteral("/nonexistent/key.json"));
            return service;
        },
        nullptr, nullptr, nullptr, nullptr);
    state.start();
    state.chatService()->useOpenaiSDK = c.sdk;
    Result result;
    // Both signals write the same field, so the last notice shown wins.
    QObject::connect(&state, &ChatScreenState::failureNoticeRequested, [&](const QString &text) { result.notice = text; });
    QObject::connect(&state, &ChatScreenState::toastRequested, [&](const QString &text) { result.notice = text; });
    QElapsedTimer timer;
    timer.start();
    state._sendMessage(QStringLiteral("Hi"));
    // Events are pumped in 5 ms slices until sending ends or 400 s pass; ms includes the wait up
    // to that cap.
    while (state.isSending() && timer.elapsed() < 400000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    result.ms = timer.elapsed();
    const ChatMessageList shown = state.messages()->messages();
    result.shown = shown.isEmpty() ? QString() : shown.last()->role + QLatin1Char(':') + shown.last()->content.toString();
    // The stored value is read as a JSON array of turns; a missing or malformed value gives an
    // empty array and prints "nothing".
    const QByteArray stored = prefs.getString(QStringLiteral("-1")).value_or(QString()).toUtf8();
    const QJsonArray turns = QJsonDocument::fromJson(stored).array();
    QStringList parts;
    for (const QJsonValue &turn : turns)
        parts << QStringLiteral("%1(%2 chars)").arg(turn[QStringLiteral("role")].toString()).arg(turn[QStringLiteral("content")].toString().size());
    result.stored = parts.isEmpty() ? QStringLiteral("nothing") : parts.join(QLatin1Char(' '));
    return result;
}

// Order matters: endless() takes index 8 for the endless stream and 9 for the endless line.
QList<Case> cases()
{
    // stalled marks a given response to stall forever after its parts; beforeHead stalls before
    // any response head is sent.
    auto stalled = [](ScriptedResponse r) { r.stallForever = true; return r; };
    auto beforeHead = [] { ScriptedResponse r; r.stallBeforeHead = true; return r; };
    const QByteArray html = "<html><head><title>502 Bad Gateway</title></head><body><h1>502</h1></body></html>";
    return {
        {"stall before the head (stream)", true, false, false, false, beforeHead},
        {"stall before the head (whole)", false, false, false, false, beforeHead},
        {"stall after the head (stream)", true, false, false, false, [=] { return stalled(ScriptedResponse::rawStream({})); }},
        {"stall after the head (SDK stream)", true, true, false, false, [=] { return stalled(ScriptedResponse::rawStream({})); }},
        {"stall mid-body (stream)", true, false, false, false, [=] { return stalled(ScriptedResponse::rawStream({sseEvent("a")})); }},
        {"TLS handshake never completes (stream)", true, false, false, true, beforeHead},
        {"TLS handshake never completes (whole)", false, false, false, true, beforeHead},
        {"TIRMO token request stalls", false, false, true, false, beforeHead},
        {"endless stream", true, false, false, false, [] {
             // After one event the server keeps sending pieces of 20 events, each carrying 100
             // characters.
             ScriptedResponse r = ScriptedResponse::rawStream({sseEvent("x")});
             r.endlessPiece = sseEvent(QByteArray(100, 'x')).repeated(20);
             return r; }},
        {"endless line", true, false, false, false, [] {
             ScriptedResponse r = ScriptedResponse::rawStream({"data: "});
             // "data: " followed by 16 KiB pieces with no newline, so the line never ends.
             r.endlessPiece = QByteArray(16 * 1024, 'y');
             return r; }},
        {"chunked body reset after a whole event", true, false, false, false, [] {
             ScriptedResponse r = ScriptedResponse::rawStream({sseEvent("partial")});
             r.resetAfterParts = true;
             return r; }},
        {"body ends without finish reason or [DONE]", true, false, false, false, [] {
             ScriptedResponse r = ScriptedResponse::rawStream({sseEvent("partial")});
             r.framing = ScriptedResponse::Framing::UntilClose;
             return r; }},
        {"error: field line, then [DONE]", true, false, false, false, [] {
             return ScriptedResponse::rawStream({sseEvent("a"), "error: {\"message\":\"Model overloaded\"}\n\n", "data: [DONE]\n\n"}); }},
        {"refused: JSON, plain stream", true, false, false, false, [] {
             return ScriptedResponse::json(401, "{\"error\":{\"message\":\"Incorrect API key provided.\"}}"); }},
        {"refused: JSON, plain whole", false, false, false, false, [] {
             return ScriptedResponse::json(429, "{\"error\":{\"message\":\"Rate limit reached for requests\"}}"); }},
        {"refused: HTML page, SDK stream", true, true, false, false, [=] { return ScriptedResponse::withBody(502, "text/html", html); }},
        {"refused: empty body, SDK whole", false, true, false, false, [] { return ScriptedResponse::json(503, ""); }},
        {"200 holding an error, plain whole", false, false, false, false, [] {
             return ScriptedResponse::json(200, "{\"error\":{\"message\":\"This model's maximum context length is 8192 tokens\"}}"); }},
    };
}

int jsonLeak()
{
    // Both "choices" and "content" appear twice, the first time with a value of the wrong type.
    const QByteArray event = "{\"choices\":{\"x\":1},\"choices\":[{\"delta\":{\"content\":{\"a\":[1]},\"content\":\"x\"}}]}";
    // VmHWM only rises, so the second difference shows only growth beyond the peak reached by the
    // first loop; pieces is summed and printed so both loops' results are used.
    const qint64 start = peakRssKiB();
    qint64 pieces = 0;
    for (int i = 0; i < 1000000; ++i)
        pieces += CompletionJson::parseStreamEvent(event).hasText ? 1 : 0;
    const qint64 afterReader = peakRssKiB();
    for (int i = 0; i < 1000000; ++i)
        pieces += QJsonDocument::fromJson(event).isObject() ? 1 : 0;
    const qint64 afterQt = peakRssKiB();
    std::printf("1,000,000 events with repeated keys: peak RSS grows %lld KiB with the reader used, %lld KiB with QJsonDocument (%lld)\n",
                afterReader - start, afterQt - afterReader, pieces);
    return 0;
}

int endless(bool line)
{
    const Case c = cases().at(line ? 9 : 8);
    const qint64 idle = peakRssKiB();
    // Default ServiceLimits are the shipped limits, so this run can last as long as those timeouts
    // allow.
    const Result r = run(c, ServiceLimits());
    std::printf("%s, shipped limits: ended after %lld ms; shown %s; notice \"%s\"; stored %s; peak RSS %lld KiB (idle %lld KiB, +%lld KiB)\n",
                c.name, r.ms, qPrintable(clip(r.shown)), qPrintable(r.notice), qPrintable(r.stored), peakRssKiB(), idle,
                peakRssKiB() - idle);
    return 0;
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Qt's test mode sends standard paths to test locations, away from the user's own files.
    QStandardPaths::setTestModeEnabled(true);
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    if (mode == "json-leak")
        return jsonLeak();
    if (mode == "rss-stream" || mode == "rss-line")
        return endless(mode == "rss-line");

    // Each time limit is divided by 100; by the printed line, a 60 s set-up limit becomes 600 ms.
    ServiceLimits scaled;
    scaled.connectTimeoutMs /= 100;
    scaled.streamIdleTimeoutMs /= 100;
    scaled.wholeReplyTimeoutMs /= 100;
    scaled.sdkWholeReplyTimeoutMs /= 100;
    scaled.tokenTimeoutMs /= 100;
    std::printf("Time limits scaled down 100x (shipped: set-up 60 s, stream silence 120 s, whole 300 s, SDK whole 30 s, token 60 s)\n");
    // Cases run one after another, each with its own server and store, and print one line each.
    for (const Case &c : cases()) {
        const Result r = run(c, scaled);
        std::printf("- %s: %lld ms; shown \"%s\"; notice \"%s\"; stored %s\n", c.name, r.ms, qPrintable(clip(r.shown)),
                    qPrintable(clip(r.notice)), qPrintable(r.stored));
    }
    return 0;
}
