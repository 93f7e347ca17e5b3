// Prints the store's start-up time over a large store and the UI-thread cost of appending one
// exchange to conversations of growing length. Figures are medians; nothing here fails on a time.
#include "models/ChatHistory.h"
#include "models/PromptStorage.h"
#include "store/PreferencesStore.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

QString userText(int i)
{
    return QStringLiteral("Question %1: how do I make \"this\" work with C:\\path and ünïcödé? ").arg(i).repeated(2);
}

QString replyText(int i)
{
    return QStringLiteral("Answer %1 — here is some code:\n```cpp\nint main() { return 0; }\n```\n").arg(i).repeated(6);
}

/** @brief The stored text of a conversation of @p count messages. */
QString conversation(int count)
{
    QString text(QLatin1Char('['));
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            text += QLatin1Char(',');
        text += (i % 2 ? ChatMessage(QStringLiteral("assistant"), replyText(i))
                       : ChatMessage(QStringLiteral("user"), userText(i)))
                    .toJson();
    }
    return text + QLatin1Char(']');
}

double msSince(const QElapsedTimer &clock)
{
    return double(clock.nsecsElapsed()) / 1e6;
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("preferences.sqlite"));

    // "--append N" measures only the append at N messages (for valgrind --tool=callgrind
    // --toggle-collect='ChatHistory::addMessageWithPromptChannel*', which counts instructions).
    const QStringList args = QCoreApplication::arguments();
    const int appendOnly = args.size() == 3 && args.at(1) == QLatin1String("--append") ? args.at(2).toInt() : 0;

    // (a) 50 prompts, 20,000 messages spread over their channels.
    constexpr int Prompts = 50;
    constexpr int Messages = 20000;
    QString selectedId;
    if (!appendOnly) {
        PreferencesStore store(file);
        PromptList prompts;
        for (int p = 0; p < Prompts; ++p)
            prompts << Prompt::create(QStringLiteral("Prompt %1").arg(p), replyText(p), QStringLiteral("bench"),
                                      QString::number(1700000000000LL + p), p == 7);
        PromptStorage(store).savePrompts(prompts);
        selectedId = prompts.at(7)->id;
        for (int p = 0; p < Prompts; ++p)
            store.setString(prompts.at(p)->id, conversation(Messages / Prompts));
        store.flush();
    }
    if (!appendOnly) {
        std::vector<double> ready;
        std::vector<double> firstScreen;
        for (int run = 0; run < 9; ++run) {
            QElapsedTimer clock;
            clock.start();
            PreferencesStore store(file);
            ready.push_back(msSince(clock));
            const PromptPtr selected = PromptStorage(store).getSelectedPrompt();
            const ChatMessageList shown = ChatHistory(store).getMessagesForPromptChannel(selected->id);
            firstScreen.push_back(msSince(clock));
            if (selected->id != selectedId || shown.size() != Messages / Prompts)
                return 1;
        }
        const qint64 bytes = QFileInfo(file).size();
        std::printf("load %d prompts + %d messages (%.1f MB file): store ready median %.2f ms; "
                    "with selected prompt and its channel decoded %.2f ms\n",
                    Prompts, Messages, double(bytes) / 1e6, median(ready), median(firstScreen));
    }

    // (b) One exchange appended to a channel of N messages: time spent on the calling thread.
    PreferencesStore store(file);
    const QString channel = QStringLiteral("1800000000000");
    const std::vector<int> sizes = appendOnly ? std::vector<int>{appendOnly} : std::vector<int>{100, 1000, 10000};
    std::vector<double> medians;
    for (int n : sizes) {
        {
            // Only the store holds the text, as after loading or after a save in the app.
            const QString base = conversation(n);
            store.setString(channel, QString(base.constData(), base.size()));
        }
        ChatHistory history(store);
        std::vector<double> samples;
        for (int run = 0; run < 62; ++run) {
            store.flush(); // exchanges are seconds apart: the previous one is on disk
            history.getLatestMessages(channel); // the send's context step comes first
            const ChatMessagePtr question = ChatMessage::create(QStringLiteral("user"), userText(run));
            const ChatMessagePtr reply = ChatMessage::create(QStringLiteral("assistant"), replyText(run));
            QElapsedTimer clock;
            clock.start();
            history.addMessageWithPromptChannel(question, channel);
            history.addMessageWithPromptChannel(reply, channel);
            if (run > 0) // the first grows the text's buffer once after loading
                samples.push_back(msSince(clock));
        }
        medians.push_back(median(samples));
        std::printf("append one exchange to %5d messages (%.1f MB of JSON): median %.3f ms, worst %.3f ms on the UI "
                    "thread\n",
                    n, double(store.getString(channel)->size()) * 2 / 1e6, medians.back(),
                    *std::max_element(samples.begin(), samples.end()));
    }
    if (!appendOnly)
        std::printf("ratio 10000 vs 100 messages: %.2f\n", medians.back() / medians.front());
    return 0;
}
