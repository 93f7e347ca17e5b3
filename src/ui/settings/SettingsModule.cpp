/*
 * Registers the Zelvo.Settings QML module's types and two singletons and loads its resources. It
 * must run before any QML that imports Zelvo.Settings is loaded.
 */
#include "settings/SettingsModule.h"

#include "LocalizationBridge.h"
#include "controls/SoftwareFlatBackground.h"
#include "settings/ColorSchemeSetting.h"
#include "settings/SettingsAppearance.h"
#include "settings/SettingsScreenState.h"

#include <QtQml>

void registerSettingsQmlTypes()
{
    // Makes the compiled-in resource collection named settings available, which is required when
    // it is linked from a static library.
    Q_INIT_RESOURCE(settings);
    qmlRegisterType<SettingsScreenState>("Zelvo.Settings", 1, 0, "SettingsScreenState");
    // QML can use the objects SettingsScreenState hands out, but creating one in QML fails with
    // the given message.
    qmlRegisterUncreatableType<ServerModelsState>("Zelvo.Settings", 1, 0, "ServerModelsState",
                                                  QStringLiteral("made by SettingsScreenState"));
    qmlRegisterType<ColorSchemeSetting>("Zelvo.Settings", 1, 0, "ColorSchemeSetting");
    qmlRegisterType<SoftwareFlatBackground>("Zelvo.Settings", 1, 0, "SoftwareFlatBackground");
    // The window's scheme and its colours (Zelvo.Render's Appearance), for pages shown on their own.
    qmlRegisterSingletonType<SettingsAppearance>("Zelvo.Settings", 1, 0, "Appearance",
                                                 [](QQmlEngine *, QJSEngine *) -> QObject * {
                                                     // The engine calls this once, and owns and destroys
                                                     // the returned object.
                                                     return new SettingsAppearance;
                                                 });
    // The same texts as Zelvo.Ui's Localization, for the pages of this module (About, licences).
    qmlRegisterSingletonType<LocalizationBridge>("Zelvo.Settings", 1, 0, "Localization",
                                                 [](QQmlEngine *, QJSEngine *) -> QObject * {
                                                     // Same pattern: each engine gets its own bridge
                                                     // object, owned by that engine.
                                                     return new LocalizationBridge;
                                                 });
}
