#include "store/PreferencesStore.h"

#include "store/CredentialStore.h"
#include "store/PersistWorker.h"

#include <QStandardPaths>

namespace {
PreferencesStore *installedInstance = nullptr;

const QStringList &secretKeys()
{
    static const QStringList keys{QStringLiteral("openai_api_key"), QStringLiteral("tirmoKeyJson"),
                                  QStringLiteral("tirmo_token")};
    return keys;
}

QString diskKey(const QString &key)
{
    return QLatin1String(PreferencesStore::KeyPrefix) + key;
}
} // namespace

PreferencesStore::PreferencesStore(const QString &databaseFile, CredentialStore *credentials, QObject *parent)
    : QObject(parent)
    , m_credentials(credentials)
    , m_persist(std::make_unique<PersistWorker>(databaseFile))
{
    m_loadError = m_persist->error();
    const QString prefix = QLatin1String(KeyPrefix);
    const auto rows = m_persist->loadAll(&m_loadError);
    for (auto it = rows.cbegin(); it != rows.cend(); ++it) {
        if (it.key().startsWith(prefix))
            m_values.insert(it.key().mid(prefix.size()), it.value());
    }
    loadSecrets();
}

PreferencesStore::~PreferencesStore()
{
    flush();
    if (installedInstance == this)
        installedInstance = nullptr;
}

PreferencesStore &PreferencesStore::instance()
{
    Q_ASSERT_X(installedInstance, "PreferencesStore::instance", "no store installed");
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
    if (!m_credentials) {
        m_secretStorageProblem = tr("No keyring is configured");
        return;
    }
    QHash<QString, QString> secrets;
    QString problem;
    m_secretsPersistent = m_credentials->readAll(secretKeys(), &secrets, &problem);
    if (!m_secretsPersistent)
        m_secretStorageProblem = problem;

    for (const QString &key : secretKeys()) {
        // A secret left in the plain preferences by an older version moves to the keyring.
        const auto plain = m_values.constFind(key);
        if (plain != m_values.cend()) {
            if (m_secretsPersistent && std::holds_alternative<QString>(*plain)
                && m_credentials->write(key, std::get<QString>(*plain))) {
                m_persist->enqueueRemove(diskKey(key));
            }
            continue; // the plain value stays the one in memory
        }
        const auto secret = secrets.constFind(key);
        if (secret != secrets.cend())
            m_values.insert(key, *secret);
    }
}

void PreferencesStore::reportSecretProblem(const QString &reason)
{
    m_secretsPersistent = false;
    m_secretStorageProblem = reason;
    if (!m_secretProblemReported) {
        m_secretProblemReported = true;
        Q_EMIT secretStorageUnavailable(reason);
    }
}

template<typename T>
std::optional<T> PreferencesStore::get(const QString &key, const char *typeName) const
{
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
std::optional<QString> PreferencesStore::getString(const QString &key) const { return get<QString>(key, "String"); }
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
    if (isSecretKey(key)) {
        m_values.insert(key, value);
        if (!m_credentials) {
            reportSecretProblem(m_secretStorageProblem.isEmpty() ? tr("No keyring is configured")
                                                                 : m_secretStorageProblem);
            return;
        }
        const QString text = std::holds_alternative<QString>(value) ? std::get<QString>(value) : QString();
        if (!m_credentials->write(key, text))
            reportSecretProblem(tr("The keyring refused to store a secret"));
        return;
    }
    m_persist->enqueueWrite(diskKey(key), value);
    m_values.insert(key, std::move(value));
}

void PreferencesStore::setBool(const QString &key, bool value) { set(key, value); }
void PreferencesStore::setDouble(const QString &key, double value) { set(key, value); }
void PreferencesStore::setInt(const QString &key, qint64 value) { set(key, value); }
void PreferencesStore::setString(const QString &key, const QString &value) { set(key, value); }
void PreferencesStore::setStringList(const QString &key, const QStringList &value) { set(key, value); }

void PreferencesStore::remove(const QString &key)
{
    m_values.remove(key);
    if (isSecretKey(key)) {
        if (m_credentials)
            m_credentials->remove(key);
        return;
    }
    m_persist->enqueueRemove(diskKey(key));
}

void PreferencesStore::flush()
{
    m_persist->flush();
}
