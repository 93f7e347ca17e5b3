#pragma once

#include <QObject>
#include <QVariantMap>

class QQmlPropertyMap;

/**
 * @brief The light or dark appearance of the window, and the colours of each.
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
    /** @brief The colours of the current scheme by name (":/render/palette.json"), as "#RRGGBB" texts. */
    Q_PROPERTY(QVariantMap palette READ palette NOTIFY darkChanged)
    /**
     * @brief The same colours as colour values on one object that stays (each follows the scheme):
     *        a binding reads one of them without the whole palette becoming a JavaScript object.
     */
    Q_PROPERTY(QObject *colors READ colors CONSTANT)

public:
    static Appearance *instance();

    bool isDark() const;
    QString overrideScheme() const { return m_override; }
    void setOverrideScheme(const QString &scheme);
    QVariantMap palette() const { return paletteOf(isDark()); }
    QObject *colors();

    /** @brief The colours of the dark or the light scheme. */
    static QVariantMap paletteOf(bool dark);
    /** @brief One colour of the dark or the light scheme; black for an unknown name. */
    static QString colour(const QString &name, bool dark);

    /** @brief Applies a portal color-scheme value: 1 = prefer dark, 2 = prefer light, 0 = no preference. */
    void setPortalScheme(int value);

Q_SIGNALS:
    void darkChanged();

private:
    explicit Appearance(QObject *parent = nullptr);
    void queryPortal();
    bool paletteIsDark() const;
    void updateColors();

    QString m_override;
    int m_portalScheme = -1; // -1: unknown
    QQmlPropertyMap *m_colors = nullptr; // made on first use
};
