#pragma once

#include <QElapsedTimer>
#include <QObject>

#include <functional>

class PreferencesStore;

/**
 * @brief Turns the store's failed writes into the window's notice "Changes can't be saved: …",
 *        at most once a minute: the writes are retried, and every retry that fails would say the
 *        same again.
 */
class SaveFailureNotices : public QObject
{
    Q_OBJECT

public:
    /** @brief The least time between two notices. */
    static constexpr qint64 MinimumIntervalMs = 60000;

    /** @brief Listens to @p store; nullptr: to the process-wide store, when there is one. */
    explicit SaveFailureNotices(PreferencesStore *store = nullptr, QObject *parent = nullptr);

    /** @brief Replaces the clock (milliseconds, monotonic) that paces the notices; empty: the real one. */
    static void setClock(std::function<qint64()> clock);

Q_SIGNALS:
    /** @brief The window shows @p text (already translated) as a notice. */
    void notice(const QString &text);

private:
    void report(const QString &reason);

    qint64 m_lastShownAt = -1;
};
