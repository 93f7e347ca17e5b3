#pragma once

#include "models/SpeechLocale.h"

#include <QObject>

#include <functional>
#include <optional>

/**
 * @brief The platform speech recognizer (one per process) as the chat controller uses it.
 *
 * Every answer and every signal arrives on the UI thread from the event loop; recognition itself
 * runs elsewhere.
 */
class SpeechRecognizer : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    /** @brief Whether recognition is available here (a model and an input device). Once yes, stays yes. */
    virtual void initialize(std::function<void(bool available)> done) = 0;
    virtual void fetchLocales(std::function<void(const QList<SpeechLocale> &locales)> done) = 0;
    virtual void fetchSystemLocale(std::function<void(const std::optional<SpeechLocale> &locale)> done) = 0;
    /** @brief Starts recognition; @p started runs once listening has begun. Results come as resultReceived. */
    virtual void listen(const QString &localeId, std::function<void()> started) = 0;
    virtual void stop() = 0;

Q_SIGNALS:
    /** @brief The whole utterance so far; interim results grow while the user speaks. */
    void resultReceived(const QString &words, bool isFinal);
    void errorOccurred(const QString &message);
    void statusChanged(const QString &status);
};
