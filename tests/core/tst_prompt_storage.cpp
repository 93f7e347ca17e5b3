/*
 * Qt Test cases that pin down how PromptStorage reads and writes the prompt list, which is kept as
 * one JSON string under PrefKeys::promptList in a PreferencesStore. Each test opens a fresh
 * SQLite-backed store inside a new temporary directory in init. The cases call savePrompts,
 * loadPrompts, selectPrompt and getSelectedPrompt, then check either the returned Prompt objects
 * or the raw stored text that stored() reads back. Further cases cover the exact JSON layout,
 * DataFormatError on malformed lists, Prompt::toString and the two id generators on Prompt.
 */
#include "models/DataFormatError.h"
#include "models/Prompt.h"
#include "models/PromptStorage.h"
#include "store/PrefKeys.h"
#include "store/PreferencesStore.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {
// Collects each prompt's id in list order, so a whole ordering can be compared in one QCOMPARE.
QStringList ids(const PromptList &prompts)
{
    QStringList out;
    for (const PromptPtr &p : prompts)
        out << p->id;
    return out;
}
// True only for exactly 13 decimal digits with no leading zero, which is the width of current
// epoch-millisecond values; "-1" and short ids such as "5" fail.
bool isMillis(const QString &id)
{
    return QRegularExpression(QStringLiteral("^[1-9][0-9]{12}$")).match(id).hasMatch();
}
} // namespace

class TestPromptStorage : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_tmp;
    // Declared after m_tmp, so it is destroyed before the directory that holds its file.
    std::unique_ptr<PreferencesStore> m_store;

    // The "<absent>" marker lets a test tell a key that was never written apart from one holding
    // an empty string, and compare the exact JSON text otherwise.
    QString stored() const { return m_store->getString(PrefKeys::promptList).value_or(QStringLiteral("<absent>")); }

private Q_SLOTS:
    void init()
    {
        m_tmp = std::make_unique<QTemporaryDir>();
        // A new database file for every test function, so no prompt list carries over from one
        // case to the next.
        m_store = std::make_unique<PreferencesStore>(m_tmp->filePath(QStringLiteral("p.sqlite")));
    }
    // Only the store is closed here; the old temporary directory is deleted when the next init
    // replaces m_tmp.
    void cleanup() { m_store.reset(); }

    void emptyStoreGivesNoPromptsAndTheDefault()
    {
        PromptStorage storage(*m_store);
        QVERIFY(storage.loadPrompts().isEmpty());
        const PromptPtr selected = storage.getSelectedPrompt();
        // With nothing stored, getSelectedPrompt returns a built-in prompt whose id "-1" is the
        // same id the sort tests place last.
        QCOMPARE(selected->id, QStringLiteral("-1"));
        QCOMPARE(selected->title, QStringLiteral("Default Prompt"));
        QCOMPARE(selected->content, QStringLiteral("You are world-class personal Assistant"));
        QCOMPARE(selected->category, QStringLiteral("default"));
        QCOMPARE(selected->selected, false);
        // A different pointer on a second call shows the default is built anew each time, so
        // callers may change it without affecting later calls.
        QVERIFY(storage.getSelectedPrompt() != selected); // made afresh
        // Reading the default must not write it back into the store.
        QVERIFY(!m_store->containsKey(PrefKeys::promptList));
    }

    void loadSortsByIdDescending_data()
    {
        QTest::addColumn<QStringList>("storedIds");
        QTest::addColumn<QStringList>("expected");
        const QString older = QStringLiteral("1700000000000");
        const QString newer = QStringLiteral("1700000000999");
        QTest::newRow("default first in storage") << QStringList{QStringLiteral("-1"), older, newer}
                                                  << QStringList{newer, older, QStringLiteral("-1")};
        QTest::newRow("default in the middle") << QStringList{older, QStringLiteral("-1"), newer}
                                               << QStringList{newer, older, QStringLiteral("-1")};
        // Text order, not numeric: a shorter id sorts by its characters.
        QTest::newRow("text order") << QStringList{QStringLiteral("99"), older, QStringLiteral("2")}
                                    << QStringList{QStringLiteral("99"), QStringLiteral("2"), older};
    }
    void loadSortsByIdDescending()
    {
        QFETCH(QStringList, storedIds);
        QFETCH(QStringList, expected);
        PromptList prompts;
        for (const QString &id : storedIds)
            prompts << Prompt::create(QStringLiteral("t") + id, QStringLiteral("c"), QStringLiteral("cat"), id);
        PromptStorage storage(*m_store);
        storage.savePrompts(prompts);
        // The expected order comes from loadPrompts sorting, not from the order savePrompts
        // received.
        QCOMPARE(ids(storage.loadPrompts()), expected);
    }

    void storedFormIsCompactWithFixedMemberOrder()
    {
        PromptStorage storage(*m_store);
        storage.savePrompts({Prompt::create(QStringLiteral("T \"1\""), QStringLiteral("line\nnext \\ 日本"),
                                            QStringLiteral("c"), QStringLiteral("5"), true),
                             Prompt::create(QStringLiteral("T2"), QString(), QStringLiteral("c2"), QStringLiteral("7"))});
        // Members appear in the fixed order id, title, content, category, selected; quotes,
        // backslashes and newlines are escaped, non-ASCII text is written as-is, and a null
        // content is stored as "".
        QCOMPARE(stored(),
                 QStringLiteral("[{\"id\":\"5\",\"title\":\"T \\\"1\\\"\",\"content\":\"line\\nnext \\\\ 日本\",\"category\":\"c\","
                                "\"selected\":true},{\"id\":\"7\",\"title\":\"T2\",\"content\":\"\",\"category\":\"c2\","
                                "\"selected\":false}]"));
    }

    void saveAndLoadRoundTrip()
    {
        PromptStorage storage(*m_store);
        const PromptList saved{
            Prompt::create(QStringLiteral("Übersetzer \"DE\""), QStringLiteral("Line 1\nLine 2\t\\ 中文 🚀"),
                           QStringLiteral("translation"), QStringLiteral("1700000000001"), false),
            Prompt::create(QStringLiteral("Engineer"), QStringLiteral("c"), QStringLiteral("code"),
                           QStringLiteral("1700000000002"), true)};
        storage.savePrompts(saved);
        // Flushed first so a second store opened on the same file sees the saved list.
        m_store->flush();
        PreferencesStore reopened(m_tmp->filePath(QStringLiteral("p.sqlite")));
        const PromptList loaded = PromptStorage(reopened).loadPrompts();
        QCOMPARE(loaded.size(), 2);
        for (int i = 0; i < 2; ++i) {
            const PromptPtr &expected = saved.at(1 - i); // id order, not saved order
            QCOMPARE(loaded[i]->toString(), expected->toString());
            // Loaded prompts are new objects, not the pointers that were saved.
            QVERIFY(loaded[i] != expected);
        }
        // Only the prompt saved with selected true is reported as selected.
        QCOMPARE(PromptStorage(reopened).getSelectedPrompt()->id, QStringLiteral("1700000000002"));
    }

    void selectPromptMarksExactlyOne_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("expectedSelected");
        QTest::newRow("second") << "20" << "20";
        // An id matching no prompt clears every flag, so getSelectedPrompt falls back to the
        // default "-1".
        QTest::newRow("unknown id") << "99" << "-1";
    }
    void selectPromptMarksExactlyOne()
    {
        QFETCH(QString, id);
        QFETCH(QString, expectedSelected);
        PromptStorage storage(*m_store);
        // Two prompts start selected, so selectPrompt must clear flags as well as set one.
        const PromptList prompts{Prompt::create(QStringLiteral("a"), QStringLiteral("a"), QStringLiteral("a"), QStringLiteral("10"), true),
                                 Prompt::create(QStringLiteral("b"), QStringLiteral("b"), QStringLiteral("b"), QStringLiteral("20")),
                                 Prompt::create(QStringLiteral("c"), QStringLiteral("c"), QStringLiteral("c"), QStringLiteral("30"), true)};
        storage.selectPrompt(prompts, id);
        for (const PromptPtr &p : prompts)
            QCOMPARE(p->selected, p->id == id); // in place
        // The stored JSON must hold exactly one "selected":true, or none for the unknown id.
        QCOMPARE(stored().count(QLatin1String("\"selected\":true")), id == QLatin1String("99") ? 0 : 1);
        QCOMPARE(storage.getSelectedPrompt()->id, expectedSelected);
    }

    void greatestSelectedIdWins()
    {
        // Written straight to the store with two selected entries, which savePrompts is not used
        // to produce.
        m_store->setString(PrefKeys::promptList,
                           QStringLiteral("[{\"id\":\"1700000000001\",\"title\":\"a\",\"content\":\"a\",\"category\":\"x\",\"selected\":true},"
                                          "{\"id\":\"1700000000002\",\"title\":\"b\",\"content\":\"b\",\"category\":\"x\",\"selected\":true}]"));
        // When several entries are selected, the one with the greatest id is returned.
        QCOMPARE(PromptStorage(*m_store).getSelectedPrompt()->id, QStringLiteral("1700000000002"));
    }

    void missingOptionalMembers()
    {
        // Entries stored after the one without an id hold every id of the next few seconds: the id
        // made for it must still be new.
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        // This entry has no id and no selected member, and carries an unknown "extra" member that
        // loading must tolerate.
        QStringList entries{QStringLiteral("{\"title\":\"no id\",\"content\":\"c\",\"category\":\"x\",\"extra\":1}")};
        // 3000 consecutive millisecond ids starting at the current clock, so a generated id taken
        // from the clock must skip past all of them.
        for (qint64 id = now; id < now + 3000; ++id)
            entries << QStringLiteral("{\"id\":\"%1\",\"title\":\"t\",\"content\":\"c\",\"category\":\"x\"}").arg(id);
        m_store->setString(PrefKeys::promptList, QLatin1Char('[') + entries.join(QLatin1Char(',')) + QLatin1Char(']'));
        const PromptList prompts = PromptStorage(*m_store).loadPrompts();
        QCOMPARE(prompts.size(), 3001);
        QSet<QString> unique;
        for (const PromptPtr &p : prompts) {
            QCOMPARE(p->selected, false);
            QVERIFY(isMillis(p->id));
            unique.insert(p->id);
        }
        // 3001 distinct ids means the id made for the first entry collides with none of the 3000
        // stored ones.
        QCOMPARE(unique.size(), 3001);
        // No entry is selected, so the default is returned, and its flag is false.
        QVERIFY(!PromptStorage(*m_store).getSelectedPrompt()->selected);
    }

    void corruptListThrowsAndIsNotRewritten_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("not JSON") << "[{\"id\":\"1\",";
        QTest::newRow("not an array") << "{\"id\":\"1\"}";
        QTest::newRow("element not an object") << "[1]";
        QTest::newRow("title missing") << "[{\"id\":\"1\",\"content\":\"c\",\"category\":\"x\"}]";
        QTest::newRow("content not text") << "[{\"id\":\"1\",\"title\":\"t\",\"content\":[],\"category\":\"x\"}]";
        QTest::newRow("selected not boolean") << "[{\"id\":\"1\",\"title\":\"t\",\"content\":\"c\",\"category\":\"x\",\"selected\":\"yes\"}]";
        // The id must be a JSON string; a number is rejected rather than converted.
        QTest::newRow("id a number") << "[{\"id\":1,\"title\":\"t\",\"content\":\"c\",\"category\":\"x\"}]";
    }
    void corruptListThrowsAndIsNotRewritten()
    {
        QFETCH(QString, value);
        m_store->setString(PrefKeys::promptList, value);
        PromptStorage storage(*m_store);
        // Both readers throw on the same bad value.
        QVERIFY_EXCEPTION_THROWN(storage.loadPrompts(), DataFormatError);
        QVERIFY_EXCEPTION_THROWN(storage.getSelectedPrompt(), DataFormatError);
        // A failed load leaves the stored text exactly as it was, so the data is not lost by
        // overwriting.
        QCOMPARE(stored(), value);
    }

    void textForm()
    {
        const Prompt p(QStringLiteral("T"), QStringLiteral("C"), QStringLiteral("K"), QStringLiteral("42"), true);
        // Members are printed in the order id, title, content, category, selected, with no
        // quoting.
        QCOMPARE(p.toString(), QStringLiteral("Prompt{id: 42, title: T, content: C, category: K, selected: true}"));
    }

    void generatedIdsAreUniqueMilliseconds_data()
    {
        QTest::addColumn<bool>("panel");
        QTest::newRow("_generateId") << false;
        QTest::newRow("_generatePromptId") << true;
    }
    void generatedIdsAreUniqueMilliseconds()
    {
        QFETCH(bool, panel);
        QSet<QString> taken;
        const qint64 before = QDateTime::currentMSecsSinceEpoch();
        for (int i = 0; i < 300; ++i) { // far more than one per millisecond
            const QString id = panel ? Prompt::_generatePromptId(taken) : Prompt::_generateId(taken);
            QVERIFY(isMillis(id));
            QVERIFY2(!taken.contains(id), qPrintable(id));
            taken.insert(id);
        }
        const qint64 after = QDateTime::currentMSecsSinceEpoch();
        for (const QString &id : qAsConst(taken)) {
            QVERIFY(id.toLongLong() >= before);
            // The +300 lets each of the 300 ids land one millisecond past a taken value;
            // _generatePromptId may add up to 998 more on top of the clock.
            QVERIFY(id.toLongLong() <= after + 300 + (panel ? 998 : 0));
        }
    }

    void panelIdsCarryARandomPart()
    {
        // Ids made at once spread over the 0..998 range rather than all sitting on the clock value.
        QSet<qint64> offsets;
        for (int i = 0; i < 50; ++i) {
            const qint64 before = QDateTime::currentMSecsSinceEpoch();
            // Called without a taken set.
            const qint64 id = Prompt::_generatePromptId().toLongLong();
            const qint64 after = QDateTime::currentMSecsSinceEpoch();
            QVERIFY(id >= before && id <= after + 998);
            // Records how far each id lies above the clock reading taken just before it.
            offsets.insert(id - before);
        }
        // More than 10 distinct offsets in 50 calls shows the added part varies from call to call.
        QVERIFY(offsets.size() > 10);
    }
};

// Runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(TestPromptStorage)
#include "tst_prompt_storage.moc"
