#include "models/ChatHistory.h"
#include "models/PromptStorage.h"
#include "store/PreferencesStore.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <cstdio>

namespace {
const char *const WriterVariable = "ZELVO_STORE_WRITER_FILE";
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
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QLatin1String(WriterVariable), file);
            writer.setProcessEnvironment(env);
            writer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            writer.start(QCoreApplication::applicationFilePath(), QStringList());
            QVERIFY(writer.waitForStarted(5000));
            QElapsedTimer ready;
            ready.start();
            while (!writer.canReadLine() && ready.elapsed() < 10000)
                writer.waitForReadyRead(100);
            QCOMPARE(writer.readLine().trimmed(), QByteArray("ready"));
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
};

int main(int argc, char *argv[])
{
    const QString writerFile = qEnvironmentVariable(WriterVariable);
    if (!writerFile.isEmpty()) {
        QCoreApplication app(argc, argv);
        return runWriter(writerFile);
    }
    QCoreApplication app(argc, argv);
    TestStoreCrash test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_store_crash.moc"
