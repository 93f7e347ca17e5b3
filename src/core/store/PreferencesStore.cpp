/*
 * PreferencesStore keeps every preference in memory as the truth. At construction it loads the
 * plain rows from the SQLite file through PersistWorker and the three secret keys from the
 * CredentialStore, then starts the persist thread. Each setter updates memory and bumps the key's
 * revision. A plain key also queues a disk write; a secret key queues an asynchronous keyring
 * write instead, and any plain row an older version left for it is removed. flush() waits, within
 * a timeout, for outstanding keyring callbacks and then for the persist worker; instance() works
 * only after install().
 */
#include "store/PreferencesStore.h"

#include "store/CredentialStore.h"
#include "store/PersistWorker.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>
#include <QStandardPaths>
#include <QTimer>

#include <stdexcept>

namespace {
// The store that instance() returns: set by install(), and cleared by that store's own destructor.
PreferencesStore *installedInstance = nullptr;

// The keys kept in the keyring instead of the file, the same texts as PrefKeys openaiApiKey,
// tirmoKeyJson and tirmoToken; built once, on the first call.
const QStringList &secretKeys()
{
    static const QStringList keys{QStringLiteral("openai_api_key"), QStringLiteral("tirmoKeyJson"),
                                  QStringLiteral("tirmo_token")};
    return keys;
}

// Rows on disk are named with KeyPrefix in front of the memory key; loading strips the same
// prefix.
QString diskKey(const QString &key)
{
    return QLatin1String(PreferencesStore::KeyPrefix) + key;
}

// The names follow the variant's order (bool, double, qint64, QString, QStringList), so index()
// picks the matching one for error messages.
QString typeName(const PreferenceValue &value)
{
    static const char *const names[] = {"bool", "double", "int", "String", "List<String>"};
    return QLatin1String(names[value.index()]);
}
} // namespace

// Steps run in a fixed order: loadAll before start(), because nothing may be written before the
// rows are read, and m_loading is cleared only after loadSecrets so its reports are deferred to
// the event loop.
PreferencesStore::PreferencesStore(const QString &databaseFile, CredentialStore *credentials, QObject *parent)
    : QObject(parent)
    , m_credentials(credentials)
    , m_persist(std::make_unique<PersistWorker>(databaseFile, [this](const QString &reason) {
        // Called on the persist thread: the report reaches listeners through the event loop.
        QMetaObject::invokeMethod(this, [this, reason] { reportPersistFailure(reason); }, Qt::QueuedConnection);
    }))
{
    const QString prefix = QLatin1String(KeyPrefix);
    QStringList unreadable;
    const auto rows = m_persist->loadAll(&unreadable);
    // Empty when the file opened and loaded; otherwise the worker has closed it, later writes are
    // dropped and memory alone holds the values.
    m_loadError = m_persist->error();
    // List rows that could not be decoded are remembered without their prefix; rows from other
    // prefixes are ignored here and below.
    for (const QString &key : qAsConst(unreadable)) {
        if (key.startsWith(prefix))
            m_unreadableKeys << key.mid(prefix.size());
    }
    for (auto it = rows.cbegin(); it != rows.cend(); ++it) {
        if (it.key().startsWith(prefix))
            m_values.insert(it.key().mid(prefix.size()), it.value());
    }
    // Runs after the plain rows are in m_values, because it looks there for secrets still stored
    // in plain form.
    loadSecrets();
    m_loading = false;
    m_persist->start();
}

void PreferencesStore::reportPersistFailure(const QString &reason)
{
    m_persistProblem = reason;
    Q_EMIT persistFailed(reason);
}

PreferencesStore::~PreferencesStore()
{
    // Gives queued keyring operations and disk writes their try before the worker and its thread
    // are destroyed.
    flush();
    if (installedInstance == this)
        installedInstance = nullptr;
}

PreferencesStore &PreferencesStore::instance()
{
    if (!installedInstance)
        throw std::logic_error("PreferencesStore::instance() called before PreferencesStore::install()");
    return *installedInstance;
}

bool PreferencesStore::hasInstance()
{
    return installedInstance != nullptr;
}

void PreferencesStore::install(PreferencesStore *store)
{
    installedInstance = store;
}

QString PreferencesStore::defaultDatabaseFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/preferences.sqlite");
}

bool PreferencesStore::isSecretKey(const QString &key)
{
    return secretKeys().contains(key);
}

void PreferencesStore::loadSecrets()
{
    // Records which secret keys still have a plain row, so dropPlainSecretRow queues each removal
    // only once.
    for (const QString &key : secretKeys()) {
        if (m_values.contains(key))
            m_plainSecretRows.insert(key);
    }

    QHash<QString, QString> secrets;
    if (!m_credentials) {
        m_secretStorageProblem = tr("No keyring is configured");
    } else {
        QString problem;
        // Blocks briefly; when it fails, secrets stays empty and each secret key keeps only a
        // plain value, if it has one.
        m_keyringUsable = m_credentials->readAll(secretKeys(), &secrets, &problem);
        if (!m_keyringUsable)
            m_secretStorageProblem = problem.isEmpty() ? tr("The keyring cannot be reached") : problem;
    }
    // Starts equal to reachability; reportSecretProblem clears it later if a keyring operation
    // fails.
    m_secretsPersistent = m_keyringUsable;

    for (const QString &key : secretKeys()) {
        const auto plain = m_values.constFind(key);
        // A keyring value is used only when no plain row exists; a plain row is never overridden
        // by the keyring.
        if (plain == m_values.cend()) {
            const auto secret = secrets.constFind(key);
            if (secret != secrets.cend())
                m_values.insert(key, *secret);
            continue;
        }
        // A secret left in the plain preferences by an older version: it stays the value in memory
        // and moves to the keyring; its plain row goes only once the keyring holds it.
        if (!m_keyringUsable || !std::holds_alternative<QString>(*plain))
            continue;
        // Counted so flush() waits for this callback; secretOperationDone() takes it back off.
        ++m_pendingSecretOperations;
        QPointer<PreferencesStore> self(this);
        // The QPointer lets a callback that arrives after the store is destroyed do nothing.
        m_credentials->writeAsync(key, std::get<QString>(*plain), [self, key](bool ok, const QString &error) {
            if (!self)
                return;
            if (ok)
                self->dropPlainSecretRow(key);
            else
                self->reportSecretProblem(tr("The keyring refused to store a secret: %1").arg(error));
            self->secretOperationDone();
        });
    }
}

// The latest reason is always kept, but the signal is emitted at most once per store.
void PreferencesStore::reportSecretProblem(const QString &reason)
{
    m_secretsPersistent = false;
    m_secretStorageProblem = reason;
    if (m_secretProblemReported)
        return;
    m_secretProblemReported = true;
    if (m_loading) {
        // Nobody can listen yet: tell the first listener from the event loop.
        QMetaObject::invokeMethod(
            this, [this, reason] { Q_EMIT secretStorageUnavailable(reason); }, Qt::QueuedConnection);
        return;
    }
    Q_EMIT secretStorageUnavailable(reason);
}

void PreferencesStore::storeSecret(const QString &key, const QString &value)
{
    // Without a keyring the secret lives only in memory until exit; the repeated report does not
    // emit again after the first.
    if (!m_keyringUsable) {
        reportSecretProblem(m_secretStorageProblem);
        return;
    }
    ++m_pendingSecretOperations;
    QPointer<PreferencesStore> self(this);
    m_credentials->writeAsync(key, value, [self](bool ok, const QString &error) {
        if (!self)
            return;
        if (!ok)
            self->reportSecretProblem(tr("The keyring refused to store a secret: %1").arg(error));
        self->secretOperationDone();
    });
}

void PreferencesStore::dropPlainSecretRow(const QString &key)
{
    // Nothing is queued when the key has no plain row left, so only the first set or remove of a
    // migrated secret touches the file.
    if (!m_plainSecretRows.remove(key))
        return;
    m_persist->enqueueRemove(diskKey(key));
    // Fold the WAL into the file so the zeroed row replaces the old bytes there too.
    m_persist->enqueueCheckpoint();
}

void PreferencesStore::secretOperationDone()
{
    --m_pendingSecretOperations;
    // Ends the event loop of a flush() that is waiting for the last keyring callback.
    if (m_pendingSecretOperations == 0 && m_flushLoop)
        m_flushLoop->quit();
}

template<typename T>
std::optional<T> PreferencesStore::get(const QString &key, const char *typeName) const
{
    // An absent key gives nullopt; a key holding another type throws instead of converting.
    const auto it = m_values.constFind(key);
    if (it == m_values.cend())
        return std::nullopt;
    if (const T *value = std::get_if<T>(&*it))
        return *value;
    throw PreferenceTypeError(QStringLiteral("Preference \"%1\" does not hold a %2")
                                  .arg(key, QLatin1String(typeName))
                                  .toStdString());
}

std::optional<bool> PreferencesStore::getBool(const QString &key) const { return get<bool>(key, "bool"); }
std::optional<double> PreferencesStore::getDouble(const QString &key) const { return get<double>(key, "double"); }
std::optional<qint64> PreferencesStore::getInt(const QString &key) const { return get<qint64>(key, "int"); }
std::optional<QString> PreferencesStore::getString(const QString &key) const
{
    // A shared text sits in m_values as an empty QString placeholder, so the real text must come
    // from m_sharedTexts first.
    const auto shared = m_sharedTexts.constFind(key);
    if (shared != m_sharedTexts.cend())
        return (*shared)->toString();
    return get<QString>(key, "String");
}
std::optional<QStringList> PreferencesStore::getStringList(const QString &key) const
{
    return get<QStringList>(key, "List<String>");
}

bool PreferencesStore::containsKey(const QString &key) const
{
    return m_values.contains(key);
}

QStringList PreferencesStore::keys() const
{
    return m_values.keys();
}

void PreferencesStore::set(const QString &key, PreferenceValue value)
{
    const auto existing = m_values.constFind(key);
    // A key's type is fixed once it exists: for example, setInt on a key holding a bool throws and
    // leaves memory unchanged.
    if (existing != m_values.cend() && existing->index() != value.index())
        throw PreferenceTypeError(QStringLiteral("Preference \"%1\" holds a %2, not a %3")
                                      .arg(key, typeName(*existing), typeName(value))
                                      .toStdString());
    // Secret values never reach the SQLite queue; only the keyring gets them.
    if (isSecretKey(key)) {
        const QString *text = std::get_if<QString>(&value);
        if (!text)
            throw PreferenceTypeError(
                QStringLiteral("Preference \"%1\" is a secret and holds only text").arg(key).toStdString());
        const QString secret = *text;
        m_sharedTexts.remove(key);
        m_values.insert(key, std::move(value));
        m_revisions.insert(key, ++m_lastRevision);
        // Whatever an older version left in the plain preferences is superseded now.
        dropPlainSecretRow(key);
        storeSecret(key, secret);
        return;
    }
    m_persist->enqueueWrite(diskKey(key), value);
    m_sharedTexts.remove(key);
    m_values.insert(key, std::move(value));
    m_revisions.insert(key, ++m_lastRevision);
}

void PreferencesStore::setSharedString(const QString &key, std::shared_ptr<const StoredText> text)
{
    // A null text becomes an empty string; secret keys are always stored as plain strings through
    // set().
    if (!text || isSecretKey(key)) {
        set(key, text ? text->toString() : QString());
        return;
    }
    const auto existing = m_values.constFind(key);
    if (existing != m_values.cend() && !std::holds_alternative<QString>(*existing))
        throw PreferenceTypeError(QStringLiteral("Preference \"%1\" holds a %2, not a String")
                                      .arg(key, typeName(*existing))
                                      .toStdString());
    m_persist->enqueueWrite(diskKey(key), text);
    // The empty placeholder keeps containsKey(), keys() and later type checks working while the
    // text itself is shared.
    m_values.insert(key, QString());
    m_sharedTexts.insert(key, std::move(text));
    m_revisions.insert(key, ++m_lastRevision);
}

bool PreferencesStore::editString(const QString &key, const std::function<bool(QString &)> &edit)
{
    const auto it = m_values.find(key);
    // Absent and secret keys are edited on a copy, then stored through set(); an edit that returns
    // false changes nothing.
    if (it == m_values.end() || isSecretKey(key)) {
        QString text = it == m_values.end() ? QString() : getString(key).value_or(QString());
        if (!edit(text))
            return false;
        set(key, text);
        return true;
    }
    if (!std::holds_alternative<QString>(*it))
        throw PreferenceTypeError(QStringLiteral("Preference \"%1\" holds a %2, not a String")
                                      .arg(key, typeName(*it))
                                      .toStdString());
    // A text kept as a recipe becomes a string again: the edit needs it.
    if (const auto shared = m_sharedTexts.find(key); shared != m_sharedTexts.end()) {
        *it = (*shared)->toString();
        m_sharedTexts.erase(shared);
    }
    // Edited in place: the queued write lets go of the text meanwhile, so nothing is copied.
    const bool changed =
        m_persist->editQueued(diskKey(key), *it, [&](PreferenceValue &value) { return edit(std::get<QString>(value)); });
    // The revision moves only when the edit reports a change.
    if (changed)
        m_revisions.insert(key, ++m_lastRevision);
    return changed;
}

void PreferencesStore::setBool(const QString &key, bool value) { set(key, value); }
void PreferencesStore::setDouble(const QString &key, double value) { set(key, value); }
void PreferencesStore::setInt(const QString &key, qint64 value) { set(key, value); }
void PreferencesStore::setString(const QString &key, const QString &value) { set(key, value); }
void PreferencesStore::setStringList(const QString &key, const QStringList &value) { set(key, value); }

void PreferencesStore::remove(const QString &key)
{
    m_values.remove(key);
    m_sharedTexts.remove(key);
    // The revision moves even when the key was absent.
    m_revisions.insert(key, ++m_lastRevision);
    if (!isSecretKey(key)) {
        m_persist->enqueueRemove(diskKey(key));
        return;
    }
    // A secret removal also clears any plain row, then asks the keyring to delete its entry when a
    // keyring is reachable.
    dropPlainSecretRow(key);
    if (!m_keyringUsable)
        return;
    ++m_pendingSecretOperations;
    QPointer<PreferencesStore> self(this);
    m_credentials->removeAsync(key, [self](bool ok, const QString &error) {
        if (!self)
            return;
        if (!ok) // the old secret would come back at the next start
            self->reportSecretProblem(tr("The keyring refused to delete a secret: %1").arg(error));
        self->secretOperationDone();
    });
}

void PreferencesStore::flush()
{
    // Waits only with a running application and no flush already waiting: m_flushLoop is set for
    // as long as a loop runs. User input is held back, and the timer bounds the wait if a callback
    // never comes.
    if (m_pendingSecretOperations > 0 && QCoreApplication::instance() && !m_flushLoop) {
        QEventLoop loop;
        QTimer::singleShot(SecretFlushTimeoutMs, &loop, &QEventLoop::quit);
        m_flushLoop = &loop;
        loop.exec(QEventLoop::ExcludeUserInputEvents);
        m_flushLoop = nullptr;
    }
    // Disk writes are flushed afterwards, so the plain-row removals queued by keyring callbacks
    // are included.
    m_persist->flush();
}
