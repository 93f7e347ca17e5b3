/*
 * Reads the colour scheme choice from the preferences store, writes it back when the user picks
 * one, and pushes it to the process-wide Appearance. The constructor reads the stored keyword and
 * applies it, so constructing one is enough to set the window's scheme.
 */
#include "settings/ColorSchemeSetting.h"

#include "Appearance.h"
#include "store/PrefKeys.h"
#include "store/PreferenceValue.h"
#include "store/PreferencesStore.h"

ColorSchemeSetting::ColorSchemeSetting(QObject *parent) : ColorSchemeSetting(PreferencesStore::instance(), parent) {}

ColorSchemeSetting::ColorSchemeSetting(PreferencesStore &store, QObject *parent)
    : QObject(parent), m_store(store), m_choice(storedChoice(store))
{
    apply();
}

QString ColorSchemeSetting::keyword(Choice choice)
{
    switch (choice) {
    case Light:
        return QStringLiteral("light");
    case Dark:
        return QStringLiteral("dark");
    case System:
        break;
    }
    // System, and any value outside the enum, maps to "system".
    return QStringLiteral("system");
}

ColorSchemeSetting::Choice ColorSchemeSetting::storedChoice(const PreferencesStore &store)
{
    std::optional<QString> stored;
    try {
        stored = store.getString(PrefKeys::colorScheme);
    } catch (const PreferenceTypeError &) {
        // A value of another type: the desktop's scheme until the user chooses again.
    }
    // No stored value (an empty optional) and an unknown keyword both fall through to System.
    if (stored == keyword(Light))
        return Light;
    if (stored == keyword(Dark))
        return Dark;
    return System;
}

void ColorSchemeSetting::setChoice(int choice)
{
    if (choice < System || choice > Dark)
        return;
    const auto chosen = static_cast<Choice>(choice);
    // A stored value of another type is replaced: the user asked for this one.
    try {
        // Written even when the choice has not changed, so the store always holds the keyword last
        // chosen.
        m_store.setString(PrefKeys::colorScheme, keyword(chosen));
    } catch (const PreferenceTypeError &) {
        m_store.remove(PrefKeys::colorScheme);
        m_store.setString(PrefKeys::colorScheme, keyword(chosen));
    }
    // Only a real change is applied and announced.
    if (chosen == m_choice)
        return;
    m_choice = chosen;
    apply();
    Q_EMIT choiceChanged();
}

void ColorSchemeSetting::apply()
{
    // System hands Appearance an empty scheme name, while light and dark pass their keyword.
    Appearance::instance()->setOverrideScheme(m_choice == System ? QString() : keyword(m_choice));
}
