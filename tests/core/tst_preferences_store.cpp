/*
 * Checks PreferencesStore, a typed key-value store that answers from memory and writes to an
 * SQLite file under prefixed keys, sending secret keys to a CredentialStore instead. write() and
 * read() pass a PreferenceValue by its variant index (0 bool, 1 double, 2 int, 3 text, other list)
 * to the typed setters and getters. PiecesText is a StoredText that counts its UTF-8 conversions,
 * and sameValue counts two NaNs as equal. Each test gets a fresh directory from init(), writes
 * through a store, flushes or lets it end, then reopens the file or reads its rows through
 * RawDatabase.
 */
#include "StoreTestSupport.h"

#include "log/LogUtils.h"
#include "models/ChatHistory.h"
#include "store/PrefKeys.h"
#include "store/PreferencesStore.h"
#include "store/Settings.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <cmath>
#include <thread>
#include <unistd.h>
#include <memory>

using namespace StoreTestSupport;

// Lets PreferenceValue be a QTest data column and pass through QFETCH.
Q_DECLARE_METATYPE(PreferenceValue)

namespace {
// Picks the setter from the type the variant holds; the final else is the string list.
void write(PreferencesStore &store, const QString &key, const PreferenceValue &value)
{
    std::visit(
        [&](const auto &v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, bool>)
                store.setBool(key, v);
            else if constexpr (std::is_same_v<T, double>)
                store.setDouble(key, v);
            else if constexpr (std::is_same_v<T, qint64>)
                store.setInt(key, v);
            else if constexpr (std::is_same_v<T, QString>)
                store.setString(key, v);
            else
                store.setStringList(key, v);
        },
        value);
}

// The type is a variant index, as in write(); an absent key comes back as an empty optional.
std::optional<PreferenceValue> read(const PreferencesStore &store, const QString &key, std::size_t type)
{
    switch (type) {
    case 0: return store.getBool(key);
    case 1: return store.getDouble(key);
    case 2: return store.getInt(key);
    case 3: return store.getString(key);
    default: return store.getStringList(key);
    }
}

/** @brief A text kept as pieces, produced when asked; counts how often it was produced for disk. */
class PiecesText : public StoredText
{
public:
    explicit PiecesText(QStringList pieces) : m_pieces(std::move(pieces)) {}
    // Producing the text for reading is not counted; only toUtf8, the disk form, is.
    QString toString() const override { return m_pieces.join(QString()); }
    QByteArray toUtf8() const override
    {
        // The count lets a test see how many times the store produced the bytes for disk.
        ++m_written;
        QByteArray bytes;
        for (const QString &piece : m_pieces)
            bytes += piece.toUtf8();
        return bytes;
    }
    int written() const { return m_written.load(); }

private:
    QStringList m_pieces;
    // Mutable so the const toUtf8 can count, and atomic so the count can be read without a data
    // race if the conversion runs on another thread.
    mutable std::atomic<int> m_written{0};
};

bool sameValue(const PreferenceValue &a, const PreferenceValue &b)
{
    // Index 1 is double. NaN never equals itself under ==, so two NaNs have to be counted as the
    // same value by hand.
    if (a.index() == 1 && b.index() == 1 && std::isnan(std::get<double>(a)))
        return std::isnan(std::get<double>(b));
    return a == b;
}
} // namespace

class TestPreferencesStore : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_tmp;
    // The whole test directory, which filesContaining searches for secrets.
    QString m_dirPath;
    QString m_file;

private Q_SLOTS:
    void init()
    {
        m_tmp = std::make_unique<QTemporaryDir>();
        QVERIFY(m_tmp->isValid());
        m_dirPath = m_tmp->path();
        // The file sits in a data subdirectory, whose own mode storeFilesAreOwnerOnly checks.
        m_file = m_tmp->filePath(QStringLiteral("data/preferences.sqlite"));
        QVERIFY(QDir().mkpath(QFileInfo(m_file).path()));
    }

    void typedValuesPersist_data()
    {
        QTest::addColumn<PreferenceValue>("value");
        QTest::newRow("true") << PreferenceValue(true);
        QTest::newRow("false") << PreferenceValue(false);
        QTest::newRow("double") << PreferenceValue(0.7);
        QTest::newRow("zero double") << PreferenceValue(0.0);
        // NaN must persist and read back as NaN.
        QTest::newRow("nan") << PreferenceValue(std::nan(""));
        // The largest 64-bit integer must come back exactly, not through a double.
        QTest::newRow("int64 max") << PreferenceValue(std::numeric_limits<qint64>::max());
        QTest::newRow("negative int") << PreferenceValue(qint64(-1700000000000));
        QTest::newRow("text") << PreferenceValue(QStringLiteral("«Grüße» \"quoted\" \\ 你好\n👋"));
        // An empty text and an empty list must persist as present values, distinct from an absent
        // key.
        QTest::newRow("empty text") << PreferenceValue(QString());
        QTest::newRow("list") << PreferenceValue(QStringList{QStringLiteral("a"), QString(), QStringLiteral("ü\"\\")});
        QTest::newRow("empty list") << PreferenceValue(QStringList{});
    }
    void typedValuesPersist()
    {
        QFETCH(PreferenceValue, value);
        const QString key = QStringLiteral("some_key");
        {
            PreferencesStore store(m_file);
            QVERIFY2(store.loadError().isEmpty(), qPrintable(store.loadError()));
            // Before the write the key is absent.
            QVERIFY(!read(store, key, value.index()));
            // No flush follows: ending the store at the close of this scope must write what is
            // pending.
            write(store, key, value);
            // Read after write answers from memory at once.
            QVERIFY(sameValue(*read(store, key, value.index()), value));
        }
        PreferencesStore reopened(m_file);
        // A value written only before the store ended is present after reopening.
        QVERIFY(reopened.containsKey(key));
        QVERIFY(sameValue(*read(reopened, key, value.index()), value));
        // On disk the key carries the namespace prefix.
        QVERIFY(RawDatabase(m_file).value(diskKey(key)).has_value());
        // The bare key is not on disk; only the prefixed one is.
        QVERIFY(!RawDatabase(m_file).value(key).has_value());
    }

    void lastWriteWinsAndRemovalPersists()
    {
        {
            PreferencesStore store(m_file);
            // Five hundred writes of one key leave only the last value, 499, on disk.
            for (int i = 0; i < 500; ++i)
                store.setInt(QStringLiteral("counter"), i);
            store.setString(QStringLiteral("gone"), QStringLiteral("x"));
            // The flush puts the row on disk first, so the removal below has to delete an existing
            // row.
            store.flush();
            store.remove(QStringLiteral("gone"));
            QVERIFY(!store.containsKey(QStringLiteral("gone")));
            QVERIFY(!store.getString(QStringLiteral("gone")));
            store.flush();
            // The removal is persisted after a flush, not only hidden in memory.
            QVERIFY(!RawDatabase(m_file).value(diskKey(QStringLiteral("gone"))));
            QCOMPARE(RawDatabase(m_file).value(diskKey(QStringLiteral("counter"))), QByteArray("499"));
        }
        PreferencesStore reopened(m_file);
        QCOMPARE(reopened.getInt(QStringLiteral("counter")), qint64(499));
        QVERIFY(!reopened.containsKey(QStringLiteral("gone")));
    }

    void readOfAnotherTypeThrows_data()
    {
        QTest::addColumn<PreferenceValue>("stored");
        QTest::addColumn<int>("readType");
        QTest::newRow("bool read as text") << PreferenceValue(true) << 3;
        QTest::newRow("text read as bool") << PreferenceValue(QStringLiteral("true")) << 0;
        // Types are strict even where values would convert: 1.0 is not readable as an integer, nor
        // 1 as a double.
        QTest::newRow("double read as int") << PreferenceValue(1.0) << 2;
        QTest::newRow("int read as double") << PreferenceValue(qint64(1)) << 1;
        QTest::newRow("list read as text") << PreferenceValue(QStringList{QStringLiteral("a")}) << 3;
    }
    void readOfAnotherTypeThrows()
    {
        QFETCH(PreferenceValue, stored);
        QFETCH(int, readType);
        PreferencesStore store(m_file);
        write(store, QStringLiteral("k"), stored);
        // The read throws PreferenceTypeError instead of converting or returning empty.
        QVERIFY_EXCEPTION_THROWN(read(store, QStringLiteral("k"), std::size_t(readType)), PreferenceTypeError);
    }

    void writeOfAnotherTypeThrowsAndChangesNothing_data()
    {
        QTest::addColumn<PreferenceValue>("stored");
        QTest::addColumn<PreferenceValue>("other");
        QTest::newRow("bool then text") << PreferenceValue(true) << PreferenceValue(QStringLiteral("x"));
        QTest::newRow("double then int") << PreferenceValue(1.0) << PreferenceValue(qint64(2));
        QTest::newRow("text then list") << PreferenceValue(QStringLiteral("[]"))
                                        << PreferenceValue(QStringList{QStringLiteral("a")});
        // An empty list is still a list, so a bool write to its key is refused.
        QTest::newRow("list then bool") << PreferenceValue(QStringList{}) << PreferenceValue(false);
    }
    void writeOfAnotherTypeThrowsAndChangesNothing()
    {
        QFETCH(PreferenceValue, stored);
        QFETCH(PreferenceValue, other);
        const QString key = QStringLiteral("typed");
        std::optional<QByteArray> before;
        {
            PreferencesStore store(m_file);
            write(store, key, stored);
            store.flush();
            // The row bytes after the first write, to compare once the refused write is over.
            before = RawDatabase(m_file).value(diskKey(key));
            QVERIFY(before);
            // A write of another type throws, and memory keeps the first value.
            QVERIFY_EXCEPTION_THROWN(write(store, key, other), PreferenceTypeError);
            QVERIFY(sameValue(*read(store, key, stored.index()), stored));
        }
        // The refused write never reaches disk, even after the store ends.
        QCOMPARE(RawDatabase(m_file).value(diskKey(key)), before);
        PreferencesStore reopened(m_file);
        QVERIFY(sameValue(*read(reopened, key, stored.index()), stored));
    }

    void editStringChangesInPlaceAndPersists()
    {
        const QString key = QStringLiteral("conversation");
        {
            PreferencesStore store(m_file);
            // The revision of an absent key, used to show that the first edit changes it.
            const quint64 untouched = store.revision(key);
            // An absent key starts as "".
            QVERIFY(store.editString(key, [](QString &text) { text += QStringLiteral("[1]"); return true; }));
            // The first edit started from an empty text, so the key now holds just "[1]".
            QCOMPARE(store.getString(key), QStringLiteral("[1]"));
            const quint64 afterFirst = store.revision(key);
            QVERIFY(afterFirst != untouched);
            // Queued and not yet written: the edit takes the place of that write.
            for (int i = 2; i <= 300; ++i) {
                // Each edit replaces the final "]" with ",i]", so after the loop the text is
                // "[1,2,...,300]".
                store.editString(key, [i](QString &text) {
                    text.chop(1);
                    text += QStringLiteral(",%1]").arg(i);
                    return true;
                });
            }
            // A copy taken before the next edit must keep its text; editing in place must not
            // change a text someone still holds.
            const QString held = *store.getString(key); // someone keeps the old text: it must not change
            store.editString(key, [](QString &text) { text.chop(1); text += QStringLiteral(",301]"); return true; });
            QVERIFY(held.endsWith(QLatin1String(",300]")));
            // An edit that changes nothing is no write.
            const quint64 before = store.revision(key);
            // A callback that returns false makes editString return false and leaves the revision
            // as it was.
            QVERIFY(!store.editString(key, [](QString &) { return false; }));
            QCOMPARE(store.revision(key), before);
            store.setBool(QStringLiteral("flag"), true);
            // Editing a key that holds a bool throws, just as a text write to it would.
            QVERIFY_EXCEPTION_THROWN(store.editString(QStringLiteral("flag"), [](QString &) { return true; }),
                                     PreferenceTypeError);
            store.remove(key);
            // Removing the key changes its revision too.
            QVERIFY(store.revision(key) != before);
            store.editString(key, [](QString &text) { text = QStringLiteral("[\"again\"]"); return true; });
            // After the removal, the first edit starts from an empty text again. "[\"again\"]"
            // then becomes "[0,\"again\"]", which the reopened store must show.
            QVERIFY(store.editString(key, [](QString &text) { text.insert(1, QStringLiteral("0,")); return true; }));
        }
        PreferencesStore reopened(m_file);
        QCOMPARE(reopened.getString(key), QStringLiteral("[0,\"again\"]"));
        QCOMPARE(reopened.getBool(QStringLiteral("flag")), true);
    }

    // A text kept as a recipe reads, persists and types like a string; other writes, edits and a
    // removal take its place. The recipe is dropped by its owner before the store ends (exit while
    // the write waits): the store keeps it alive until the text is on disk.
    void sharedTextsActAsStrings()
    {
        const QString key = QStringLiteral("conversation");
        const QString other = QStringLiteral("other");
        const QString emoji = QStringLiteral("\"👋🏽 é\"");
        {
            PreferencesStore store(m_file);
            store.setBool(QStringLiteral("flag"), true);
            // A shared text is typed as a string, so it is refused for a bool key and the bool
            // stays.
            QVERIFY_EXCEPTION_THROWN(store.setSharedString(QStringLiteral("flag"), std::make_shared<PiecesText>(QStringList{"x"})),
                                     PreferenceTypeError);
            QCOMPARE(store.getBool(QStringLiteral("flag")), true);

            const quint64 before = store.revision(key);
            auto text = std::make_shared<PiecesText>(QStringList{QStringLiteral("["), emoji, QStringLiteral("]")});
            std::weak_ptr<PiecesText> watched = text;
            // The store now holds the only reference; the weak pointer shows how long the store
            // keeps the recipe alive.
            store.setSharedString(key, std::move(text));
            QVERIFY(store.revision(key) != before);
            QCOMPARE(store.getString(key), QStringLiteral("[") + emoji + QStringLiteral("]"));
            QVERIFY(store.containsKey(key));
            // A key holding a recipe reads as text, so an integer read throws.
            QVERIFY_EXCEPTION_THROWN(store.getInt(key), PreferenceTypeError);
            store.flush();
            // The flush writes the recipe's UTF-8 output as the row.
            QCOMPARE(RawDatabase(m_file).value(diskKey(key)), (QStringLiteral("[") + emoji + QStringLiteral("]")).toUtf8());
            QVERIFY(!watched.expired()); // kept: it is the value
            // The disk form was produced exactly once for one flush.
            QCOMPARE(watched.lock()->written(), 1);

            // An edit starts from the text the recipe produces and lets go of the recipe.
            QVERIFY(store.editString(key, [](QString &value) {
                value.chop(1);
                value += QStringLiteral(",2]");
                return true;
            }));
            // The edit started from the text the recipe produced and then released the recipe,
            // which is why the weak pointer has expired.
            QVERIFY(watched.expired());
            QCOMPARE(store.getString(key), QStringLiteral("[") + emoji + QStringLiteral(",2]"));

            // A plain write and a removal take the place of a recipe.
            store.setSharedString(other, std::make_shared<PiecesText>(QStringList{"a", "b"}));
            // A plain write replaces a pending recipe, and a later removal of another key drops
            // its recipe too.
            store.setString(other, QStringLiteral("plain"));
            QCOMPARE(store.getString(other), QStringLiteral("plain"));
            store.setSharedString(QStringLiteral("gone"), std::make_shared<PiecesText>(QStringList{"a"}));
            store.remove(QStringLiteral("gone"));
            QVERIFY(!store.getString(QStringLiteral("gone")));

            // The last recipe's owner lets go at once; the store ends with the write still waiting.
            store.setSharedString(key, std::make_shared<PiecesText>(QStringList{QStringLiteral("[\"last\","), emoji, QStringLiteral("]")}));
        }
        // The last recipe was handed over and the store ended with its write still pending. The
        // reopened file holds it, so the store kept the recipe until the text was written.
        PreferencesStore reopened(m_file);
        QCOMPARE(reopened.getString(key), QStringLiteral("[\"last\",") + emoji + QStringLiteral("]"));
        QCOMPARE(reopened.getString(other), QStringLiteral("plain"));
        QVERIFY(!reopened.containsKey(QStringLiteral("gone")));
    }

    void editsPersistWhatMemoryHolds()
    {
        const QString key = QStringLiteral("grow");
        QString expected = QStringLiteral("[]");
        {
            PreferencesStore store(m_file);
            store.setString(key, expected);
            // Two hundred edits with a flush on every thirty-seventh (i = 0, 37, 74, 111, 148,
            // 185), so some edits land while a batch is being written.
            for (int i = 0; i < 200; ++i) {
                store.editString(key, [i](QString &text) {
                    text.chop(1);
                    // The first edit chops "[]" to "[", whose size is 1, so no comma is added and
                    // the text becomes "[0]"; each later edit adds ",i".
                    text += (text.size() > 1 ? QStringLiteral(",") : QString()) + QString::number(i) + QLatin1Char(']');
                    return true;
                });
                if (i % 37 == 0)
                    store.flush(); // edits while a batch is being written, too
            }
            // The final text is taken from memory, and after the store ends the row must equal it
            // byte for byte.
            expected = *store.getString(key);
        }
        QCOMPARE(RawDatabase(m_file).value(diskKey(key)), expected.toUtf8());
    }

    void everyCommittedStateExistedInMemory()
    {
        // One text grows by in-place edits while another key follows each edit; a reader on a
        // connection of its own checks every committed state it can see against what memory held.
        const QString grow = QStringLiteral("grow");
        const QString step = QStringLiteral("step");
        PreferencesStore store(m_file);
        store.setString(grow, QStringLiteral("[]"));
        store.setInt(step, 0);
        store.flush();
        // Tells the reader thread to stop once the writer is done.
        std::atomic<bool> done{false};
        int seen = 0;
        QStringList strange;
        std::thread reader([&] {
            // The reader opens a separate connection on its own thread, so it sees only committed
            // states.
            RawDatabase raw(m_file);
            while (!done.load()) {
                // The step first: two reads straddling a commit then show an older step with a
                // newer text, which the check below accepts.
                const std::optional<QByteArray> number = raw.value(diskKey(step));
                // The step is read before the text; see the comment above for why this order
                // matters.
                const std::optional<QByteArray> text = raw.value(diskKey(grow));
                if (!text || !number)
                    continue;
                // "[]" has no entries. Otherwise the entries are one more than the commas, because
                // the entry text itself has no commas.
                const qint64 entries = text->size() > 2 ? text->count(',') + 1 : 0;
                const qint64 at = number->toLongLong();
                ++seen;
                // Fewer entries than the step means disk held step i with a text from before edit
                // i, a state memory never held, because each setInt follows its edit. At most five
                // such states are recorded.
                if (entries < at && strange.size() < 5) // memory always held the entries of a step
                    strange << QStringLiteral("step %1 with %2 entries").arg(at).arg(entries);
            }
        });
        const QString entry = QStringLiteral("\"entry\"").repeated(8);
        for (int i = 1; i <= 20000; ++i) {
            store.editString(grow, [&](QString &text) {
                text.chop(1);
                if (i > 1)
                    text += QLatin1Char(',');
                text += entry + QLatin1Char(']');
                return true;
            });
            // Step i is written only after the text holds i entries, which is what makes the check
            // above valid.
            store.setInt(step, i);
        }
        store.flush();
        done.store(true);
        reader.join();
        // The reader has to have compared at least one state, or the check proves nothing.
        QVERIFY(seen > 0);
        QCOMPARE(strange, QStringList());
        QCOMPARE(RawDatabase(m_file).value(diskKey(step)), QByteArray("20000"));
    }

    void secretKeysHoldOnlyText()
    {
        FakeCredentialStore keyring;
        PreferencesStore store(m_file, &keyring);
        // A secret key takes only text: a bool write throws, leaves no value, and sends nothing to
        // the keyring.
        QVERIFY_EXCEPTION_THROWN(store.setBool(PrefKeys::openaiApiKey, true), PreferenceTypeError);
        QVERIFY(!store.containsKey(PrefKeys::openaiApiKey));
        store.flush();
        QVERIFY(keyring.entries.isEmpty());
    }

    void onlyPrefixedRowsLoadAndOthersAreLeftAlone()
    {
        {
            RawDatabase raw(m_file);
            QVERIFY(raw.put(QStringLiteral("foreign.key"), TextRow, "foreign"));
            // A row without the prefix and a prefixed text row.
            QVERIFY(raw.put(diskKey(QStringLiteral("mine")), TextRow, "value"));
            // A list row that is not a JSON array of texts: not loaded, and not overwritten.
            QVERIFY(raw.put(diskKey(QStringLiteral("models")), TextListRow, "[1,"));
        }
        {
            PreferencesStore store(m_file);
            // Only the prefixed, readable row is a key. The unprefixed row is ignored, and the
            // list row that does not parse is listed in unreadableKeys instead.
            QCOMPARE(store.keys(), QStringList{QStringLiteral("mine")});
            QCOMPARE(store.getString(QStringLiteral("mine")), QStringLiteral("value"));
            QCOMPARE(store.unreadableKeys(), QStringList{QStringLiteral("models")});
            QCOMPARE(store.loadError(), QString()); // one bad value does not make the file unusable
        }
        RawDatabase raw(m_file);
        // The store leaves the unprefixed row and the unreadable row on disk just as they were.
        QCOMPARE(raw.value(QStringLiteral("foreign.key")), QByteArray("foreign"));
        QCOMPARE(raw.value(diskKey(QStringLiteral("models"))), QByteArray("[1,"));
    }

    void fileThatCannotBeOpenedIsReportedAndLeftAsItIs_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("reason"); // a part of SQLite's own reason
        QTest::newRow("garbage header") << "garbage" << "file is not a database";
        QTest::newRow("not a database") << "json" << "file is not a database";
        QTest::newRow("truncated") << "truncated" << "malformed";
        QTest::newRow("damaged pages") << "pages" << "malformed";
        QTest::newRow("a directory at its path") << "directory" << "unable to open";
        QTest::newRow("unreadable") << "unreadable" << "unable to open";
    }
    void fileThatCannotBeOpenedIsReportedAndLeftAsItIs()
    {
        QFETCH(QString, damage);
        QFETCH(QString, reason);
        // Root is not bound by file modes, so the unreadable case would not fail to open.
        if (damage == QLatin1String("unreadable") && ::geteuid() == 0)
            QSKIP("file permissions do not bind root");
        const QString dataDir = QFileInfo(m_file).path();
        // For truncation and page damage, first build a real database of thirty 3000-character
        // values, so the file spans many pages before it is cut or damaged.
        if (damage == QLatin1String("truncated") || damage == QLatin1String("pages")) {
            {
                PreferencesStore store(m_file);
                for (int i = 0; i < 30; ++i)
                    store.setString(QStringLiteral("k%1").arg(i), QString(3000, QLatin1Char('x')));
            }
            if (damage == QLatin1String("pages")) {
                QVERIFY(!damagePages(m_file).isEmpty());
            } else {
                QFile file(m_file);
                // Cutting the file to half its size leaves a database whose later pages are
                // missing.
                QVERIFY(file.resize(file.size() / 2));
            }
        } else if (damage == QLatin1String("directory")) {
            // A directory is created at the file's own path.
            QVERIFY(QDir().mkpath(m_file));
        } else {
            QFile file(m_file);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // A JSON text, or repeated plain text long enough to fill a database header, but
            // neither is a database.
            file.write(damage == QLatin1String("json") ? QByteArray("{\"models\":[\"gpt-4\"]}\n")
                                                       : QByteArray("this is not a database, ").repeated(200));
            file.close();
            // No permission bits at all, for anyone.
            if (damage == QLatin1String("unreadable"))
                QVERIFY(file.setPermissions({}));
        }
        // The directory listing, hidden files included, shows whether the store adds any journal,
        // WAL or other file next to the damaged one.
        const QStringList filesBefore = QDir(dataDir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        QByteArray bytesBefore;
        // The bytes are kept for comparison unless the path is a directory or the file cannot be
        // read.
        if (QFileInfo(m_file).isFile() && damage != QLatin1String("unreadable")) {
            QFile file(m_file);
            QVERIFY(file.open(QIODevice::ReadOnly));
            bytesBefore = file.readAll();
        }
        {
            PreferencesStore store(m_file);
            // The load error carries SQLite's own reason, and the store starts empty.
            QVERIFY2(store.loadError().contains(reason), qPrintable(store.loadError()));
            QVERIFY(store.keys().isEmpty());
            // Writes still work from memory, and the flush must leave the damaged file as it was.
            store.setString(QStringLiteral("k"), QStringLiteral("v")); // memory only: the file is not touched
            QCOMPARE(store.getString(QStringLiteral("k")), QStringLiteral("v"));
            store.flush();
        }
        // The same entries exist afterwards, so no file was created or removed.
        QCOMPARE(QDir(dataDir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), filesBefore);
        if (!bytesBefore.isEmpty()) {
            QFile file(m_file);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QVERIFY(file.readAll() == bytesBefore);
        }
    }

    void failedWritesAreReportedAndKeptInMemory_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("reason");
        QTest::newRow("full disk") << "full" << "database or disk is full";
        QTest::newRow("read-only file") << "readonly" << "readonly database";
        QTest::newRow("damaged pages while open") << "pages" << "malformed";
        QTest::newRow("damaged pages, text kept as a recipe") << "pages shared" << "malformed";
    }
    void failedWritesAreReportedAndKeptInMemory()
    {
        QFETCH(QString, fault);
        QFETCH(QString, reason);
        const bool shared = fault.endsWith(QLatin1String(" shared"));
        fault.remove(QStringLiteral(" shared"));
        // 4000 copies of a 6-character text make 24000 characters, more than the database's
        // existing pages can hold.
        const QString big = QStringLiteral("after ").repeated(4000); // needs new pages
        {
            PreferencesStore store(m_file);
            // A stored "before" value, which the failing writes below try to replace.
            store.setString(QStringLiteral("kept"), QStringLiteral("before"));
        }
        QByteArray original;
        {
            std::unique_ptr<PreferencesStore> store;
            {
                const QByteArray sql = fault == QLatin1String("full") ? "PRAGMA max_page_count=1"
                                                                     : "PRAGMA query_only=ON";
                std::unique_ptr<ConnectionFault> armed;
                if (fault != QLatin1String("pages"))
                    armed = std::make_unique<ConnectionFault>(m_file, sql);
                store = std::make_unique<PreferencesStore>(m_file);
            }
            // The fault only shows at write time: loading works and reads the old value.
            QVERIFY2(store->loadError().isEmpty(), qPrintable(store->loadError()));
            QCOMPARE(store->getString(QStringLiteral("kept")), QStringLiteral("before"));
            if (fault == QLatin1String("pages")) {
                original = damagePages(m_file);
                QVERIFY(!original.isEmpty());
            }
            // The spy is connected before the failing writes, so every persistFailed report is
            // seen.
            QSignalSpy failed(store.get(), &PreferencesStore::persistFailed);
            if (shared)
                store->setSharedString(QStringLiteral("kept"), std::make_shared<PiecesText>(QStringList{big.left(7), big.mid(7)}));
            else
                store->setString(QStringLiteral("kept"), big);
            store->setInt(QStringLiteral("n"), 1);
            store->flush();
            // The failure is reported asynchronously, so QTRY waits for it; the first report
            // carries SQLite's reason.
            QTRY_VERIFY(failed.count() >= 1);
            QVERIFY2(failed.at(0).at(0).toString().contains(reason), qPrintable(failed.at(0).at(0).toString()));
            // persistProblem holds the latest reported message.
            QCOMPARE(store->persistProblem(), failed.last().at(0).toString());
            // The app goes on from memory, and a later write joins the kept ones.
            QCOMPARE(store->getString(QStringLiteral("kept")), big);
            store->setInt(QStringLiteral("n"), 2);
            QCOMPARE(store->getInt(QStringLiteral("n")), qint64(2));
            if (fault == QLatin1String("pages")) {
                // Once the disk is sound again, the next try writes what memory holds.
                QVERIFY(repairPages(m_file, original));
                // With the pages restored, the next flush writes everything memory holds, the
                // later n=2 included.
                store->flush();
                QCOMPARE(RawDatabase(m_file).value(diskKey(QStringLiteral("kept"))), big.toUtf8());
                QCOMPARE(RawDatabase(m_file).value(diskKey(QStringLiteral("n"))), QByteArray("2"));
            } else {
                // For full and read-only, the flush fails again and disk keeps "before" with no n.
                store->flush();
                QCOMPARE(RawDatabase(m_file).value(diskKey(QStringLiteral("kept"))), QByteArray("before"));
                QVERIFY(!RawDatabase(m_file).value(diskKey(QStringLiteral("n"))));
            }
        }
        // The file holds a state that memory held: all of the failed writes or none of them.
        PreferencesStore reopened(m_file);
        // All of the failed writes reach the file or none of them: only the repaired page case has
        // them.
        QVERIFY(reopened.loadError().isEmpty());
        const bool written = fault == QLatin1String("pages");
        QCOMPARE(reopened.getString(QStringLiteral("kept")), written ? big : QStringLiteral("before"));
        QCOMPARE(reopened.getInt(QStringLiteral("n")), written ? std::optional<qint64>(2) : std::nullopt);
    }

    void storeFilesAreOwnerOnly_data()
    {
        QTest::addColumn<bool>("existing");  // created loose (dir 0755, files 0644) by an older version
        QTest::addColumn<int>("fileMode");    // mode of the existing file
        QTest::addColumn<int>("expectedMode");
        QTest::newRow("new store") << false << 0 << 0600;
        QTest::newRow("existing loose files") << true << 0644 << 0600;
        QTest::newRow("existing read-only file stays read-only") << true << 0444 << 0400;
    }
    void storeFilesAreOwnerOnly()
    {
        QFETCH(bool, existing);
        QFETCH(int, fileMode);
        QFETCH(int, expectedMode);
        const QString dataDir = QFileInfo(m_file).path();
        const QString wal = m_file + QStringLiteral("-wal");
        const QString shm = m_file + QStringLiteral("-shm");
        std::unique_ptr<RawDatabase> olderVersion;
        if (existing) {
            // A temporary store writes k and ends at the close of the statement, leaving a
            // database in WAL form.
            PreferencesStore(m_file).setString(QStringLiteral("k"), QStringLiteral("v")); // a WAL file
            // Owner read-write and read for everyone else, with execute bits added for the
            // directory: loose modes that the store has to tighten.
            const auto loose = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
            QVERIFY(QFile::setPermissions(dataDir, loose | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther));
            QVERIFY(QFile::setPermissions(m_file, loose));
            // An open connection keeps the -wal and -shm files in place while the new store opens.
            olderVersion = std::make_unique<RawDatabase>(m_file); // keeps -wal and -shm in place
            QVERIFY(olderVersion->put(diskKey(QStringLiteral("k")), TextRow, "v"));
            QCOMPARE(modeOf(wal), 0644);
            QCOMPARE(modeOf(shm), 0644);
            // The existing file gets mode 0444 or 0644, depending on the owner write bit of
            // fileMode.
            QFile::Permissions mode = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
            if (fileMode & 0200)
                mode |= QFile::WriteOwner;
            QVERIFY(QFile::setPermissions(m_file, mode));
            QCOMPARE(modeOf(m_file), fileMode);
        } else {
            // With the data directory removed, the store has to create it itself.
            QVERIFY(QDir(dataDir).removeRecursively());
        }
        PreferencesStore store(m_file);
        store.setString(QStringLiteral("k"), QStringLiteral("w"));
        store.flush();
        // After the flush the directory is 0700. The file loses its group and other bits but keeps
        // its owner bits, so a read-only file becomes 0400, not 0600.
        QCOMPARE(modeOf(dataDir), 0700);
        QCOMPARE(modeOf(m_file), expectedMode);
        QVERIFY(QFileInfo::exists(wal) && QFileInfo::exists(shm));
        // The -wal and -shm files end with no group or other bits either.
        QCOMPARE(modeOf(wal) & 077, 0);
        QCOMPARE(modeOf(shm) & 077, 0);
    }

    void settingsDefaultsOnEmptyStore()
    {
        PreferencesStore store(m_file);
        const Settings settings(store);
        // An empty store reads every setting as its default.
        QCOMPARE(settings.selectedModel(), QStringLiteral("gpt-4"));
        QCOMPARE(settings.baseUrl(), QString());
        QCOMPARE(settings.proxyUrl(), QString());
        QCOMPARE(settings.temperatureValue(), 1.0);
        QCOMPARE(settings.useTIRMO(), false);
        QCOMPARE(settings.continueConversationEnable(), false);
        QCOMPARE(settings.streamModeEnable(), true);
        QCOMPARE(settings.tirmoKeyJson(), QString());
        QCOMPARE(settings.openaiApiKey(), QString());
        QCOMPARE(settings.ttsEnable(), false);
        QCOMPARE(settings.enableEnterKeyToSend(), true);
    }

    void settingsReturnStoredValuesAsTheyAre()
    {
        PreferencesStore store(m_file);
        const Settings settings(store);
        // A stored empty text is returned as it is, not replaced by the default model.
        store.setString(PrefKeys::selectedModel, QString()); // a stored empty text is not the default
        store.setString(PrefKeys::baseUrl, QStringLiteral("http://127.0.0.1:9"));
        // A stored 0.0 stays 0.0 rather than falling back to 1.0.
        store.setDouble(PrefKeys::temperature, 0.0);
        store.setBool(PrefKeys::enableEnterKeyToSend, false);
        QCOMPARE(settings.selectedModel(), QString());
        QCOMPARE(settings.baseUrl(), QStringLiteral("http://127.0.0.1:9"));
        QCOMPARE(settings.temperatureValue(), 0.0);
        QCOMPARE(settings.enableEnterKeyToSend(), false);
    }

    void streamModeEnable_data()
    {
        QTest::addColumn<int>("useTirmo");   // -1 absent, 0 false, 1 true
        QTest::addColumn<int>("streamMode"); // -1 absent, 0 false, 1 true
        QTest::addColumn<bool>("expected");
        // The expected value is true only when TIRMO is not on and stream mode is not off; an
        // absent stream setting counts as on.
        QTest::newRow("both absent") << -1 << -1 << true;
        QTest::newRow("stream off") << -1 << 0 << false;
        QTest::newRow("TIRMO off, stream on") << 0 << 1 << true;
        QTest::newRow("TIRMO on, stream on") << 1 << 1 << false;
        QTest::newRow("TIRMO on, stream absent") << 1 << -1 << false;
        QTest::newRow("TIRMO off, stream absent") << 0 << -1 << true;
    }
    void streamModeEnable()
    {
        QFETCH(int, useTirmo);
        QFETCH(int, streamMode);
        QFETCH(bool, expected);
        PreferencesStore store(m_file);
        if (useTirmo >= 0)
            store.setBool(PrefKeys::useTIRMO, useTirmo == 1);
        if (streamMode >= 0)
            store.setBool(PrefKeys::streamModeEnable, streamMode == 1);
        QCOMPARE(Settings(store).streamModeEnable(), expected);
    }

    void secretsGoToTheKeyringOnly()
    {
        FakeCredentialStore keyring;
        const QString key = canary(QStringLiteral("api"));
        {
            PreferencesStore store(m_file, &keyring);
            // The fake keyring is reachable by default, so secrets are persistent from the start.
            QVERIFY(store.secretsPersistent());
            QSignalSpy reported(&store, &PreferencesStore::secretStorageUnavailable);
            store.setString(PrefKeys::openaiApiKey, key);
            QCOMPARE(Settings(store).openaiApiKey(), key); // in memory at once
            store.flush();
            // The secret reaches the fake keyring, and no row for it exists in the file.
            QCOMPARE(keyring.entries.value(PrefKeys::openaiApiKey), key);
            QVERIFY(!RawDatabase(m_file).value(diskKey(PrefKeys::openaiApiKey)));
            QCOMPARE(reported.count(), 0);
        }
        {
            PreferencesStore reopened(m_file, &keyring);
            QCOMPARE(reopened.getString(PrefKeys::openaiApiKey), key);
            // Removing the secret through a reopened store deletes the keyring entry, as checked
            // once the store has ended.
            reopened.remove(PrefKeys::openaiApiKey);
            QVERIFY(!reopened.containsKey(PrefKeys::openaiApiKey));
        }
        QVERIFY(!keyring.entries.contains(PrefKeys::openaiApiKey));
        // A recipe under a secret key is taken as its text and never reaches the file either.
        {
            PreferencesStore store(m_file, &keyring);
            // A recipe under a secret key is joined into its text, and that text goes to the
            // keyring.
            store.setSharedString(PrefKeys::openaiApiKey, std::make_shared<PiecesText>(QStringList{key.left(3), key.mid(3)}));
            store.flush();
            QCOMPARE(keyring.entries.value(PrefKeys::openaiApiKey), key);
            QVERIFY(!RawDatabase(m_file).value(diskKey(PrefKeys::openaiApiKey)));
        }
    }

    void plainSecretsMoveToTheKeyring_data()
    {
        QTest::addColumn<bool>("reachable");
        QTest::addColumn<bool>("refuse");
        QTest::addColumn<bool>("rowRemoved");
        QTest::newRow("keyring accepts") << true << false << true;
        QTest::newRow("keyring refuses") << true << true << false;
        QTest::newRow("no keyring") << false << false << false;
    }
    void plainSecretsMoveToTheKeyring()
    {
        QFETCH(bool, reachable);
        QFETCH(bool, refuse);
        QFETCH(bool, rowRemoved);
        const QString token = canary(QStringLiteral("token"));
        // A plain secret row exists before the store opens the file.
        QVERIFY(RawDatabase(m_file).put(diskKey(PrefKeys::tirmoToken), TextRow, token.toUtf8()));

        FakeCredentialStore keyring;
        keyring.reachable = reachable;
        keyring.refuseWrites = refuse;
        {
            PreferencesStore store(m_file, &keyring);
            QSignalSpy reported(&store, &PreferencesStore::secretStorageUnavailable);
            // The token is readable at once, whichever place it ends up in.
            QCOMPARE(store.getString(PrefKeys::tirmoToken), token); // usable at once, wherever it lives
            store.flush();
            // The row is removed only when the keyring took the value. A refusal or a missing
            // keyring keeps the row, so nothing is lost.
            QCOMPARE(RawDatabase(m_file).value(diskKey(PrefKeys::tirmoToken)).has_value(), !rowRemoved);
            QCOMPARE(keyring.entries.value(PrefKeys::tirmoToken), rowRemoved ? token : QString());
            // Events are processed before counting, so a queued report has been delivered. Only a
            // refusal is reported; a missing keyring is not.
            QCoreApplication::processEvents();
            QCOMPARE(reported.count(), refuse ? 1 : 0);
        }
        PreferencesStore reopened(m_file, &keyring);
        QCOMPARE(reopened.getString(PrefKeys::tirmoToken), token);
        if (rowRemoved) {
            reopened.flush();
            // After the move and a flush, no file under the directory holds the token.
            QCOMPARE(filesContaining(m_dirPath, token), QStringList());
        }
    }

    void withoutKeyringSecretsStayInMemoryAndAreReportedOnce_data()
    {
        QTest::addColumn<bool>("reachable"); // false: no Secret Service; true: it refuses every write
        QTest::newRow("no keyring") << false;
        QTest::newRow("keyring refuses writes") << true;
    }
    void withoutKeyringSecretsStayInMemoryAndAreReportedOnce()
    {
        QFETCH(bool, reachable);
        FakeCredentialStore keyring;
        keyring.reachable = reachable;
        // Both rows refuse writes; they differ only in whether the keyring answers at all.
        keyring.refuseWrites = true;
        const QString first = canary(QStringLiteral("first"));
        {
            PreferencesStore store(m_file, &keyring);
            QSignalSpy reported(&store, &PreferencesStore::secretStorageUnavailable);
            QCOMPARE(store.secretsPersistent(), reachable); // a refusal is only known at the first write
            store.setString(PrefKeys::openaiApiKey, first);
            store.setString(PrefKeys::tirmoKeyJson, canary(QStringLiteral("second")));
            // Three secret writes, two of them to the same key, must still give one report.
            store.setString(PrefKeys::openaiApiKey, canary(QStringLiteral("third")));
            store.flush();
            QCOMPARE(reported.count(), 1);
            QVERIFY(!store.secretsPersistent());
            QVERIFY(!store.secretStorageProblem().isEmpty());
            // The report does not contain the secret.
            QVERIFY(!reported.at(0).at(0).toString().contains(first));
            // Memory holds the latest value for the key.
            QVERIFY(store.getString(PrefKeys::openaiApiKey)->startsWith(QLatin1String("canary-third")));
        }
        // The first value written never reached a file.
        QCOMPARE(filesContaining(m_dirPath, first), QStringList());
        PreferencesStore reopened(m_file, &keyring);
        // Secrets that were kept only in memory are gone after the restart.
        QVERIFY(!reopened.containsKey(PrefKeys::openaiApiKey));
        QVERIFY(!reopened.containsKey(PrefKeys::tirmoKeyJson));
    }

    void loadTimeProblemReachesAListenerConnectedAfterwards()
    {
        // A plain secret row means the store tries to move it while loading, and the fake keyring
        // refuses. The spy is connected only after the constructor returns, yet it must still get
        // one report.
        QVERIFY(RawDatabase(m_file).put(diskKey(PrefKeys::openaiApiKey), TextRow, canary(QStringLiteral("k")).toUtf8()));
        FakeCredentialStore keyring;
        keyring.refuseWrites = true;
        PreferencesStore store(m_file, &keyring);
        QSignalSpy reported(&store, &PreferencesStore::secretStorageUnavailable);
        QTRY_COMPARE(reported.count(), 1);
        QVERIFY(!store.secretsPersistent());
    }

    void canarySecretsNeverReachDiskOrLog_data()
    {
        QTest::addColumn<int>("keyringState"); // 0 none configured, 1 unreachable, 2 working
        QTest::newRow("no keyring configured") << 0;
        QTest::newRow("keyring unreachable") << 1;
        QTest::newRow("keyring working") << 2;
    }
    void canarySecretsNeverReachDiskOrLog()
    {
        QFETCH(int, keyringState);
        QStringList lines;
        LogUtils::setSink([&](const QString &line) { lines << line; });
        const QStringList canaries{canary(QStringLiteral("openai")), canary(QStringLiteral("key")),
                                   canary(QStringLiteral("token"))};
        FakeCredentialStore keyring;
        // Only state 1 makes the keyring unreachable; state 0 uses no keyring at all.
        keyring.reachable = keyringState == 1 ? false : true;
        {
            auto store = std::make_unique<PreferencesStore>(m_file, keyringState == 0 ? nullptr : &keyring);
            store->setString(QStringLiteral("base_url"), QStringLiteral("http://127.0.0.1:1"));
            store->setString(PrefKeys::openaiApiKey, canaries[0]);
            // The canary is nested inside a JSON value, so it is searched for as a part of the
            // stored text.
            store->setString(PrefKeys::tirmoKeyJson, QStringLiteral("{\"uaa\":{\"clientsecret\":\"%1\"}}").arg(canaries[1]));
            store->setString(PrefKeys::tirmoToken, canaries[2]);
            store->setInt(PrefKeys::tokenSavedTime, 1);
            // A chat message in channel "-1" adds store writes and log lines beyond the secrets,
            // giving the search more to look through.
            ChatHistory history(*store);
            history.addMessageWithPromptChannel(ChatMessage::create(QStringLiteral("user"), QStringLiteral("hi")),
                                                QStringLiteral("-1"));
            store->flush();
            QCOMPARE(Settings(*store).openaiApiKey(), canaries[0]);
        }
        LogUtils::setSink({});
        // An empty log would make the checks below pass without proving anything.
        QVERIFY(!lines.isEmpty()); // the log was really listened to
        for (const QString &secret : canaries) {
            QCOMPARE(filesContaining(m_dirPath, secret), QStringList());
            for (const QString &line : qAsConst(lines))
                QVERIFY2(!line.contains(secret), qPrintable(line));
        }
        // The keyring holds the API key only when it works; otherwise it stays empty.
        QCOMPARE(keyring.entries.value(PrefKeys::openaiApiKey), keyringState == 2 ? canaries[0] : QString());
    }
};

QTEST_GUILESS_MAIN(TestPreferencesStore)
#include "tst_preferences_store.moc"
