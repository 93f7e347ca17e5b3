// Search over 20,000 stored messages: the time of one search per keystroke while a query is typed.
// Prints the median of each keystroke and, as the figure, the slowest of those medians.
#include "search/MessageSearch.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTextStream>

#include <algorithm>

namespace {
const QStringList words{"the", "server", "returns", "a", "list", "of", "models", "when", "asked", "über",
                        "connection", "timeout", "function", "value", "return", "der", "größte", "写代码",
                        "because", "should", "stream", "reply", "tokens", "cache", "while", "θέμα"};

QString message(QRandomGenerator &random, int wordsCount)
{
    QStringList out;
    for (int i = 0; i < wordsCount; ++i)
        out.append(words.at(int(random.bounded(words.size()))));
    return out.join(QLatin1Char(' '));
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // The fixed seed makes every run build the same 20,000 messages, so timings from different
    // runs compare like for like.
    QRandomGenerator random(20000);
    MessageSearch search;
    const int channels = 40;
    const int perChannel = 500;
    for (int c = 0; c < channels; ++c) {
        QVector<QPair<QString, QString>> messages;
        for (int m = 0; m < perChannel; ++m) {
            // Replies are longer than questions: 12 and about 120 words (~75 and ~750 characters).
            const bool user = m % 2 == 0;
            // Even indices are user messages of 12 words; odd ones are assistant replies of 80
            // plus bounded(80) words, so 80 to 159.
            messages.append({user ? QStringLiteral("user") : QStringLiteral("assistant"),
                             message(random, user ? 12 : 80 + int(random.bounded(80)))});
        }
        // Ids count up from 1700000000000, so each of the 40 channels gets a distinct id and the
        // name "Prompt c".
        search.addChannel(QString::number(1700000000000LL + c), QStringLiteral("Prompt %1").arg(c), messages);
    }

    QTextStream out(stdout);
    out << "messages: " << search.messageCount() << '\n';
    const QString typed = QStringLiteral("connection timeouts");
    double slowest = 0;
    // Each prefix of the typed text is one keystroke: "c", "co", up to all 19 characters, so 19
    // queries in all.
    for (int n = 1; n <= typed.size(); ++n) {
        const QString query = typed.left(n);
        QVector<double> times;
        int hits = 0;
        // The 15 runs time the same query; hits keeps the count from the last run.
        for (int run = 0; run < 15; ++run) {
            QElapsedTimer timer;
            timer.start();
            hits = search.search(query).size();
            times.append(timer.nsecsElapsed() / 1e6);
        }
        std::sort(times.begin(), times.end());
        // With 15 sorted samples, index 7 is the exact median.
        const double median = times.at(times.size() / 2);
        // The printed figure is the worst keystroke, the largest of the per-prefix medians.
        slowest = std::max(slowest, median);
        out << "query \"" << query << "\": " << hits << " hits, median " << QString::number(median, 'f', 2) << " ms\n";
    }
    out << "figure: search_ms_20000 = " << QString::number(slowest, 'f', 2) << '\n';
    return 0;
}
