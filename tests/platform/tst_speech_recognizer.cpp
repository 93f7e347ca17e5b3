/*
 * Tests the offline speech recognizer end to end with synthesised speech. initTestCase makes a
 * "hello world" sample once and checks that a model is installed; most tests then feed that sample
 * through a PCM audio source into a recognizer. Recording collects every result, error and status
 * a recognizer signals, and RecordingChatService captures what the chat screen would send, so
 * dictation can be followed from recognition to a sent message. Other tests cover model discovery
 * and locale choice, availability with and without models or a microphone, stopping mid-dictation,
 * audio source errors, and conversion of device formats to 16-bit samples at the recognizer's
 * rate.
 */
#include "SpeechSample.h"

#include "PlatformInfo.h"
#include "chat/ChatScreenState.h"
#include "services/ChatService.h"
#include "services/PendingReply.h"
#include "services/ReplyStream.h"
#include "store/PrefKeys.h"
#include "store/PreferencesStore.h"
#include "speech/MicrophoneAudioSource.h"
#include "speech/PcmAudioSource.h"
#include "speech/PocketSphinxRecognizer.h"
#include "speech/SphinxModel.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUuid>

#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;

struct Result {
    QString words;
    // This is true only for the result that closes the utterance; interim guesses carry false.
    bool isFinal;
};

// Collects everything a recognizer reports.
struct Recording {
    // The connections use the recognizer as their context, so they end when it is destroyed; each
    // test declares the Recording after the recognizer so it is destroyed first.
    explicit Recording(PocketSphinxRecognizer *recognizer)
    {
        QObject::connect(recognizer, &SpeechRecognizer::resultReceived, recognizer,
                         [this](const QString &words, bool isFinal) { results.append({words, isFinal}); });
        QObject::connect(recognizer, &SpeechRecognizer::errorOccurred, recognizer,
                         [this](const QString &message) { errors << message; });
        QObject::connect(recognizer, &SpeechRecognizer::statusChanged, recognizer,
                         [this](const QString &status) { statuses << status; });
    }
    bool hasFinal() const
    {
        // This becomes true once any final result has arrived, whatever comes after it.
        return std::any_of(results.cbegin(), results.cend(), [](const Result &r) { return r.isFinal; });
    }
    QList<Result> results;
    QStringList errors;
    QStringList statuses;
};

// Records what the chat screen sends; replies stay pending.
class RecordingChatService : public ChatService
{
public:
    using ChatService::ChatService;
    // History, settings and prompts are ignored, and the reply is parented to the service and
    // never completed here.
    PendingReply *getCompletion(const QString &text, const ChatMessageList &, const Settings &,
                                const PromptStorage &) override
    {
        // Each call appends, so a duplicate send shows up as a second entry.
        texts << text;
        return new PendingReply(this);
    }
    QStringList texts;
};

} // namespace

class TestSpeechRecognizer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void installedModels();
    void availability();
    void recognisesSpeechWithInterimAndFinalResults();
    void silenceEndsDictation();
    void stopSilencesResults();
    void audioSourceErrorIsReported();
    void convertsDeviceFormats_data();
    void convertsDeviceFormats();

private:
    QTemporaryDir m_dir;
    // Raw 16-bit mono samples, made once and given to each new PcmAudioSource in the tests.
    QByteArray m_helloWorld;
};

void TestSpeechRecognizer::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QString error;
    // Missing synthesis or resampling tools fail the whole test case here, with their error text.
    m_helloWorld = makeSpeechSample(m_dir.path(), QStringLiteral("hello world"), &error);
    QVERIFY2(!m_helloWorld.isEmpty(), qPrintable(error));
    // Later tests assume at least one installed model, so a missing model stops everything at this
    // point.
    QVERIFY2(!SphinxModel::scan(pocketSphinxModelDirectory()).isEmpty(), "the en-US PocketSphinx model is missing");
}

void TestSpeechRecognizer::installedModels()
{
    const QList<SphinxModel> models = SphinxModel::scan(pocketSphinxModelDirectory());
    const auto us = std::find_if(models.cbegin(), models.cend(),
                                 [](const SphinxModel &m) { return m.locale.localeId == QLatin1String("en_US"); });
    QVERIFY(us != models.cend());
    QCOMPARE(us->locale.name, QStringLiteral("English (United States)"));
    QVERIFY(!us->languageModel.contains(QLatin1String("-phone"))); // the word model, not the phoneme one

    // A model directory name without region still gets a sensible identifier.
    QCOMPARE(SphinxModel::localeFor(QStringLiteral("de")).localeId, QStringLiteral("de"));
    QCOMPARE(SphinxModel::localeFor(QStringLiteral("de")).name, QStringLiteral("German"));

    // Locale choice: exact, same language, else the first installed model.
    QList<SphinxModel> two = models;
    SphinxModel french = models.first();
    french.locale = {QStringLiteral("fr_FR"), QStringLiteral("French (France)")};
    two << french;
    QCOMPARE(PocketSphinxRecognizer::modelFor(two, QStringLiteral("fr_FR")).locale.localeId, QStringLiteral("fr_FR"));
    // fr_CA has no exact match, so the model with the same language, fr_FR, wins over the first
    // entry.
    QCOMPARE(PocketSphinxRecognizer::modelFor(two, QStringLiteral("fr_CA")).locale.localeId, QStringLiteral("fr_FR"));
    // There is no Japanese model, so the first entry is used, which this test expects to be en_US;
    // the same fallback applies to an empty locale.
    QCOMPARE(PocketSphinxRecognizer::modelFor(two, QStringLiteral("ja_JP")).locale.localeId, QStringLiteral("en_US"));
    QCOMPARE(PocketSphinxRecognizer::modelFor(two, QString()).locale.localeId, QStringLiteral("en_US"));
    // An empty model list yields an invalid model.
    QVERIFY(!PocketSphinxRecognizer::modelFor({}, QStringLiteral("en_US")).isValid());
}

void TestSpeechRecognizer::availability()
{
    // With a model and an audio source: available, and the locales are the installed models.
    {
        PocketSphinxRecognizer recognizer(new PcmAudioSource(m_helloWorld), pocketSphinxModelDirectory());
        std::optional<bool> available;
        recognizer.initialize([&](bool yes) { available = yes; });
        QVERIFY(!available); // answered from the event loop, never inside the call
        QTRY_VERIFY(available.has_value());
        QVERIFY(*available);

        QList<SpeechLocale> locales;
        recognizer.fetchLocales([&](const QList<SpeechLocale> &l) { locales = l; });
        QTRY_VERIFY(!locales.isEmpty());
        QVERIFY(locales.contains(SpeechLocale{QStringLiteral("en_US"), QStringLiteral("English (United States)")}));

        // The outer optional shows whether the callback ran; the inner one shows whether a system
        // locale exists.
        std::optional<std::optional<SpeechLocale>> system;
        recognizer.fetchSystemLocale([&](const std::optional<SpeechLocale> &l) { system = l; });
        QTRY_VERIFY(system.has_value());
        QVERIFY(system->has_value());
        // The reported system locale must be one of the installed ones.
        QVERIFY(locales.contains(**system));
    }
    // Without any model: unavailable, no locales, no system locale, and listening reports an error.
    {
        QTemporaryDir empty;
        // empty is declared before the recognizer, so the directory outlives it.
        PocketSphinxRecognizer recognizer(new PcmAudioSource(m_helloWorld), empty.path());
        Recording recording(&recognizer);
        std::optional<bool> available;
        recognizer.initialize([&](bool yes) { available = yes; });
        QTRY_VERIFY(available.has_value());
        QVERIFY(!*available);
        bool answered = false;
        recognizer.fetchSystemLocale([&](const std::optional<SpeechLocale> &l) {
            answered = true;
            // A failing QVERIFY inside the lambda only returns from the lambda; the failure is
            // still recorded, and answered is already set.
            QVERIFY(!l.has_value());
        });
        QTRY_VERIFY(answered);
        bool started = false;
        recognizer.listen(QStringLiteral("en_US"), [&] { started = true; });
        // Listening without a model reports exactly one error instead of starting.
        QTRY_COMPARE(recording.errors.size(), 1);
        QVERIFY(!started);
        QVERIFY(!recognizer.isListening());
    }
    // The microphone counts only when a real input device exists (headless machines list a null one).
    {
        MicrophoneAudioSource microphone;
        // Availability must follow the presence of a real input device in both directions.
        QCOMPARE(microphone.isAvailable(), !MicrophoneAudioSource::inputDevice().isNull());
        if (!microphone.isAvailable()) {
            // This runs only when there is no device, and the default-constructed recognizer must
            // then report unavailable.
            PocketSphinxRecognizer recognizer;
            std::optional<bool> available;
            recognizer.initialize([&](bool yes) { available = yes; });
            QTRY_VERIFY(available.has_value());
            QVERIFY(!*available);
        }
    }
}

void TestSpeechRecognizer::recognisesSpeechWithInterimAndFinalResults()
{
    auto *source = new PcmAudioSource(m_helloWorld);
    PocketSphinxRecognizer recognizer(source, pocketSphinxModelDirectory());
    Recording recording(&recognizer);
    QSignalSpy finished(source, &PcmAudioSource::samplesFinished);
    bool started = false;
    recognizer.listen(QStringLiteral("en_US"), [&] { started = true; });
    QTRY_VERIFY(started);
    QVERIFY(recognizer.isListening());
    // By the time the started callback has run, exactly one status has been reported.
    QCOMPARE(recording.statuses, QStringList{QStringLiteral("listening")});

    // The long timeout leaves room for decoding the whole sample.
    QTRY_VERIFY_WITH_TIMEOUT(recording.hasFinal(), 15000);
    QVERIFY2(recording.errors.isEmpty(), qPrintable(recording.errors.join(QLatin1Char('\n'))));
    const Result last = recording.results.last();
    QVERIFY(last.isFinal);
    QCOMPARE(last.words.toLower(), QStringLiteral("hello world"));
    // Interim results came while the words were still being spoken (early guesses may differ).
    QVERIFY(recording.results.size() >= 2);
    QVERIFY(!recording.results.first().isFinal);
    // Exactly one final result per utterance; a second one would mean the words were reported
    // twice.
    QCOMPARE(std::count_if(recording.results.cbegin(), recording.results.cend(),
                           [](const Result &r) { return r.isFinal; }), 1);

    recognizer.stop();
    QVERIFY(!recognizer.isListening());
    // stop adds these two statuses, in this order, after listening.
    QCOMPARE(recording.statuses.mid(1), (QStringList{QStringLiteral("notListening"), QStringLiteral("done")}));
    // Stopping the recognizer also stops the audio source it was given.
    QVERIFY(!source->isRunning());
}

void TestSpeechRecognizer::silenceEndsDictation()
{
    // The chat screen with the real recognizer: say words, stay silent for a second, and they go
    // out as a message while the input field empties.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A fresh preferences file for each run means no stored language or key leaks in.
    PreferencesStore prefs(dir.filePath(QStringLiteral("prefs.sqlite")));
    // A random value is stored as the API key; the recording service never uses it.
    prefs.setString(PrefKeys::openaiApiKey, QUuid::createUuid().toString(QUuid::WithoutBraces));
    auto *source = new PcmAudioSource(m_helloWorld);
    PocketSphinxRecognizer recognizer(source, pocketSphinxModelDirectory());
    RecordingChatService *service = nullptr;
    ChatScreenState state(
        prefs,
        [&service](ReplyStream *stream) {
            service = new RecordingChatService(stream);
            return service;
        },
        nullptr, &recognizer, nullptr, nullptr);
    QSignalSpy speechReady(&state, &ChatScreenState::speechInitialized);
    state.start();
    // Speech initialisation answers through the event loop, so the test waits for its signal, at
    // most 5 s.
    QVERIFY(speechReady.wait(5000));
    QVERIFY(state.speechAvailable());
    // The only installed model serves whatever the system locale is, and becomes the stored choice.
    QCOMPARE(state.currentLocaleId(), QStringLiteral("en_US"));
    QCOMPARE(prefs.getString(PrefKeys::sttSelectedLanguage).value_or(QString()), QStringLiteral("en_US"));

    QStringList inputs;
    connect(&state, &ChatScreenState::inputTextChanged, this, [&] { inputs << state.inputText(); });
    QElapsedTimer sinceSamplesEnded;
    // The timer starts once the source has delivered its last bytes, which lets the test measure
    // the silence delay.
    connect(source, &PcmAudioSource::samplesFinished, this, [&] { sinceSamplesEnded.start(); });
    state._toggleListening();
    QTRY_VERIFY(state.isListening());

    QTRY_VERIFY_WITH_TIMEOUT(!service->texts.isEmpty(), 15000);
    QCOMPARE(service->texts, QStringList{QStringLiteral("hello world")});
    QVERIFY(!state.isListening());
    QVERIFY(!recognizer.isListening());
    QVERIFY(state.inputText().isEmpty());
    QVERIFY(inputs.contains(QStringLiteral("hello world"))); // the words showed while being spoken
    // Sent a second after the last result, which comes after the words end; the sample's last
    // 0.3 s are silence, so at least 0.7 s pass after the samples end.
    QVERIFY(sinceSamplesEnded.isValid());
    QVERIFY2(sinceSamplesEnded.elapsed() >= 700, qPrintable(QString::number(sinceSamplesEnded.elapsed())));
    // An extra half second shows that nothing is sent a second time after dictation has ended.
    QTest::qWait(500);
    QCOMPARE(service->texts.size(), 1);
}

void TestSpeechRecognizer::stopSilencesResults()
{
    // Stopping in the middle of the words: nothing of that dictation arrives afterwards, and a new
    // dictation starts from scratch.
    auto *source = new PcmAudioSource(m_helloWorld);
    PocketSphinxRecognizer recognizer(source, pocketSphinxModelDirectory());
    Recording recording(&recognizer);
    // The callback is empty because this test does not need to know when listening begins.
    recognizer.listen(QStringLiteral("en_US"), {});
    QTRY_VERIFY_WITH_TIMEOUT(!recording.results.isEmpty(), 15000);
    recognizer.stop();
    // The count is taken right after stop; anything that arrives during the next 1.5 s would be a
    // stale result from the stopped dictation.
    const int seen = recording.results.size();
    QTest::qWait(1500);
    QCOMPARE(recording.results.size(), seen);

    recognizer.listen(QStringLiteral("en_US"), {});
    // The test waits for results beyond those already seen that end in a final one, so the new
    // dictation has to run to completion on its own.
    QTRY_VERIFY_WITH_TIMEOUT(recording.results.size() > seen && recording.results.last().isFinal, 15000);
    QCOMPARE(recording.results.last().words.toLower(), QStringLiteral("hello world"));
    QVERIFY(recording.errors.isEmpty());
    recognizer.stop();
}

void TestSpeechRecognizer::audioSourceErrorIsReported()
{
    auto *source = new PcmAudioSource(m_helloWorld);
    // The source's start is made to fail with this message, like a microphone that cannot be
    // opened.
    source->setStartError(QStringLiteral("The microphone could not be opened"));
    PocketSphinxRecognizer recognizer(source, pocketSphinxModelDirectory());
    Recording recording(&recognizer);
    bool started = false;
    recognizer.listen(QStringLiteral("en_US"), [&] { started = true; });
    // The source's message is passed on word for word as the only error.
    QTRY_COMPARE(recording.errors, QStringList{QStringLiteral("The microphone could not be opened")});
    QVERIFY(!started);
    QVERIFY(!recognizer.isListening());

    // A device that fails while listening ends the dictation with its message.
    source->setStartError(QString());
    recognizer.listen(QStringLiteral("en_US"), [&] { started = true; });
    QTRY_VERIFY(started);
    // The signal is emitted by hand, as a failing device would emit it; the checks that follow do
    // not wait, so the recognizer must react before emit returns.
    Q_EMIT source->failed(QStringLiteral("The microphone stopped delivering audio"));
    QCOMPARE(recording.errors.last(), QStringLiteral("The microphone stopped delivering audio"));
    QVERIFY(!recognizer.isListening());
    // Once the source fails, the recognizer also stops it.
    QVERIFY(!source->isRunning());
}

void TestSpeechRecognizer::convertsDeviceFormats_data()
{
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("sampleType");
    QTest::addColumn<int>("sampleSize");
    // The rows mix stereo and mono, float, unsigned and signed input of 8, 16 and 32 bits, at
    // several rates.
    QTest::newRow("48 kHz stereo 16-bit") << 48000 << 2 << int(QAudioFormat::SignedInt) << 16;
    QTest::newRow("44.1 kHz mono float") << 44100 << 1 << int(QAudioFormat::Float) << 32;
    QTest::newRow("8 kHz mono unsigned 8-bit") << 8000 << 1 << int(QAudioFormat::UnSignedInt) << 8;
    QTest::newRow("16 kHz stereo 32-bit") << 16000 << 2 << int(QAudioFormat::SignedInt) << 32;
}

void TestSpeechRecognizer::convertsDeviceFormats()
{
    QFETCH(int, rate);
    QFETCH(int, channels);
    QFETCH(int, sampleType);
    QFETCH(int, sampleSize);
    QAudioFormat format;
    format.setCodec(QStringLiteral("audio/pcm"));
    format.setSampleRate(rate);
    format.setChannelCount(channels);
    format.setSampleType(QAudioFormat::SampleType(sampleType));
    format.setSampleSize(sampleSize);
    format.setByteOrder(QAudioFormat::LittleEndian);

    // One second of a 200 Hz sine at half scale, identical on every channel, in pieces of odd sizes.
    const int frames = rate;
    QByteArray data;
    for (int i = 0; i < frames; ++i) {
        // Half scale keeps every sample type well away from clipping, and 200 Hz is far below half
        // of the lowest rate, 8 kHz.
        const double v = 0.5 * std::sin(2 * kPi * 200 * i / rate);
        for (int c = 0; c < channels; ++c) {
            if (sampleType == QAudioFormat::Float) {
                const float f = float(v);
                data.append(reinterpret_cast<const char *>(&f), 4);
            } else if (sampleSize == 32) {
                // Each width is scaled to its full signed range. The 8-bit unsigned case is
                // centred on 128; for example, v = 0.5 gives 128 + int(63.5) = 191.
                const qint32 s = qint32(v * 2147483647.0);
                data.append(reinterpret_cast<const char *>(&s), 4);
            } else if (sampleSize == 16) {
                const qint16 s = qint16(v * 32767);
                data.append(reinterpret_cast<const char *>(&s), 2);
            } else {
                data.append(char(quint8(128 + int(v * 127))));
            }
        }
    }
    // Bytes per frame; for example, 2 channels × 16 bits / 8 = 4.
    const int frameBytes = channels * sampleSize / 8;
    QByteArray out;
    // The same variable goes to every call, so the converter can keep its resampling position
    // across pieces.
    double position = 0;
    for (int offset = 0; offset < data.size();) {
        // Each piece holds 997 whole frames, with the remainder as the last piece. For example,
        // 48000 frames give 48 pieces of 997 and a last piece of 144, so piece boundaries do not
        // line up with round numbers of output samples.
        const int piece = qMin(data.size() - offset, frameBytes * 997);
        out += MicrophoneAudioSource::convert(data.mid(offset, piece), format, position);
        offset += piece;
    }
    // The output is 16-bit, so each sample takes two bytes, and one second of input must give
    // kSampleRate samples, give or take 2.
    const int samples = out.size() / 2;
    QVERIFY2(qAbs(samples - AudioSource::kSampleRate) <= 2, qPrintable(QString::number(samples)));
    const auto *s = reinterpret_cast<const qint16 *>(out.constData());
    // Every 37th sample is compared with the ideal sine at the output rate and must lie within 3 %
    // of full scale, about 983.
    for (int i = 0; i < samples; i += 37) {
        const double expected = 0.5 * std::sin(2 * kPi * 200 * i / AudioSource::kSampleRate) * 32767;
        QVERIFY2(qAbs(s[i] - expected) < 32767 * 0.03, qPrintable(QStringLiteral("sample %1: %2 vs %3").arg(i).arg(s[i]).arg(expected)));
    }
}

QTEST_GUILESS_MAIN(TestSpeechRecognizer)
#include "tst_speech_recognizer.moc"
