#pragma once

#include "store/PreferenceValue.h"

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include <QHash>

struct sqlite3;

/**
 * @brief Owns the SQLite connection and writes queued operations on its own thread.
 *
 * Pending operations are kept per key (the latest one wins) and written in one transaction per
 * batch, so a crash leaves either the old or the new value of a key, never a torn file (WAL mode).
 * A batch is taken a few milliseconds after its first operation, so writes made together (the two
 * messages of an exchange) are written once.
 */
class PersistWorker
{
public:
    /** @brief How long the thread lets operations gather before it writes them. */
    static constexpr int CoalesceMs = 15;

    /** @brief Opens the file; on failure error() says why and writes are dropped. */
    explicit PersistWorker(const QString &databaseFile);
    ~PersistWorker();

    QString error() const { return m_error; }
    /** @brief Reads every stored row (on the calling thread, before writes start). Keys keep the prefix. */
    QHash<QString, PreferenceValue> loadAll(QString *problem);

    void enqueueWrite(const QString &diskKey, const PreferenceValue &value);
    void enqueueRemove(const QString &diskKey);
    /**
     * @brief After the writes queued so far, folds the WAL back into the main file and truncates it,
     *        so bytes of removed rows (zeroed by secure_delete) do not linger in the log either.
     */
    void enqueueCheckpoint();
    /**
     * @brief Withdraws the key's operation that is still waiting, dropping its reference to the value
     *        (so the caller can change that value in place); true when there was one. The caller
     *        queues the key again.
     */
    bool withdraw(const QString &diskKey);
    /** @brief Blocks until everything queued before the call is committed. */
    void flush();

private:
    using Batch = QHash<QString, std::optional<PreferenceValue>>; // nullopt: remove
    void enqueue(const QString &diskKey, std::optional<PreferenceValue> value);
    void run();
    void apply(const Batch &batch, bool checkpoint);

    sqlite3 *m_db = nullptr;
    QString m_error;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    Batch m_pending;
    bool m_checkpoint = false;
    bool m_flushRequested = false;
    quint64 m_queued = 0;
    quint64 m_written = 0;
    bool m_stop = false;
    std::thread m_thread;
};
