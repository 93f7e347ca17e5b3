#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

/**
 * @brief The protected credential store that keeps the three secret preferences.
 *
 * Implementations talk to the desktop's keyring (Secret Service). All calls come from the UI thread.
 */
class CredentialStore
{
public:
    virtual ~CredentialStore() = default;

    /**
     * @brief Reads the given keys at start-up; waits for the answers (a few milliseconds).
     * @return false when no keyring is reachable; @p error then says why. Absent keys are simply
     *         missing from @p values.
     */
    virtual bool readAll(const QStringList &keys, QHash<QString, QString> *values, QString *error) = 0;
    /** @brief Stores a secret; returns false when the keyring refused it. */
    virtual bool write(const QString &key, const QString &value) = 0;
    /** @brief Deletes a secret; a missing entry is not an error. */
    virtual bool remove(const QString &key) = 0;
};
