#include "store/PersistWorker.h"

#include "store/OwnerOnlyFiles.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <sqlite3.h>

#include <cmath>
#include <limits>

namespace {
enum StoredType { Bool = 0, Double = 1, Int = 2, Text = 3, TextList = 4 };

/**
 * @brief Binds type and value (parameters 2 and 3): @p value, or the text @p text produces when given
 *        (@p value is then a String); the first failing SQLite result, else SQLITE_OK. A text is
 *        bound without a copy: @p bytes holds it until the step is done.
 */
int bindValue(sqlite3_stmt *stmt, const PreferenceValue &value, const StoredText *text, QByteArray &bytes)
{
    if (const auto *b = std::get_if<bool>(&value)) {
        const int rc = sqlite3_bind_int(stmt, 2, Bool);
        return rc != SQLITE_OK ? rc : sqlite3_bind_int64(stmt, 3, *b ? 1 : 0);
    }
    if (const auto *d = std::get_if<double>(&value)) {
        const int rc = sqlite3_bind_int(stmt, 2, Double);
        if (rc != SQLITE_OK)
            return rc;
        // SQLite has no NaN; NULL reads back as NaN
        return std::isnan(*d) ? sqlite3_bind_null(stmt, 3) : sqlite3_bind_double(stmt, 3, *d);
    }
    if (const auto *i = std::get_if<qint64>(&value)) {
        const int rc = sqlite3_bind_int(stmt, 2, Int);
        return rc != SQLITE_OK ? rc : sqlite3_bind_int64(stmt, 3, *i);
    }
    int type = Text;
    if (text) {
        bytes = text->toUtf8();
    } else if (const auto *s = std::get_if<QString>(&value)) {
        bytes = s->toUtf8();
    } else {
        type = TextList;
        bytes = QJsonDocument(QJsonArray::fromStringList(std::get<QStringList>(value))).toJson(QJsonDocument::Compact);
    }
    const int rc = sqlite3_bind_int(stmt, 2, type);
    return rc != SQLITE_OK ? rc : sqlite3_bind_text64(stmt, 3, bytes.constData(), sqlite3_uint64(bytes.size()),
                                                      SQLITE_STATIC, SQLITE_UTF8);
}

/** @brief A prepared statement that is finalized when it goes out of scope. */
class Statement
{
public:
    Statement(sqlite3 *db, const char *sql) { m_rc = sqlite3_prepare_v2(db, sql, -1, &m_stmt, nullptr); }
    ~Statement() { sqlite3_finalize(m_stmt); }
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;
    bool ok() const { return m_rc == SQLITE_OK && m_stmt; }
    sqlite3_stmt *get() const { return m_stmt; }

private:
    sqlite3_stmt *m_stmt = nullptr;
    int m_rc = SQLITE_OK;
};

QString errorText(sqlite3 *db)
{
    return QString::fromUtf8(sqlite3_errmsg(db));
}

QString columnText(sqlite3_stmt *stmt, int column)
{
    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(stmt, column));
    return QString::fromUtf8(text, sqlite3_column_bytes(stmt, column));
}
} // namespace

PersistWorker::PersistWorker(const QString &databaseFile, FailureHandler onFailure)
    : m_onFailure(std::move(onFailure))
{
    OwnerOnlyFiles::prepare(databaseFile);
    if (!open(databaseFile) && m_db) {
        sqlite3_close(m_db);
        m_db = nullptr;
    }
}

bool PersistWorker::open(const QString &databaseFile)
{
    if (sqlite3_open_v2(databaseFile.toUtf8().constData(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_FULLMUTEX,
                        nullptr)
        != SQLITE_OK) {
        m_error = m_db ? errorText(m_db) : QStringLiteral("out of memory");
        return false;
    }
    sqlite3_extended_result_codes(m_db, 1);
    sqlite3_busy_timeout(m_db, 5000);
    // A file that is not a database, truncated or with damaged pages is found here, before anything
    // is written to it; it is then left exactly as it is.
    Statement check(m_db, "PRAGMA quick_check");
    if (!check.ok()) {
        m_error = errorText(m_db);
        return false;
    }
    QStringList problems;
    int rc = SQLITE_OK;
    while ((rc = sqlite3_step(check.get())) == SQLITE_ROW) {
        const QString line = columnText(check.get(), 0);
        if (line != QLatin1String("ok") && problems.size() < 3)
            problems << line;
    }
    if (rc != SQLITE_DONE) {
        m_error = errorText(m_db);
        return false;
    }
    if (!problems.isEmpty()) {
        m_error = QStringLiteral("database disk image is malformed (%1)").arg(problems.join(QStringLiteral("; ")));
        return false;
    }
    // secure_delete zeroes the bytes of removed rows, so a secret moved out of the plain
    // preferences does not linger in free pages of the file. Writes replace whole rows and rows are
    // read once, at load: a small page cache is enough (the default 2 MB would only hold copies of
    // the long texts that memory already has).
    return exec("PRAGMA journal_mode=WAL") && exec("PRAGMA synchronous=NORMAL") && exec("PRAGMA secure_delete=ON")
           && exec("PRAGMA cache_size=-256")
           && exec("CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)");
}

bool PersistWorker::exec(const char *sql)
{
    char *message = nullptr;
    if (sqlite3_exec(m_db, sql, nullptr, nullptr, &message) == SQLITE_OK)
        return true;
    m_error = message ? QString::fromUtf8(message) : errorText(m_db);
    sqlite3_free(message);
    return false;
}

void PersistWorker::fail(const QString &reason)
{
    m_error = reason;
    sqlite3_close(m_db);
    m_db = nullptr;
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

QHash<QString, PreferenceValue> PersistWorker::loadAll(QStringList *unreadable)
{
    QHash<QString, PreferenceValue> rows;
    if (!m_db)
        return rows;
    Statement select(m_db, "SELECT key, type, value FROM preferences");
    if (!select.ok()) {
        fail(errorText(m_db));
        return {};
    }
    sqlite3_stmt *stmt = select.get();
    int rc = SQLITE_OK;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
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
            else if (unreadable) // not loaded, and so never overwritten by a guess
                unreadable->append(key);
            break;
        }
        default: break; // a row of an unknown type is left alone
        }
    }
    if (rc != SQLITE_DONE) {
        fail(errorText(m_db));
        return {};
    }
    return rows;
}

void PersistWorker::start()
{
    if (m_db && !m_thread.joinable())
        m_thread = std::thread([this] { run(); });
}

void PersistWorker::enqueueWrite(const QString &diskKey, const PreferenceValue &value)
{
    enqueue(diskKey, Write{value, nullptr});
}

void PersistWorker::enqueueWrite(const QString &diskKey, std::shared_ptr<const StoredText> text)
{
    enqueue(diskKey, Write{QString(), std::move(text)});
}

void PersistWorker::enqueueRemove(const QString &diskKey)
{
    enqueue(diskKey, std::nullopt);
}

void PersistWorker::enqueue(const QString &diskKey, std::optional<Write> write)
{
    if (!m_db)
        return;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_pending.insert(diskKey, std::move(write));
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
    }
    m_wake.notify_one();
}

bool PersistWorker::editQueued(const QString &diskKey, PreferenceValue &value,
                               const std::function<bool(PreferenceValue &)> &edit)
{
    if (!m_db)
        return edit(value);
    bool changed = false;
    bool queuedNew = false;
    {
        // Held through the edit: the persist thread cannot take a batch in between, so the key's
        // waiting write is never missing from one.
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto waiting = m_pending.find(diskKey);
        const bool wasWaiting = waiting != m_pending.end();
        if (wasWaiting)
            waiting->reset(); // lets go of the shared text; nobody can see this until it is put back
        try {
            changed = edit(value);
        } catch (...) {
            if (wasWaiting)
                *waiting = Write{value, nullptr}; // whatever memory holds now
            throw;
        }
        if (wasWaiting) {
            *waiting = Write{value, nullptr};
        } else if (changed) {
            m_pending.insert(diskKey, Write{value, nullptr});
            queuedNew = true;
        }
    }
    if (queuedNew)
        m_wake.notify_one();
    return changed;
}

void PersistWorker::flush()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (!m_db || !m_thread.joinable())
        return;
    // Waiting operations need a try that starts after this call; a batch already taken needs the
    // try that is running.
    const bool waiting = !m_pending.isEmpty() || m_checkpoint;
    if (!waiting && m_triesFinished == m_triesStarted)
        return;
    const quint64 needed = waiting ? m_triesStarted + 1 : m_triesStarted;
    m_flushRequested = true;
    m_wake.notify_all();
    m_idle.wait(lock, [&] { return m_triesFinished >= needed; });
}

void PersistWorker::run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    const auto hasWork = [&] { return !m_pending.isEmpty() || m_checkpoint; };
    for (;;) {
        m_wake.wait(lock, [&] { return m_stop || hasWork(); });
        if (!hasWork())
            break; // stopping, and everything is written
        // After a failure, wait before the next try, unless someone waits for it (flush, exit).
        m_wake.wait_until(lock, m_retryAt, [&] { return m_stop || m_flushRequested; });
        // Let writes made together gather into one batch (unless someone waits for them).
        m_wake.wait_for(lock, std::chrono::milliseconds(CoalesceMs), [&] { return m_stop || m_flushRequested; });
        Batch batch;
        batch.swap(m_pending);
        const bool checkpoint = m_checkpoint;
        m_checkpoint = false;
        m_flushRequested = false;
        ++m_triesStarted;
        lock.unlock();

        const Outcome outcome = apply(batch, checkpoint);
        if (!outcome.failure.isEmpty() && m_onFailure)
            m_onFailure(outcome.failure);

        lock.lock();
        if (!outcome.batchWritten) {
            // Nothing of the batch is on disk: keep it for the next try, under anything newer, so
            // the next commit is again a state that memory held.
            for (auto it = batch.begin(); it != batch.end(); ++it) {
                if (!m_pending.contains(it.key()))
                    m_pending.insert(it.key(), std::move(it.value()));
            }
        }
        if (!outcome.checkpointDone)
            m_checkpoint = true;
        batch.clear(); // drop the value references before saying "written"
        const bool failed = !outcome.failure.isEmpty();
        m_retryAt = failed ? std::chrono::steady_clock::now() + std::chrono::milliseconds(RetryMs)
                           : std::chrono::steady_clock::time_point();
        ++m_triesFinished;
        m_idle.notify_all();
        if (failed && m_stop)
            break; // the last try at exit failed; the failure has been reported
    }
}

PersistWorker::Outcome PersistWorker::apply(const Batch &batch, bool checkpoint)
{
    Outcome outcome;
    if (!batch.isEmpty()) {
        outcome.failure = writeBatch(batch);
        outcome.batchWritten = outcome.failure.isEmpty();
    }
    if (checkpoint) {
        if (!outcome.batchWritten) {
            outcome.checkpointDone = false;
        } else if (sqlite3_wal_checkpoint_v2(m_db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) != SQLITE_OK) {
            outcome.checkpointDone = false;
            outcome.failure = errorText(m_db);
        }
    }
    return outcome;
}

QString PersistWorker::writeBatch(const Batch &batch)
{
    // One transaction per batch: a crash or a failure leaves either all of it or none of it.
    if (sqlite3_exec(m_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
        return errorText(m_db);
    QString failure;
    {
        Statement upsert(m_db, "INSERT OR REPLACE INTO preferences(key, type, value) VALUES(?1, ?2, ?3)");
        Statement erase(m_db, "DELETE FROM preferences WHERE key = ?1");
        if (!upsert.ok() || !erase.ok())
            failure = errorText(m_db);
        for (auto it = batch.cbegin(); failure.isEmpty() && it != batch.cend(); ++it) {
            sqlite3_stmt *stmt = it.value() ? upsert.get() : erase.get();
            const QByteArray key = it.key().toUtf8();
            QByteArray bytes; // bound as it is: kept until the step is done
            sqlite3_reset(stmt);
            sqlite3_clear_bindings(stmt);
            int rc = sqlite3_bind_text(stmt, 1, key.constData(), key.size(), SQLITE_TRANSIENT);
            if (rc == SQLITE_OK && it.value()) // a text over SQLite's length limit fails here
                rc = bindValue(stmt, it.value()->value, it.value()->text.get(), bytes);
            if (rc != SQLITE_OK) {
                failure = QString::fromUtf8(sqlite3_errstr(rc));
                break;
            }
            if (sqlite3_step(stmt) != SQLITE_DONE)
                failure = errorText(m_db);
            sqlite3_clear_bindings(stmt); // the bound text goes with this step
        }
    }
    if (failure.isEmpty() && sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
        failure = errorText(m_db);
    if (!failure.isEmpty() && !sqlite3_get_autocommit(m_db))
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    return failure;
}
