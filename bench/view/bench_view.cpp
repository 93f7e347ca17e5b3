// Streaming through the message delegate the chat list uses (ChatMessageWidgetMarkdown.qml), in a
// real QQuickWindow. Chunks are appended to the message record as the chat controller appends them;
// as in the app, the delegate's render model applies what arrived at most once per frame, and each
// frame runs a layout pass (the window's polish step: positioners, text layout, sizes).
// Chunks arrive at kChunksPerSecond, a fast server's rate, so kChunksPerFrame of them arrive per
// 16 ms frame; the bench calls the model's flush at each frame boundary, where the app's frame timer
// would. For comparison, the same run with a view update after every chunk is printed too.
//   view_stream_ratio       64 KB in 16,000 chunks: CPU of all updates / CPU of showing the final text once
//   view_stream_ratio_256k  the same at 256 KB (16,000 chunks)
//   view_p99_ms_256k        p99 CPU of one view update over the last 1,000 chunks at 256 KB
// CPU is the thread's CPU clock; the ratio uses the updates timed as one loop (no clock reading per
// update); the p99 comes from a second run with one reading per update.
#include "BenchSupport.h"

#include "MessageRenderModel.h"
#include "RenderCache.h"
#include "RenderModule.h"
#include "SyntaxRepository.h"
#include "chat/MessageContent.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickRenderControl>
#include <QQuickWindow>

#include <memory>

namespace {

constexpr int kChunksPerSecond = 1000;
constexpr int kChunksPerFrame = kChunksPerSecond * MessageRenderModel::kFrameMs / 1000;

class DelegateBench
{
public:
    DelegateBench()
        : m_window(&m_control)
    {
        m_window.resize(1000, 800);
        m_component = std::make_unique<QQmlComponent>(&m_engine, QUrl(QStringLiteral("qrc:/qml/message/ChatMessageWidgetMarkdown.qml")));
        if (m_component->isError())
            std::fprintf(stderr, "%s\n", qPrintable(m_component->errorString()));
    }

    /** @brief A fresh delegate showing a fresh assistant message with @p text. */
    void create(const QString &text)
    {
        m_item.reset();
        m_content.reset();
        m_message = ChatMessage::create(QStringLiteral("assistant"), text);
        m_content = std::make_unique<MessageContent>(m_message);
        QObject *object = m_component->beginCreate(m_engine.rootContext());
        m_item.reset(qobject_cast<QQuickItem *>(object));
        m_item->setParentItem(m_window.contentItem());
        m_item->setWidth(m_window.width());
        m_item->setProperty("role", QStringLiteral("assistant"));
        m_item->setProperty("message", QVariant::fromValue<QObject *>(m_content.get()));
        m_component->completeCreate();
        m_model = qobject_cast<MessageRenderModel *>(m_item->property("blocks").value<QObject *>());
        layout();
    }

    /** @brief Replaces the message text (as the chat does for the placeholder) and shows it. */
    void replace(const QString &text)
    {
        m_message->content = text;
        m_content->markReplaced();
        apply();
    }

    /** @brief One chunk arrives: the controller appends it; the view shows it at the next frame. */
    void append(QStringView piece)
    {
        m_message->content.append(piece);
        m_content->markAppended();
    }

    /** @brief A frame: the render model applies what arrived (as its frame timer does), then layout. */
    void apply()
    {
        m_model->flush();
        layout();
    }

    qreal height() const { return m_item->implicitHeight(); }

private:
    void layout()
    {
        m_control.polishItems();
        (void)m_item->implicitHeight();
    }

    QQmlEngine m_engine;
    QQuickRenderControl m_control;
    QQuickWindow m_window;
    std::unique_ptr<QQmlComponent> m_component;
    ChatMessagePtr m_message;
    std::unique_ptr<MessageContent> m_content;
    std::unique_ptr<QQuickItem> m_item;
    MessageRenderModel *m_model = nullptr;
};

struct StreamResult
{
    double onceMs = 0;
    double loopMs = 0;
    double p99Ms = 0;
};

/** @brief Streams @p text in @p chunks chunks with a view update every @p perFrame chunks. */
StreamResult measure(DelegateBench &bench, const QString &text, int chunks, int perFrame)
{
    StreamResult r;
    // Showing the final text once: a fresh delegate, the text replaced in one step (median of 5).
    std::vector<double> once;
    for (int i = 0; i < 6; ++i) {
        RenderCache::clear();
        bench.create(QString());
        const double t0 = bench::threadCpuMs();
        bench.replace(text);
        const double spent = bench::threadCpuMs() - t0;
        if (i > 0)
            once.push_back(spent); // the first is a warm-up
    }
    r.onceMs = bench::median(once);

    std::vector<int> ends(size_t(chunks) + 1, 0);
    for (int i = 1; i <= chunks; ++i)
        ends[size_t(i)] = int(qint64(text.size()) * i / chunks);
    auto chunk = [&](int i) { return QStringView(text).mid(ends[size_t(i - 1)], ends[size_t(i)] - ends[size_t(i - 1)]); };
    auto frameEnds = [&](int i) { return i % perFrame == 0 || i == chunks; };
    // All updates as one loop.
    RenderCache::clear();
    bench.create(QString());
    const double t0 = bench::threadCpuMs();
    for (int i = 1; i <= chunks; ++i) {
        bench.append(chunk(i));
        if (frameEnds(i))
            bench.apply();
    }
    r.loopMs = bench::threadCpuMs() - t0;
    // Again with one reading per view update, for the distribution over the last 1,000 chunks.
    RenderCache::clear();
    bench.create(QString());
    std::vector<double> last;
    double u0 = bench::threadCpuMs();
    for (int i = 1; i <= chunks; ++i) {
        bench.append(chunk(i));
        if (!frameEnds(i))
            continue;
        bench.apply();
        const double now = bench::threadCpuMs();
        if (i > chunks - 1000)
            last.push_back(now - u0);
        u0 = now;
    }
    r.p99Ms = bench::percentile(last, 0.99);
    std::printf("  %d KB, %d chunks, %d per view update (%d updates): once %.1f ms CPU, all updates %.1f ms CPU "
                "(ratio %.2f), last 1000 chunks: update median %.3f ms, p99 %.3f ms, max %.3f ms, height %.0f px\n",
                int(text.size() / 1024), chunks, perFrame, (chunks + perFrame - 1) / perFrame, r.onceMs, r.loopMs,
                r.loopMs / r.onceMs, bench::median(last), r.p99Ms, *std::max_element(last.begin(), last.end()),
                bench.height());
    return r;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    registerRenderQmlTypes();
    SyntaxRepository::instance(); // one per process, loaded before measuring

    DelegateBench bench;
    if (app.arguments().contains(QStringLiteral("--stream-only"))) {
        // For profilers: only the streamed updates of the 64 KB reply (--every-chunk: an update per chunk).
        const int perFrame = app.arguments().contains(QStringLiteral("--every-chunk")) ? 1 : kChunksPerFrame;
        const QString text = bench::sampleReply(64 * 1024);
        bench.create(QString());
        for (int i = 1; i <= 16000; ++i) {
            const int from = int(qint64(text.size()) * (i - 1) / 16000), to = int(qint64(text.size()) * i / 16000);
            bench.append(QStringView(text).mid(from, to - from));
            if (i % perFrame == 0 || i == 16000)
                bench.apply();
        }
        return 0;
    }
    std::printf("Streaming through the message delegate: %d chunks/s, a view update and layout pass per "
                "%d ms frame\n", kChunksPerSecond, int(MessageRenderModel::kFrameMs));
    const StreamResult small = measure(bench, bench::sampleReply(64 * 1024), 16000, kChunksPerFrame);
    const StreamResult large = measure(bench, bench::sampleReply(256 * 1024), 16000, kChunksPerFrame);
    std::printf("For comparison, a view update after every chunk:\n");
    measure(bench, bench::sampleReply(64 * 1024), 16000, 1);
    measure(bench, bench::sampleReply(256 * 1024), 16000, 1);
    bench::figure("view_stream_ratio", small.loopMs / small.onceMs);
    bench::figure("view_stream_ratio_256k", large.loopMs / large.onceMs);
    bench::figure("view_p99_ms_256k", large.p99Ms);
    return 0;
}
