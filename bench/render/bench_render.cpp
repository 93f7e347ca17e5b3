// Prints the rendering figures of a streamed reply (P1) and of code blocks (P4).
//   P1: a 64 KB reply fed in 16,000 chunks through MessageRenderModel (the view's model), one update
//       per chunk; total CPU of all updates / CPU of rendering the final text once; p99 of one update
//       over the last 1,000 chunks. The same updates are also timed as one loop: reading the thread's
//       CPU clock is a system call on some virtual machines, and one per update slows the code after it.
//   P4: auto-detect + highlight of a 200-line block; a repeated view of an unchanged block (cache).
#include "CodeBlockHandle.h"
#include "HighlightView.h"
#include "HighlightedCode.h"
#include "MessageRenderModel.h"
#include "RenderCache.h"
#include "SyntaxRepository.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#define CALLGRIND_DUMP_STATS_AT(name)
#endif

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

double cpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

double percentile(std::vector<double> v, double p)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[std::min(v.size() - 1, size_t(p * v.size()))];
}

QString codeBlock(int kind, int lines)
{
    QString s;
    for (int i = 0; i < lines; ++i) {
        switch (kind % 8) {
        case 0: s += QStringLiteral("    result_%1 = compute(value_%1, factor=%1)  # step %1\n").arg(i); break;
        case 1: s += QStringLiteral("  const item%1 = await fetchItem(%1); console.log(`item ${item%1.id}`);\n").arg(i); break;
        case 2: s += QStringLiteral("SELECT id, name FROM users WHERE id = %1 AND active = 1;\n").arg(i); break;
        case 3: s += QStringLiteral("    let mut v%1: Vec<u32> = vec![%1, %1 + 1]; println!(\"{:?}\", v%1);\n").arg(i); break;
        case 4: s += QStringLiteral("echo \"step %1\" && mkdir -p /tmp/dir%1 | grep -v x\n").arg(i); break;
        case 5: s += QStringLiteral("    std::vector<int> v%1{%1, 2}; std::cout << v%1.size() << std::endl;\n").arg(i); break;
        case 6: s += QStringLiteral("\tif err := run(%1); err != nil {\n\t\treturn err\n\t}\n").arg(i); break;
        default: s += QStringLiteral("  key_%1: value %1\n  list_%1:\n    - item %1\n").arg(i); break;
        }
    }
    return s;
}

// Prose, lists, a table and 8 code blocks of mixed languages (some without a language): ~64 KB.
QString reply()
{
    const char *const langs[] = {"python", "", "sql", "rust", "", "cpp", "go", ""};
    QString md = QStringLiteral("# Answer\n\nHere is a detailed explanation with **bold**, *italic*, `inline code` and a "
                                "link to www.example.com.\n\n");
    int block = 0;
    while (md.size() < 64 * 1024) {
        for (int p = 0; p < 3; ++p) {
            md += QStringLiteral("This paragraph explains step %1 in some detail. It mentions `value_%1`, refers to "
                                 "https://example.org/docs/%1 and keeps going for a while so that it wraps over "
                                 "several lines in the view, as replies usually do.\n\n").arg(block * 3 + p);
        }
        md += QStringLiteral("1. First point about the approach\n2. Second point with `code`\n   - nested detail\n"
                             "   - another detail\n3. Third point\n\n");
        if (block == 2) {
            md += QStringLiteral("| Option | Meaning | Default |\n|---|---|---:|\n");
            for (int r = 0; r < 12; ++r)
                md += QStringLiteral("| opt%1 | does thing %1 | %1 |\n").arg(r);
            md += QLatin1Char('\n');
        }
        if (block < 8) {
            md += QStringLiteral("```") + QLatin1String(langs[block]) + QLatin1Char('\n') + codeBlock(block, 60)
                + QStringLiteral("```\n\n");
        }
        ++block;
    }
    return md.left(64 * 1024);
}

// A plausible 200-line Python module (functions, a class, loops, strings, comments).
QString pythonModule(int lines)
{
    QString s = QStringLiteral("import os\nimport sys\nfrom pathlib import Path\n\n");
    int n = 4, f = 0;
    while (n < lines) {
        s += QStringLiteral("def process_%1(items, limit=%1):\n    \"\"\"Process a batch of items.\"\"\"\n"
                            "    total = 0\n    for item in items:\n        if item is None:\n            continue\n"
                            "        total += len(str(item))  # count characters\n    print(f\"done {total}\")\n"
                            "    return total\n\n").arg(f);
        s += QStringLiteral("class Worker%1(object):\n    def __init__(self, name):\n        self.name = name\n\n"
                            "    def run(self):\n        return process_%1([self.name, None, 42])\n\n").arg(f);
        n += 17;
        ++f;
    }
    return s.section(QLatin1Char('\n'), 0, lines - 1) + QLatin1Char('\n');
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    SyntaxRepository::instance(); // one per process, loaded before measuring

    // ---- P1 ----
    const QString text = reply();
    const int chunks = 16000;
    // Instruction counts: `valgrind --tool=callgrind --collect-atstart=no bench_render --stream-only`
    // collects only the measured renders and dumps them in two parts: "full x5" (five full renders
    // after a warm-up one) and "streamed" (all updates).
    const bool streamOnly = app.arguments().contains(QStringLiteral("--stream-only"));
    std::vector<double> fullRuns;
    for (int r = 0; r < 6; ++r) {
        RenderCache::clear();
        MessageRenderModel model;
        if (r > 0)
            CALLGRIND_TOGGLE_COLLECT;
        const double t0 = cpuMs();
        model.setContent(text);
        model.flush();
        const double spent = cpuMs() - t0;
        if (r > 0) {
            CALLGRIND_TOGGLE_COLLECT;
            fullRuns.push_back(spent); // the first run is a warm-up
        }
    }
    CALLGRIND_DUMP_STATS_AT("full x5");
    const double fullMs = median(fullRuns);

    // The chat appends each piece to the message text; building that text is not part of rendering,
    // so only setContent + flush (one update per chunk, no coalescing) is timed.
    RenderCache::clear();
    MessageRenderModel model;
    std::vector<double> perUpdate;
    perUpdate.reserve(chunks);
    std::vector<double> overhead;
    for (int i = 0; i < 1001; ++i) {
        const double t0 = cpuMs();
        overhead.push_back(cpuMs() - t0);
    }
    const double timerCost = median(overhead);
    double streamedMs = 0;
    for (int i = 1; i <= chunks; ++i) {
        const QString content = text.left(int(qint64(text.size()) * i / chunks));
        CALLGRIND_TOGGLE_COLLECT;
        const double t0 = cpuMs();
        model.setContent(content);
        model.flush();
        const double spent = cpuMs() - t0 - timerCost;
        CALLGRIND_TOGGLE_COLLECT;
        perUpdate.push_back(spent);
        streamedMs += spent;
    }
    // The same updates timed as one loop: no clock reading per update (a system call here) and no
    // copy of the growing text per update (each content shares the final text's characters).
    double loopMs = 0;
    {
        RenderCache::clear();
        MessageRenderModel again;
        std::vector<QString> contents;
        contents.reserve(chunks);
        for (int i = 1; i <= chunks; ++i)
            contents.push_back(QString::fromRawData(text.constData(), int(qint64(text.size()) * i / chunks)));
        const double t0 = cpuMs();
        for (const QString &content : contents) {
            again.setContent(content);
            again.flush();
        }
        loopMs = cpuMs() - t0;
    }
    const std::vector<double> last(perUpdate.end() - 1000, perUpdate.end());
    int codeBlocks = 0;
    for (const RenderBlock &b : model.blocks())
        codeBlocks += b.kind == RenderBlock::Code ? 1 : 0;

    CALLGRIND_DUMP_STATS_AT("streamed");
    if (streamOnly) {
        std::printf("streamed: %.2f ms CPU (as one loop %.2f ms), full %.2f ms\n", streamedMs, loopMs, fullMs);
        return 0;
    }
    // The literal approach for comparison: re-render the whole text on every chunk (sampled).
    std::vector<double> naive;
    for (int i = chunks / 20; i <= chunks; i += chunks / 20) {
        RenderCache::clear();
        MessageRenderModel fresh;
        const double t0 = cpuMs();
        fresh.setContent(text.left(int(qint64(text.size()) * i / chunks)));
        fresh.flush();
        naive.push_back(cpuMs() - t0);
    }
    double naiveMean = 0;
    for (double v : naive)
        naiveMean += v;
    naiveMean /= naive.size();

    std::printf("P1 streamed reply: %d chars, %d chunks, %d blocks (%d code)\n", int(text.size()), chunks,
                int(model.blocks().size()), codeBlocks);
    std::printf("  one full render (median of 5):        %8.2f ms CPU\n", fullMs);
    std::printf("  all %d updates:                    %8.2f ms CPU  -> ratio %.2fx (target <= 3x)\n", chunks, streamedMs,
                streamedMs / fullMs);
    std::printf("  (sum of per-update CPU; the timer's own cost, %.4f ms per reading, subtracted)\n", timerCost);
    std::printf("  the same updates timed as one loop:  %8.2f ms CPU  -> ratio %.2fx\n", loopMs, loopMs / fullMs);
    std::printf("  one update, last 1000 chunks: median %.3f ms, p99 %.3f ms, max %.3f ms (target p99 <= 4 ms)\n",
                median(last), percentile(last, 0.99), *std::max_element(last.begin(), last.end()));
    std::printf("  re-rendering everything per chunk would cost ~%.0f ms CPU (%.0fx a full render)\n",
                naiveMean * chunks, naiveMean * chunks / fullMs);

    // ---- P4 ----
    const QString block200 = pythonModule(200);
    std::vector<double> detectRuns, namedRuns;
    QString detected;
    for (int r = 0; r < 21; ++r) {
        HighlightedCode code;
        const double t0 = cpuMs();
        code.setSource(block200 + QStringLiteral("# run %1\n").arg(r), true);
        detectRuns.push_back(cpuMs() - t0);
        detected = code.definitionName();
        HighlightedCode named(QStringLiteral("python"));
        const double t1 = cpuMs();
        named.setSource(block200 + QStringLiteral("# run %1\n").arg(r), true);
        namedRuns.push_back(cpuMs() - t1);
    }

    // An unchanged block shown again (delegate re-created): cache lookup and handle, no highlighting.
    RenderCache::clear();
    auto cachedCode = std::make_shared<HighlightedCode>();
    cachedCode->setSource(block200, true);
    RenderCache::insertCode(cachedCode);
    std::vector<double> hitRuns;
    for (int r = 0; r < 101; ++r) {
        CodeBlockHandle handle;
        const double t0 = cpuMs();
        auto hit = RenderCache::findCode(QString(), block200);
        handle.setCode(hit);
        hitRuns.push_back(cpuMs() - t0);
        if (!hit)
            std::printf("  (cache miss!)\n");
    }
    // Painting the view again with its cached line layouts (what a scene-graph repaint costs).
    CodeBlockHandle handle;
    handle.setCode(cachedCode);
    HighlightView view;
    view.setBlock(&handle);
    view.setSize(QSizeF(view.implicitWidth(), view.implicitHeight()));
    QImage image(view.size().toSize(), QImage::Format_ARGB32_Premultiplied);
    std::vector<double> paintRuns, visiblePaintRuns;
    for (int r = 0; r < 21; ++r) {
        QPainter p(&image);
        const double t0 = cpuMs();
        view.paint(&p);
        paintRuns.push_back(cpuMs() - t0);
        p.setClipRect(QRect(0, 0, image.width(), 400)); // one screenful of the block visible
        const double t1 = cpuMs();
        view.paint(&p);
        visiblePaintRuns.push_back(cpuMs() - t1);
    }
    // A whole message shown again: the model's render comes from the message cache.
    RenderCache::clear();
    {
        MessageRenderModel warm;
        warm.setContent(text);
    }
    std::vector<double> messageHit;
    for (int r = 0; r < 21; ++r) {
        MessageRenderModel again;
        const double t0 = cpuMs();
        again.setContent(text);
        messageHit.push_back(cpuMs() - t0);
    }

    std::printf("P4 code block of 200 lines (%d chars)\n", int(block200.size()));
    std::printf("  auto-detect + highlight (median of 21): %.2f ms CPU (target <= 5 ms), detected: %s\n",
                median(detectRuns), qPrintable(detected));
    std::printf("  highlight with a named language:        %.2f ms CPU\n", median(namedRuns));
    std::printf("  unchanged block shown again (cache):    %.4f ms CPU (target <= 0.1 ms)\n", median(hitRuns));
    std::printf("  repaint from cached layouts: whole block %.3f ms, one screenful %.3f ms\n", median(paintRuns),
                median(visiblePaintRuns));
    std::printf("  64 KB message shown again (cache):      %.3f ms CPU\n", median(messageHit));
    return 0;
}
