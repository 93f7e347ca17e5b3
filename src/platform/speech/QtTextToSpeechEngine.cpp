#include "QtTextToSpeechEngine.h"

#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QLocale>
#include <QTimer>

namespace {

const QString kSpeechd = QStringLiteral("speechd");

// Where the speech-dispatcher client library looks for the daemon: SPEECHD_ADDRESS when it names a
// unix socket, else <runtime dir>/speech-dispatcher/speechd.sock (runtime dir falls back to ~/.cache).
QString speechDispatcherSocket()
{
    const QString address = qEnvironmentVariable("SPEECHD_ADDRESS");
    if (address.startsWith(QLatin1String("unix_socket:")))
        return address.mid(int(qstrlen("unix_socket:")));
    if (!address.isEmpty())
        return QString(); // a TCP address: not probed, the daemon counts as absent
    QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (runtime.isEmpty())
        runtime = QDir::homePath() + QStringLiteral("/.cache");
    return runtime + QStringLiteral("/speech-dispatcher/speechd.sock");
}

} // namespace

QtTextToSpeechEngine::QtTextToSpeechEngine(QObject *parent)
    : QtTextToSpeechEngine({kSpeechd, QStringLiteral("flite")}, parent)
{
}

QtTextToSpeechEngine::QtTextToSpeechEngine(const QStringList &engines, QObject *parent)
    : TextToSpeechEngine(parent)
    , m_watchdog(new QTimer(this))
{
    m_watchdog->setSingleShot(true);
    connect(m_watchdog, &QTimer::timeout, this, [this] {
        // The engine never reported the end (speechd without a sound device stays in Speaking).
        if (m_tts)
            m_tts->stop();
        finishCurrent();
    });
    const QStringList available = QTextToSpeech::availableEngines();
    for (const QString &name : engines) {
        if (available.contains(name))
            m_candidates << name;
    }
    // Choose from the event loop so that a caller connecting to engineReady() right after
    // construction still hears about it.
    QMetaObject::invokeMethod(this, &QtTextToSpeechEngine::tryNextEngine, Qt::QueuedConnection);
}

QtTextToSpeechEngine::~QtTextToSpeechEngine()
{
    if (m_tts)
        m_tts->stop();
}

int QtTextToSpeechEngine::watchdogMilliseconds(int length)
{
    // About 15 characters a second at the default rate; allow three times that plus start-up.
    return 5000 + 200 * qMax(0, length);
}

void QtTextToSpeechEngine::tryNextEngine()
{
    if (m_candidates.isEmpty()) {
        finishChoosing();
        return;
    }
    const QString name = m_candidates.takeFirst();
    if (name == kSpeechd)
        probeSpeechDispatcher();
    else
        useEngine(name);
}

void QtTextToSpeechEngine::probeSpeechDispatcher()
{
    const QString socketPath = speechDispatcherSocket();
    if (socketPath.isEmpty() || !QFile::exists(socketPath)) {
        tryNextEngine();
        return;
    }
    // Connect asynchronously: only a daemon that answers is used.
    m_probe = new QLocalSocket(this);
    auto *timeout = new QTimer(m_probe);
    timeout->setSingleShot(true);
    auto settle = [this](bool running) {
        if (!m_probe)
            return;
        QLocalSocket *probe = m_probe;
        m_probe = nullptr;
        probe->disconnect(this);
        probe->abort();
        probe->deleteLater();
        if (running)
            useEngine(kSpeechd);
        else
            tryNextEngine();
    };
    connect(m_probe, &QLocalSocket::connected, this, [settle] { settle(true); });
    connect(m_probe, &QLocalSocket::errorOccurred, this, [settle] { settle(false); });
    connect(timeout, &QTimer::timeout, this, [settle] { settle(false); });
    timeout->start(1000);
    m_probe->connectToServer(socketPath);
}

void QtTextToSpeechEngine::useEngine(const QString &name)
{
    auto *tts = new QTextToSpeech(name, this);
    if (tts->state() == QTextToSpeech::BackendError) {
        delete tts;
        tryNextEngine();
        return;
    }
    m_tts = tts;
    m_engineName = name;
    connect(m_tts, &QTextToSpeech::stateChanged, this, &QtTextToSpeechEngine::onStateChanged);
    finishChoosing();
}

void QtTextToSpeechEngine::finishChoosing()
{
    m_ready = true;
    if (m_tts) {
        if (m_volume >= 0)
            m_tts->setVolume(m_volume);
        if (!m_language.isEmpty())
            m_tts->setLocale(QLocale(m_language));
    }
    const auto requests = std::exchange(m_languageRequests, {});
    for (const auto &done : requests)
        fetchLanguages(done);
    Q_EMIT engineReady(m_engineName);
    playNext();
}

void QtTextToSpeechEngine::fetchLanguages(std::function<void(const QStringList &)> done)
{
    if (!done)
        return;
    if (!m_ready) {
        m_languageRequests << std::move(done);
        return;
    }
    QStringList languages;
    if (m_tts) {
        const QVector<QLocale> locales = m_tts->availableLocales();
        for (const QLocale &locale : locales) {
            const QString name = locale.name();
            if (!languages.contains(name))
                languages << name;
        }
    }
    QMetaObject::invokeMethod(this, [done = std::move(done), languages] { done(languages); },
                              Qt::QueuedConnection);
}

void QtTextToSpeechEngine::setVolume(double volume)
{
    m_volume = qBound(0.0, volume, 1.0);
    if (m_tts)
        m_tts->setVolume(m_volume);
}

void QtTextToSpeechEngine::setLanguage(const QString &language)
{
    // An empty identifier keeps the engine's default voice.
    if (language.isEmpty())
        return;
    m_language = language;
    if (m_tts)
        m_tts->setLocale(QLocale(language));
}

void QtTextToSpeechEngine::speak(const QString &text, std::function<void()> accepted)
{
    m_queue.enqueue(text);
    if (accepted)
        QMetaObject::invokeMethod(this, std::move(accepted), Qt::QueuedConnection);
    playNext();
}

void QtTextToSpeechEngine::stop()
{
    const bool hadWork = isBusy();
    m_queue.clear();
    m_watchdog->stop();
    if (m_current) {
        m_current = false;
        ++m_utterance; // the engine's late report of the cut utterance belongs to no text
        if (m_tts)
            m_tts->stop();
    }
    if (hadWork)
        postCompletion();
}

void QtTextToSpeechEngine::playNext()
{
    if (!m_ready || m_current || m_queue.isEmpty())
        return;
    const QString text = m_queue.dequeue();
    m_current = true;
    m_sawSpeaking = false;
    ++m_utterance;
    // Nothing to play, no engine or a broken one: the text ends at once.
    if (!m_tts || text.trimmed().isEmpty() || m_tts->state() == QTextToSpeech::BackendError) {
        const quint64 utterance = m_utterance;
        QMetaObject::invokeMethod(this, [this, utterance] {
            if (m_current && m_utterance == utterance)
                finishCurrent();
        }, Qt::QueuedConnection);
        return;
    }
    m_watchdog->start(watchdogMilliseconds(text.size()));
    m_tts->say(text);
}

void QtTextToSpeechEngine::onStateChanged(QTextToSpeech::State state)
{
    if (!m_current)
        return;
    switch (state) {
    case QTextToSpeech::Speaking:
        m_sawSpeaking = true;
        break;
    case QTextToSpeech::Ready:
        // A Ready before this text started speaking is the tail of an earlier stop.
        if (m_sawSpeaking)
            finishCurrent();
        break;
    case QTextToSpeech::BackendError:
        finishCurrent();
        break;
    case QTextToSpeech::Paused:
        break;
    }
}

void QtTextToSpeechEngine::finishCurrent()
{
    if (!m_current)
        return;
    m_current = false;
    m_watchdog->stop();
    Q_EMIT utteranceCompleted();
    playNext();
}

void QtTextToSpeechEngine::postCompletion()
{
    QMetaObject::invokeMethod(this, [this] {
        Q_EMIT utteranceCompleted();
        playNext();
    }, Qt::QueuedConnection);
}
