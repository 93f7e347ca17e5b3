#pragma once

#include <QObject>
#include <QVariantMap>

/**
 * @brief The settings pages' view of the window's Appearance: its scheme and its colours, read
 *        through and followed.
 *
 * The pages are also shown on their own, without Zelvo.Render, so Zelvo.Settings has an Appearance
 * singleton of its own. It cannot be the process-wide Appearance object itself: QML gives each
 * singleton object a context, and that object already has Zelvo.Render's ("Object already has a
 * QQmlContext" in the chat window's log whenever the settings opened).
 */
class SettingsAppearance : public QObject
{
    Q_OBJECT
    /** @brief True when the window uses the dark scheme. */
    Q_PROPERTY(bool dark READ isDark NOTIFY darkChanged)
    /** @brief The colours of the current scheme by name, as "#RRGGBB" texts. */
    Q_PROPERTY(QVariantMap palette READ palette NOTIFY darkChanged)

public:
    explicit SettingsAppearance(QObject *parent = nullptr);

    bool isDark() const;
    QVariantMap palette() const;

Q_SIGNALS:
    void darkChanged();
};
