#pragma once

#include <QObject>

class PreferencesStore;

/**
 * @brief The "Appearance" choice: the window follows the desktop's colour scheme, or is always light
 *        or always dark. Stored under "color_scheme" ("system", "light" or "dark") with the other
 *        preferences; applied to the process-wide Appearance, which every colour of the window follows.
 *
 * Creating one applies the stored choice, so the application root holds one from the start.
 */
class ColorSchemeSetting : public QObject
{
    Q_OBJECT
    /** @brief 0: as the system, 1: light, 2: dark. */
    Q_PROPERTY(int choice READ choice WRITE setChoice NOTIFY choiceChanged)

public:
    enum Choice { System, Light, Dark };
    Q_ENUM(Choice)

    /** @brief Over the process-wide store. */
    explicit ColorSchemeSetting(QObject *parent = nullptr);
    explicit ColorSchemeSetting(PreferencesStore &store, QObject *parent = nullptr);

    int choice() const { return m_choice; }
    /** @brief Stores @p choice and applies it at once; out-of-range values are ignored. */
    void setChoice(int choice);

    /** @brief The stored choice (System when none or an unknown value is stored). */
    static Choice storedChoice(const PreferencesStore &store);
    /** @brief The stored form of @p choice. */
    static QString keyword(Choice choice);

Q_SIGNALS:
    void choiceChanged();

private:
    void apply();

    PreferencesStore &m_store;
    Choice m_choice = System;
};
