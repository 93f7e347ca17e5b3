#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

/** @brief A speech recognizer locale: identifier such as "en_US" and a display name. */
struct SpeechLocale {
    QString localeId;
    QString name;

    bool operator==(const SpeechLocale &other) const { return localeId == other.localeId && name == other.name; }
    bool operator!=(const SpeechLocale &other) const { return !(*this == other); }
};
Q_DECLARE_METATYPE(SpeechLocale)
