/*
 * Test doubles for the platform services the chat screen uses: speech output, speech recognition,
 * clipboard and share sheet. Each records what it is given in public fields that the test reads or
 * sets. The asynchronous ones answer through later(), so a callback never runs inside the call
 * that asked for it. Tests drive everything else by calling complete(), say() or fail().
 */
#pragma once

#include "platform/Clipboard.h"
#include "platform/ShareSheet.h"
#include "platform/SpeechRecognizer.h"
#include "platform/TextToSpeechEngine.h"

#include <QTimer>

/** @brief Answers from the event loop, as the real engines do. */
inline void later(QObject *context, std::function<void()> work)
{
    /* The fake is the context, so a queued answer is dropped if the fake is destroyed first. */
    QTimer::singleShot(0, context, std::move(work));
}

/** @brief A text-to-speech engine that records what it is given and completes only when told. */
class FakeTextToSpeech : public TextToSpeechEngine
{
    Q_OBJECT

public:
    QStringList languages;
    QStringList spoken;
    QString language;
    /* Stays -1 until setVolume is called, so a test can tell whether it was called. */
    double volume = -1;
    int stops = 0;

    void fetchLanguages(std::function<void(const QStringList &)> done) override
    {
        later(this, [this, done] { done(languages); });
    }
    void setVolume(double value) override { volume = value; }
    void setLanguage(const QString &value) override { language = value; }
    /* Records every text. The acceptance callback, when one is given, runs on the next pass of the
       event loop. */
    void speak(const QString &text, std::function<void()> accepted) override
    {
        spoken << text;
        if (accepted)
            later(this, accepted);
    }
    /** @brief Like an engine that reports nothing for an utterance it cuts short. */
    void stop() override { ++stops; }
    /* Stands for the engine finishing the current utterance. */
    void complete() { Q_EMIT utteranceCompleted(); }
};

/** @brief A speech recognizer driven by the test: say() delivers a result, fail() an error. */
class FakeSpeechRecognizer : public SpeechRecognizer
{
    Q_OBJECT

public:
    bool available = true;
    QList<SpeechLocale> locales{{QStringLiteral("en_US"), QStringLiteral("English (United States)")},
                                {QStringLiteral("de_DE"), QStringLiteral("Deutsch (Deutschland)")}};
    /* The locale reported as the system's; a test may set it to nullopt. */
    std::optional<SpeechLocale> systemLocale = SpeechLocale{QStringLiteral("en_US"), QStringLiteral("English")};
    QStringList listenLocales;
    int stops = 0;

    void initialize(std::function<void(bool)> done) override
    {
        later(this, [this, done] { done(available); });
    }
    void fetchLocales(std::function<void(const QList<SpeechLocale> &)> done) override
    {
        later(this, [this, done] { done(locales); });
    }
    void fetchSystemLocale(std::function<void(const std::optional<SpeechLocale> &)> done) override
    {
        later(this, [this, done] { done(systemLocale); });
    }
    /* Records the locale asked for, then reports that listening started on the next pass. */
    void listen(const QString &localeId, std::function<void()> started) override
    {
        listenLocales << localeId;
        later(this, started);
    }
    void stop() override { ++stops; }

    /* Every result arrives with false as its second argument. */
    void say(const QString &words) { Q_EMIT resultReceived(words, false); }
    void fail(const QString &message) { Q_EMIT errorOccurred(message); }
};

class FakeClipboard : public Clipboard
{
public:
    QString content;
    bool works = true;
    /* A failing clipboard keeps its old content and reports false. */
    bool setText(const QString &text) override
    {
        if (works)
            content = text;
        return works;
    }
    QString text() const override { return content; }
};

class FakeShareSheet : public ShareSheet
{
public:
    QStringList shared;
    void shareText(const QString &text) override { shared << text; }
};
