#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

class ChatNotices;
class PreferencesStore;
class SpeechRecognizer;
class SpeechSetup;
class SpokenReplies;

/**
 * @brief Dictation with the microphone button: the first press starts listening, recognised words
 *        fill the input field, and the words are sent after a second of silence or on the next
 *        press. A press while the recognizer is still starting cancels without sending.
 */
class Dictation : public QObject
{
    Q_OBJECT

public:
    static constexpr int SilenceTimeoutMs = 1000;

    /** @brief What dictation needs from the chat screen. */
    struct Host {
        std::function<bool()> isSending;                   ///< a reply is pending: words are not taken
        std::function<bool(const QString &)> send;         ///< sends the words; false when refused
        std::function<void(const QString &)> setInputText; ///< shows the words in the input field
    };

    /** @param speech the recognizer, not owned; nullptr: dictation is never available */
    Dictation(PreferencesStore &prefs, SpeechRecognizer *speech, const SpeechSetup &setup, SpokenReplies &spoken,
              ChatNotices &notices, Host host, QObject *parent = nullptr);
    /** @brief A running dictation is stopped: the recognizer outlives this object. */
    ~Dictation() override;

    /** @brief The microphone button. */
    void toggle();
    /** @brief Restarts the silence timeout (a result arrived). */
    void resetListeningTimeout();

    bool isAvailable() const { return m_available; }
    void setAvailable(bool available);
    bool isListening() const { return m_isListening; }
    /** @brief The latest words recognised in this dictation. */
    QString lastWords() const { return m_lastWords; }

Q_SIGNALS:
    void availableChanged();
    void listeningChanged();

private:
    void setListening(bool listening);
    void onResult(const QString &words);
    void onError(const QString &message);
    void onSilenceTimeout();
    void end();

    PreferencesStore &m_prefs;
    SpeechRecognizer *m_speech = nullptr;
    const SpeechSetup &m_setup;
    SpokenReplies &m_spoken;
    ChatNotices &m_notices;
    Host m_host;
    bool m_available = false;
    bool m_isListening = false;
    bool m_active = false; ///< from the press that starts a dictation until it ends
    quint64 m_serial = 0;
    QString m_lastWords;
    QTimer m_silenceTimer;
};
