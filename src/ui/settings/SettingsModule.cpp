#include "settings/SettingsModule.h"

#include "settings/SettingsScreenState.h"

#include <QtQml>

void registerSettingsQmlTypes()
{
    Q_INIT_RESOURCE(settings);
    qmlRegisterType<SettingsScreenState>("Zelvo.Settings", 1, 0, "SettingsScreenState");
}
