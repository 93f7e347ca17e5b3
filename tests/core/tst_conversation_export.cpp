/*
 * Checks conversation export in two forms. storedJson must hand back a channel's stored JSON text
 * unchanged, or "[]" for a channel that was never written. That text, saved to a file and loaded
 * into a second store under another channel, must give ChatHistory the same roles and contents.
 * toMarkdown must produce exact Markdown for a title, role headings, fenced code, an unclosed
 * fence and collapsed reasoning. The German lookup must change the user heading, and input that is
 * not a JSON array must throw DataFormatError.
 */
#include "chat/ConversationExport.h"
#include "i18n/AppLocalizations.h"
#include "models/ChatHistory.h"
#include "models/ChatMessage.h"
#include "models/DataFormatError.h"
#include "store/PreferencesStore.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestConversationExport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void jsonExportReadsBackAsTheSameRecords();
    void markdownHasTitleRolesAndIntactCode_data();
    void markdownHasTitleRolesAndIntactCode();
    void markdownRefusesWhatIsNotAConversation();
};

void TestConversationExport::jsonExportReadsBackAsTheSameRecords()
{
    // The temporary directory holds both database files and the exported file, and it is removed
    // with them when the test ends.
    QTemporaryDir dir;
    PreferencesStore store(dir.filePath(QStringLiteral("prefs.sqlite")));
    // The stored text has escaped quotes, a backslash, non-ASCII text, a newline, a code fence and
    // a reasoning field, so the exact comparison below shows that the export does not re-encode
    // any of them.
    const QString stored = QStringLiteral(
        "[{\"role\":\"user\",\"content\":\"Say \\\"hi\\\" \\\\ in 日本語\\nplease\"},"
        "{\"role\":\"assistant\",\"content\":\"```py\\nprint('hi')\\n```\",\"reasoning\":\"short\"}]");
    store.setString(QStringLiteral("42"), stored);
    // A key that was never written exports as an empty JSON array, not as an empty text or an
    // exception.
    QCOMPARE(ConversationExport::storedJson(store, QStringLiteral("never-written")), QStringLiteral("[]"));

    // Written to a file and read back as a channel of another store: the same records.
    const QString exported = ConversationExport::storedJson(store, QStringLiteral("42"));
    // The export is the stored text as it is, byte for byte.
    QCOMPARE(exported, stored);
    QFile file(dir.filePath(QStringLiteral("export.json")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Written as UTF-8 and read back with fromUtf8, so the non-ASCII content survives the file.
    file.write(exported.toUtf8());
    file.close();
    QVERIFY(file.open(QIODevice::ReadOnly));
    PreferencesStore other(dir.filePath(QStringLiteral("other.sqlite")));
    // A different channel id in a different store shows that the exported records do not depend on
    // the key they came from.
    other.setString(QStringLiteral("7"), QString::fromUtf8(file.readAll()));
    ChatHistory original(store);
    ChatHistory readBack(other);
    const ChatMessageList a = original.getMessagesForPromptChannel(QStringLiteral("42"));
    const ChatMessageList b = readBack.getMessagesForPromptChannel(QStringLiteral("7"));
    QCOMPARE(b.size(), 2);
    for (int i = 0; i < a.size(); ++i) {
        QCOMPARE(b.at(i)->role, a.at(i)->role);
        QCOMPARE(b.at(i)->content.toString(), a.at(i)->content.toString());
    }
    // The decoded content equals the unescaped C++ text, so each JSON escape was decoded exactly
    // once.
    QCOMPARE(b.at(0)->content.toString(), QStringLiteral("Say \"hi\" \\ in 日本語\nplease"));
}

void TestConversationExport::markdownHasTitleRolesAndIntactCode_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<QString>("markdown");
    // The "# ## not a heading" line sits inside a fence and must come out as it is, not as a
    // heading.
    QTest::newRow("turns and a code block")
        << "[{\"role\":\"user\",\"content\":\"Sort a list?\"},"
           "{\"role\":\"assistant\",\"content\":\"Use:\\n\\n```python\\nxs.sort()\\n# ## not a heading\\n```\\n\"}]"
        << "# Helper\n\n## User\n\nSort a list?\n\n## Assistant\n\nUse:\n\n```python\nxs.sort()\n# ## not a heading\n```\n";
    // A fence that a turn leaves open gets a closing fence before the next turn's heading.
    QTest::newRow("code block left open is closed")
        << "[{\"role\":\"assistant\",\"content\":\"```js\\nlet a\"},{\"role\":\"user\",\"content\":\"next\"}]"
        << "# Helper\n\n## Assistant\n\n```js\nlet a\n```\n\n## User\n\nnext\n";
    // Reasoning goes into a details block summarised as "Thinking", placed before the content.
    QTest::newRow("reasoning collapsed")
        << "[{\"role\":\"assistant\",\"content\":\"42\",\"reasoning\":\"6 × 7\"}]"
        << "# Helper\n\n## Assistant\n\n<details>\n<summary>Thinking</summary>\n\n6 × 7\n\n</details>\n\n42\n";
    // An empty array gives the title line alone.
    QTest::newRow("empty conversation") << "[]" << "# Helper\n";
}

void TestConversationExport::markdownHasTitleRolesAndIntactCode()
{
    QFETCH(QString, json);
    QFETCH(QString, markdown);
    const AppLocalizations english = AppLocalizations::lookupAppLocalizations(QStringLiteral("en"));
    QCOMPARE(ConversationExport::toMarkdown(QStringLiteral("Helper"), json, english), markdown);
    const AppLocalizations german = AppLocalizations::lookupAppLocalizations(QStringLiteral("de"));
    // Only rows with a user turn are checked against the German heading; the empty and
    // reasoning-only rows have none.
    if (json.contains(QLatin1String("user")))
        QVERIFY(ConversationExport::toMarkdown(QStringLiteral("Helper"), json, german).contains(QLatin1String("## Benutzer\n")));
}

void TestConversationExport::markdownRefusesWhatIsNotAConversation()
{
    const AppLocalizations english = AppLocalizations::lookupAppLocalizations(QStringLiteral("en"));
    // A JSON object is valid JSON but not a conversation, so it is refused like text that does not
    // parse.
    QVERIFY_EXCEPTION_THROWN(ConversationExport::toMarkdown(QStringLiteral("t"), QStringLiteral("{\"a\":1}"), english),
                             DataFormatError);
    QVERIFY_EXCEPTION_THROWN(ConversationExport::toMarkdown(QStringLiteral("t"), QStringLiteral("not json"), english),
                             DataFormatError);
}

QTEST_GUILESS_MAIN(TestConversationExport)
#include "tst_conversation_export.moc"
