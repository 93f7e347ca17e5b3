// The chat window as users see it: the application's QML (MyApp.qml, ChatScreen.qml) on the
// offscreen platform with the real ChatScreenState, measured on the UI thread. The software scene
// graph draws on the UI thread (its basic render loop), whose CPU then holds everything. The app's
// window draws on Qt's render thread (the threaded loop Qt picks for OpenGL): QSG_RENDER_LOOP=threaded
// measures that way, UI-thread CPU then being the UI thread's own CPU plus the scene graph's
// synchronisation it waits for, while the painting after it runs beside it.
//   window_vs_headless       one streamed exchange (64 KB in 16,000 events from a loopback server on
//                            its own thread): UI-thread CPU through the window / through the headless
//                            pipeline (ChatService -> ChatScreenState -> MessageRenderModel), same run
//                            (one side alone, twice: --window-only or --headless-only; instruction
//                            counts of its exchanges: valgrind --tool=callgrind --collect-atstart=no)
//   append_ms_10000          UI-thread CPU to append one exchange (question and whole reply) to a
//                            channel of 10,000 messages, until the next frame is drawn (median of 5;
//                            instruction counts of the same 5 appends alone: valgrind --tool=callgrind
//                            --collect-atstart=no bench_window append). BENCH_PHASES=1 prints
//                            each append's phases; BENCH_APPENDS=N makes N appends; with
//                            BENCH_PERF_CTL/BENCH_PERF_ACK naming the fifos of perf record
//                            -D -1 --control fifo:CTL,ACK, perf samples the measured appends only;
//                            BENCH_SHOT=FILE.png saves the window after the last append.
//                            "append-plain-rows" (on request only) measures the same with every
//                            message text row drawn as one line of plain text by a Text item: the
//                            cost of the window around the rows' rich-text documents
//   soak_rss_growth_pct      RSS growth from reply 50 to reply 1,000 of 1,000 streamed 4 KB replies
//   long_block_max_stall_ms  longest gap of the event loop while a stored 10 MB single-paragraph
//                            message opens and the list is scrolled through it
//   start_ms_5000            see bench_start
#include "BenchSupport.h"

#include "LocalHttpServer.h"
#include "UiTestApp.h"

#include "chat/ChatScreenState.h"
#include "chat/MessageContent.h"
#include "MessageRenderModel.h"
#include "RenderCache.h"
#include "models/ChatHistory.h"
#include "models/PromptStorage.h"
#include "store/PrefKeys.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QAbstractEventDispatcher>
#include <QMutex>
#include <QPointer>
#include <QProcess>
#include <QQmlAbstractUrlInterceptor>
#include <QScopeGuard>
#include <QScreen>
#include <QThread>

#include <atomic>
#include <functional>
#include <future>

#include <sqlite3.h>
#include <sys/resource.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#define RUNNING_ON_VALGRIND 0
#endif
#if __has_include(<valgrind/valgrind.h>)
#include <valgrind/valgrind.h>
#else
#define VALGRIND_MONITOR_COMMAND(command)
#endif

namespace {

constexpr int kLongBlockLimitMs = 60000;

QByteArray deltaEvent(const QString &piece)
{
    const QJsonObject delta{{"content", piece}};
    const QJsonObject choice{{"index", 0}, {"delta", delta}};
    return QJsonDocument(QJsonObject{{"choices", QJsonArray{choice}}}).toJson(QJsonDocument::Compact);
}

/** @brief A loopback chat-completions server on its own thread, streaming @p reply in @p events events. */
class ServerThread : public QThread
{
public:
    ServerThread(const QString &reply, int events)
    {
        for (int i = 0; i < events; ++i) {
            const int from = int(qint64(reply.size()) * i / events);
            const int to = int(qint64(reply.size()) * (i + 1) / events);
            m_events << deltaEvent(reply.mid(from, to - from));
        }
        start();
        m_url = m_ready.get_future().get();
    }
    ~ServerThread() override
    {
        quit();
        wait();
    }
    QString baseUrl() const { return m_url; }

protected:
    void run() override
    {
        LocalHttpServer server;
        server.setRecording(false); // the soak sends 1,000 requests: the harness keeps none of them
        const QList<QByteArray> events = m_events;
        server.setHandler([events](const RecordedRequest &) { return ScriptedResponse::eventStream(events); });
        m_ready.set_value(server.baseUrl());
        exec();
    }

private:
    QList<QByteArray> m_events;
    std::promise<QString> m_ready;
    QString m_url;
};

// Waiting runs a real event loop, as the application does: objects released with deleteLater()
// (list delegates scrolled away) are deleted only when control returns to an event loop, never by
// processEvents() called outside of one.
bool waitUntil(const std::function<bool()> &done, int timeoutMs)
{
    if (done())
        return true;
    QElapsedTimer t;
    t.start();
    QEventLoop loop;
    QTimer poll;
    // A short interval, not a zero timer and a sleep: the measured thread stays idle between checks
    // instead of spending its time in the check loop and in sleep calls.
    poll.setInterval(2);
    poll.setTimerType(Qt::PreciseTimer);
    bool reached = false;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done()) {
            reached = true;
            loop.quit();
        } else if (t.elapsed() > timeoutMs) {
            loop.quit();
        }
    });
    poll.start();
    loop.exec();
    return reached;
}

void processFor(int ms)
{
    QElapsedTimer t;
    t.start();
    waitUntil([&] { return t.elapsed() >= ms; }, ms + 1000);
}

bool send(QObject *controller, const QString &text)
{
    bool ok = false;
    QMetaObject::invokeMethod(controller, "_sendMessage", Q_RETURN_ARG(bool, ok), Q_ARG(QString, text));
    return ok;
}

// One prompt, selected, whose channel the chat opens.
QString channelOf(PreferencesStore &store)
{
    const QString id = QStringLiteral("42");
    PromptStorage(store).savePrompts({Prompt::create(QStringLiteral("Bench"), QStringLiteral("You answer."),
                                                     QStringLiteral("c"), id, true)});
    return id;
}

void storeChannel(PreferencesStore &store, int count, const std::function<QString(int)> &content)
{
    QJsonArray array;
    for (int i = 0; i < count; ++i)
        array.append(QJsonObject{{"role", i % 2 ? "assistant" : "user"}, {"content", content(i)}});
    store.setString(channelOf(store), QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact)));
}

std::function<void(PreferencesStore &)> streamingStore(const QString &baseUrl)
{
    return [baseUrl](PreferencesStore &store) {
        store.setString(PrefKeys::openaiApiKey, fakeApiKey());
        store.setString(PrefKeys::baseUrl, baseUrl);
        store.setBool(PrefKeys::streamModeEnable, true);
        store.setBool(PrefKeys::continueConversationEnable, false);
        channelOf(store);
    };
}

// ---- window_vs_headless ----------------------------------------------------------------------

// BENCH_LOG_SPAN=1 prints the measured span of an exchange in seconds of CLOCK_MONOTONIC, to cut a
// profile recorded with perf record -k CLOCK_MONOTONIC to it (perf report --time FROM,TO).
void logSpan(const char *side, double fromMs)
{
    if (qEnvironmentVariableIntValue("BENCH_LOG_SPAN"))
        std::fprintf(stderr, "%s span: %.6f,%.6f\n", side, fromMs / 1000.0, bench::monotonicMs() / 1000.0);
}

// Minor page faults of the calling thread so far: on a VM each costs far more than its instructions.
long threadMinorFaults()
{
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_minflt;
}

/**
 * @brief CPU time spent drawing frames, by phase: the scene graph's synchronisation (updatePaintNode)
 *        and rendering. Both run on the thread that draws: Qt's render thread with the threaded
 *        render loop (the UI thread waits during the synchronisation), this thread with the basic one.
 */
class FrameCpu
{
public:
    explicit FrameCpu(QQuickWindow *window)
    {
        // Direct: the signals come from the drawing thread, whose own CPU clock is read.
        QObject::connect(window, &QQuickWindow::beforeSynchronizing, window, [this] {
            m_mark = bench::threadCpuMs();
            m_faultMark = threadMinorFaults();
        }, Qt::DirectConnection);
        QObject::connect(window, &QQuickWindow::beforeRendering, window, [this] {
            add(&m_sync);
            QMutexLocker lock(&m_mutex);
            m_syncFaults += threadMinorFaults() - m_faultMark;
        }, Qt::DirectConnection);
        QObject::connect(window, &QQuickWindow::frameSwapped, window, [this] { add(&m_render); }, Qt::DirectConnection);
    }
    void reset()
    {
        QMutexLocker lock(&m_mutex);
        m_sync = m_render = 0;
        m_syncFaults = 0;
    }
    /**
     * @brief CPU of the frames that the UI thread waited for on another thread: the scene graph's
     *        synchronisation on the render thread (0 when this thread drew, its own CPU has it).
     */
    double waitedMs() const
    {
        QMutexLocker lock(&m_mutex);
        return m_drawingThread && m_drawingThread != QThread::currentThread() ? m_sync : 0;
    }
    QString summary() const
    {
        QMutexLocker lock(&m_mutex);
        const bool threaded = m_drawingThread && QThread::currentThread() != m_drawingThread;
        return QStringLiteral("frames %1 ms CPU %2: sync %3 (%5 page faults), render %4")
            .arg(m_sync + m_render, 0, 'f', 1)
            .arg(threaded ? QStringLiteral("on the render thread") : QStringLiteral("on this thread"))
            .arg(m_sync, 0, 'f', 1)
            .arg(m_render, 0, 'f', 1)
            .arg(m_syncFaults);
    }

private:
    void add(double *phase)
    {
        const double now = bench::threadCpuMs();
        QMutexLocker lock(&m_mutex);
        m_drawingThread = QThread::currentThread();
        *phase += m_mark > 0 ? now - m_mark : 0;
        m_mark = now;
    }
    mutable QMutex m_mutex;
    QThread *m_drawingThread = nullptr;
    double m_mark = 0; // only touched by the drawing thread
    double m_sync = 0;
    double m_render = 0;
    long m_faultMark = 0;
    long m_syncFaults = 0;
};

double windowExchangeMs(const QString &baseUrl, int expectedSize)
{
    UiTestApp app(UiTestApp::Service::Real, nullptr, streamingStore(baseUrl));
    if (!app.waitReady())
        return -1;
    // Start-up scrolls and frames. The highlighting warm-up runs a piece per event-loop turn after
    // start; under valgrind it takes long enough to reach into the measured exchange, so wait for it there.
    processFor(RUNNING_ON_VALGRIND ? 20000 : 700);
    QObject *controller = app.controller();
    auto *messages = controller->property("messages").value<ChatMessageListModel *>();
    int frames = 0;
    QObject::connect(app.window, &QQuickWindow::frameSwapped, app.window, [&frames] { ++frames; });
    FrameCpu frameCpu(app.window);
    const double w0 = bench::monotonicMs();
    CALLGRIND_TOGGLE_COLLECT;
    const double t0 = bench::threadCpuMs();
    const long faults0 = threadMinorFaults();
    send(controller, QStringLiteral("Explain it in detail"));
    waitUntil([&] { return !controller->property("sending").toBool(); }, 60000);
    const double streamed = bench::monotonicMs() - w0;
    // The last update reaches the window within a frame.
    processFor(50);
    const double spent = bench::threadCpuMs() - t0 + frameCpu.waitedMs();
    CALLGRIND_TOGGLE_COLLECT;
    logSpan("window", w0);
    std::printf("  window: %.0f ms CPU, stream over after %.0f ms, %d frames drawn (%s); %ld page faults\n", spent,
                streamed, frames, qPrintable(frameCpu.summary()), threadMinorFaults() - faults0);
    // BENCH_ROWS=1: how many of the messages' rows have their text items built (the others wait as
    // placeholders until they come near the visible part of the list).
    if (qEnvironmentVariableIntValue("BENCH_ROWS")) {
        int texts = 0, codes = 0, rows = 0;
        std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
            texts += item->objectName() == QLatin1String("messageText");
            codes += item->objectName() == QLatin1String("codeElement");
            if (item->objectName() == QLatin1String("blockColumn"))
                if (auto *m = qobject_cast<QAbstractItemModel *>(item->property("blocks").value<QObject *>()))
                    rows += m->rowCount();
            for (QQuickItem *child : item->childItems())
                walk(child);
        };
        walk(app.window->contentItem());
        std::printf("  rows built: %d text, %d code, of %d rows\n", texts, codes, rows);
    }
    const ChatMessagePtr last = messages->last();
    if (!last || last->content.size() != expectedSize)
        std::printf("  (window: reply of %d characters, expected %d)\n", last ? int(last->content.size()) : -1, expectedSize);
    return spent;
}

double headlessExchangeMs(const QString &baseUrl, int expectedSize)
{
    QTemporaryDir dir;
    PreferencesStore store(dir.filePath(QStringLiteral("prefs.db")));
    PreferencesStore::install(&store);
    streamingStore(baseUrl)(store);
    double spent = -1;
    {
        ChatScreenState state(store, [](ReplyStream *stream) { return new ChatService(stream); }, nullptr, nullptr,
                              nullptr, nullptr);
        state.start();
        MessageRenderModel view;
        QObject::connect(state.messages(), &QAbstractItemModel::rowsInserted, &view,
                         [&](const QModelIndex &, int, int last) { view.setSource(state.messages()->contentObject(last)); });
        processFor(700);
        CALLGRIND_TOGGLE_COLLECT;
        const double w0 = bench::monotonicMs();
        const double t0 = bench::threadCpuMs();
        state._sendMessage(QStringLiteral("Explain it in detail"));
        waitUntil([&] { return !state.isSending(); }, 60000);
        processFor(50);
        view.flush();
        spent = bench::threadCpuMs() - t0;
        CALLGRIND_TOGGLE_COLLECT;
        logSpan("headless", w0);
        const ChatMessagePtr last = state.messages()->last();
        if (!last || last->content.size() != expectedSize)
            std::printf("  (headless: reply of %d characters, expected %d)\n", last ? int(last->content.size()) : -1,
                        expectedSize);
    }
    PreferencesStore::install(nullptr);
    return spent;
}

enum class Sides { Both, WindowOnly, HeadlessOnly };

void windowVsHeadless(Sides sides)
{
    const QString reply = bench::sampleReply(64 * 1024);
    ServerThread server(reply, 16000);
    if (sides != Sides::Both) { // for profilers: one side's exchange alone, after one to warm up
        for (int run = 0; run < 2; ++run) {
            if (sides == Sides::WindowOnly)
                windowExchangeMs(server.baseUrl(), reply.size());
            else
                std::printf("  headless: %.0f ms CPU\n", headlessExchangeMs(server.baseUrl(), reply.size()));
        }
        return;
    }
    std::vector<double> window, headless;
    for (int run = 0; run < 3; ++run) {
        headless.push_back(headlessExchangeMs(server.baseUrl(), reply.size()));
        window.push_back(windowExchangeMs(server.baseUrl(), reply.size()));
    }
    const double w = *std::min_element(window.begin(), window.end());
    const double h = *std::min_element(headless.begin(), headless.end());
    std::printf("  one streamed exchange, 64 KB in 16,000 events: window %.0f ms CPU, headless %.0f ms CPU (best of 3)\n", w, h);
    bench::figure("window_vs_headless", w / h);
}

// ---- append_ms_10000 -------------------------------------------------------------------------

// Turns the sampling of `perf record -D -1 --control fifo:CTL,ACK` on and off around measured spans.
class PerfControl
{
public:
    PerfControl()
        : m_ctl(openFifo("BENCH_PERF_CTL", "w"))
        , m_ack(m_ctl ? openFifo("BENCH_PERF_ACK", "r") : nullptr)
    {
    }
    ~PerfControl()
    {
        for (FILE *f : {m_ctl, m_ack}) {
            if (f)
                std::fclose(f);
        }
    }
    void enable(bool on)
    {
        if (!m_ctl)
            return;
        std::fputs(on ? "enable\n" : "disable\n", m_ctl);
        std::fflush(m_ctl);
        char ack[16];
        if (m_ack && !std::fgets(ack, sizeof ack, m_ack))
            m_ack = nullptr;
    }

private:
    static FILE *openFifo(const char *variable, const char *mode)
    {
        const QByteArray path = qgetenv(variable);
        return path.isEmpty() ? nullptr : std::fopen(path.constData(), mode);
    }
    FILE *m_ctl;
    FILE *m_ack;
};

// Redirects the message text row to a plain Text item: what appending costs around the rich-text
// documents of the rows (the list, the window, the rest of the message view).
class PlainTextRows : public QQmlAbstractUrlInterceptor
{
public:
    QUrl intercept(const QUrl &url, DataType type) override
    {
        if (type == QmlFile && url.path().endsWith(QLatin1String("/message/MessageText.qml")))
            return QUrl(QStringLiteral("qrc:/bench/PlainMessageText.qml"));
        return url;
    }
};

enum class TextRows { Rich, Plain };

void appendAt10000(TextRows rows)
{
    PlainTextRows plainRows;
    UiTestApp::urlInterceptor = rows == TextRows::Plain ? &plainRows : nullptr;
    auto reset = qScopeGuard([] { UiTestApp::urlInterceptor = nullptr; });
    UiTestApp app(UiTestApp::Service::Scripted, nullptr, [](PreferencesStore &store) {
        store.setString(PrefKeys::openaiApiKey, fakeApiKey());
        store.setBool(PrefKeys::streamModeEnable, false);
        storeChannel(store, 10000, [](int i) {
            return i % 2 ? QStringLiteral("Reply %1 with **bold** text and `code`, long enough to wrap once or twice in "
                                          "the list so that it looks like a real answer.").arg(i)
                         : QStringLiteral("Question %1?").arg(i);
        });
    });
    if (!app.waitReady())
        return;
    // The highlighting warm-up runs a piece per event-loop turn after start; under valgrind it takes
    // long enough to reach into the measured appends, so wait for it there.
    processFor(RUNNING_ON_VALGRIND ? 60000 : 1000);
    QObject *controller = app.controller();
    int frames = 0;
    QObject::connect(app.window, &QQuickWindow::frameSwapped, app.window, [&frames] { ++frames; });
    std::vector<double> runs;
    QString framesPerAppend; // a second frame drawn within an append costs a repaint of its own
    const bool phases = qEnvironmentVariableIntValue("BENCH_PHASES");
    FrameCpu frameCpu(app.window);
    double polished = 0; // when the first frame's polish ended (its animation step)
    QObject::connect(app.window, &QQuickWindow::afterAnimating, app.window, [&polished] {
        if (polished == 0)
            polished = bench::threadCpuMs();
    });
    std::atomic<double> shownAt{0}; // wall clock when the first frame after the send was on screen
    QObject::connect(app.window, &QQuickWindow::frameSwapped, app.window, [&shownAt] {
        double none = 0;
        shownAt.compare_exchange_strong(none, bench::monotonicMs());
    }, Qt::DirectConnection);
    PerfControl perf;
    const int appends = std::max(6, qEnvironmentVariableIntValue("BENCH_APPENDS"));
    for (int r = 0; r < appends; ++r) {
        // The first append is left out, as of the median: it carries one-time costs (a list shared
        // with the history store copied, tables built on first use).
        if (r > 0)
            CALLGRIND_TOGGLE_COLLECT;
        perf.enable(r > 0);
        frameCpu.reset();
        polished = 0;
        const double wall0 = bench::monotonicMs();
        shownAt = 0;
        const long faults0 = threadMinorFaults();
        const double t0 = bench::threadCpuMs();
        send(controller, QStringLiteral("Another question %1").arg(r));
        if (!app.service() || app.service()->replies.isEmpty() || !app.service()->replies.last())
            return;
        const double sent = bench::threadCpuMs();
        const long faultsSent = threadMinorFaults();
        // Each reply differs, as real ones do: a row reused for the same text as before renders nothing.
        app.service()->replies.last()->resolve(
            QStringLiteral("Answer %1 with a list:\n\n- one\n- two\n\nand `code`.").arg(r));
        const int before = frames;
        // Until a frame drawn after the send is on screen (with the threaded render loop a frame's
        // signal reaches this thread queued, and may be one that began before the send).
        waitUntil([&] { return shownAt > 0 && frames > before && !controller->property("sending").toBool(); }, 5000);
        const double spent = bench::threadCpuMs() - t0 + frameCpu.waitedMs();
        perf.enable(false);
        if (phases) {
            std::printf("    %.2f ms: send %.2f, then until the frame's polish ended %.2f; %s; on screen after %.2f ms; "
                        "page faults %ld + %ld\n",
                        spent, sent - t0, polished - sent, qPrintable(frameCpu.summary()), shownAt - wall0, faultsSent - faults0,
                        threadMinorFaults() - faultsSent);
        }
        if (r > 0) {
            CALLGRIND_TOGGLE_COLLECT;
            runs.push_back(spent);
        }
        framesPerAppend += QStringLiteral(" %1").arg(frames - before);
        processFor(700); // the follow-up scroll, outside the measurement
    }
    const int count = controller->property("messages").value<ChatMessageListModel *>()->count();
    if (rows == TextRows::Plain) {
        std::printf("  append one exchange at %d messages, text rows as one line of plain text (no rich-text "
                    "document): median %.2f ms CPU (frames drawn per append:%s)\n",
                    count - 2, bench::median(runs), qPrintable(framesPerAppend));
        return;
    }
    std::printf("  append one exchange at %d messages: median %.2f ms CPU (frames drawn per append:%s)\n", count - 2,
                bench::median(runs), qPrintable(framesPerAppend));
    bench::figure("append_ms_10000", bench::median(runs));
    // What was measured, to look at: the window as the last append left it. (The software scene
    // graph's grabWindow() gives nothing on the offscreen platform; the screen has the pixels.)
    const QString shot = qEnvironmentVariable("BENCH_SHOT");
    if (!shot.isEmpty() && !app.window->screen()->grabWindow(app.window->winId()).save(shot))
        std::fprintf(stderr, "could not save %s\n", qPrintable(shot));
}

// ---- soak_rss_growth_pct ---------------------------------------------------------------------

// What the process holds: RSS, the heap in use (C library), the render caches' bytes and SQLite's
// memory (its page cache), in MiB.
QString memoryBreakdown()
{
    double heap = -1;
    double heapFree = -1; // free bytes inside the heaps: holes that keep their pages resident
#if defined(__GLIBC__) && (__GLIBC__ > 2 || __GLIBC_MINOR__ >= 33)
    const struct mallinfo2 info = mallinfo2();
    heap = double(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
    heapFree = double(info.fordblks) / (1024.0 * 1024.0);
#endif
    return QStringLiteral("RSS %1, heap in use %2 (free inside %3), render caches %4, SQLite %5")
        .arg(bench::rssMiB(), 0, 'f', 1)
        .arg(heap, 0, 'f', 1)
        .arg(heapFree, 0, 'f', 1)
        .arg(double(RenderCache::heldBytes()) / (1024.0 * 1024.0), 0, 'f', 1)
        .arg(double(sqlite3_memory_used()) / (1024.0 * 1024.0), 0, 'f', 1);
}

// Under valgrind --tool=massif: a detailed snapshot of the heap at rest, in massif.soak.<reply> of
// the working directory, so that two of them show what grew in between.
void massifSnapshot(int reply)
{
    if (RUNNING_ON_VALGRIND)
        VALGRIND_MONITOR_COMMAND(QStringLiteral("detailed_snapshot massif.soak.%1").arg(reply).toLatin1().constData());
}

// BENCH_MALLOC_INFO=1: the C library's account of each heap (arena) at rest, on stderr, to see
// which threads' heaps hold memory and how much of it is free inside them.
void mallocInfo(int reply)
{
#if defined(__GLIBC__)
    if (qEnvironmentVariableIntValue("BENCH_MALLOC_INFO")) {
        std::fprintf(stderr, "malloc_info at reply %d:\n", reply);
        malloc_info(0, stderr);
    }
#else
    Q_UNUSED(reply);
#endif
}

// @p replies below 1,000 shortens the run for profilers (valgrind --tool=massif bench_window soak N).
void soak(int replies)
{
    const QString reply = bench::sampleReply(4 * 1024);
    ServerThread server(reply, 64);
    UiTestApp app(UiTestApp::Service::Real, nullptr, streamingStore(server.baseUrl()));
    if (!app.waitReady())
        return;
    QObject *controller = app.controller();
    double at50 = 0, at1000 = 0;
    for (int i = 1; i <= replies; ++i) {
        send(controller, QStringLiteral("Question %1").arg(i));
        waitUntil([&] { return !controller->property("sending").toBool(); }, 10000);
        processFor(2);
        if (i == 50) {
            processFor(600); // measured at rest, as at the end
            at50 = bench::rssMiB();
            massifSnapshot(i);
            mallocInfo(i);
        }
        if (i % 250 == 0 || i == 50)
            std::printf("  reply %d: %s MiB\n", i, qPrintable(memoryBreakdown()));
    }
    processFor(600);
    at1000 = bench::rssMiB();
    massifSnapshot(replies);
    mallocInfo(replies);
    std::printf("  at rest: %s MiB\n", qPrintable(memoryBreakdown()));
    if (replies < 1000)
        return;
    std::printf("  1,000 streamed 4 KB replies: RSS %.1f MiB at reply 50, %.1f MiB at reply 1,000\n", at50, at1000);
    bench::figure("soak_rss_growth_pct", (at1000 - at50) / at50 * 100.0);
}

// ---- long_block_max_stall_ms -----------------------------------------------------------------

/** @brief Records the longest time the event loop did not come round to a 4 ms timer. */
class StallMonitor : public QObject
{
public:
    StallMonitor()
    {
        m_timer.setInterval(4);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            const double now = bench::monotonicMs();
            if (m_last > 0)
                m_max = std::max(m_max, now - m_last - 4);
            m_last = now;
        });
    }
    void start()
    {
        m_last = bench::monotonicMs();
        m_timer.start();
    }
    double maxStallMs()
    {
        const double now = bench::monotonicMs();
        return std::max(m_max, now - m_last - 4);
    }

private:
    QTimer m_timer;
    double m_last = 0;
    double m_max = 0;
};

/**
 * @brief The application, timing each event it delivers from the event loop (not those sent from
 *        inside another event), to name the longest: what a stall was.
 *
 * Timed in notify(): an event filter sees where an event starts but not where it ends, and one turn
 * of the event loop can deliver several timer events without blocking in between.
 */
class TimedApplication : public QGuiApplication
{
public:
    using QGuiApplication::QGuiApplication;

    void timeEvents() { m_timing = true; }
    /** @brief The longest event by the clock, with the CPU time the UI thread spent in it (less when
     *         other processes had the CPU meanwhile), and the most CPU time any event took. */
    QString longestEvent() const
    {
        return QStringLiteral("%1 ms (CPU %2 ms) in %3; most CPU in one event %4 ms")
            .arg(m_longestEventMs, 0, 'f', 0)
            .arg(m_longestEventCpuMs, 0, 'f', 0)
            .arg(m_longestEvent)
            .arg(m_longestCpuMs, 0, 'f', 0);
    }

    bool notify(QObject *receiver, QEvent *event) override
    {
        if (!m_timing || m_depth > 0) {
            ++m_depth;
            const bool result = QGuiApplication::notify(receiver, event);
            --m_depth;
            return result;
        }
        // Described before delivery: the receiver may be deleted by its own event.
        const int type = int(event->type());
        const QPointer<QObject> target(receiver);
        const QString before = describe(receiver, type);
        ++m_depth;
        const double start = bench::monotonicMs();
        const double startCpu = bench::threadCpuMs();
        const bool result = QGuiApplication::notify(receiver, event);
        const double spent = bench::monotonicMs() - start;
        --m_depth;
        if (m_logOverMs > 0 && spent > m_logOverMs)
            std::fprintf(stderr, "event %.1f ms (CPU %.1f ms) at %.0f ms (CLOCK_MONOTONIC): %s\n", spent,
                         bench::threadCpuMs() - startCpu, start, qPrintable(before));
        const double cpu = bench::threadCpuMs() - startCpu;
        if (spent > m_longestEventMs) {
            m_longestEventMs = spent;
            m_longestEvent = before;
            m_longestEventCpuMs = cpu;
        }
        m_longestCpuMs = std::max(m_longestCpuMs, cpu);
        return result;
    }

private:
    /** @brief The receiver's class, with its parent's for a bare timer (whose it is tells more). */
    static QString describe(QObject *receiver, int type)
    {
        QString name = QLatin1String(receiver->metaObject()->className());
        if (auto *timer = qobject_cast<QTimer *>(receiver)) {
            name += QStringLiteral(" of %1 ms").arg(timer->interval());
            if (timer->parent())
                name += QStringLiteral(" of %1").arg(QLatin1String(timer->parent()->metaObject()->className()));
        } else if (receiver->parent()) {
            name += QStringLiteral(" of %1").arg(QLatin1String(receiver->parent()->metaObject()->className()));
        }
        return QStringLiteral("%1 (event %2)").arg(name).arg(type);
    }

    bool m_timing = false;
    // BENCH_LOG_EVENTS_MS=N lists every event longer than N ms on stderr, with its start time (to
    // find it in a profile recorded with perf record -k CLOCK_MONOTONIC).
    const int m_logOverMs = qEnvironmentVariableIntValue("BENCH_LOG_EVENTS_MS");
    int m_depth = 0;
    double m_longestEventMs = 0;
    double m_longestEventCpuMs = 0;
    double m_longestCpuMs = 0;
    QString m_longestEvent;
};

void longBlock(TimedApplication &application)
{
    StallMonitor monitor;
    const double t0 = bench::monotonicMs();
    UiTestApp app(UiTestApp::Service::Scripted, nullptr, [](PreferencesStore &store) {
        store.setString(PrefKeys::openaiApiKey, fakeApiKey());
        storeChannel(store, 2, [](int i) {
            return i == 0 ? QStringLiteral("Please repeat this:") : bench::singleParagraph(10 * 1024 * 1024);
        });
    });
    monitor.start();
    application.timeEvents();
    if (!waitUntil([&] { return app.item(QStringLiteral("promptPanel")) != nullptr; }, kLongBlockLimitMs))
        return;
    QQuickItem *list = app.item(QStringLiteral("messageList"));
    // Open: until the entry of the long message has its height.
    waitUntil([&] { return list && list->property("contentHeight").toDouble() > 100000; }, 300000);
    const double opened = bench::monotonicMs() - t0;
    processFor(300);
    const double openStall = monitor.maxStallMs();
    // Scroll from top to bottom in 40 steps, one frame's worth of events each.
    const double height = list->property("contentHeight").toDouble();
    for (int step = 0; step <= 40; ++step) {
        list->setProperty("contentY", height * step / 40.0);
        processFor(20);
    }
    std::printf("  stored 10 MB single-paragraph message: open %.0f ms after start, list height %.0f px; longest "
                "stall %.0f ms until open, %.0f ms in all\n",
                opened - 1000, height, openStall, monitor.maxStallMs());
    std::printf("  longest event: %s\n", qPrintable(application.longestEvent()));
    bench::figure("long_block_max_stall_ms", monitor.maxStallMs());
}

} // namespace

int main(int argc, char **argv)
{
    TimedApplication app(argc, argv);
    UiTestApp::registerAll();
    const QStringList args = app.arguments();
    auto wanted = [&args](const char *name) { return args.size() < 2 || args.contains(QLatin1String(name)); };
    if (args.contains(QStringLiteral("--window-only")) || args.contains(QStringLiteral("--headless-only"))) {
        windowVsHeadless(args.contains(QStringLiteral("--window-only")) ? Sides::WindowOnly : Sides::HeadlessOnly);
        return 0;
    }
    if (wanted("window_vs_headless"))
        windowVsHeadless(Sides::Both);
    if (wanted("append"))
        appendAt10000(TextRows::Rich);
    if (args.contains(QStringLiteral("append-plain-rows")))
        appendAt10000(TextRows::Plain);
    if (args.contains(QStringLiteral("--long-block-child"))) {
        longBlock(app);
        return 0;
    }
    if (wanted("long_block")) {
        // In a child process with a time limit: a stall cannot be interrupted from inside.
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--long-block-child")});
        const bool finished = child.waitForFinished(kLongBlockLimitMs);
        if (!finished) {
            child.kill();
            child.waitForFinished(5000);
            std::printf("  stored 10 MB single-paragraph message: not open after %d s (the figure is that limit)\n",
                        kLongBlockLimitMs / 1000);
            bench::figure("long_block_max_stall_ms", kLongBlockLimitMs);
        } else {
            const QList<QByteArray> lines = child.readAllStandardOutput().split('\n');
            for (const QByteArray &line : lines) {
                if (line.startsWith("  ") || line.startsWith("figure: "))
                    std::printf("%s\n", line.constData());
            }
        }
    }
    if (wanted("soak")) {
        const int at = args.indexOf(QStringLiteral("soak"));
        const int replies = at > 0 && at + 1 < args.size() ? args.at(at + 1).toInt() : 0;
        soak(replies > 0 ? std::min(replies, 1000) : 1000);
    }
    return 0;
}
