#pragma once

#include <QObject>

/** @brief The program's localized texts for QML (the set chosen at start). */
class LocalizationBridge : public QObject
{
    Q_OBJECT
    /** @brief Name of the chosen text set ("en", "de", … "zh_Hant"). */
    Q_PROPERTY(QString localeName READ localeName CONSTANT)

public:
    using QObject::QObject;

    QString localeName() const;
    /** @brief The text of @p key in the chosen language. */
    Q_INVOKABLE QString text(const QString &key) const;
};
