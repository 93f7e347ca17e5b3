#include "store/PersistWorker.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

#include <sqlite3.h>

#include <chrono>
#include <cmath>
#include <limits>

namespace {
enum StoredType { Bool = 0, Double = 1, Int = 2, Text = 3, TextList = 4 };

void bindValue(sqlite3_stmt *stmt, const PreferenceValue &value)
{
    if (const auto *b = std::get_if<bool>(&value)) {
        sqlite3_bind_int(stmt, 2, Bool);
        sqlite3_bind_int64(stmt, 3, *b ? 1 : 0);
    } else if (const auto *d = std::get_if<double>(&value)) {
        sqlite3_bind_int(stmt, 2, Double);
        if (std::isnan(*d))
            sqlite3_bind_null(stmt, 3); // SQLite has no NaN; NULL reads back as NaN
        else
            sqlite3_bind_double(stmt, 3, *d);
    } else if (const auto *i = std::get_if<qint64>(&value)) {
        sqlite3_bind_int(stmt, 2, Int);
        sqlite3_bind_int64(stmt, 3, *i);
    } else if (const auto *s = std::get_if<QString>(&value)) {
        sqlite3_bind_int(stmt, 2, Text);
        const QByteArray utf8 = s->toUtf8();
        sqlite3_bind_text(stmt, 3, utf8.constData(), utf8.size(), SQLITE_TRANSIENT);
    } else {
        sqlite3_bind_int(stmt, 2, TextList);
        const QByteArray json =
            QJsonDocument(QJsonArray::fromStringList(std::get<QStringList>(value))).toJson(QJsonDocument::Compact);
        sqlite3_bind_text(stmt, 3, json.constData(), json.size(), SQLITE_TRANSIENT);
    }
}

QString columnText(sqlite3_stmt *stmt, int column)
{
    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(stmt, column));
    return QString::fromUtf8(text, sqlite3_column_bytes(stmt, column));
}
} // namespace

PersistWorker::PersistWorker(const QString &databaseFile)
{
    QDir().mkpath(QFileInfo(databaseFile).absolutePath());
    if (sqlite3_open_v2(databaseFile.toUtf8().constData(), &m_db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr)
        != SQLITE_OK) {
        m_error = QString::fromUtf8(m_db ? sqlite3_errmsg(m_db) : "cannot open database");
        sqlite3_close(m_db);
        m_db = nullptr;
        return;
    }
    sqlite3_busy_timeout(m_db, 5000);
    char *message = nullptr;
    if (sqlite3_exec(m_db,
                     // secure_delete zeroes the bytes of removed rows, so a secret moved out
                     // of the plain preferences does not linger in free pages of the file.
                     "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA secure_delete=ON;"
                     "CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY NOT NULL,"
                     " type INTEGER NOT NULL, value)",
                     nullptr, nullptr, &message)
        != SQLITE_OK) {
        m_error = QString::fromUtf8(message ? message : "cannot prepare database");
        sqlite3_free(message);
        sqlite3_close(m_db);
        m_db = nullptr;
        return;
    }
    m_thread = std::thread([this] { run(); });
}

PersistWorker::~PersistWorker()
{
    if (m_thread.joinable()) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }
    if (m_db)
        sqlite3_close(m_db);
}

QHash<QString, PreferenceValue> PersistWorker::loadAll(QString *problem)
{
    QHash<QString, PreferenceValue> rows;
    if (!m_db)
        return rows;
    sqlite3_stmt *stmt = nullptr;
    if (sqlite3_prepare_v2(m_db, "SELECT key, type, value FROM preferences", -1, &stmt, nullptr) != SQLITE_OK) {
        if (problem)
            *problem = QString::fromUtf8(sqlite3_errmsg(m_db));
        return rows;
    }
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        const QString key = columnText(stmt, 0);
        switch (sqlite3_column_int(stmt, 1)) {
        case Bool: rows.insert(key, sqlite3_column_int64(stmt, 2) != 0); break;
        case Double:
            rows.insert(key, sqlite3_column_type(stmt, 2) == SQLITE_NULL ? std::numeric_limits<double>::quiet_NaN()
                                                                         : sqlite3_column_double(stmt, 2));
            break;
        case Int: rows.insert(key, static_cast<qint64>(sqlite3_column_int64(stmt, 2))); break;
        case Text: rows.insert(key, columnText(stmt, 2)); break;
        case TextList: {
            const QJsonDocument document = QJsonDocument::fromJson(columnText(stmt, 2).toUtf8());
            QStringList list;
            bool wellFormed = document.isArray();
            const QJsonArray array = document.array();
            for (const QJsonValue &item : array) {
                wellFormed = wellFormed && item.isString();
                list.append(item.toString());
            }
            if (wellFormed)
                rows.insert(key, list);
            else if (problem) // not loaded, and so never overwritten by a guess
                *problem = QStringLiteral("The stored list under \"%1\" cannot be read").arg(key);
            break;
        }
        default: break; // a row of an unknown type is left alone
        }
    }
    sqlite3_finalize(stmt);
    return rows;
}

void PersistWorker::enqueueWrite(const QString &diskKey, const PreferenceValue &value)
{
    enqueue(diskKey, value);
}

void PersistWorker::enqueueRemove(const QString &diskKey)
{
    enqueue(diskKey, std::nullopt);
}

void PersistWorker::enqueue(const QString &diskKey, std::optional<PreferenceValue> value)
{
    if (!m_db)
        return;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_pending.insert(diskKey, std::move(value));
        ++m_queued;
    }
    m_wake.notify_one();
}

void PersistWorker::enqueueCheckpoint()
{
    if (!m_db)
        return;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_checkpoint = true;
        ++m_queued;
    }
    m_wake.notify_one();
}

bool PersistWorker::withdraw(const QString &diskKey)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_pending.remove(diskKey) > 0;
}

void PersistWorker::flush()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (!m_db)
        return;
    const quint64 target = m_queued;
    if (m_written >= target)
        return;
    m_flushRequested = true;
    m_wake.notify_all();
    m_idle.wait(lock, [&] { return m_written >= target; });
}

void PersistWorker::run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [&] { return m_stop || !m_pending.isEmpty() || m_checkpoint; });
        if (m_pending.isEmpty() && !m_checkpoint && m_stop)
            break;
        // Let writes made together gather into one batch (unless someone waits for them).
        m_wake.wait_for(lock, std::chrono::milliseconds(CoalesceMs), [&] { return m_stop || m_flushRequested; });
        Batch batch;
        batch.swap(m_pending);
        const bool checkpoint = m_checkpoint;
        m_checkpoint = false;
        m_flushRequested = false;
        const quint64 covered = m_queued;
        lock.unlock();
        apply(batch, checkpoint);
        batch.clear(); // drop the value references before saying "written"
        lock.lock();
        m_written = covered;
        m_idle.notify_all();
    }
}

void PersistWorker::apply(const Batch &batch, bool checkpoint)
{
    if (!batch.isEmpty()) {
        // One transaction per batch: a crash leaves either all of it or none of it.
        const bool inTransaction = sqlite3_exec(m_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
        sqlite3_stmt *upsert = nullptr;
        sqlite3_stmt *erase = nullptr;
        sqlite3_prepare_v2(m_db, "INSERT OR REPLACE INTO preferences(key, type, value) VALUES(?1, ?2, ?3)", -1,
                           &upsert, nullptr);
        sqlite3_prepare_v2(m_db, "DELETE FROM preferences WHERE key = ?1", -1, &erase, nullptr);
        for (auto it = batch.cbegin(); it != batch.cend(); ++it) {
            sqlite3_stmt *stmt = it.value() ? upsert : erase;
            if (!stmt)
                continue;
            const QByteArray key = it.key().toUtf8();
            sqlite3_reset(stmt);
            sqlite3_clear_bindings(stmt);
            sqlite3_bind_text(stmt, 1, key.constData(), key.size(), SQLITE_TRANSIENT);
            if (it.value())
                bindValue(stmt, *it.value());
            sqlite3_step(stmt);
        }
        sqlite3_finalize(upsert);
        sqlite3_finalize(erase);
        if (inTransaction)
            sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr);
    }
    if (checkpoint)
        sqlite3_exec(m_db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
}
