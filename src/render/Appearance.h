#pragma once

#include <QObject>

/**
 * @brief The operating system's light or dark appearance, for code colours.
 *
 * Read from the desktop portal setting org.freedesktop.appearance color-scheme over D-Bus when
 * available (and followed when it changes), else from the platform palette. `overrideScheme`
 * ("light", "dark" or "" for the system's) fixes the answer, e.g. for screenshots and tests.
 */
class Appearance : public QObject
{
    Q_OBJECT
    /** @brief True when code should use the dark table. */
    Q_PROPERTY(bool dark READ isDark NOTIFY darkChanged)
    /** @brief "light", "dark" or "" (follow the system). */
    Q_PROPERTY(QString overrideScheme READ overrideScheme WRITE setOverrideScheme NOTIFY darkChanged)

public:
    static Appearance *instance();

    bool isDark() const;
    QString overrideScheme() const { return m_override; }
    void setOverrideScheme(const QString &scheme);

    /** @brief Applies a portal color-scheme value: 1 = prefer dark, 2 = prefer light, 0 = no preference. */
    void setPortalScheme(int value);

Q_SIGNALS:
    void darkChanged();

private:
    explicit Appearance(QObject *parent = nullptr);
    void queryPortal();
    bool paletteIsDark() const;

    QString m_override;
    int m_portalScheme = -1; // -1: unknown
};
