/*
 * Both calls go to AppLocalizations::current(), which is read anew on each call.
 */
#include "LocalizationBridge.h"

#include "i18n/AppLocalizations.h"

QString LocalizationBridge::localeName() const
{
    return AppLocalizations::current().localeName();
}

QString LocalizationBridge::text(const QString &key) const
{
    return AppLocalizations::current().text(key);
}
