#pragma once

/**
 * @brief Makes the settings and About pages available to QML: loads their resources
 *        (qrc:/qml/settings/...) and registers SettingsScreenState as Zelvo.Settings 1.0.
 */
void registerSettingsQmlTypes();
