#pragma once

#include "store/PreferenceValue.h"
#include "store/StoredText.h"

#include <QHash>
#include <QObject>
#include <QSet>

#include <functional>
#include <memory>
#include <optional>

class CredentialStore;
class PersistWorker;
class QEventLoop;

/**
 * @brief The process-wide key-value preferences store.
 *
 * Everything is loaded into memory once; reads answer from memory and never wait. A write changes
 * memory at once and queues a persist operation for the persist thread, which writes SQLite (WAL)
 * in batched transactions. The secret keys live in the CredentialStore instead and never reach the
 * SQLite file; without a keyring they stay in memory for this run only.
 */
class PreferencesStore : public QObject
{
    Q_OBJECT

public:
    /** @brief The fixed namespace prefix in front of every key on disk. */
    static constexpr const char *KeyPrefix = "zelvokv.";

    /**
     * @brief Opens (creating as needed) the store file and loads it.
     * @param credentials keyring for the secret keys; nullptr keeps secrets in memory only.
     */
    explicit PreferencesStore(const QString &databaseFile, CredentialStore *credentials = nullptr,
                              QObject *parent = nullptr);
    ~PreferencesStore() override;

    /** @brief The process-wide instance; throws std::logic_error before install() (main does it). */
    static PreferencesStore &instance();
    static bool hasInstance();
    /** @brief Makes @p store the process-wide instance (not owned). */
    static void install(PreferencesStore *store);
    /** @brief The store file under the per-user data location. */
    static QString defaultDatabaseFile();
    /** @brief Keys whose values are secrets. */
    static bool isSecretKey(const QString &key);

    /**
     * @brief Empty when the file loaded; otherwise why it cannot be opened. The store then runs from
     *        memory only and never touches the file; the application does not start over it.
     */
    QString loadError() const { return m_loadError; }
    /** @brief Keys whose stored value could not be decoded: not loaded, and left as they are on disk. */
    QStringList unreadableKeys() const { return m_unreadableKeys; }
    /** @brief The reason of the latest failed write; empty while every write succeeded. */
    QString persistProblem() const { return m_persistProblem; }

    // Reads: std::nullopt when absent; PreferenceTypeError when the key holds another type.
    std::optional<bool> getBool(const QString &key) const;
    std::optional<double> getDouble(const QString &key) const;
    std::optional<qint64> getInt(const QString &key) const;
    std::optional<QString> getString(const QString &key) const;
    std::optional<QStringList> getStringList(const QString &key) const;
    bool containsKey(const QString &key) const;
    QStringList keys() const;

    // Writes change memory at once and persist in the background. Writing a value of another type
    // than the key holds (or a non-text under a secret key) throws PreferenceTypeError and changes
    // nothing, in memory or on disk.
    void setBool(const QString &key, bool value);
    void setDouble(const QString &key, double value);
    void setInt(const QString &key, qint64 value);
    void setString(const QString &key, const QString &value);
    void setStringList(const QString &key, const QStringList &value);
    void remove(const QString &key);
    /**
     * @brief Writes the text @p text produces under @p key (a String, like setString), keeping
     *        @p text instead of a copy: the text is produced when it is written to disk (on the
     *        persist thread) and when the key is read, so reads of such a key cost its length.
     *        A secret key takes the text itself.
     */
    void setSharedString(const QString &key, std::shared_ptr<const StoredText> text);

    /**
     * @brief Changes the text under @p key in place (an absent key starts as ""); @p edit returns
     *        whether it changed anything. Cheap for large texts: nothing is copied unless someone
     *        else still holds the old value. Persists like a write; PreferenceTypeError when the key
     *        holds another type.
     */
    bool editString(const QString &key, const std::function<bool(QString &text)> &edit);

    /**
     * @brief A number that changes whenever the key's value is written, edited or removed in this
     *        process (0 for a key untouched since loading). Lets a view cache what it decoded.
     */
    quint64 revision(const QString &key) const { return m_revisions.value(key, 0); }

    /**
     * @brief Waits until every write made so far is on disk and every keyring operation started so
     *        far has answered (at most a few seconds; exit, tests).
     */
    void flush();

    /** @brief False when secrets cannot be kept in a keyring this run (they stay in memory only). */
    bool secretsPersistent() const { return m_secretsPersistent; }
    /** @brief Why the keyring is not usable; empty when it is. */
    QString secretStorageProblem() const { return m_secretStorageProblem; }

    /** @brief How long flush() waits for the keyring to answer. */
    static constexpr int SecretFlushTimeoutMs = 5000;

Q_SIGNALS:
    /**
     * @brief Emitted at most once per run, the first time a secret cannot be kept in the keyring
     *        (it then lives in memory until exit). Never carries the secret. A problem found while
     *        the store loads is signalled from the event loop, so a listener connected right after
     *        construction still hears it.
     */
    void secretStorageUnavailable(const QString &reason);
    /**
     * @brief A write could not be saved (full disk, damaged file, read-only file …); emitted on this
     *        object's thread for every failed try. Memory keeps the values and the writes are tried
     *        again later.
     */
    void persistFailed(const QString &reason);

private:
    void set(const QString &key, PreferenceValue value);
    template<typename T> std::optional<T> get(const QString &key, const char *typeName) const;
    void loadSecrets();
    void reportSecretProblem(const QString &reason);
    void storeSecret(const QString &key, const QString &value);
    void dropPlainSecretRow(const QString &key);
    void secretOperationDone();
    void reportPersistFailure(const QString &reason);

    QHash<QString, PreferenceValue> m_values;
    /** Keys whose text is produced on demand; m_values holds an empty String for them. */
    QHash<QString, std::shared_ptr<const StoredText>> m_sharedTexts;
    CredentialStore *m_credentials = nullptr;
    std::unique_ptr<PersistWorker> m_persist;
    QString m_loadError;
    QStringList m_unreadableKeys;
    QString m_persistProblem;
    bool m_keyringUsable = false;
    bool m_secretsPersistent = false;
    bool m_secretProblemReported = false;
    bool m_loading = true;
    QString m_secretStorageProblem;
    /** Secret keys that still have a row in the plain preferences (left by an older version). */
    QSet<QString> m_plainSecretRows;
    int m_pendingSecretOperations = 0;
    QHash<QString, quint64> m_revisions;
    quint64 m_lastRevision = 0;
    QEventLoop *m_flushLoop = nullptr;
};
