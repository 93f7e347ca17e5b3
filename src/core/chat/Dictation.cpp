/*
 * Drives microphone dictation through a SpeechRecognizer. toggle starts recognition for the chosen
 * locale, recognised words reach the input field through the Host, and either the one-shot silence
 * timer or a second press ends the dictation and sends the last words through the Host. m_active
 * marks a dictation from the press to its end, while m_isListening turns on only once the
 * recognizer's start callback arrives. m_serial tags each start so that a callback from an
 * earlier, cancelled dictation cannot mark a later one as listening. Errors end the dictation and
 * show a toast.
 */
#include "chat/Dictation.h"

#include "chat/ChatNotices.h"
#include "chat/SpeechSetup.h"
#include "chat/SpokenReplies.h"
#include "log/LogUtils.h"
#include "platform/SpeechRecognizer.h"
#include "store/PrefKeys.h"
#include "store/PreferencesStore.h"

#include <QPointer>

namespace {
const QString logTag = QStringLiteral("Dictation");
}

Dictation::Dictation(PreferencesStore &prefs, SpeechRecognizer *speech, const SpeechSetup &setup,
                     SpokenReplies &spoken, ChatNotices &notices, Host host, QObject *parent)
    : QObject(parent)
    , m_prefs(prefs)
    , m_speech(speech)
    , m_setup(setup)
    , m_spoken(spoken)
    , m_notices(notices)
    , m_host(std::move(host))
{
    if (m_speech) {
        connect(m_speech, &SpeechRecognizer::resultReceived, this,
                [this](const QString &words, bool) { onResult(words); });
        connect(m_speech, &SpeechRecognizer::errorOccurred, this, &Dictation::onError);
        connect(m_speech, &SpeechRecognizer::statusChanged, this, [](const QString &status) {
            LogUtils::debug(logTag, QStringLiteral("speech status: ") + status);
        });
    }
    m_silenceTimer.setSingleShot(true);
    m_silenceTimer.setInterval(SilenceTimeoutMs);
    connect(&m_silenceTimer, &QTimer::timeout, this, &Dictation::onSilenceTimeout);
}

Dictation::~Dictation()
{
    m_silenceTimer.stop();
    if (m_active && m_speech)
        m_speech->stop();
}

void Dictation::setAvailable(bool available)
{
    if (m_available == available)
        return;
    m_available = available;
    Q_EMIT availableChanged();
}

void Dictation::setListening(bool listening)
{
    if (m_isListening == listening)
        return;
    m_isListening = listening;
    Q_EMIT listeningChanged();
}

void Dictation::toggle()
{
    // Nothing happens while a reply is pending, without a recognizer or while unavailable;
    // otherwise any reply being spoken is interrupted before the dictation state changes.
    if (m_host.isSending() || !m_speech || !m_available)
        return;
    m_spoken.interrupt();

    if (m_isListening) {
        end();
        m_speech->stop();
        m_host.send(m_lastWords);
        setListening(false);
        return;
    }
    if (m_active) {
        // Pressed again while the recognizer is still starting: cancel, nothing to send.
        end();
        m_speech->stop();
        return;
    }

    m_lastWords.clear();
    QString localeId = m_setup.currentLocaleId();
    try {
        // The stored speech-to-text language overrides the setup's current locale. If reading the
        // preference throws, the error is logged and the current locale is kept.
        localeId = m_prefs.getString(PrefKeys::sttSelectedLanguage).value_or(localeId);
    } catch (const std::exception &error) {
        LogUtils::error(QStringLiteral("speech locale: ") + QString::fromUtf8(error.what()));
    }
    const quint64 dictation = ++m_serial;
    m_active = true;
    m_silenceTimer.stop();
    QPointer<Dictation> self(this);
    // The callback checks that the object still exists, that it is still active and that the
    // serial matches this start, so a cancel made in between leaves listening off.
    m_speech->listen(localeId, [self, dictation] {
        if (self && self->m_active && self->m_serial == dictation)
            self->setListening(true);
    });
}

void Dictation::resetListeningTimeout()
{
    m_silenceTimer.start();
}

void Dictation::end()
{
    // The silence timer belongs to the dictation that ends here: it must not end the next one.
    m_active = false;
    m_silenceTimer.stop();
}

void Dictation::onResult(const QString &words)
{
    if (!m_active)
        return; // a late result of a dictation that has ended
    // While a reply is pending the words are dropped, but the silence timer still restarts.
    if (!m_host.isSending()) {
        m_host.setInputText(words);
        m_lastWords = words;
    }
    resetListeningTimeout();
}

void Dictation::onSilenceTimeout()
{
    // A timeout that fires before the start callback has arrived does nothing, so the dictation
    // stays active.
    if (!m_isListening)
        return;
    end();
    m_speech->stop();
    const bool sent = m_host.send(m_lastWords);
    setListening(false);
    // A refused send (no key) keeps the dictated words in the field instead of discarding them.
    if (sent)
        m_host.setInputText(QString());
}

void Dictation::onError(const QString &message)
{
    // Nothing is sent, and words already placed in the input field stay there.
    end();
    setListening(false);
    m_notices.showToast(message);
}
