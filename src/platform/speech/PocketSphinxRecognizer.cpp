/*
 * Connects an AudioSource to a SphinxDecoder living on a worker thread, passing every decoder call
 * as a queued invocation. Each dictation gets a new session number, kept in m_session and in the
 * atomic shared with the decoder. Any result or failure coming back is dropped unless it carries
 * the current session while listening, so reports from an earlier dictation never reach a later
 * one. listen() begins a session and starts the source; finishListening() clears the atomic, stops
 * the source and ends the decoder session. Completion callbacks reach the caller from the event
 * loop, never inside the call.
 */
#include "PocketSphinxRecognizer.h"

#include "MicrophoneAudioSource.h"
#include "PlatformInfo.h"
#include "i18n/AppLocalizations.h"
#include "SphinxDecoder.h"

#include <QLocale>

PocketSphinxRecognizer::PocketSphinxRecognizer(QObject *parent)
    : PocketSphinxRecognizer(new MicrophoneAudioSource, pocketSphinxModelDirectory(), parent)
{
}

PocketSphinxRecognizer::PocketSphinxRecognizer(AudioSource *source, const QString &modelDirectory, QObject *parent)
    : SpeechRecognizer(parent)
    , m_source(source)
    , m_modelDirectory(modelDirectory)
    , m_activeSession(std::make_shared<std::atomic<int>>(0))
{
    // Reparenting makes the recognizer delete the source along with itself.
    m_source->setParent(this);
    // The decoder gets no parent because an object with a parent cannot be moved to another
    // thread; the destructor deletes it explicitly.
    m_decoder = new SphinxDecoder(m_activeSession);
    m_decoder->moveToThread(&m_thread);
    m_thread.setObjectName(QStringLiteral("SpeechDecoder"));
    m_thread.start(QThread::LowPriority);

    connect(m_decoder, &SphinxDecoder::result, this, [this](int session, const QString &words, bool isFinal) {
        // Reports from an ended or replaced session are discarded here.
        if (m_listening && session == m_session)
            Q_EMIT resultReceived(words, isFinal);
    });
    connect(m_decoder, &SphinxDecoder::failed, this, [this](int session, const QString &message) {
        if (m_listening && session == m_session)
            fail(message);
    });
    connect(m_source, &AudioSource::audioReady, this, [this](const QByteArray &samples) {
        if (!m_listening)
            return;
        // The session and decoder are captured by value so the queued call carries the session
        // this audio belongs to, even if m_session changes before it runs.
        const int session = m_session;
        SphinxDecoder *decoder = m_decoder;
        QMetaObject::invokeMethod(decoder, [decoder, session, samples] { decoder->feed(session, samples); },
                                  Qt::QueuedConnection);
    });
    connect(m_source, &AudioSource::failed, this, [this](const QString &message) {
        if (m_listening)
            fail(message);
    });
}

PocketSphinxRecognizer::~PocketSphinxRecognizer()
{
    // Zeroes the shared session, stops the source, then waits for the worker thread to exit, so
    // the decoder is deleted only once no event loop runs it.
    m_activeSession->store(0);
    m_source->stop();
    m_thread.quit();
    m_thread.wait();
    delete m_decoder;
}

const QList<SphinxModel> &PocketSphinxRecognizer::models()
{
    if (!m_modelsScanned) {
        m_models = SphinxModel::scan(m_modelDirectory);
        m_modelsScanned = !m_models.isEmpty(); // look again next time while none is installed
    }
    return m_models;
}

SphinxModel PocketSphinxRecognizer::modelFor(const QList<SphinxModel> &models, const QString &localeId)
{
    if (models.isEmpty())
        return {};
    // QLocale normalizes the identifier, for example "en-US" to "en_US", so both spellings match a
    // model.
    const QString wanted = QLocale(localeId).name();
    for (const SphinxModel &model : models) {
        if (model.locale.localeId == localeId || model.locale.localeId == wanted)
            return model;
    }
    // Language-only fallback: "de_AT" has no exact model but matches a "de_DE" one through "de".
    const QString language = wanted.section(QLatin1Char('_'), 0, 0);
    for (const SphinxModel &model : models) {
        if (model.locale.localeId.section(QLatin1Char('_'), 0, 0) == language)
            return model;
    }
    return models.first();
}

void PocketSphinxRecognizer::initialize(std::function<void(bool)> done)
{
    // Availability is decided once. It needs both an installed model and a usable source; until
    // then every call checks again.
    if (!m_available && !models().isEmpty() && m_source->isAvailable()) {
        m_available = true;
        // Loading takes up to a second: do it now, off the UI thread, so the first dictation is quick.
        const SphinxModel model = modelFor(m_models, QLocale::system().name());
        SphinxDecoder *decoder = m_decoder;
        QMetaObject::invokeMethod(decoder, [decoder, model] { decoder->load(model); }, Qt::QueuedConnection);
    }
    // The callback receives m_available as it is now, not as it may be when the callback runs.
    if (done)
        QMetaObject::invokeMethod(this, [done = std::move(done), available = m_available] { done(available); },
                                  Qt::QueuedConnection);
}

void PocketSphinxRecognizer::fetchLocales(std::function<void(const QList<SpeechLocale> &)> done)
{
    QList<SpeechLocale> locales;
    for (const SphinxModel &model : models())
        locales << model.locale;
    if (done)
        QMetaObject::invokeMethod(this, [done = std::move(done), locales] { done(locales); },
                                  Qt::QueuedConnection);
}

void PocketSphinxRecognizer::fetchSystemLocale(std::function<void(const std::optional<SpeechLocale> &)> done)
{
    std::optional<SpeechLocale> locale;
    const SphinxModel model = modelFor(models(), QLocale::system().name());
    if (model.isValid())
        locale = model.locale;
    if (done)
        QMetaObject::invokeMethod(this, [done = std::move(done), locale] { done(locale); },
                                  Qt::QueuedConnection);
}

void PocketSphinxRecognizer::listen(const QString &localeId, std::function<void()> started)
{
    // Starting over while listening first ends the running dictation and its decoder session.
    if (m_listening)
        finishListening();
    const SphinxModel model = modelFor(models(), localeId);
    if (!model.isValid()) {
        QMetaObject::invokeMethod(this, [this] { Q_EMIT errorOccurred(AppLocalizations::current().no_speech_model_installed()); },
                                  Qt::QueuedConnection);
        return;
    }
    // Sessions are numbered from 1, so the 0 stored by finishListening() never matches a real
    // session.
    m_session = ++m_lastSession;
    m_activeSession->store(m_session);
    const int session = m_session;
    SphinxDecoder *decoder = m_decoder;
    QMetaObject::invokeMethod(decoder, [decoder, session, model] { decoder->begin(session, model); },
                              Qt::QueuedConnection);
    // Set before the source starts so audio it emits is forwarded from the first piece.
    m_listening = true;
    if (!m_source->start()) {
        const QString message = m_source->errorString();
        // Also ends the decoder session begun above, so a failed start leaves no open session.
        finishListening();
        QMetaObject::invokeMethod(this, [this, message] { Q_EMIT errorOccurred(message); }, Qt::QueuedConnection);
        return;
    }
    Q_EMIT statusChanged(QStringLiteral("listening"));
    if (started)
        QMetaObject::invokeMethod(this, std::move(started), Qt::QueuedConnection);
}

void PocketSphinxRecognizer::stop()
{
    if (!m_listening)
        return;
    finishListening();
    // A normal stop reports both "notListening" and "done"; fail() reports only "notListening"
    // followed by the error.
    Q_EMIT statusChanged(QStringLiteral("notListening"));
    Q_EMIT statusChanged(QStringLiteral("done"));
}

void PocketSphinxRecognizer::finishListening()
{
    m_listening = false;
    // Clearing the shared session before stopping the source lets the decoder thread see at once
    // that no session is active.
    m_activeSession->store(0);
    m_source->stop();
    const int session = m_session;
    SphinxDecoder *decoder = m_decoder;
    QMetaObject::invokeMethod(decoder, [decoder, session] { decoder->end(session); }, Qt::QueuedConnection);
}

void PocketSphinxRecognizer::fail(const QString &message)
{
    // Failures from the decoder or the source end the dictation the same way as stop() before the
    // error is reported.
    finishListening();
    Q_EMIT statusChanged(QStringLiteral("notListening"));
    Q_EMIT errorOccurred(message);
}
