/*
 * Runs one HTTP GET or POST on its own QNetworkAccessManager, under optional connect, idle and
 * total time limits and a body size cap. It reports through signals: headReceived once a status
 * has arrived, bodyAvailable as bytes come in (taken with readAvailable), then one of completed or
 * failed, unless cancel() ended it first, which emits nothing. A limit that trips goes through
 * stopAtLimit, which records its message and aborts the reply so that onFinished reports it as the
 * failure. After the end, release stops the timers, lets go of the reply and schedules the
 * exchange's own deletion.
 */
#include "services/HttpExchange.h"

#include "services/ServiceLimits.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

namespace {
QString durationText(int ms)
{
    return ServiceLimits::durationText(ms);
}

// Errors QNetworkReply derives from the HTTP status alone: the exchange itself went fine.
bool isStatusError(QNetworkReply::NetworkError error)
{
    // These ranges rely on QNetworkReply's error enumeration keeping the content errors (HTTP 4xx)
    // and the server errors (HTTP 5xx) each in one consecutive block.
    return (error >= QNetworkReply::ContentAccessDenied && error <= QNetworkReply::UnknownContentError)
        || (error >= QNetworkReply::InternalServerError && error <= QNetworkReply::UnknownServerError)
        || error == QNetworkReply::ProtocolInvalidOperationError;
}
} // namespace

HttpExchange::HttpExchange(QObject *parent)
    : QObject(parent)
{
}

HttpExchange::~HttpExchange()
{
    // Disconnecting first keeps the finished signal that abort() raises from reaching onFinished
    // on an object that is being destroyed.
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
    }
}

QString HttpExchange::connectTimeoutMessage(const QString &host, int port, int timeoutMs)
{
    return QStringLiteral("Connection to %1:%2 was not set up within %3")
        .arg(host, QString::number(port), durationText(timeoutMs));
}

QString HttpExchange::idleTimeoutMessage(int timeoutMs)
{
    return QStringLiteral("No data arrived for %1").arg(durationText(timeoutMs));
}

QString HttpExchange::totalTimeoutMessage(int timeoutMs)
{
    return QStringLiteral("No complete reply within %1").arg(durationText(timeoutMs));
}

QString HttpExchange::bodyTooLargeMessage(qint64 maxBytes)
{
    return QStringLiteral("The reply is larger than %1").arg(ServiceLimits::sizeText(maxBytes));
}

void HttpExchange::stopAtLimit(const QString &message)
{
    // Only the first limit that trips is kept; later timers are ignored, and so is any limit after
    // the exchange has ended.
    if (m_done || !m_limitMessage.isEmpty())
        return;
    m_limitMessage = message;
    if (m_reply)
        m_reply->abort(); // finished() follows at once and reports the message
}

void HttpExchange::restartIdleTimer()
{
    // Each restart gives a full idle window, so the idle limit measures the longest gap between
    // signs of progress, not the whole transfer.
    if (m_idleTimer && !m_done)
        m_idleTimer->start(m_limits.idleTimeoutMs);
}

void HttpExchange::post(const QNetworkRequest &request, const QByteArray &body, const Limits &limits,
                        const std::optional<QNetworkProxy> &proxy)
{
    start(request, &body, limits, proxy);
}

void HttpExchange::get(const QNetworkRequest &request, const Limits &limits, const std::optional<QNetworkProxy> &proxy)
{
    start(request, nullptr, limits, proxy);
}

void HttpExchange::start(const QNetworkRequest &request, const QByteArray *body, const Limits &limits,
                         const std::optional<QNetworkProxy> &proxy)
{
    m_limits = limits;
    m_manager = new QNetworkAccessManager(this);
    if (proxy)
        m_manager->setProxy(*proxy);

    QNetworkRequest req(request);
    // Redirects are not followed: a 3xx response comes back as the reply itself.
    req.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    m_reply = body ? m_manager->post(req, *body) : m_manager->get(req);
    // The network thread hands over at most this much before this thread has taken it: a reply
    // that arrives faster than it is shown waits in the socket instead of piling up here, where
    // taking many small pieces at once costs time in proportion to their number each.
    m_reply->setReadBufferSize(readBufferBytes);

    // Upload bytes leaving prove that the connection is set up, which stops the connect timer even
    // before any header arrives.
    connect(m_reply, &QNetworkReply::uploadProgress, this, [this](qint64 sent, qint64) {
        if (sent > 0)
            connectionReady();
    });
    connect(m_reply, &QNetworkReply::metaDataChanged, this, &HttpExchange::onMetaData);
    connect(m_reply, &QNetworkReply::readyRead, this, &HttpExchange::onReadyRead);
    connect(m_reply, &QNetworkReply::finished, this, &HttpExchange::onFinished);

    if (limits.connectTimeoutMs > 0) {
        m_connectTimer = new QTimer(this);
        m_connectTimer->setSingleShot(true);
        const QUrl url = request.url();
        const QString host = url.host();
        // The default port only fills in the timeout message, e.g. "host:443" for https without a
        // port.
        const int port = url.port(url.scheme() == QLatin1String("https") ? 443 : 80);
        connect(m_connectTimer, &QTimer::timeout, this, [this, host, port] {
            stopAtLimit(connectTimeoutMessage(host, port, m_limits.connectTimeoutMs));
        });
        m_connectTimer->start(limits.connectTimeoutMs);
    }
    if (limits.totalTimeoutMs > 0) {
        m_totalTimer = new QTimer(this);
        m_totalTimer->setSingleShot(true);
        connect(m_totalTimer, &QTimer::timeout, this,
                [this] {
                    stopAtLimit(m_limits.totalTimeoutText.isEmpty() ? totalTimeoutMessage(m_limits.totalTimeoutMs)
                                                                    : m_limits.totalTimeoutText);
                });
        m_totalTimer->start(limits.totalTimeoutMs);
    }
    if (limits.idleTimeoutMs > 0) {
        // Armed once the connection is set up (the set-up has its own limit).
        m_idleTimer = new QTimer(this);
        m_idleTimer->setSingleShot(true);
        connect(m_idleTimer, &QTimer::timeout, this, [this] { stopAtLimit(idleTimeoutMessage(m_limits.idleTimeoutMs)); });
        // With no connect limit nothing else would arm the idle timer first, so it starts now and
        // covers the set-up too.
        if (limits.connectTimeoutMs <= 0)
            restartIdleTimer();
    }
}

int HttpExchange::status() const
{
    // 0 when there is no reply or no status yet, since an invalid attribute converts to 0.
    if (!m_reply)
        return 0;
    return m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

QByteArray HttpExchange::rawHeader(const QByteArray &name) const
{
    return m_reply ? m_reply->rawHeader(name) : QByteArray();
}

QByteArray HttpExchange::readAvailable()
{
    if (!m_reply)
        return QByteArray();
    const QByteArray bytes = m_reply->readAll();
    // The running count of bytes taken lets the size cap and the Content-Length check count data
    // that has already been handed on.
    m_bytesRead += bytes.size();
    return bytes;
}

// QNetworkReply may report a connection closed inside a body as its normal end; a body shorter
// than its Content-Length is caught here.
bool HttpExchange::bodyCutShort() const
{
    // With a Content-Encoding the Content-Length need not match the bytes read, so no check is
    // made then.
    if (!m_reply || !m_reply->hasRawHeader("Content-Length") || m_reply->hasRawHeader("Content-Encoding"))
        return false;
    bool ok = false;
    const qint64 length = m_reply->rawHeader("Content-Length").trimmed().toLongLong(&ok);
    // E.g. a Content-Length of 1000 with 600 bytes read and 100 buffered gives 700 < 1000: the
    // body is cut short.
    return ok && m_bytesRead + m_reply->bytesAvailable() < length;
}

void HttpExchange::connectionReady()
{
    if (m_connectTimer)
        m_connectTimer->stop();
    restartIdleTimer();
}

void HttpExchange::onMetaData()
{
    // Any header activity also counts as the connection being set up.
    connectionReady();
    if (m_headSeen || m_done || !m_reply)
        return;
    // headReceived waits for a status code and, through m_headSeen, is emitted at most once.
    if (!m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid())
        return;
    m_headSeen = true;
    Q_EMIT headReceived();
}

void HttpExchange::onReadyRead()
{
    // Runs first so that headReceived always comes before the first bodyAvailable.
    onMetaData();
    if (m_done || !m_reply)
        return;
    // Read and buffered bytes count together: with a cap of 1000, 900 bytes read and 200 waiting,
    // the exchange stops without handing over those 200.
    if (m_limits.maxBodyBytes > 0 && m_bytesRead + m_reply->bytesAvailable() > m_limits.maxBodyBytes) {
        stopAtLimit(bodyTooLargeMessage(m_limits.maxBodyBytes));
        return;
    }
    Q_EMIT bodyAvailable();
}

void HttpExchange::onFinished()
{
    if (m_done || !m_reply)
        return;
    if (m_connectTimer)
        m_connectTimer->stop();
    if (m_totalTimer)
        m_totalTimer->stop();
    if (m_idleTimer)
        m_idleTimer->stop();
    // After a limit stop no headReceived is emitted.
    if (m_limitMessage.isEmpty())
        onMetaData();
    // A headReceived handler may have called cancel(), which sets m_done; in that case this
    // exchange must report nothing.
    if (m_done)
        return;
    if (m_limitMessage.isEmpty() && m_limits.maxBodyBytes > 0
        && m_bytesRead + m_reply->bytesAvailable() > m_limits.maxBodyBytes)
        m_limitMessage = bodyTooLargeMessage(m_limits.maxBodyBytes);
    // Body bytes that arrived together with the end are handed over before the outcome.
    if (m_limitMessage.isEmpty() && m_reply->bytesAvailable() > 0)
        Q_EMIT bodyAvailable();
    // The same check after bodyAvailable, whose handlers may also have cancelled.
    if (m_done)
        return;
    // Set before emitting, so a cancel() from a completed or failed handler returns at once and
    // release runs only here.
    m_done = true;
    const QNetworkReply::NetworkError error = m_reply->error();
    if (!m_limitMessage.isEmpty())
        Q_EMIT failed(m_limitMessage);
    else if ((error == QNetworkReply::NoError || (m_headSeen && isStatusError(error))) && !bodyCutShort())
        Q_EMIT completed();
    else if (error == QNetworkReply::NoError || isStatusError(error))
        Q_EMIT failed(QStringLiteral("The connection closed before the whole reply arrived"));
    else
        Q_EMIT failed(m_reply->errorString());
    release();
}

void HttpExchange::cancel()
{
    // When the exchange has ended (or is ending inside onFinished) it releases itself.
    if (m_done)
        return;
    // cancel emits no signal; disconnecting before abort keeps finished from reaching onFinished.
    m_done = true;
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
    }
    release();
}

// Gathers the body up to maxBytes and calls done once with it: at the cap it truncates and
// cancels; on completed it takes the last bytes first; on failed it delivers what it has. The
// shared State gives the three handlers one buffer and one delivered flag.
void HttpExchange::readRestOfBody(qint64 maxBytes, std::function<void(const QByteArray &body)> done)
{
    struct State {
        QByteArray body;
        bool delivered = false;
    };
    auto state = std::make_shared<State>();
    auto deliver = [state, done] {
        if (state->delivered)
            return;
        state->delivered = true;
        done(state->body);
    };
    auto take = [this, state, maxBytes, deliver] {
        if (state->delivered)
            return;
        state->body += readAvailable();
        // E.g. with maxBytes 4096 and 5000 bytes gathered, the body is cut to 4096; because cancel
        // emits nothing, deliver is called here directly.
        if (state->body.size() >= maxBytes) {
            state->body.truncate(int(maxBytes));
            cancel();
            deliver();
        }
    };
    connect(this, &HttpExchange::bodyAvailable, this, take);
    connect(this, &HttpExchange::completed, this, [take, deliver] {
        take();
        deliver();
    });
    connect(this, &HttpExchange::failed, this, [deliver](const QString &) { deliver(); });
    take(); // what has arrived already
}

void HttpExchange::release()
{
    if (m_connectTimer)
        m_connectTimer->stop();
    if (m_totalTimer)
        m_totalTimer->stop();
    if (m_idleTimer)
        m_idleTimer->stop();
    if (m_reply) {
        m_reply->disconnect(this);
        // deleteLater, not delete, because release can run inside the reply's own finished signal.
        m_reply->deleteLater();
        m_reply = nullptr;
    }
    // The exchange deletes itself once control is back in the event loop, so no holder owns it
    // past its end.
    deleteLater();
}
