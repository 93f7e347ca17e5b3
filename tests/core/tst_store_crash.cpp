#include "models/ChatHistory.h"
#include "models/PromptStorage.h"
#include "store/PreferencesStore.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <cstdio>

namespace {
const char *const WriterVariable = "ZELVO_STORE_WRITER_FILE";
const char *const WriterModeVariable = "ZELVO_STORE_WRITER_MODE";
// Kill rounds of the edit case; a larger number (for a measurement) can be given in the environment.
const char *const EditRoundsVariable = "ZELVO_STORE_CRASH_ROUNDS";
const QString EditChannel = QStringLiteral("-1");
const QStringList Channels{QStringLiteral("-1"), QStringLiteral("1700000000001"), QStringLiteral("1700000000002")};

QString textFor(qint64 i)
{
    return QStringLiteral("value-%1;").arg(i).repeated(int(i % 50) + 1);
}

/**
 * Writer mode: writes to the store as fast as it can until it is killed (bounded to a few seconds
 * in case nobody does). Prints "ready" once something is on disk.
 */
int runWriter(const QString &file)
{
    PreferencesStore store(file);
    if (!store.loadError().isEmpty())
        return 2;
    ChatHistory history(store);
    PromptStorage prompts(store);
    qint64 i = store.getInt(QStringLiteral("counter")).value_or(0);
    QElapsedTimer clock;
    clock.start();
    bool announced = false;
    while (clock.elapsed() < 10000) {
        ++i;
        store.setInt(QStringLiteral("counter"), i);
        store.setString(QStringLiteral("text"), textFor(i));
        store.setStringList(QStringLiteral("list"), {QString::number(i), textFor(i)});
        store.setDouble(QStringLiteral("1.0"), double(i) / 8);
        store.setBool(QStringLiteral("flag"), i % 2 == 0);
        const QString channel = Channels.at(int(i % Channels.size()));
        if (i % 97 == 0) {
            history.deleteMessageForPromptChannel(channel);
        } else {
            history.addMessageWithPromptChannel(ChatMessage::create(QStringLiteral("user"), QStringLiteral("q%1 \"é\"\n").arg(i)), channel);
            history.addMessageWithPromptChannel(ChatMessage::create(QStringLiteral("assistant"), textFor(i)), channel);
        }
        if (i % 10 == 0) {
            PromptList list;
            for (int p = 0; p < int(i % 20); ++p)
                list << Prompt::create(QStringLiteral("t%1").arg(p), textFor(p), QStringLiteral("c"), QString::number(1700000000000 + p));
            prompts.savePrompts(list);
        }
        if (i % 200 == 0)
            store.remove(QStringLiteral("flag"));
        if (!announced) {
            store.flush();
            std::printf("ready\n");
            std::fflush(stdout);
            announced = true;
        }
        if (i % 500 == 0)
            QThread::usleep(200); // let batches of every size happen
    }
    return 0;
}
/** @brief Counts of one edit-mode file state: step, "other" index, messages in the channel. */
struct EditState {
    qint64 step = 0;
    qint64 other = 0;
    qint64 messages = 0;
    bool messagesInOrder = true;
};

EditState readEditState(PreferencesStore &store)
{
    EditState state;
    state.step = store.getInt(QStringLiteral("step")).value_or(0);
    state.other = store.getString(QStringLiteral("other")).value_or(QString()).count(QLatin1Char(';'));
    const ChatMessageList messages = ChatHistory(store).getMessagesForPromptChannel(EditChannel);
    state.messages = messages.size();
    for (int k = 0; k < messages.size(); ++k)
        state.messagesInOrder = state.messagesInOrder && messages.at(k)->content == QStringLiteral("m%1").arg(k + 1);
    return state;
}

/**
 * Edit mode: one conversation grows by in-place edits while other keys are written after each
 * append. Step i appends "m<i>", then stores "other" (i semicolons), then "step" = i. So every
 * state memory ever held has step <= other <= messages <= step + 1.
 */
int runEditWriter(const QString &file)
{
    PreferencesStore store(file);
    if (!store.loadError().isEmpty())
        return 2;
    ChatHistory history(store);
    qint64 i = history.getMessagesForPromptChannel(EditChannel).size();
    // A kill may have come between an append and its step: complete that step first.
    store.setString(QStringLiteral("other"), QStringLiteral(";").repeated(int(i)));
    store.setInt(QStringLiteral("step"), i);
    const QString filler = QStringLiteral("reply text ").repeated(60);
    QElapsedTimer clock;
    clock.start();
    bool announced = false;
    while (clock.elapsed() < 10000) {
        ++i;
        history.addMessageWithPromptChannel(ChatMessage::create(QStringLiteral("user"), QStringLiteral("m%1").arg(i)),
                                            EditChannel);
        store.setString(QStringLiteral("other"), QStringLiteral(";").repeated(int(i)));
        store.setInt(QStringLiteral("step"), i);
        store.setString(QStringLiteral("filler"), filler + QString::number(i));
        if (!announced) {
            store.flush();
            std::printf("ready\n");
            std::fflush(stdout);
            announced = true;
        }
    }
    return 0;
}

/** @brief Starts this program as a writer over @p file and waits for its first write on disk. */
bool startWriter(QProcess &writer, const QString &file, const QString &mode)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QLatin1String(WriterVariable), file);
    env.insert(QLatin1String(WriterModeVariable), mode);
    writer.setProcessEnvironment(env);
    writer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    writer.start(QCoreApplication::applicationFilePath(), QStringList());
    if (!writer.waitForStarted(5000))
        return false;
    QElapsedTimer ready;
    ready.start();
    while (!writer.canReadLine() && ready.elapsed() < 10000)
        writer.waitForReadyRead(100);
    return writer.readLine().trimmed() == "ready";
}
} // namespace

class TestStoreCrash : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void killedWriterNeverLeavesACorruptStore()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("store/preferences.sqlite"));
        const QList<int> delaysMs{0, 3, 15, 40, 80, 150, 1, 250};
        qint64 lastCounter = 0;
        for (int round = 0; round < delaysMs.size(); ++round) {
            QProcess writer;
            QVERIFY(startWriter(writer, file, QStringLiteral("mixed")));
            QThread::msleep(delaysMs.at(round));
            writer.kill(); // SIGKILL: no destructor, no flush
            QVERIFY(writer.waitForFinished(5000));
            QCOMPARE(writer.exitStatus(), QProcess::CrashExit);

            PreferencesStore store(file);
            QVERIFY2(store.loadError().isEmpty(), qPrintable(store.loadError()));
            const qint64 counter = store.getInt(QStringLiteral("counter")).value_or(-1);
            QVERIFY2(counter >= lastCounter && counter > 0, qPrintable(QString::number(counter)));
            lastCounter = counter;

            const QString text = *store.getString(QStringLiteral("text"));
            QVERIFY(QRegularExpression(QStringLiteral("^(value-(\\d+);)+$")).match(text).hasMatch());
            const QStringList list = *store.getStringList(QStringLiteral("list"));
            QCOMPARE(list.size(), 2);
            QCOMPARE(list.at(1), textFor(list.at(0).toLongLong()));
            QVERIFY(store.getDouble(QStringLiteral("1.0")).has_value());
            store.getBool(QStringLiteral("flag")); // absent or a boolean, never another type

            ChatHistory history(store);
            for (const QString &channel : Channels) {
                const ChatMessageList messages = history.getMessagesForPromptChannel(channel); // throws if torn
                for (const ChatMessagePtr &m : messages)
                    QVERIFY(m->role == QLatin1String("user") || m->role == QLatin1String("assistant"));
            }
            PromptStorage(store).loadPrompts(); // throws if torn
        }
    }

    /**
     * A conversation edited in place while other keys are written: after every kill the file holds
     * a state that memory held, never newer values of the other keys without the appends before them.
     */
    void killedEditLeavesAStateMemoryHeld()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("preferences.sqlite"));
        const int rounds = qEnvironmentVariableIsSet(EditRoundsVariable) ? qEnvironmentVariableIntValue(EditRoundsVariable) : 30;
        int lost = 0;
        qint64 lastMessages = 0;
        for (int round = 0; round < rounds; ++round) {
            QProcess writer;
            QVERIFY(startWriter(writer, file, QStringLiteral("edit")));
            QThread::msleep(QRandomGenerator::global()->bounded(5, 60));
            writer.kill();
            QVERIFY(writer.waitForFinished(5000));
            QCOMPARE(writer.exitStatus(), QProcess::CrashExit);

            PreferencesStore store(file);
            QVERIFY2(store.loadError().isEmpty(), qPrintable(store.loadError()));
            const EditState state = readEditState(store);
            QVERIFY(state.messagesInOrder);
            QVERIFY(state.messages >= lastMessages); // appends on disk are never undone
            lastMessages = state.messages;
            const bool existed = state.step <= state.other && state.other <= state.messages
                                 && state.messages <= state.step + 1;
            if (!existed) {
                ++lost;
                qWarning("round %d: step %lld, other %lld, messages %lld", round, state.step, state.other,
                         state.messages);
            }
        }
        qInfo("%d of %d kills left a state that memory never held (%lld messages)", lost, rounds, lastMessages);
        QCOMPARE(lost, 0);
    }
};

int main(int argc, char *argv[])
{
    const QString writerFile = qEnvironmentVariable(WriterVariable);
    if (!writerFile.isEmpty()) {
        QCoreApplication app(argc, argv);
        if (qEnvironmentVariable(WriterModeVariable) == QLatin1String("edit"))
            return runEditWriter(writerFile);
        return runWriter(writerFile);
    }
    QCoreApplication app(argc, argv);
    TestStoreCrash test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_store_crash.moc"
