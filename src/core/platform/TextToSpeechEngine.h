#pragma once

#include <QObject>
#include <QStringList>

#include <functional>

/**
 * @brief The platform text-to-speech engine as the chat controller uses it.
 *
 * speak() queues: texts handed over one after another are played in that order, and each one
 * played to its end (or cut short by stop()) emits utteranceCompleted() exactly once.
 */
class TextToSpeechEngine : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    /** @brief Answers (from the event loop) with the engine's languages as it names them; empty without an engine. */
    virtual void fetchLanguages(std::function<void(const QStringList &languages)> done) = 0;
    virtual void setVolume(double volume) = 0;
    virtual void setLanguage(const QString &language) = 0;
    /** @brief Queues the text; @p accepted runs (from the event loop) once the engine has taken it. */
    virtual void speak(const QString &text, std::function<void()> accepted = {}) = 0;
    /** @brief Cuts the current utterance short and drops the engine's own queue; completion still follows. */
    virtual void stop() = 0;

Q_SIGNALS:
    /** @brief An utterance ended: played to its end, cut short by stop(), or failed. */
    void utteranceCompleted();
};
