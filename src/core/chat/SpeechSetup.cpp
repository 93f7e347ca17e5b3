/*
 * Runs speech set-up as a chain of asynchronous steps: recognizer availability, then (only if
 * available) its locale list and system locale, then the text-to-speech languages, and finally the
 * merge into GlobalData and the applied preferences. Every callback captures a QPointer and the
 * run number it started with. Answers arriving after the object is gone, or after a newer run()
 * began, are therefore ignored. m_localeNames and m_currentLocaleId are written by the recognizer
 * steps and read by finish() and updateTTSAndSTT(). A missing recognizer or engine skips its step
 * synchronously; with both missing, finished() is emitted before run() returns.
 */
#include "chat/SpeechSetup.h"

#include "log/LogUtils.h"
#include "models/GlobalData.h"
#include "platform/SpeechRecognizer.h"
#include "platform/TextToSpeechEngine.h"
#include "store/PrefKeys.h"
#include "store/PreferencesStore.h"

#include <QPointer>

SpeechSetup::SpeechSetup(PreferencesStore &prefs, SpeechRecognizer *speech, TextToSpeechEngine *tts,
                         LocaleProvider windowLocale, QObject *parent)
    : QObject(parent)
    , m_prefs(prefs)
    , m_speech(speech)
    , m_tts(tts)
    , m_windowLocale(std::move(windowLocale))
{
}

void SpeechSetup::run()
{
    // Incrementing before anything else makes every callback still pending from an earlier run
    // compare unequal and drop its answer.
    const quint64 run = ++m_run;
    if (!m_speech) {
        onAvailability(run, false);
        return;
    }
    // The recognizer may answer after this object is destroyed. The QPointer is null then, and the
    // lambda checks it before touching any member.
    QPointer<SpeechSetup> self(this);
    m_speech->initialize([self, run](bool available) {
        if (self && self->m_run == run)
            self->onAvailability(run, available);
    });
}

void SpeechSetup::onAvailability(quint64 run, bool available)
{
    Q_EMIT availabilityFound(available);
    // Without dictation the locale queries are skipped, but the engine's languages are still
    // fetched and finish() still runs.
    if (!available) {
        setUpEngine(run);
        return;
    }
    QPointer<SpeechSetup> self(this);
    m_speech->fetchLocales([self, run](const QList<SpeechLocale> &locales) {
        if (!self || self->m_run != run)
            return;
        self->m_localeNames = locales;
        // Nested so the system-locale query starts only after the locale list is stored. An empty
        // optional gives a null id.
        self->m_speech->fetchSystemLocale([self, run](const std::optional<SpeechLocale> &locale) {
            if (!self || self->m_run != run)
                return;
            self->m_currentLocaleId = locale ? locale->localeId : QString();
            self->setUpEngine(run);
        });
    });
}

void SpeechSetup::setUpEngine(quint64 run)
{
    // Recomputed on each run, so a changed window locale is picked up. With no provider, the
    // default QLocale() is used.
    m_systemLocale = localeIdentifier(m_windowLocale ? m_windowLocale() : QLocale());
    if (!m_tts) {
        finish({});
        return;
    }
    QPointer<SpeechSetup> self(this);
    m_tts->fetchLanguages([self, run](const QStringList &languages) {
        if (self && self->m_run == run)
            self->finish(languages);
    });
}

void SpeechSetup::finish(const QStringList &ttsLanguages)
{
    if (m_tts)
        m_tts->setVolume(1.0);
    GlobalData &global = GlobalData::instance();
    global.addTtsLanguages(ttsLanguages);
    global.addSpeechLocales(m_localeNames);
    updateTTSAndSTT();
    Q_EMIT finished();
}

void SpeechSetup::updateTTSAndSTT()
{
    const GlobalData &global = GlobalData::instance();
    // A throwing preference access is logged, and the rest of this method is skipped; finish()
    // still emits finished() afterwards.
    try {
        if (!global.ttsLanguages.isEmpty() && m_tts) {
            const QString language =
                m_prefs.getString(PrefKeys::ttsSelectedLanguage).value_or(global.ttsLanguages.first());
            m_tts->setLanguage(language);
        }
        if (!global.speechLocales.isEmpty()) {
            // Written only when no choice is stored yet, so a saved dictation language survives
            // later runs.
            if (!m_prefs.containsKey(PrefKeys::sttSelectedLanguage))
                m_prefs.setString(PrefKeys::sttSelectedLanguage, m_currentLocaleId);
        } else {
            // No recognizer locale known at all: nothing to dictate in.
            Q_EMIT availabilityFound(false);
        }
    } catch (const std::exception &error) {
        LogUtils::error(QStringLiteral("speech languages: ") + QString::fromUtf8(error.what()));
    }
}

QString SpeechSetup::localeIdentifier(const QLocale &locale)
{
    if (locale.language() == QLocale::C)
        return QStringLiteral("en_US"); // the C locale formats as American English
    const QString name = locale.name(); // language_COUNTRY
    // Example: name() sr_RS with bcp47Name() sr-Latn-RS gives sr, then sr_Latn, then sr_Latn_RS.
    // Meanwhile de_DE with de-DE gives de, then de_DE.
    QString id = name.section(QLatin1Char('_'), 0, 0);
    // bcp47Name() names the script only where the language and country do not imply it (sr-Latn).
    const QStringList tags = locale.bcp47Name().split(QLatin1Char('-'));
    for (int i = 1; i < tags.size(); ++i) {
        // Only a four-character tag starting upper case is taken as the script. Region tags are
        // two letters or three digits, so they never match here.
        if (tags.at(i).size() == 4 && tags.at(i).at(0).isUpper()) {
            id += QLatin1Char('_') + tags.at(i);
            break;
        }
    }
    const QString country = name.section(QLatin1Char('_'), 1, 1);
    // A language-only name has no country part, so no trailing underscore is added.
    if (!country.isEmpty())
        id += QLatin1Char('_') + country;
    return id;
}
