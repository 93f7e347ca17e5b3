#pragma once

#include "store/PreferenceValue.h"
#include "store/StoredText.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include <QHash>
#include <QStringList>

struct sqlite3;

/**
 * @brief Owns the SQLite connection and writes queued operations on its own thread.
 *
 * Pending operations are kept per key (the latest one wins) and written in one transaction per
 * batch. A batch is everything queued up to one moment, so a crash leaves a state that memory held
 * at that moment (WAL mode), never a torn file. A batch is taken a few milliseconds after its first
 * operation, so writes made together (the two messages of an exchange) are written once.
 *
 * Every SQLite result is checked. A batch that cannot be written is rolled back, kept (under any
 * newer operations of the same keys) and tried again later, and its reason goes to the failure
 * handler; memory stays the truth meanwhile.
 */
class PersistWorker
{
public:
    /** @brief How long the thread lets operations gather before it writes them. */
    static constexpr int CoalesceMs = 15;
    /** @brief After a failed write, how long the thread waits before trying again (unless flushed). */
    static constexpr int RetryMs = 2000;

    /** @brief Called on the persist thread with SQLite's reason whenever a write fails. */
    using FailureHandler = std::function<void(const QString &reason)>;

    /**
     * @brief Opens (creating as needed, owner-only) and checks the file; on failure error() says why,
     *        the file is left as it is and writes are dropped.
     */
    explicit PersistWorker(const QString &databaseFile, FailureHandler onFailure = {});
    ~PersistWorker();

    /** @brief Why the file cannot be used; empty when it opened and loaded. */
    QString error() const { return m_error; }
    /**
     * @brief Reads every stored row (on the calling thread, before writes start). Keys keep the prefix.
     *        Rows whose value cannot be decoded are skipped and named in @p unreadable. A read that
     *        fails sets error() and closes the file.
     */
    QHash<QString, PreferenceValue> loadAll(QStringList *unreadable);
    /** @brief Starts the persist thread (after loadAll); nothing is written before. */
    void start();

    void enqueueWrite(const QString &diskKey, const PreferenceValue &value);
    /** @brief Queues a text written as @p text produces it (on the persist thread, when written). */
    void enqueueWrite(const QString &diskKey, std::shared_ptr<const StoredText> text);
    void enqueueRemove(const QString &diskKey);
    /**
     * @brief After the writes queued so far, folds the WAL back into the main file and truncates it,
     *        so bytes of removed rows (zeroed by secure_delete) do not linger in the log either.
     */
    void enqueueCheckpoint();
    /**
     * @brief Runs @p edit on @p value (the caller's live value of the key) while no batch can be
     *        taken, and queues the edited value. A write of the key that is still waiting lets go of
     *        its reference first, so the edit changes the text in place instead of copying it; it is
     *        put back afterwards, so no batch ever lacks the key's latest queued value. Returns what
     *        @p edit returned (true: it changed something). @p edit must not call the store.
     */
    bool editQueued(const QString &diskKey, PreferenceValue &value, const std::function<bool(PreferenceValue &)> &edit);
    /**
     * @brief Blocks until everything queued before the call has been tried once more (written, or
     *        failed and reported); operations kept from a failed try are tried again at once.
     */
    void flush();

private:
    /** One queued write: the value, or (when set) the text that produces it. */
    struct Write {
        PreferenceValue value;
        std::shared_ptr<const StoredText> text;
    };
    using Batch = QHash<QString, std::optional<Write>>; // nullopt: remove
    struct Outcome {
        bool batchWritten = true;
        bool checkpointDone = true;
        QString failure;
    };
    bool open(const QString &databaseFile);
    bool exec(const char *sql);
    void fail(const QString &reason);
    void enqueue(const QString &diskKey, std::optional<Write> write);
    void run();
    Outcome apply(const Batch &batch, bool checkpoint);
    QString writeBatch(const Batch &batch);

    sqlite3 *m_db = nullptr;
    QString m_error;
    FailureHandler m_onFailure;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    Batch m_pending;
    bool m_checkpoint = false;
    bool m_flushRequested = false;
    quint64 m_triesStarted = 0;
    quint64 m_triesFinished = 0;
    bool m_stop = false;
    std::chrono::steady_clock::time_point m_retryAt;
    std::thread m_thread;
};
