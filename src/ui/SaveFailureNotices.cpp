/*
 * Turns store write failures into translated notices and drops any that come within
 * MinimumIntervalMs of the last one shown, timed by a monotonic clock that tests can replace.
 */
#include "SaveFailureNotices.h"

#include "i18n/AppLocalizations.h"
#include "store/PreferencesStore.h"

namespace {
std::function<qint64()> &clockOverride()
{
    static std::function<qint64()> clock;
    return clock;
}

qint64 nowMs()
{
    if (clockOverride())
        return clockOverride()();
    static QElapsedTimer started;
    // Started on first use; only differences between readings matter.
    if (!started.isValid())
        started.start();
    return started.elapsed();
}
} // namespace

SaveFailureNotices::SaveFailureNotices(PreferencesStore *store, QObject *parent)
    : QObject(parent)
{
    if (!store && PreferencesStore::hasInstance())
        store = &PreferencesStore::instance();
    if (store)
        connect(store, &PreferencesStore::persistFailed, this, &SaveFailureNotices::report);
}

void SaveFailureNotices::setClock(std::function<qint64()> clock)
{
    clockOverride() = std::move(clock);
}

void SaveFailureNotices::report(const QString &reason)
{
    const qint64 now = nowMs();
    // The first failure always shows; with one shown at 1000, a failure at 60999 is dropped and
    // one at 61000 is shown.
    if (m_lastShownAt >= 0 && now - m_lastShownAt < MinimumIntervalMs)
        return;
    m_lastShownAt = now;
    Q_EMIT notice(AppLocalizations::current().changes_not_saved().arg(reason));
}
