#pragma once

#include "store/CredentialStore.h"
#include "store/PreferencesStore.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTimer>

#include <optional>

#include <sqlite3.h>

namespace StoreTestSupport {

/** @brief In-memory keyring. Answers asynchronously (from the event loop) like the real one. */
class FakeCredentialStore : public CredentialStore
{
public:
    QHash<QString, QString> entries;
    bool reachable = true;
    bool refuseWrites = false;
    int writes = 0;

    bool readAll(const QStringList &keys, QHash<QString, QString> *values, QString *error) override
    {
        if (!reachable) {
            *error = QStringLiteral("The name org.freedesktop.secrets was not provided by any .service files");
            return false;
        }
        for (const QString &key : keys) {
            if (entries.contains(key))
                values->insert(key, entries.value(key));
        }
        return true;
    }
    bool write(const QString &key, const QString &value) override
    {
        ++writes;
        if (!reachable || refuseWrites)
            return false;
        entries.insert(key, value);
        return true;
    }
    bool remove(const QString &key) override
    {
        if (!reachable)
            return false;
        entries.remove(key);
        return true;
    }
    void writeAsync(const QString &key, const QString &value, Completion done) override
    {
        QTimer::singleShot(0, [this, key, value, done] {
            const bool ok = write(key, value);
            done(ok, ok ? QString() : QStringLiteral("refused"));
        });
    }
    void removeAsync(const QString &key, Completion done) override
    {
        QTimer::singleShot(0, [this, key, done] {
            const bool ok = remove(key);
            done(ok, ok ? QString() : QStringLiteral("refused"));
        });
    }
};

/** @brief Row type codes of the store file. */
enum RowType { BoolRow = 0, DoubleRow = 1, IntRow = 2, TextRow = 3, TextListRow = 4 };

/** @brief Direct access to the store file, bypassing the store (what another program would see). */
class RawDatabase
{
public:
    explicit RawDatabase(const QString &file) { sqlite3_open(file.toUtf8().constData(), &m_db); }
    ~RawDatabase() { sqlite3_close(m_db); }

    /** @brief The stored bytes of a row's value; nullopt when the row is missing. */
    std::optional<QByteArray> value(const QString &diskKey) const
    {
        sqlite3_stmt *stmt = nullptr;
        sqlite3_prepare_v2(m_db, "SELECT value FROM preferences WHERE key = ?1", -1, &stmt, nullptr);
        const QByteArray key = diskKey.toUtf8();
        sqlite3_bind_text(stmt, 1, key.constData(), key.size(), SQLITE_TRANSIENT);
        std::optional<QByteArray> result;
        if (stmt && sqlite3_step(stmt) == SQLITE_ROW) {
            const char *bytes = static_cast<const char *>(sqlite3_column_blob(stmt, 0));
            result = QByteArray(bytes, sqlite3_column_bytes(stmt, 0));
        }
        sqlite3_finalize(stmt);
        return result;
    }
    /** @brief Writes a row as an older version (or another program) would have. */
    bool put(const QString &diskKey, int type, const QByteArray &text)
    {
        sqlite3_exec(m_db,
                     "CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)",
                     nullptr, nullptr, nullptr);
        sqlite3_stmt *stmt = nullptr;
        sqlite3_prepare_v2(m_db, "INSERT OR REPLACE INTO preferences(key, type, value) VALUES(?1, ?2, ?3)", -1,
                           &stmt, nullptr);
        const QByteArray key = diskKey.toUtf8();
        sqlite3_bind_text(stmt, 1, key.constData(), key.size(), SQLITE_TRANSIENT);
        sqlite3_bind_int(stmt, 2, type);
        sqlite3_bind_text(stmt, 3, text.constData(), text.size(), SQLITE_TRANSIENT);
        const bool ok = sqlite3_step(stmt) == SQLITE_DONE;
        sqlite3_finalize(stmt);
        return ok;
    }

    /** @brief Folds the WAL into the main file and empties it; false when that did not complete. */
    bool checkpoint()
    {
        int busy = -1;
        return sqlite3_wal_checkpoint_v2(m_db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, &busy) == SQLITE_OK;
    }

private:
    sqlite3 *m_db = nullptr;
};

/**
 * @brief While it lives, every SQLite connection opened to @p file runs @p sql first: a fault that
 *        only that connection sees and keeps (a page limit acts as a full disk, query_only as a
 *        read-only file).
 */
class ConnectionFault
{
public:
    ConnectionFault(const QString &file, const QByteArray &sql)
    {
        s_file = QFileInfo(file).absoluteFilePath().toUtf8();
        s_sql = sql;
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(&apply));
    }
    ~ConnectionFault() { sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&apply)); }
    ConnectionFault(const ConnectionFault &) = delete;
    ConnectionFault &operator=(const ConnectionFault &) = delete;

private:
    static int apply(sqlite3 *db, char **, const void *)
    {
        const char *name = sqlite3_db_filename(db, "main");
        if (name && s_file == name)
            sqlite3_exec(db, s_sql.constData(), nullptr, nullptr, nullptr);
        return SQLITE_OK;
    }
    static inline QByteArray s_file;
    static inline QByteArray s_sql;
};

/**
 * @brief Overwrites every page of the file but the first with garbage, as a failing disk would.
 *        Another connection writes and folds the WAL into the file first, so connections that are
 *        open read the damaged pages afresh. Returns the bytes it replaced (to repair the file).
 */
inline QByteArray damagePages(const QString &file)
{
    {
        RawDatabase raw(file);
        if (!raw.put(QStringLiteral("other.program"), TextRow, "wrote here") || !raw.checkpoint())
            return {};
    }
    QFile f(file);
    if (!f.open(QIODevice::ReadWrite))
        return {};
    const QByteArray original = f.readAll();
    if (original.size() < 100)
        return {};
    int pageSize = uchar(original.at(16)) << 8 | uchar(original.at(17));
    if (pageSize == 1)
        pageSize = 65536; // how the header writes the largest page size
    f.seek(pageSize);
    f.write(QByteArray(original.size() - pageSize, '\xA5'));
    return original;
}

/** @brief Puts back what damagePages() replaced; another connection's write makes open ones notice. */
inline bool repairPages(const QString &file, const QByteArray &original)
{
    {
        QFile f(file);
        if (!f.open(QIODevice::WriteOnly) || f.write(original) != original.size())
            return false;
    }
    return RawDatabase(file).put(QStringLiteral("other.program"), TextRow, "wrote again");
}

/** @brief The permission bits of @p path as an octal number (0600 …). */
inline int modeOf(const QString &path)
{
    const QFile::Permissions p = QFile::permissions(path);
    return (p & QFile::ReadOwner ? 0400 : 0) | (p & QFile::WriteOwner ? 0200 : 0) | (p & QFile::ExeOwner ? 0100 : 0)
           | (p & QFile::ReadGroup ? 040 : 0) | (p & QFile::WriteGroup ? 020 : 0) | (p & QFile::ExeGroup ? 010 : 0)
           | (p & QFile::ReadOther ? 04 : 0) | (p & QFile::WriteOther ? 02 : 0) | (p & QFile::ExeOther ? 01 : 0);
}


inline QString diskKey(const QString &key)
{
    return QLatin1String(PreferencesStore::KeyPrefix) + key;
}

/** @brief A secret-looking value made at run time; never a literal in the source. */
inline QString canary(const QString &label)
{
    return QStringLiteral("canary-%1-%2%3")
        .arg(label)
        .arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'))
        .arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'));
}

/** @brief Files under @p dir whose bytes hold @p needle as UTF-8 or as UTF-16. */
inline QStringList filesContaining(const QString &dir, const QString &needle)
{
    const QByteArray utf8 = needle.toUtf8();
    const QByteArray utf16(reinterpret_cast<const char *>(needle.utf16()), needle.size() * 2);
    QStringList hits;
    QDirIterator it(dir, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray bytes = file.readAll();
        if (bytes.contains(utf8) || bytes.contains(utf16))
            hits << path;
    }
    return hits;
}

} // namespace StoreTestSupport
