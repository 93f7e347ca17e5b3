#pragma once

#include "platform/TextToSpeechEngine.h"

#include <QPointer>
#include <QQueue>
#include <QStringList>
#include <QTextToSpeech>

class QLocalSocket;
class QTimer;

/**
 * @brief TextToSpeechEngine on QtTextToSpeech.
 *
 * The engine is chosen without blocking the UI thread: speech-dispatcher ("speechd") only when its
 * daemon already accepts connections (its Qt backend would otherwise block for seconds while it
 * starts a daemon), else flite. Without any engine the language list is empty and every text
 * completes at once.
 *
 * QTextToSpeech::say() interrupts whatever is playing, so texts wait in a queue of our own and go
 * to the engine one at a time. Each text ends with exactly one utteranceCompleted(): when the
 * engine reports the end, when it fails, or when a watchdog (proportional to the text's length)
 * gives up on an engine that never leaves Speaking (speech-dispatcher without a sound device).
 */
class QtTextToSpeechEngine : public TextToSpeechEngine
{
    Q_OBJECT

public:
    /** @brief Prefers speechd when its daemon runs, else flite. */
    explicit QtTextToSpeechEngine(QObject *parent = nullptr);
    /** @brief Tries @p engines in order ("speechd" only when its daemon runs); an empty list means no engine. */
    explicit QtTextToSpeechEngine(const QStringList &engines, QObject *parent = nullptr);
    ~QtTextToSpeechEngine() override;

    void fetchLanguages(std::function<void(const QStringList &languages)> done) override;
    void setVolume(double volume) override;
    void setLanguage(const QString &language) override;
    void speak(const QString &text, std::function<void()> accepted = {}) override;
    void stop() override;

    /** @brief Whether the engine choice has finished (with or without an engine). */
    bool isReady() const { return m_ready; }
    /** @brief The engine in use ("speechd", "flite"); empty while choosing or when there is none. */
    QString engineName() const { return m_engineName; }
    /** @brief Whether a text is being played or waits in the queue. */
    bool isBusy() const { return m_current || !m_queue.isEmpty(); }
    /** @brief Upper bound for one text of @p length characters before it counts as finished. */
    static int watchdogMilliseconds(int length);

Q_SIGNALS:
    /** @brief The engine choice has finished; @p engineName is empty when no engine is usable. */
    void engineReady(const QString &engineName);

private:
    void tryNextEngine();
    void probeSpeechDispatcher();
    void useEngine(const QString &name);
    void finishChoosing();
    void playNext();
    void finishCurrent();
    void onStateChanged(QTextToSpeech::State state);
    void postCompletion();

    QStringList m_candidates;
    QString m_engineName;
    bool m_ready = false;
    QTextToSpeech *m_tts = nullptr;
    QLocalSocket *m_probe = nullptr;
    QTimer *m_watchdog = nullptr;

    double m_volume = -1;
    QString m_language;
    QList<std::function<void(const QStringList &)>> m_languageRequests;

    QQueue<QString> m_queue;
    bool m_current = false;       // a text has been handed to the engine and has not finished
    bool m_sawSpeaking = false;   // the engine reported Speaking for the current text
    quint64 m_utterance = 0;      // counts texts handed to the engine; stale state reports are ignored
};
