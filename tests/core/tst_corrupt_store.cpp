#include "StoreTestSupport.h"

#include "models/ChatHistory.h"
#include "models/DataFormatError.h"
#include "models/PromptStorage.h"
#include "store/PrefKeys.h"
#include "store/PreferencesStore.h"
#include "store/Settings.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace StoreTestSupport;

/**
 * Starts the core over a store whose prompt list and selected channel cannot be read, the way the
 * app starts (store, then prompt store and history, the selected prompt, its channel), and shows
 * that every step reports the problem and nothing overwrites the stored texts.
 */
class TestCorruptStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startUpLeavesCorruptValuesIntact_data()
    {
        QTest::addColumn<QByteArray>("promptList");
        QTest::addColumn<QByteArray>("channel");
        QTest::newRow("truncated JSON") << QByteArray("[{\"id\":\"1700000000001\",\"title\":\"Eng") << QByteArray("[{\"role\":\"user\",\"con");
        QTest::newRow("wrong types") << QByteArray("[{\"id\":17,\"title\":[],\"content\":\"c\",\"category\":\"x\"}]")
                                     << QByteArray("[{\"role\":\"user\",\"content\":{\"text\":\"x\"}}]");
        QTest::newRow("not arrays") << QByteArray("\"just text\"") << QByteArray("{}");
        QTest::newRow("binary junk") << QByteArray("\x01\x02\xff\xfe[", 5) << QByteArray("\xc3\x28\x00]", 4);
        QTest::newRow("readable list, corrupt selected channel")
            << QByteArray("[{\"id\":\"1700000000001\",\"title\":\"t\",\"content\":\"c\",\"category\":\"x\",\"selected\":true}]")
            << QByteArray("[{\"role\":\"user\",\"content\":\"x\"},");
    }
    void startUpLeavesCorruptValuesIntact()
    {
        QFETCH(QByteArray, promptList);
        QFETCH(QByteArray, channel);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("preferences.sqlite"));
        // The selected prompt's channel, or "-1", the channel used while no prompt can be read.
        const bool listReadable = promptList.startsWith("[{\"id\":\"1700000000001\",\"title\":\"t\"");
        const QString channelKey = listReadable ? QStringLiteral("1700000000001") : QStringLiteral("-1");
        {
            RawDatabase raw(file);
            QVERIFY(raw.put(diskKey(PrefKeys::promptList), TextRow, promptList));
            QVERIFY(raw.put(diskKey(channelKey), TextRow, channel));
        }
        const std::optional<QByteArray> listBefore = RawDatabase(file).value(diskKey(PrefKeys::promptList));
        const std::optional<QByteArray> channelBefore = RawDatabase(file).value(diskKey(channelKey));

        for (int run = 0; run < 2; ++run) { // the second run is a restart over the same file
            PreferencesStore store(file);
            QVERIFY(store.loadError().isEmpty());
            Settings settings(store);
            PromptStorage prompts(store);
            ChatHistory history(store);

            QString selectedChannel = channelKey;
            bool promptsFailed = false;
            try {
                selectedChannel = prompts.getSelectedPrompt()->id;
            } catch (const DataFormatError &error) {
                promptsFailed = true;
                QVERIFY(!error.message().isEmpty());
            }
            QCOMPARE(promptsFailed, !listReadable);
            QCOMPARE(selectedChannel, channelKey);
            if (!listReadable)
                QVERIFY_EXCEPTION_THROWN(prompts.loadPrompts(), DataFormatError);
            QVERIFY_EXCEPTION_THROWN(history.getMessagesForPromptChannel(selectedChannel), DataFormatError);
            QVERIFY_EXCEPTION_THROWN(history.getLatestMessages(selectedChannel), DataFormatError);
            // A send in that channel fails before anything is written.
            QVERIFY_EXCEPTION_THROWN(
                history.addMessageWithPromptChannel(ChatMessage::create(QStringLiteral("user"), QStringLiteral("hi")),
                                                    selectedChannel),
                DataFormatError);
            // The rest of the store keeps working.
            store.setString(PrefKeys::selectedModel, QStringLiteral("gpt-4"));
            QCOMPARE(settings.streamModeEnable(), true);
            store.flush();
            QCOMPARE(RawDatabase(file).value(diskKey(PrefKeys::promptList)), listBefore);
            QCOMPARE(RawDatabase(file).value(diskKey(channelKey)), channelBefore);
        }
        QCOMPARE(RawDatabase(file).value(diskKey(PrefKeys::promptList)), promptList);
        QCOMPARE(RawDatabase(file).value(diskKey(channelKey)), channel);
    }
};

QTEST_GUILESS_MAIN(TestCorruptStore)
#include "tst_corrupt_store.moc"
