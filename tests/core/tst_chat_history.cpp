/*
 * Checks ChatHistory, which keeps each prompt channel's conversation as a compact JSON array of
 * message records under the channel's key in a PreferencesStore, and it also checks ChatMessage's
 * role flags. getLatestMessages and appends fill the working list returned by currentMessages().
 * Every change names its channel and acts on a record object, never on a record that merely has
 * equal text. init() gives each test a fresh store file in a temporary directory. Reopening that
 * file after flush(), or reading the row through RawDatabase, shows what reached disk. A malformed
 * stored value must raise DataFormatError and stay as it was.
 */
#include "StoreTestSupport.h"

#include "log/LogUtils.h"
#include "models/ChatHistory.h"
#include "models/DataFormatError.h"
#include "store/PreferencesStore.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace StoreTestSupport;

namespace {
// Two channel keys, used only as distinct keys.
const QString A = QStringLiteral("1700000000001");
const QString B = QStringLiteral("1700000000002");

// Each call makes a new record object. This matters because ChatHistory tells records apart as
// objects, so an equal role and text does not make two records the same.
ChatMessagePtr msg(const QString &role, const QString &content)
{
    return ChatMessage::create(role, content);
}

/** @brief Stored form of a conversation of "role:content" entries. */
QString stored(const QStringList &entries)
{
    // Each entry is split at its first colon only, so "user:a:b" gives role user and content
    // "a:b". The records are joined with commas and no spaces, which is the same compact text that
    // ChatHistory is expected to write.
    QStringList objects;
    for (const QString &entry : entries) {
        const int colon = entry.indexOf(QLatin1Char(':'));
        objects << msg(entry.left(colon), entry.mid(colon + 1))->toJson();
    }
    return QLatin1Char('[') + objects.join(QLatin1Char(',')) + QLatin1Char(']');
}

// Gives the plain texts, so lists from different reads can be compared without comparing objects.
QStringList contents(const ChatMessageList &list)
{
    QStringList out;
    for (const ChatMessagePtr &m : list)
        out << m->content.toString();
    return out;
}
} // namespace

class TestChatHistory : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_tmp;
    // Reset in cleanup(), so the store is gone before init() replaces the temporary directory its
    // file lives in.
    std::unique_ptr<PreferencesStore> m_store;

    // "<absent>" marks a missing key, so that case is not confused with a stored empty string.
    QString text(const QString &key) const { return m_store->getString(key).value_or(QStringLiteral("<absent>")); }

private Q_SLOTS:
    // Runs before each test function and before each data row, so every row starts with an empty
    // store file.
    void init()
    {
        m_tmp = std::make_unique<QTemporaryDir>();
        m_store = std::make_unique<PreferencesStore>(m_tmp->filePath(QStringLiteral("p.sqlite")));
    }
    void cleanup() { m_store.reset(); }

    void messageFlags_data()
    {
        QTest::addColumn<QString>("role");
        QTest::addColumn<QString>("content");
        QTest::addColumn<bool>("isUser");
        QTest::addColumn<bool>("isError");
        QTest::addColumn<bool>("isStop");
        QTest::newRow("user") << "user" << "hello" << true << false << false;
        // isStop is true only when the content is exactly "stop". The next row has the word inside
        // a longer text and expects false.
        QTest::newRow("stop marker") << "assistant" << "stop" << false << false << true;
        QTest::newRow("stop inside text") << "assistant" << "please stop now" << false << false << false;
        QTest::newRow("error") << "error" << "Failed to load response" << false << true << false;
        // isError holds for any role that contains "error", not only the role "error" itself.
        QTest::newRow("role containing error") << "stream_error" << "x" << false << true << false;
    }
    void messageFlags()
    {
        QFETCH(QString, role);
        QFETCH(QString, content);
        const ChatMessage m(role, content);
        QTEST(m.isUser(), "isUser");
        QTEST(m.isError(), "isError");
        QTEST(m.isStop(), "isStop");
    }

    // Reading a channel that was never written stores nothing. Erasing it writes "[]" rather than
    // leaving the key absent.
    void neverWrittenChannelIsEmptyAndEraseStoresEmptyArray()
    {
        ChatHistory history(*m_store);
        QVERIFY(history.getMessagesForPromptChannel(QStringLiteral("-1")).isEmpty());
        QVERIFY(history.getLatestMessages(QStringLiteral("-1")).isEmpty());
        QVERIFY(!m_store->containsKey(QStringLiteral("-1")));
        history.deleteMessageForPromptChannel(QStringLiteral("-1"));
        QCOMPARE(text(QStringLiteral("-1")), QStringLiteral("[]"));
        QVERIFY(history.currentMessages().isEmpty());
    }

    void contextHoldsAtMostTheLatestHundred_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("expected");
        // The rows sit at the limit and on either side of it. Up to a hundred records come back
        // whole, and beyond that only the latest hundred do.
        QTest::newRow("99") << 99 << 99;
        QTest::newRow("100") << 100 << 100;
        QTest::newRow("150") << 150 << 100;
    }
    // Roles alternate, starting with user, and the contents run m0 to m(count-1).
    void contextHoldsAtMostTheLatestHundred()
    {
        QFETCH(int, count);
        QFETCH(int, expected);
        QStringList entries;
        for (int i = 0; i < count; ++i)
            entries << QStringLiteral("%1:m%2").arg(i % 2 ? QStringLiteral("assistant") : QStringLiteral("user")).arg(i);
        m_store->setString(A, stored(entries));
        ChatHistory history(*m_store);
        const ChatMessageList all = history.getMessagesForPromptChannel(A);
        QCOMPARE(all.size(), count);
        QCOMPARE(all.first()->content.toString(), QStringLiteral("m0"));
        const ChatMessageList latest = history.getLatestMessages(A);
        QCOMPARE(latest.size(), expected);
        // For count 150 and expected 100, the latest list runs from m50 to m149.
        QCOMPARE(latest.first()->content.toString(), QStringLiteral("m%1").arg(count - expected));
        QCOMPARE(latest.last()->content.toString(), QStringLiteral("m%1").arg(count - 1));
        // The working list holds the whole channel, not only the latest hundred that
        // getLatestMessages returned.
        QCOMPARE(history.currentMessages().size(), count);
    }

    void textRoundTripsThroughTheStoredJson_data()
    {
        QTest::addColumn<QString>("content");
        QTest::newRow("quotes") << "He said \"stop\" and 'left'";
        QTest::newRow("backslashes") << "C:\\path\\to\\file \\n not a newline";
        QTest::newRow("line breaks") << "line one\nline two\r\n\ttabbed";
        // Control characters must be escaped in JSON, and they must come back as the same
        // characters.
        QTest::newRow("control") << QString(QChar(0x01)) + QStringLiteral("\b\f");
        QTest::newRow("non-Latin") << "Привет, 世界! مرحبا 👋🏽";
        QTest::newRow("empty") << "";
        QTest::newRow("json-looking") << "[{\"role\":\"user\"}],";
    }
    void textRoundTripsThroughTheStoredJson()
    {
        QFETCH(QString, content);
        {
            // The writer is destroyed at the end of the block, before the stored text is read.
            ChatHistory writer(*m_store);
            // The channel is loaded into the working list before the appends, as it is in a send.
            writer.getLatestMessages(A);
            writer.addMessageWithPromptChannel(msg(QStringLiteral("user"), QStringLiteral("q")), A);
            writer.addMessageWithPromptChannel(msg(QStringLiteral("assistant"), content), A);
        }
        const QString json = text(A);
        QJsonParseError error{};
        const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8(), &error);
        QCOMPARE(error.error, QJsonParseError::NoError);
        QCOMPARE(document.array().at(1).toObject().value(QLatin1String("content")).toString(), content);
        // Compact, "role" before "content", non-ASCII written as itself.
        QVERIFY(json.startsWith(QLatin1String("[{\"role\":\"user\",\"content\":\"q\"},{\"role\":\"assistant\",\"content\":\"")));
        QVERIFY(!json.contains(QLatin1String("\\u04")));
        // The flush writes to the file, so the second store opened on it reads what reached disk.
        m_store->flush();
        PreferencesStore reopened(m_tmp->filePath(QStringLiteral("p.sqlite")));
        QCOMPARE(contents(ChatHistory(reopened).getMessagesForPromptChannel(A)), (QStringList{QStringLiteral("q"), content}));
    }

    // A reply's reasoning is one more member after "content", only when there is some; a reader that
    // knows only "role" and "content" reads the same records, and the reasoning comes back after a
    // restart and survives the rewrite of a single delete.
    void reasoningIsAnExtraMember_data()
    {
        QTest::addColumn<QString>("reasoning");
        QTest::addColumn<QString>("member"); // as written after "content"
        // Without reasoning, no member is written at all, not even an empty one.
        QTest::newRow("none") << "" << "";
        QTest::newRow("plain") << "First, the units." << ",\"reasoning\":\"First, the units.\"";
        // The expected member shows the JSON escaping of the quote marks and of the line break.
        QTest::newRow("quotes and lines") << "say \"x\"\nthen y" << ",\"reasoning\":\"say \\\"x\\\"\\nthen y\"";
    }
    void reasoningIsAnExtraMember()
    {
        QFETCH(QString, reasoning);
        QFETCH(QString, member);
        const ChatMessagePtr question = msg(QStringLiteral("user"), QStringLiteral("q"));
        const ChatMessagePtr reply = msg(QStringLiteral("assistant"), QStringLiteral("a"));
        reply->reasoning = reasoning;
        {
            ChatHistory writer(*m_store);
            writer.getLatestMessages(A);
            writer.addMessageWithPromptChannel(question, A);
            writer.addMessageWithPromptChannel(reply, A);
        }
        // Only the reply carries the extra member. The question's record stays with role and
        // content.
        const QString expected = QStringLiteral("[{\"role\":\"user\",\"content\":\"q\"},{\"role\":\"assistant\",\"content\":\"a\"")
            + member + QStringLiteral("}]");
        QCOMPARE(text(A), expected);
        // A plain JSON reader that ignores the extra member still finds the content.
        const QJsonArray plain = QJsonDocument::fromJson(text(A).toUtf8()).array();
        QCOMPARE(plain.at(1).toObject().value(QLatin1String("content")).toString(), QStringLiteral("a"));

        m_store->flush();
        PreferencesStore reopened(m_tmp->filePath(QStringLiteral("p.sqlite")));
        ChatHistory reader(reopened);
        const ChatMessageList read = reader.getMessagesForPromptChannel(A);
        QCOMPARE(read.size(), 2);
        QCOMPARE(read.at(1)->content.toString(), QStringLiteral("a"));
        QCOMPARE(read.at(1)->reasoning, reasoning);
        QVERIFY(read.at(0)->reasoning.isEmpty());
        // Deleting the first record rewrites the channel. The reply's reasoning member must
        // survive that rewrite unchanged.
        reader.deleteMessageWithPromptChannel(read.at(0), A);
        QCOMPARE(reopened.getString(A).value_or(QString()),
                 QStringLiteral("[{\"role\":\"assistant\",\"content\":\"a\"") + member + QStringLiteral("}]"));
    }

    void appendLogsWithoutContent()
    {
        QStringList lines;
        // The sink captures log lines by reference to a local list. It is cleared afterwards, so
        // later logging does not reach that list once it is gone.
        LogUtils::setSink([&](const QString &line) { lines << line; });
        ChatHistory(*m_store).addMessageWithPromptChannel(msg(QStringLiteral("user"), QStringLiteral("private words")), A);
        LogUtils::setSink({});
        QCOMPARE(lines.size(), 1);
        // The single line names the class and the method but must not carry the message text.
        QVERIFY(lines[0].contains(QLatin1String("[I] ChatHistory:addMessageWithPromptChannel:")));
        QVERIFY(!lines[0].contains(QLatin1String("private words")));
    }

    // An append must reach the named channel's own stored conversation, whatever the working list holds.
    void appendsHitTheNamedChannelOnly_data()
    {
        QTest::addColumn<QString>("flow");
        // Nothing is loaded yet, so the append has only the channel name to go by.
        QTest::newRow("before the first load") << "fresh";
        QTest::newRow("after a switch without a send") << "switched";
        QTest::newRow("reply for the channel left while pending") << "pending";
    }
    // Both channels start with two stored records. Each flow leaves a different channel in the
    // working list, while the appends name the target explicitly.
    void appendsHitTheNamedChannelOnly()
    {
        QFETCH(QString, flow);
        const QString storedA = stored({QStringLiteral("user:a1"), QStringLiteral("assistant:a2")});
        const QString storedB = stored({QStringLiteral("user:b1"), QStringLiteral("assistant:b2")});
        m_store->setString(A, storedA);
        m_store->setString(B, storedB);
        ChatHistory history(*m_store);
        QString target = A;
        if (flow == QLatin1String("switched")) {
            history.getLatestMessages(A);
            // B is only read, not loaded. The appends must still go to B.
            history.getMessagesForPromptChannel(B); // shown, no send yet
            target = B;
        } else if (flow == QLatin1String("pending")) {
            history.getLatestMessages(A); // send in A
            // A stays the channel that was sent in, while B is read. The reply that arrives later
            // must land in A.
            history.getMessagesForPromptChannel(B); // the user switches to B while the reply streams
            target = A;
        }
        const ChatMessagePtr question = msg(QStringLiteral("user"), QStringLiteral("new q"));
        const ChatMessagePtr reply = msg(QStringLiteral("assistant"), QStringLiteral("new r"));
        history.addMessageWithPromptChannel(question, target);
        history.addMessageWithPromptChannel(reply, target);

        const QString other = target == A ? B : A;
        const QString before = target == A ? storedA : storedB;
        // The expected text is the old stored text with its closing bracket cut off, followed by a
        // comma, the two new records and a bracket. This shows that appends extend the stored text
        // rather than rewriting it.
        QString expected = before;
        expected.chop(1);
        expected += QLatin1Char(',') + question->toJson() + QLatin1Char(',') + reply->toJson() + QLatin1Char(']');
        QCOMPARE(text(target), expected);
        // The other channel's stored text must stay byte for byte as it was.
        QCOMPARE(text(other), target == A ? storedB : storedA);
        // The reply counts as held in its own channel only.
        QVERIFY(history.holdsMessage(reply, target));
        QVERIFY(!history.holdsMessage(reply, other));
    }

    // Appends follow the stored text exactly as it was read (members this version does not know
    // included) when it ends with its closing bracket, and write the records anew otherwise. Memory,
    // disk and a reader after a restart agree, also for characters outside the BMP that straddle
    // the pieces the text is written in.
    void appendsContinueTheStoredText_data()
    {
        QTest::addColumn<QString>("before");   // stored text; "<absent>": no key
        QTest::addColumn<int>("earlier");      // messages appended before the two below
        QTest::addColumn<QString>("expected"); // "$" stands for all appended entries
        const QString old = QStringLiteral("{\"role\":\"user\",\"content\":\"old\",\"mood\":\"x\"}");
        const QString oldKnown = QStringLiteral("{\"role\":\"user\",\"content\":\"old\"}");
        // With no key, or with an empty array, the result is just the appended records in
        // brackets.
        QTest::newRow("absent") << "<absent>" << 0 << "[$]";
        QTest::newRow("empty array") << "[]" << 0 << "[$]";
        // The spaces and the unknown "mood" member are kept as they were. Only the final "]" is
        // replaced, so " ]" becomes " ,$]".
        QTest::newRow("spaces and an unknown member kept") << "[ " + old + " ]" << 0 << "[ " + old + " ,$]";
        // The trailing newline means the text no longer ends with its bracket. The records are
        // then written anew, which drops "mood" and the surrounding spaces.
        QTest::newRow("text after the bracket: written anew") << "[" + old + "]\n" << 0 << "[" + oldKnown + ",$]";
        QTest::newRow("many appends") << "[" + old + "]" << 200 << "[" + old + ",$]";
        // The same with one trailing space, after two hundred appends, with a flush every fifty of
        // them.
        QTest::newRow("many appends, written anew") << "[" + old + "] " << 200 << "[" + oldKnown + ",$]";
        // A long stored text with a run of emoji (surrogate pairs) across its 65,536th character:
        // '[' and the 31 characters before the content, then 65,483 x, then pairs from 65,515 on.
        QString longContent = QStringLiteral("x").repeated(65483);
        // The forty emoji make up eighty UTF-16 units, which puts pairs on both sides of the point
        // the comment above names.
        for (int i = 0; i < 40; ++i)
            longContent += QStringLiteral("👋");
        const QString longEntry = msg(QStringLiteral("assistant"), longContent)->toJson();
        QTest::newRow("long text with pairs at piece ends") << "[" + longEntry + "]" << 0 << "[" + longEntry + ",$]";
    }
    void appendsContinueTheStoredText()
    {
        QFETCH(QString, before);
        QFETCH(int, earlier);
        QFETCH(QString, expected);
        // For the "<absent>" row the key stays unset, so the channel was never written.
        if (before != QLatin1String("<absent>"))
            m_store->setString(A, before);
        // The question holds an emoji with a skin tone modifier, which takes two surrogate pairs.
        const ChatMessagePtr question = msg(QStringLiteral("user"), QStringLiteral("q 👋🏽"));
        const ChatMessagePtr reply = msg(QStringLiteral("assistant"), QString());
        for (int i = 0; i < 100; ++i)
            reply->content += QStringLiteral("grown by appends 😀 "); // as a streamed reply grows
        ChatHistory history(*m_store);
        // The number of records read before any change, so the total after reopening can be
        // checked.
        const int read = history.getMessagesForPromptChannel(A).size();
        history.getLatestMessages(A);
        QStringList appended;
        for (int i = 0; i < earlier; ++i) {
            const ChatMessagePtr message = msg(i % 2 ? QStringLiteral("assistant") : QStringLiteral("user"), QString::number(i));
            history.addMessageWithPromptChannel(message, A);
            appended << message->toJson();
            // The flushes come at i = 0, 50, 100 and 150, while appends are still arriving.
            if (i % 50 == 0)
                m_store->flush(); // a write of the text while later entries are added
        }
        history.addMessageWithPromptChannel(question, A);
        history.addMessageWithPromptChannel(reply, A);
        appended << question->toJson() << reply->toJson();
        expected.replace(QLatin1String("$"), appended.join(QLatin1Char(',')));
        QCOMPARE(text(A), expected);
        // The stored text holds the reply's own text, compact (UTF-8, without the room it had for growing).
        QVERIFY(reply->content.isCompact());
        m_store->flush();
        // The row's bytes on disk must equal the UTF-8 of the expected text, with nothing added
        // and nothing lost.
        QCOMPARE(RawDatabase(m_tmp->filePath(QStringLiteral("p.sqlite"))).value(diskKey(A)), expected.toUtf8());
        PreferencesStore reopened(m_tmp->filePath(QStringLiteral("p.sqlite")));
        const ChatMessageList records = ChatHistory(reopened).getMessagesForPromptChannel(A);
        // The reader after the restart sees the old records, the earlier appends and the last two.
        QCOMPARE(records.size(), read + earlier + 2);
        QCOMPARE(records.last()->content.toString(), reply->content.toString());
    }

    // Stored records are kept compact (UTF-8) and the stored text is written from those bytes: the
    // bytes on disk are the records' JSON as before, for every character, whether the text was
    // continued by an append or written anew, and the records in memory read back exactly.
    void compactRecordsAreStoredAsBefore_data()
    {
        QTest::addColumn<QString>("reply");
        QString controls;
        // Every code unit from 0 through 0x1f is included, NUL among them.
        for (ushort c = 0; c < 0x20; ++c)
            controls += QChar(c);
        QTest::newRow("control characters and NUL") << controls + QStringLiteral("\x7f after");
        QTest::newRow("quotes and backslashes") << QStringLiteral("a \"quoted\" \\ path\\");
        QTest::newRow("outside ASCII") << QStringLiteral("café 日本語 👋🏽");
        // A high surrogate with no low one after it, which UTF-8 cannot hold as it is.
        QTest::newRow("lone surrogate") << QStringLiteral("cut ") + QChar(0xD83D) + QStringLiteral(" off");
    }
    void compactRecordsAreStoredAsBefore()
    {
        QFETCH(QString, reply);
        // Each row runs twice. The first run only appends, and the second forces a rewrite.
        for (const bool writtenAnew : {false, true}) {
            // cleanup() and init() are called directly, so each way of writing starts from a fresh
            // store file.
            cleanup(); // a store of its own for each way of writing
            init();
            const ChatMessagePtr question = msg(QStringLiteral("user"), QStringLiteral("q"));
            const ChatMessagePtr answer = msg(QStringLiteral("assistant"), reply);
            const ChatMessagePtr extra = msg(QStringLiteral("user"), QStringLiteral("to be removed"));
            // The stored form, from records that were never compact.
            const QByteArray expected = ("[" + msg(QStringLiteral("user"), QStringLiteral("q"))->toJson() + ","
                                         + msg(QStringLiteral("assistant"), reply)->toJson() + "]")
                                            .toUtf8();
            {
                ChatHistory history(*m_store);
                history.addMessageWithPromptChannel(question, A);
                history.addMessageWithPromptChannel(answer, A);
                if (writtenAnew) {
                    history.addMessageWithPromptChannel(extra, A);
                    // Appending a third record and deleting it again makes the channel's text be
                    // written anew from the stored records.
                    history.deleteMessageWithPromptChannel(extra, A); // the text is written anew
                }
                // Compacting the stored record must not change the text of the caller's record.
                QCOMPARE(answer->content.toString(), reply);
                QCOMPARE(text(A).toUtf8(), expected);
                m_store->flush();
                QCOMPARE(RawDatabase(m_tmp->filePath(QStringLiteral("p.sqlite"))).value(diskKey(A)), expected);
            }
            PreferencesStore reopened(m_tmp->filePath(QStringLiteral("p.sqlite")));
            const ChatMessageList records = ChatHistory(reopened).getMessagesForPromptChannel(A);
            QCOMPARE(records.size(), 2);
            const QByteArray utf8 = reply.toUtf8();
            // The expected text goes through the same UTF-8 conversion, so the lone surrogate is
            // compared as that conversion leaves it.
            QCOMPARE(records.last()->content.toString(), QString::fromUtf8(utf8.constData(), utf8.size())); // as UTF-8 holds it
        }
    }

    // Replacing a reply and cutting a conversation at a message act on that very record (equal
    // texts elsewhere do not count), save the channel once and leave other channels alone.
    void replaceAndCutActOnTheRecord_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("index");            // which read record; -1: one never stored
        QTest::addColumn<QStringList>("expected");  // stored entries afterwards
        QTest::addColumn<int>("removed");
        // Index 3 is the second of the two equal "assistant:r" records. Only that one is replaced.
        QTest::newRow("replace the second of two equal replies")
            << "replace" << 3 << QStringList{"user:same", "assistant:r", "user:same", "assistant:new"} << 0;
        QTest::newRow("replace the first of two equal replies")
            << "replace" << 1 << QStringList{"user:same", "assistant:new", "user:same", "assistant:r"} << 0;
        // Replacing a record the channel never held appends the replacement at the end.
        QTest::newRow("replace a record not stored: appended")
            << "replace" << -1 << QStringList{"user:same", "assistant:r", "user:same", "assistant:r", "assistant:new"} << 0;
        // Cutting removes the record and every record after it. At index 2 of four, that removes
        // two.
        QTest::newRow("cut at the second of two equal questions")
            << "cut" << 2 << QStringList{"user:same", "assistant:r"} << 2;
        // Cutting at the first record leaves an empty array, which is checked below as "[]".
        QTest::newRow("cut at the first message") << "cut" << 0 << QStringList() << 4;
        QTest::newRow("cut at the last message")
            << "cut" << 3 << QStringList{"user:same", "assistant:r", "user:same"} << 1;
        // The record is equal to stored ones but not one of them, so nothing is removed.
        QTest::newRow("cut at a record not stored: nothing")
            << "cut" << -1 << QStringList{"user:same", "assistant:r", "user:same", "assistant:r"} << 0;
    }
    void replaceAndCutActOnTheRecord()
    {
        QFETCH(QString, operation);
        QFETCH(int, index);
        QFETCH(QStringList, expected);
        QFETCH(int, removed);
        const QStringList start{"user:same", "assistant:r", "user:same", "assistant:r"};
        m_store->setString(A, stored(start));
        m_store->setString(B, stored({QStringLiteral("user:same")}));
        ChatHistory history(*m_store);
        // B is loaded into the working list, so the change to A cannot rely on the working list.
        history.getLatestMessages(B); // the working list holds another channel
        const ChatMessageList shown = history.getMessagesForPromptChannel(A);
        // For -1 this is a new record, equal in role and text to the stored "user:same" records.
        const ChatMessagePtr record = index >= 0 ? shown.at(index) : msg(QStringLiteral("user"), QStringLiteral("same"));
        if (operation == QLatin1String("replace")) {
            const ChatMessagePtr replacement = msg(QStringLiteral("assistant"), QStringLiteral("new"));
            history.replaceMessageWithPromptChannel(record, replacement, A);
            QVERIFY(history.holdsMessage(replacement, A));
            // Only a replaced stored record stops counting as held. A record that was never stored
            // was never held.
            QVERIFY(index < 0 || !history.holdsMessage(record, A));
        } else {
            // deleteMessagesFromPromptChannel returns how many records it removed.
            QCOMPARE(history.deleteMessagesFromPromptChannel(record, A), removed);
        }
        QCOMPARE(text(A), expected.isEmpty() ? QStringLiteral("[]") : stored(expected));
        // B holds a record equal to A's, and it must stay untouched.
        QCOMPARE(text(B), stored({QStringLiteral("user:same")}));
        // Records before the change are still the shown ones.
        if (index > 0)
            QVERIFY(history.holdsMessage(shown.first(), A));
    }

    // Whether the channel holds a record is answered right after every kind of change, also once
    // the question was asked before the change: appends, a delete, a replacement, a cut, an erasure
    // and the stored text changed by another instance (read anew: its records are new ones).
    void holdsMessageFollowsEveryChange_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::newRow("appends") << "append";
        QTest::newRow("delete") << "delete";
        QTest::newRow("replace") << "replace";
        QTest::newRow("cut") << "cut";
        QTest::newRow("erase") << "erase";
        QTest::newRow("changed underneath") << "underneath";
    }
    void holdsMessageFollowsEveryChange()
    {
        QFETCH(QString, operation);
        m_store->setString(A, stored({"user:q", "assistant:r", "user:q2", "assistant:r2"}));
        ChatHistory history(*m_store);
        const ChatMessageList shown = history.getMessagesForPromptChannel(A);
        // Equal in role and text to the first stored record, but not that record.
        const ChatMessagePtr outsider = msg(QStringLiteral("user"), QStringLiteral("q"));
        for (const ChatMessagePtr &record : shown)
            QVERIFY(history.holdsMessage(record, A));
        QVERIFY(!history.holdsMessage(outsider, A));
        // A null record is never held.
        QVERIFY(!history.holdsMessage(nullptr, A));

        ChatMessageList held = shown; // what the channel holds afterwards
        ChatMessageList gone;         // records it held before and no longer does
        if (operation == QLatin1String("append")) {
            for (int i = 0; i < 3; ++i) {
                const ChatMessagePtr added = msg(QStringLiteral("user"), QStringLiteral("more %1").arg(i));
                QVERIFY(!history.holdsMessage(added, A));
                // Each appended record is not held before its append and is held right after it.
                history.addMessageWithPromptChannel(added, A);
                QVERIFY(history.holdsMessage(added, A));
                held << added;
            }
        } else if (operation == QLatin1String("delete")) {
            history.deleteMessageWithPromptChannel(shown.at(1), A);
            // takeAt() removes the deleted record from the expected list and puts it into the list
            // of those gone.
            gone << held.takeAt(1);
        } else if (operation == QLatin1String("replace")) {
            const ChatMessagePtr replacement = msg(QStringLiteral("assistant"), QStringLiteral("new"));
            history.replaceMessageWithPromptChannel(shown.at(3), replacement, A);
            gone << held.at(3);
            held[3] = replacement;
        } else if (operation == QLatin1String("cut")) {
            QCOMPARE(history.deleteMessagesFromPromptChannel(shown.at(2), A), 2);
            // The cut at index 2 takes records 2 and 3 away.
            gone << held.mid(2);
            held = held.mid(0, 2);
        } else if (operation == QLatin1String("erase")) {
            history.deleteMessageForPromptChannel(A);
            gone = held;
            held.clear();
        } else {
            // A second instance over the same store changes A behind the first instance's back.
            ChatHistory other(*m_store);
            other.addMessageWithPromptChannel(msg(QStringLiteral("user"), QStringLiteral("elsewhere")), A);
            // Reading again gives five records. Per the comment above they are new objects, so all
            // four earlier records count as gone.
            const ChatMessageList now = history.getMessagesForPromptChannel(A);
            QCOMPARE(now.size(), 5);
            gone = held;
            held = now;
        }
        for (const ChatMessagePtr &record : held)
            QVERIFY2(history.holdsMessage(record, A), qPrintable(record->describe()));
        for (const ChatMessagePtr &record : gone) {
            // A record that is both gone and still expected held is checked only as held.
            if (!held.contains(record))
                QVERIFY2(!history.holdsMessage(record, A), qPrintable(record->describe()));
        }
        QVERIFY(!history.holdsMessage(outsider, A));
    }

    // A single delete removes exactly the shown record, wherever it came from.
    void deleteRemovesExactlyTheShownRecord_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("index");           // which shown record is deleted
        QTest::addColumn<QStringList>("expected"); // stored entries afterwards
        const QStringList base{QStringLiteral("user:same"), QStringLiteral("assistant:x"), QStringLiteral("user:same"),
                               QStringLiteral("assistant:y")};
        // Deleting index 0 removes that record only. The other "user:same" stays where it was.
        QTest::newRow("read, first of two equal") << "read" << 0 << QStringList(base.mid(1));
        QTest::newRow("read, second of two equal")
            << "read" << 2 << QStringList{base[0], base[1], base[3]};
        // Here the shown records come from getLatestMessages, so they are also the working list.
        QTest::newRow("read into the working list") << "latest" << 2 << QStringList{base[0], base[1], base[3]};
        // The appended "user:same" at index 4 is the one deleted, and the stored text goes back to
        // the four base records.
        QTest::newRow("appended, equal to a read one")
            << "appended" << 4 << base;
        // Index 3 is deleted while B fills the working list.
        QTest::newRow("read while another channel is loaded") << "otherLoaded" << 3 << QStringList(base.mid(0, 3));
    }
    void deleteRemovesExactlyTheShownRecord()
    {
        QFETCH(QString, source);
        QFETCH(int, index);
        QFETCH(QStringList, expected);
        m_store->setString(A, stored({QStringLiteral("user:same"), QStringLiteral("assistant:x"), QStringLiteral("user:same"),
                                      QStringLiteral("assistant:y")}));
        m_store->setString(B, stored({QStringLiteral("user:b")}));
        const QString storedB = text(B);
        ChatHistory history(*m_store);
        ChatMessageList shown;
        if (source == QLatin1String("latest")) {
            // With four records this is the whole channel.
            shown = history.getLatestMessages(A);
        } else if (source == QLatin1String("otherLoaded")) {
            shown = history.getMessagesForPromptChannel(A);
            history.getLatestMessages(B);
        } else {
            shown = history.getMessagesForPromptChannel(A);
        }
        if (source == QLatin1String("appended")) {
            history.getLatestMessages(A);
            const ChatMessagePtr again = msg(QStringLiteral("user"), QStringLiteral("same"));
            // Appended as a new record, equal in role and text to the stored records at 0 and 2.
            history.addMessageWithPromptChannel(again, A);
            shown << again;
        }
        history.deleteMessageWithPromptChannel(shown.at(index), A);
        QCOMPARE(text(A), stored(expected));
        QCOMPARE(text(B), storedB);
        // The deleted record no longer counts as held, and all other shown records still do.
        QVERIFY(!history.holdsMessage(shown.at(index), A));
        // The remaining shown records are still the stored ones.
        for (int i = 0; i < shown.size(); ++i) {
            if (i != index)
                QVERIFY(history.holdsMessage(shown.at(i), A));
        }
    }

    // Three deletes that must all miss. The first is a record read from B, the second a new record
    // equal to A's only record, and the third a record A never held.
    void deleteOfARecordNotStoredInThatChannelChangesNothing()
    {
        m_store->setString(A, stored({QStringLiteral("user:a")}));
        m_store->setString(B, stored({QStringLiteral("user:a")}));
        ChatHistory history(*m_store);
        const ChatMessagePtr fromB = history.getMessagesForPromptChannel(B).first();
        history.deleteMessageWithPromptChannel(fromB, A);
        history.deleteMessageWithPromptChannel(msg(QStringLiteral("user"), QStringLiteral("a")), A); // equal, not it
        history.deleteMessageWithPromptChannel(msg(QStringLiteral("error"), QStringLiteral("boom")), A);
        QCOMPARE(text(A), stored({QStringLiteral("user:a")}));
        QCOMPARE(text(B), stored({QStringLiteral("user:a")}));
    }

    // Records that getMessagesForPromptChannel returns count as held, even when the channel was
    // never loaded with getLatestMessages.
    void alreadyStoredAnswersForRecordsReadOrAppended()
    {
        m_store->setString(A, stored({QStringLiteral("user:old q"), QStringLiteral("assistant:old r")}));
        ChatHistory history(*m_store);
        const ChatMessageList shown = history.getMessagesForPromptChannel(A); // no getLatestMessages yet
        QVERIFY(history.holdsMessage(shown.at(0), A));
        QVERIFY(history.holdsMessage(shown.at(1), A));
        QVERIFY(!history.holdsMessage(msg(QStringLiteral("assistant"), QStringLiteral("old r")), A));
        // A record held in A is not held in B.
        QVERIFY(!history.holdsMessage(shown.at(1), B));

        // Appending a record already stored would store it twice: that is why callers ask first.
        history.addMessageWithPromptChannel(shown.at(1), A);
        // The same record object now appears twice, so a read gives three records.
        QCOMPARE(history.getMessagesForPromptChannel(A).size(), 3);
    }

    // Two instances over one store. Records that one of them shows must stay usable after the
    // other changes or erases the channel.
    void recordsStayDeletableWhenAnotherInstanceChangesTheChannel()
    {
        m_store->setString(A, stored({QStringLiteral("user:q1"), QStringLiteral("assistant:r1")}));
        ChatHistory controller(*m_store);
        ChatHistory home(*m_store);
        const ChatMessageList shown = controller.getMessagesForPromptChannel(A);

        // The other instance appends. The first instance's shown records must still be held, and
        // deleting one must keep the new q2.
        home.addMessageWithPromptChannel(msg(QStringLiteral("user"), QStringLiteral("q2")), A);
        QVERIFY(controller.holdsMessage(shown.at(1), A));
        controller.deleteMessageWithPromptChannel(shown.at(0), A);
        QCOMPARE(text(A), stored({QStringLiteral("assistant:r1"), QStringLiteral("user:q2")}));

        home.deleteMessageForPromptChannel(A); // the prompt was deleted in the panel
        QCOMPARE(text(A), QStringLiteral("[]"));
        QVERIFY(controller.getMessagesForPromptChannel(A).isEmpty());
        // Deleting a record from an erased channel leaves "[]" and brings nothing back.
        controller.deleteMessageWithPromptChannel(shown.at(1), A);
        QCOMPARE(text(A), QStringLiteral("[]"));
    }

    void workingListFollowsLoadsAndAppends()
    {
        m_store->setString(A, stored({QStringLiteral("user:a")}));
        ChatHistory history(*m_store);
        const ChatMessagePtr first = msg(QStringLiteral("user"), QStringLiteral("first"));
        // Before any load, an append to B starts the working list with that record.
        history.addMessageWithPromptChannel(first, B); // before any load
        QCOMPARE(history.currentMessages(), ChatMessageList{first});
        // Loading A replaces the working list with A's records.
        history.getLatestMessages(A);
        QCOMPARE(contents(history.currentMessages()), QStringList{QStringLiteral("a")});
        // Erasing the loaded channel empties the working list. B's stored text is unaffected.
        history.deleteMessageForPromptChannel(A);
        QVERIFY(history.currentMessages().isEmpty());
        QCOMPARE(text(B), stored({QStringLiteral("user:first")}));
    }

    // A long conversation decoded on a thread of its own reads the same as one decoded when read,
    // whenever it is read and whatever happened to the stored text meanwhile.
    void longConversationDecodedAside_data()
    {
        QTest::addColumn<QString>("when");
        QTest::newRow("read when ready") << "ready";
        QTest::newRow("read before ready") << "at once";
        QTest::newRow("appended to meanwhile") << "appended";
        QTest::newRow("replaced by another instance") << "replaced";
        QTest::newRow("corrupt") << "corrupt";
    }
    void longConversationDecodedAside()
    {
        QFETCH(QString, when);
        // "word " has five characters, so (BackgroundDecodeChars / 5 + 1) repetitions give more
        // than BackgroundDecodeChars characters, because the integer division loses at most four.
        const QString paragraph = QStringLiteral("word ").repeated(ChatHistory::BackgroundDecodeChars / 5 + 1);
        QStringList entries = {QStringLiteral("user:Please repeat this:"), QStringLiteral("assistant:") + paragraph};
        // For the corrupt row, chopped(2) removes the final "}]", so the JSON is cut short.
        m_store->setString(A, when == QLatin1String("corrupt") ? stored(entries).chopped(2) : stored(entries));
        ChatHistory history(*m_store);
        bool ready = false;
        QObject context;
        // prepareChannel() returns true when a decode on another thread starts, and the callback
        // runs on context's behalf once that decode is ready.
        QVERIFY(history.prepareChannel(A, &context, [&ready] { ready = true; }));
        if (when == QLatin1String("appended")) {
            // An append while the decode runs must appear in the later read.
            history.addMessageWithPromptChannel(msg(QStringLiteral("user"), QStringLiteral("q")), A);
            entries << QStringLiteral("user:q");
        } else if (when == QLatin1String("replaced")) {
            entries = QStringList{QStringLiteral("user:other")};
            // Another write replaces the stored text while the decode runs. The read must follow
            // the new text, not the decoded old one.
            m_store->setString(A, stored(entries));
        } else if (when == QLatin1String("corrupt")) {
            // The corrupt text is reported when it is read, not by prepareChannel(), and the
            // stored text stays as it was.
            QVERIFY_EXCEPTION_THROWN(history.getMessagesForPromptChannel(A), DataFormatError);
            QCOMPARE(text(A).size(), stored(entries).size() - 2); // left as it was
            return;
        } else if (when == QLatin1String("ready")) {
            // Waits until the callback has run, so the decoded result is used rather than a decode
            // at read time.
            QTRY_VERIFY(ready);
        }
        QStringList expected;
        for (const QString &entry : entries)
            expected << entry.mid(entry.indexOf(QLatin1Char(':')) + 1);
        QCOMPARE(contents(history.getMessagesForPromptChannel(A)), expected);
        // Reading does not rewrite the stored text.
        QCOMPARE(text(A), stored(entries));
        // Read: nothing left to prepare.
        QVERIFY(!history.prepareChannel(A, &context, [] {}));
    }

    // A short conversation is decoded when it is read, so prepareChannel() starts nothing and
    // returns false. It does the same for a channel that was never written.
    void shortConversationIsNotDecodedAside()
    {
        m_store->setString(A, stored({QStringLiteral("user:hi")}));
        ChatHistory history(*m_store);
        QObject context;
        QVERIFY(!history.prepareChannel(A, &context, [] {}));
        QVERIFY(!history.prepareChannel(B, &context, [] {})); // never written
        QCOMPARE(contents(history.getMessagesForPromptChannel(A)), QStringList({QStringLiteral("hi")}));
    }

    void corruptConversationThrowsAndStaysIntact_data()
    {
        QTest::addColumn<QString>("value");
        // The text is cut off inside a string, so it is not valid JSON at all.
        QTest::newRow("not JSON") << "[{\"role\":\"user\",\"content\":\"cut off";
        QTest::newRow("object, not array") << "{\"role\":\"user\",\"content\":\"x\"}";
        QTest::newRow("element not an object") << "[\"user\",\"x\"]";
        QTest::newRow("role missing") << "[{\"content\":\"x\"}]";
        // Content must be a string. A number counts as malformed, and so does a null role in the
        // next row.
        QTest::newRow("content a number") << "[{\"role\":\"user\",\"content\":5}]";
        QTest::newRow("role null") << "[{\"role\":null,\"content\":\"x\"}]";
    }
    // Every operation on the corrupt channel throws, holdsMessage included. None of them may
    // overwrite the stored value, and channel B still works.
    void corruptConversationThrowsAndStaysIntact()
    {
        QFETCH(QString, value);
        m_store->setString(A, value);
        ChatHistory history(*m_store);
        QVERIFY_EXCEPTION_THROWN(history.getMessagesForPromptChannel(A), DataFormatError);
        QVERIFY_EXCEPTION_THROWN(history.getLatestMessages(A), DataFormatError);
        QVERIFY_EXCEPTION_THROWN(history.addMessageWithPromptChannel(msg(QStringLiteral("user"), QStringLiteral("q")), A),
                                 DataFormatError);
        QVERIFY_EXCEPTION_THROWN(history.deleteMessageWithPromptChannel(msg(QStringLiteral("user"), QStringLiteral("q")), A),
                                 DataFormatError);
        QVERIFY_EXCEPTION_THROWN(history.holdsMessage(msg(QStringLiteral("user"), QStringLiteral("q")), A), DataFormatError);
        QCOMPARE(text(A), value);
        // Other channels work as usual.
        history.addMessageWithPromptChannel(msg(QStringLiteral("user"), QStringLiteral("q")), B);
        QCOMPARE(text(B), stored({QStringLiteral("user:q")}));
    }
};

// Runs under a non-GUI application, whose event loop serves the asynchronous decode and the QTRY
// waits.
QTEST_GUILESS_MAIN(TestChatHistory)
#include "tst_chat_history.moc"
