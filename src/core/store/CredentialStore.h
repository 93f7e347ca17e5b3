#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>

/**
 * @brief The protected credential store that keeps the three secret preferences.
 *
 * Implementations talk to the desktop's keyring (Secret Service). All calls come from the UI thread.
 */
class CredentialStore
{
public:
    /** @brief Outcome of an asynchronous operation; @p error says why it failed (never the secret). */
    using Completion = std::function<void(bool ok, const QString &error)>;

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

    /**
     * @brief Stores a secret without making the caller wait; @p done runs later on the UI thread.
     *
     * Operations complete in the order they were started. The default runs write() at once.
     */
    virtual void writeAsync(const QString &key, const QString &value, Completion done)
    {
        const bool ok = write(key, value);
        if (done)
            done(ok, ok ? QString() : QStringLiteral("The keyring refused to store a secret"));
    }
    /** @brief Deletes a secret without making the caller wait. The default runs remove() at once. */
    virtual void removeAsync(const QString &key, Completion done)
    {
        const bool ok = remove(key);
        if (done)
            done(ok, ok ? QString() : QStringLiteral("The keyring refused to delete a secret"));
    }
};
