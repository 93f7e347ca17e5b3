#pragma once

#include "store/CredentialStore.h"

#include <QObject>

#include <memory>

namespace QKeychain {
class Job;
}

/**
 * @brief CredentialStore on the desktop's Secret Service, through QtKeychain.
 *
 * Secrets are stored under the service name ("Zelvo" for the app) with the preference key as the
 * entry name. Without a usable Secret Service every job fails quickly (QtKeychain reports
 * OtherError, not NoBackendAvailable); readAll() then answers false and the preferences store keeps
 * secrets in memory. Nothing is ever written to a plain file: QtKeychain's insecure fallback stays off.
 */
class KeychainCredentialStore : public QObject, public CredentialStore
{
    Q_OBJECT

public:
    static constexpr int DefaultReadTimeoutMs = 3000;
    static constexpr int DefaultWriteTimeoutMs = 5000;

    explicit KeychainCredentialStore(const QString &service = QStringLiteral("Zelvo"),
                                     int readTimeoutMs = DefaultReadTimeoutMs, QObject *parent = nullptr);

    QString service() const { return m_service; }

    /** @brief Waits (local event loop) for all keys, at most the read timeout in total. */
    bool readAll(const QStringList &keys, QHash<QString, QString> *values, QString *error) override;
    /** @brief Waits for the keyring's answer (local event loop, bounded). Prefer writeAsync(). */
    bool write(const QString &key, const QString &value) override;
    /** @brief Waits for the keyring's answer (local event loop, bounded). Prefer removeAsync(). */
    bool remove(const QString &key) override;
    void writeAsync(const QString &key, const QString &value, Completion done) override;
    void removeAsync(const QString &key, Completion done) override;

private:
    /** @brief Starts @p job and calls @p done with its outcome on the UI thread. */
    void run(QKeychain::Job *job, Completion done);
    bool runAndWait(QKeychain::Job *job, QString *error);

    QString m_service;
    int m_readTimeoutMs;
};

/** @brief The credential store of this desktop: the Secret Service under the service name "Zelvo". */
std::unique_ptr<CredentialStore> createSystemCredentialStore();
