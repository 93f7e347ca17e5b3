#pragma once

#include <QByteArray>
#include <QNetworkProxy>
#include <QNetworkRequest>
#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

/**
 * @brief One HTTP POST (or GET) on its own client, with the limits the completion services need.
 *
 * The connection-setup limit covers connecting, the proxy and TLS handshakes and handing over the
 * request; it ends as soon as the request body has been written or anything of the response has
 * arrived (QNetworkReply has no connect-only timeout, and its transfer timeout also counts the wait
 * for the first byte). From then on the idle limit, when set, ends an exchange during which no byte
 * arrives for that long (before the head included). The whole-exchange limit, when set, covers
 * everything up to the end of the body, and the body bound ends an exchange whose body grows past
 * it. Each limit fails the exchange with a message that names it.
 *
 * Signals: headReceived() once the status is known, bodyAvailable() as body bytes arrive, then
 * exactly one of completed() (the body ended; HTTP error statuses included) or failed(message).
 * After cancel() nothing more is emitted. The object deletes itself after its last signal.
 */
class HttpExchange : public QObject
{
    Q_OBJECT

public:
    /** @brief Body bytes the network thread hands over before waiting for this thread to take them. */
    static constexpr qint64 readBufferBytes = 64 * 1024;

    struct Limits {
        int connectTimeoutMs = 0; ///< 0: no limit on the connection set-up
        int totalTimeoutMs = 0;   ///< 0: no limit on the whole exchange
        int idleTimeoutMs = 0;    ///< 0: no limit on a silence after the connection set-up
        qint64 maxBodyBytes = 0;  ///< 0: no bound on the body's size
        QString totalTimeoutText; ///< what the whole-exchange limit reports; empty: totalTimeoutMessage()
    };

    explicit HttpExchange(QObject *parent = nullptr);
    ~HttpExchange() override;

    /**
     * @brief Sends the request. @p proxy, when given, replaces the client's default proxy choice
     *        for this request (QNetworkProxy::NoProxy for a direct connection).
     */
    void post(const QNetworkRequest &request, const QByteArray &body, const Limits &limits,
              const std::optional<QNetworkProxy> &proxy = std::nullopt);

    /**
     * @brief Sends a GET. Without a body to hand over, the connection-setup limit runs until the
     *        response head arrives.
     */
    void get(const QNetworkRequest &request, const Limits &limits,
             const std::optional<QNetworkProxy> &proxy = std::nullopt);

    /** @brief The HTTP status, 0 before the head arrived. */
    int status() const;
    /** @brief A response header (empty when absent). */
    QByteArray rawHeader(const QByteArray &name) const;
    /** @brief Takes the body bytes received so far. */
    QByteArray readAvailable();
    /** @brief Aborts the exchange quietly: no further signals; the response is closed once. */
    void cancel();
    /**
     * @brief Collects the rest of the body, at most @p maxBytes (the exchange is then ended), and
     *        calls @p done once with it, also when the exchange fails. For the short body of a
     *        refused request; the caller has disconnected its own handlers.
     */
    void readRestOfBody(qint64 maxBytes, std::function<void(const QByteArray &body)> done);

    /** @brief Message used when the connection is not set up in time. */
    static QString connectTimeoutMessage(const QString &host, int port, int timeoutMs);
    /** @brief Message used when no byte arrived within the idle limit. */
    static QString idleTimeoutMessage(int timeoutMs);
    /** @brief Message used when the whole reply did not arrive within the total limit. */
    static QString totalTimeoutMessage(int timeoutMs);
    /** @brief Message used when the body grew past its bound. */
    static QString bodyTooLargeMessage(qint64 maxBytes);

Q_SIGNALS:
    void headReceived();
    void bodyAvailable();
    void completed();
    void failed(const QString &message);

private:
    void start(const QNetworkRequest &request, const QByteArray *body, const Limits &limits,
               const std::optional<QNetworkProxy> &proxy);
    void onMetaData();
    void onReadyRead();
    void onFinished();
    void connectionReady();
    void stopAtLimit(const QString &message);
    void restartIdleTimer();
    void release();
    bool bodyCutShort() const;

    QNetworkAccessManager *m_manager = nullptr;
    QPointer<QNetworkReply> m_reply;
    QTimer *m_connectTimer = nullptr;
    QTimer *m_totalTimer = nullptr;
    QTimer *m_idleTimer = nullptr;
    QString m_limitMessage; ///< set when a limit ended the exchange
    Limits m_limits;
    qint64 m_bytesRead = 0;
    bool m_headSeen = false;
    bool m_done = false;
};
