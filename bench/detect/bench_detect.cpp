// Prints the figures of language detection for code blocks that name no language.
//   Accuracy: each labelled text (<set>/<language>/<n>.txt; the folder "plain" holds texts that are
//   not code and must stay uncoloured) goes through the path of an untagged fenced block in a reply
//   (HighlightedCode, closed). Code is split by length: up to 4 lines, and 5 lines or more. Three sets:
//   bench/detect/eval (written before the detector's rules were tuned, then used to tune them: its
//   figures flatter), bench/detect/holdout (written afterwards and never tuned against), and the
//   test samples under tests/render.
//   First call: every evaluation text is detected and highlighted in a fresh process of its own,
//   once cold and once after the start-up warm-up; the slowest call and the calls over 5 / 10 ms.
//   Warm: the slowest call of all texts in one process after the warm-up; and of detection alone on
//   each text repeated to a block of 200+ lines, and joined into one line of 100,000+ characters.
#include "HighlightedCode.h"
#include "LanguageDetector.h"
#include "SyntaxRepository.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

struct Sample
{
    QString path;
    QString expected; // definition name; empty for plain text
    QString text;
    int lines = 0;
};

QVector<Sample> loadSet(const QString &rootPath)
{
    QVector<Sample> out;
    const QDir root(rootPath);
    for (const QString &dir : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const auto def = SyntaxRepository::definitionForLanguage(dir);
        if (!def.isValid() && dir != QLatin1String("plain")) {
            std::printf("  (skipped unknown language folder %s)\n", qPrintable(dir));
            continue;
        }
        const QDir sub(root.filePath(dir));
        for (const QString &file : sub.entryList(QDir::Files, QDir::Name)) {
            QFile f(sub.filePath(file));
            if (!f.open(QIODevice::ReadOnly))
                continue;
            Sample s;
            s.path = dir + QLatin1Char('/') + file;
            s.expected = def.isValid() ? def.name() : QString();
            s.text = QString::fromUtf8(f.readAll());
            s.lines = s.text.trimmed().count(QLatin1Char('\n')) + 1;
            out.append(s);
        }
    }
    return out;
}

QString detectedName(const QString &text)
{
    HighlightedCode code;
    code.setSource(text, true);
    return code.definitionName();
}

void printAccuracy(const char *title, const QVector<Sample> &set)
{
    int shortN = 0, shortHit = 0, longN = 0, longHit = 0, plainN = 0, plainColoured = 0;
    QStringList misses;
    for (const Sample &s : set) {
        const QString got = detectedName(s.text);
        const bool hit = got == s.expected;
        if (s.expected.isEmpty()) {
            ++plainN;
            plainColoured += hit ? 0 : 1;
        } else if (s.lines >= 5) {
            ++longN;
            longHit += hit ? 1 : 0;
        } else {
            ++shortN;
            shortHit += hit ? 1 : 0;
        }
        if (!hit)
            misses << QStringLiteral("%1 -> %2").arg(s.path, got.isEmpty() ? QStringLiteral("plain") : got);
    }
    auto pct = [](int a, int b) { return b ? 100.0 * a / b : 0.0; };
    std::printf("%s (%d texts)\n", title, int(set.size()));
    std::printf("  code of 5+ lines:   %3d/%3d = %5.1f %% detected right\n", longHit, longN, pct(longHit, longN));
    std::printf("  code of 1-4 lines:  %3d/%3d = %5.1f %% detected right\n", shortHit, shortN, pct(shortHit, shortN));
    std::printf("  not code:           %3d/%3d coloured as a language\n", plainColoured, plainN);
    for (const QString &m : misses)
        std::printf("    miss: %s\n", qPrintable(m));
}

double threadCpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

// Child mode: one detection + highlight in this fresh process, optionally after the warm-up in pieces;
// prints "<wall ms> <cpu ms> <warm-up ms> <slowest warm-up piece ms>".
int firstCall(const QString &file, bool warm)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return 2;
    const QString text = QString::fromUtf8(f.readAll());
    QElapsedTimer warmTimer;
    warmTimer.start();
    double slowestStepMs = 0;
    while (warm) {
        QElapsedTimer step;
        step.start();
        const bool more = LanguageDetector::warmUpStep();
        slowestStepMs = std::max(slowestStepMs, step.nsecsElapsed() / 1e6);
        if (!more)
            break;
    }
    const double warmMs = warm ? warmTimer.nsecsElapsed() / 1e6 : 0;
    QElapsedTimer timer;
    const double cpu0 = threadCpuMs();
    timer.start();
    HighlightedCode code;
    code.setSource(text, true);
    const double wallMs = timer.nsecsElapsed() / 1e6;
    const double cpuMs = threadCpuMs() - cpu0;
    std::printf("%.3f %.3f %.3f %.3f\n", wallMs, cpuMs, warmMs, slowestStepMs);
    return 0;
}

struct CallFigures
{
    std::vector<double> wall, cpu, warmUp, warmUpStep;
    QString slowest;
};

void printCalls(const char *title, const CallFigures &f)
{
    auto maxOf = [](std::vector<double> v) { return v.empty() ? 0.0 : *std::max_element(v.begin(), v.end()); };
    auto medianOf = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v.empty() ? 0.0 : v[v.size() / 2];
    };
    auto over = [](const std::vector<double> &v, double ms) { return int(std::count_if(v.begin(), v.end(), [ms](double x) { return x > ms; })); };
    std::printf("%s (%d calls)\n", title, int(f.wall.size()));
    std::printf("  wall: slowest %.2f ms (%s), median %.2f ms, over 5 ms: %d, over 10 ms: %d\n", maxOf(f.wall),
                qPrintable(f.slowest), medianOf(f.wall), over(f.wall, 5), over(f.wall, 10));
    std::printf("  CPU:  slowest %.2f ms, median %.2f ms, over 5 ms: %d\n", maxOf(f.cpu), medianOf(f.cpu), over(f.cpu, 5));
    if (!f.warmUp.empty())
        std::printf("  warm-up before it: median %.1f ms, slowest %.1f ms in all; its slowest piece (one event-loop turn): "
                    "median %.1f ms, slowest %.1f ms\n",
                    medianOf(f.warmUp), maxOf(f.warmUp), medianOf(f.warmUpStep), maxOf(f.warmUpStep));
}

CallFigures freshProcessCalls(const QVector<Sample> &set, const QString &root, bool warm)
{
    CallFigures f;
    double slowest = -1;
    for (const Sample &s : set) {
        QProcess child;
        QStringList args{QStringLiteral("--first-call"), QDir(root).filePath(s.path)};
        if (warm)
            args << QStringLiteral("--warm");
        child.start(QCoreApplication::applicationFilePath(), args);
        if (!child.waitForFinished(60000))
            continue;
        const QStringList parts = QString::fromLatin1(child.readAllStandardOutput()).simplified().split(QLatin1Char(' '));
        if (parts.size() != 4)
            continue;
        f.wall.push_back(parts.at(0).toDouble());
        f.cpu.push_back(parts.at(1).toDouble());
        if (warm) {
            f.warmUp.push_back(parts.at(2).toDouble());
            f.warmUpStep.push_back(parts.at(3).toDouble());
        }
        if (f.wall.back() > slowest) {
            slowest = f.wall.back();
            f.slowest = s.path;
        }
    }
    return f;
}

// Times @p call on every sample's text in this process.
template<typename Call>
CallFigures inProcessCalls(const QVector<Sample> &set, Call call)
{
    CallFigures f;
    double slowest = -1;
    for (const Sample &s : set) {
        const double cpu0 = threadCpuMs();
        QElapsedTimer timer;
        timer.start();
        call(s.text);
        f.wall.push_back(timer.nsecsElapsed() / 1e6);
        f.cpu.push_back(threadCpuMs() - cpu0);
        if (f.wall.back() > slowest) {
            slowest = f.wall.back();
            f.slowest = s.path;
        }
    }
    return f;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() >= 3 && args.at(1) == QLatin1String("--first-call"))
        return firstCall(args.at(2), args.contains(QStringLiteral("--warm")));

    const QString evalRoot = QStringLiteral(ZELVO_DETECT_EVAL_DIR);
    const QVector<Sample> eval = loadSet(evalRoot);
    const QVector<Sample> samples = loadSet(QStringLiteral(ZELVO_DETECT_SAMPLES_DIR));

    printCalls("First detection + highlight in a fresh process, cold", freshProcessCalls(eval, evalRoot, false));
    printCalls("First detection + highlight in a fresh process, after the warm-up", freshProcessCalls(eval, evalRoot, true));

    LanguageDetector::warmUp();
    const QVector<Sample> threeRounds = eval + eval + eval;
    printCalls("Every evaluation text, 3 rounds in one warmed process",
               inProcessCalls(threeRounds, [](const QString &text) {
                   HighlightedCode code;
                   code.setSource(text, true);
               }));
    // Detection reads a bounded sample: its cost must not grow with the block or with a line.
    auto detectOnly = [](const QString &text) { (void)LanguageDetector::detect(text); };
    QVector<Sample> longBlocks = eval, longLines = eval;
    for (Sample &s : longBlocks) {
        const QString text = s.text;
        while (s.text.count(QLatin1Char('\n')) < 200)
            s.text += text;
    }
    for (Sample &s : longLines) {
        const QString line = QString(s.text).replace(QLatin1Char('\n'), QLatin1Char(' '));
        while (s.text.size() < 100000)
            s.text += line;
        s.text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    }
    printCalls("Detection alone of each evaluation text repeated to 200+ lines, warmed process",
               inProcessCalls(longBlocks, detectOnly));
    printCalls("Detection alone of each evaluation text as one line of 100,000+ characters, warmed process",
               inProcessCalls(longLines, detectOnly));

    printAccuracy("Evaluation set (bench/detect/eval)", eval);
    printAccuracy("Held-out set (bench/detect/holdout)", loadSet(QStringLiteral(ZELVO_DETECT_HOLDOUT_DIR)));
    printAccuracy("Test samples (tests/render/detection-samples)", samples);
    return 0;
}
