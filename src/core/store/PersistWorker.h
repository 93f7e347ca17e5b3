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
 * Operations are applied in the order they were queued, batched into one transaction per wake-up,
 * so a crash leaves either the old or the new value of a key, never a torn file (WAL mode).
 */
class PersistWorker
{
public:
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
    /** @brief Blocks until everything queued before the call is committed. */
    void flush();

private:
    struct Operation {
        QString key;
        std::optional<PreferenceValue> value; // nullopt: remove
        bool checkpoint = false;              // no key: a WAL checkpoint after the batch
    };
    void enqueue(Operation operation);
    void run();
    void apply(const std::vector<Operation> &batch);

    sqlite3 *m_db = nullptr;
    QString m_error;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::vector<Operation> m_queue;
    quint64 m_queued = 0;
    quint64 m_written = 0;
    bool m_stop = false;
    std::thread m_thread;
};
