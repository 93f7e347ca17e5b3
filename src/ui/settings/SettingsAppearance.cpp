/*
 * Passes the process-wide Appearance's scheme and palette through, and relays its darkChanged so
 * that bindings on both properties re-read.
 */
#include "settings/SettingsAppearance.h"

#include "Appearance.h"

SettingsAppearance::SettingsAppearance(QObject *parent) : QObject(parent)
{
    connect(Appearance::instance(), &Appearance::darkChanged, this, &SettingsAppearance::darkChanged);
}

bool SettingsAppearance::isDark() const
{
    return Appearance::instance()->isDark();
}

QVariantMap SettingsAppearance::palette() const
{
    return Appearance::instance()->palette();
}
