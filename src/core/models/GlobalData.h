#pragma once

#include "models/SpeechLocale.h"

#include <QStringList>

/**
 * @brief Process-wide lists of the speech languages, filled by the chat controller's speech set-up
 *        and read by the settings page. Never cleared: entries may repeat, readers take each once.
 */
class GlobalData
{
public:
    static GlobalData &instance();

    QList<SpeechLocale> speechLocales; ///< the speech recognizer's locales
    QStringList ttsLanguages;          ///< the text-to-speech engine's languages, as it names them

    /** @brief Appends the entries of @p locales not yet present. */
    void addSpeechLocales(const QList<SpeechLocale> &locales);
    /** @brief Appends the entries of @p languages not yet present. */
    void addTtsLanguages(const QStringList &languages);
    /** @brief Distinct entries in first-occurrence order. */
    QList<SpeechLocale> distinctSpeechLocales() const;
    QStringList distinctTtsLanguages() const;

private:
    GlobalData() = default;
};
