// Dictation latency: from the end of speech to the final words, on generated speech played in
// real time through the same decoding path the microphone uses. Also the longest stall of the UI
// thread's event loop while recognising.
#include "SpeechSample.h"

#include "PlatformInfo.h"
#include "speech/PcmAudioSource.h"
#include "speech/PocketSphinxRecognizer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace {

// Sorts its own copy and takes the middle value for an odd count or the mean of the two middle
// values for an even count, e.g. {40, 10, 30, 20} sorts to 10, 20, 30, 40 and gives (20 + 30) / 2
// = 25.
double median(QVector<double> values)
{
    std::sort(values.begin(), values.end());
    const int n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Milliseconds from the start of the samples to the end of the last loud stretch.
double speechEndMilliseconds(const QByteArray &samples)
{
    // The bytes are read as 16-bit samples, so the count is size / 2 and an odd trailing byte is
    // ignored.
    const auto *s = reinterpret_cast<const qint16 *>(samples.constData());
    int last = 0;
    for (int i = 0; i < samples.size() / 2; ++i) {
        // A sample counts as loud when its magnitude exceeds 300; if none does, last stays 0 and
        // the speech end is 0 ms.
        if (qAbs(int(s[i])) > 300)
            last = i;
    }
    return last * 1000.0 / AudioSource::kSampleRate;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // The first argument sets the number of runs, at least 1 (zero or a non-number gives 1);
    // without an argument there are 7.
    const int runs = argc > 1 ? qMax(1, atoi(argv[1])) : 7;

    QTemporaryDir dir;
    QString error;
    // An empty result means the sample could not be made, with the reason written to error.
    const QByteArray samples = makeSpeechSample(dir.path(), QStringLiteral("hello world"), &error);
    if (samples.isEmpty()) {
        std::fprintf(stderr, "cannot make the speech sample: %s\n", qPrintable(error));
        return 1;
    }
    const double speechEnd = speechEndMilliseconds(samples);

    auto *source = new PcmAudioSource(samples);
    PocketSphinxRecognizer recognizer(source, pocketSphinxModelDirectory());

    QElapsedTimer loadClock;
    loadClock.start();
    bool available = false;
    QEventLoop waitInit;
    // Initialisation reports through the callback, so a nested event loop waits until it answers.
    recognizer.initialize([&](bool yes) {
        available = yes;
        waitInit.quit();
    });
    waitInit.exec();
    if (!available) {
        std::fprintf(stderr, "no speech model installed\n");
        return 1;
    }

    // Watch the UI thread: a 5 ms timer whose longest gap shows any blocking.
    QElapsedTimer tickClock;
    qint64 lastTick = 0;
    qint64 longestGap = 0;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    ticker.setInterval(5);
    // Each tick records the gap since the previous one; lastTick is reset to 0 along with
    // tickClock at each run, so the first gap counts from the start of listening.
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const qint64 now = tickClock.elapsed();
        longestGap = qMax(longestGap, now - lastTick);
        lastTick = now;
    });

    QVector<double> toFinal, toFirstPartial;
    QString words;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer clock;
        double firstPartial = -1;
        double final = -1;
        QEventLoop loop;
        // A connection is made per run and dropped after it, so a later run never calls a lambda
        // that holds the earlier run's destroyed loop and clock.
        QMetaObject::Connection c = QObject::connect(&recognizer, &SpeechRecognizer::resultReceived,
            [&](const QString &w, bool isFinal) {
                const double at = clock.nsecsElapsed() / 1e6;
                // Only the first interim result is timed; if none arrives, -1 goes into
                // toFirstPartial.
                if (!isFinal && firstPartial < 0)
                    firstPartial = at;
                if (isFinal) {
                    final = at;
                    words = w;
                    loop.quit();
                }
            });
        // A 20 s guard ends the loop when no final result comes, and the run then fails with exit
        // code 1.
        QTimer::singleShot(20000, &loop, &QEventLoop::quit);
        recognizer.listen(QStringLiteral("en_US"), {});
        clock.start(); // the source starts playing inside listen()
        tickClock.start();
        lastTick = 0;
        ticker.start();
        loop.exec();
        ticker.stop();
        recognizer.stop();
        QObject::disconnect(c);
        if (final < 0) {
            std::fprintf(stderr, "run %d: no final result\n", run + 1);
            return 1;
        }
        // Both times are measured from the start of the audio, so the difference is the delay
        // after the last loud sample.
        toFinal << final - speechEnd;
        toFirstPartial << firstPartial;
        std::printf("run %d: final \"%s\" %.0f ms after the end of speech\n", run + 1, qPrintable(words),
                    final - speechEnd);
    }

    std::printf("speech sample: %.0f ms of audio, words end at %.0f ms\n",
                samples.size() / 2 * 1000.0 / AudioSource::kSampleRate, speechEnd);
    std::printf("end of speech -> final words, median of %d: %.0f ms (min %.0f, max %.0f)\n", runs,
                median(toFinal), *std::min_element(toFinal.begin(), toFinal.end()),
                *std::max_element(toFinal.begin(), toFinal.end()));
    std::printf("start of audio -> first interim result, median: %.0f ms\n", median(toFirstPartial));
    // The send time is the final-result median plus the fixed 1000 ms silence timer, not a
    // measurement.
    std::printf("end of speech -> message sent (final + 1 s silence timer), median: %.0f ms\n",
                median(toFinal) + 1000);
    // longestGap is never reset between runs, so this is the worst stall over all runs.
    std::printf("longest UI event-loop stall while recognising: %lld ms\n", static_cast<long long>(longestGap));
    return 0;
}
