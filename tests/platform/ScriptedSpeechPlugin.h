/*
 * A fake Qt text-to-speech backend for tests that behaves like awkward real engines. The plugin
 * class is what Qt's plugin loader creates, and each engine it makes logs spoken text and stop
 * calls in static members, so a test can inspect them without holding the engine. The static
 * behaviour switch is read on every say(), so a test sets it before speaking. All engines share
 * the statics, and nothing here resets them between tests.
 */
#pragma once

#include <QStringList>
#include <QTextToSpeechEngine>
#include <QTextToSpeechPlugin>
#include <QVoice>

/**
 * @brief A text-to-speech engine "scripted" for tests, behaving like the awkward real ones:
 *        Stuck goes to Speaking and never back (speech-dispatcher without a sound device),
 *        Failing turns to BackendError on say().
 */
class ScriptedSpeechEngine : public QTextToSpeechEngine
{
    Q_OBJECT

public:
    enum Behaviour { Stuck, Failing };
    // This is read at each say() call, so changing it also affects engines that already exist.
    static inline Behaviour behaviour = Stuck;
    // Every say() appends to this list, including calls that are ignored as already stuck; tests
    // must clear it themselves.
    static inline QStringList said;
    static inline int stops = 0;

    using QTextToSpeechEngine::QTextToSpeechEngine;

    QVector<QLocale> availableLocales() const override { return {QLocale(QStringLiteral("en_GB"))}; }
    QVector<QVoice> availableVoices() const override { return {}; }
    void say(const QString &text) override
    {
        said << text;
        if (behaviour == Failing) {
            m_state = QTextToSpeech::BackendError;
        } else {
            if (m_state == QTextToSpeech::Speaking)
                return; // already stuck: no new report
            m_state = QTextToSpeech::Speaking;
        }
        // In Failing mode this is emitted on every call, even when the state was already
        // BackendError; in Stuck mode it is emitted only on the first call.
        Q_EMIT stateChanged(m_state);
    }
    // This only counts the call. The state stays Speaking, which is how a stuck engine keeps
    // looking busy.
    void stop() override { ++stops; }
    void pause() override {}
    void resume() override {}
    double rate() const override { return 0; }
    bool setRate(double) override { return true; }
    double pitch() const override { return 0; }
    bool setPitch(double) override { return true; }
    QLocale locale() const override { return QLocale(QStringLiteral("en_GB")); }
    bool setLocale(const QLocale &) override { return true; }
    double volume() const override { return 1; }
    bool setVolume(double) override { return true; }
    QVoice voice() const override { return {}; }
    bool setVoice(const QVoice &) override { return true; }
    QTextToSpeech::State state() const override { return m_state; }

private:
    QTextToSpeech::State m_state = QTextToSpeech::Ready;
};

class ScriptedSpeechPlugin : public QObject, public QTextToSpeechPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.qt.speech.tts.plugin/5.0" FILE "scripted_tts.json")
    Q_INTERFACES(QTextToSpeechPlugin)

public:
    QTextToSpeechEngine *createTextToSpeechEngine(const QVariantMap &, QObject *parent, QString *) const override
    {
        // The options and the error string are ignored, and the engine is parented so that the
        // caller's parent owns it.
        return new ScriptedSpeechEngine(parent);
    }
};
