#pragma once

#include "models/SpeechLocale.h"

#include <QList>
#include <QLocale>
#include <QObject>

#include <functional>

class PreferencesStore;
class SpeechRecognizer;
class TextToSpeechEngine;

/**
 * @brief Sets up speech at start and after each settings change: whether dictation is available,
 *        the recognizer's locales and its system locale, the engine's languages and the selected
 *        ones. Each step answers from the event loop; a newer run makes the answers of older ones void.
 */
class SpeechSetup : public QObject
{
    Q_OBJECT

public:
    using LocaleProvider = std::function<QLocale()>;

    /**
     * @param speech, tts platform facilities, not owned; each may be nullptr
     * @param windowLocale the window's locale (translations go into it); the default locale when empty
     */
    SpeechSetup(PreferencesStore &prefs, SpeechRecognizer *speech, TextToSpeechEngine *tts,
                LocaleProvider windowLocale, QObject *parent = nullptr);

    /** @brief Starts a set-up run; finished() follows from the event loop. */
    void run();
    /** @brief Applies the selected speech languages, or the first ones known, to the engines. */
    void updateTTSAndSTT();

    /** @brief The recognizer's own system locale id, the default dictation language. */
    QString currentLocaleId() const { return m_currentLocaleId; }
    /** @brief The window's locale as a locale id: the target language of translations. */
    QString systemLocale() const { return m_systemLocale; }

    /** @brief A locale as language[_Script][_COUNTRY], e.g. de_DE; the script only where it is not implied. */
    static QString localeIdentifier(const QLocale &locale);

Q_SIGNALS:
    /** @brief Whether dictation can be offered, as this run found out. */
    void availabilityFound(bool available);
    /** @brief A set-up run finished. */
    void finished();

private:
    void onAvailability(quint64 run, bool available);
    void setUpEngine(quint64 run);
    void finish(const QStringList &ttsLanguages);

    PreferencesStore &m_prefs;
    SpeechRecognizer *m_speech = nullptr;
    TextToSpeechEngine *m_tts = nullptr;
    LocaleProvider m_windowLocale;
    quint64 m_run = 0;
    QList<SpeechLocale> m_localeNames;
    QString m_currentLocaleId;
    QString m_systemLocale;
};
