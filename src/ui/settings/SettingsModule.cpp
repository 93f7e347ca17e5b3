#include "settings/SettingsModule.h"

#include "LocalizationBridge.h"
#include "settings/SettingsScreenState.h"

#include <QtQml>

void registerSettingsQmlTypes()
{
    Q_INIT_RESOURCE(settings);
    qmlRegisterType<SettingsScreenState>("Zelvo.Settings", 1, 0, "SettingsScreenState");
    qmlRegisterUncreatableType<ServerModelsState>("Zelvo.Settings", 1, 0, "ServerModelsState",
                                                  QStringLiteral("made by SettingsScreenState"));
    // The same texts as Zelvo.Ui's Localization, for the pages of this module (About, licences).
    qmlRegisterSingletonType<LocalizationBridge>("Zelvo.Settings", 1, 0, "Localization",
                                                 [](QQmlEngine *, QJSEngine *) -> QObject * {
                                                     return new LocalizationBridge;
                                                 });
}
