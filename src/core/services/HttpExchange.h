#pragma once

#include <QByteArray>
#include <QNetworkProxy>
#include <QNetworkRequest>
#include <QObject>
#include <QPointer>

#include <optional>

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

/**
 * @brief One HTTP POST (or GET) on its own client, with the limits the completion services need.
 *
 * The connection-setup limit covers connecting, the proxy and TLS handshakes and handing over the
 * request; it ends as soon as the request body has been written or anything of the response has
 * arrived, so it never limits the wait for the reply (QNetworkReply has no connect-only timeout,
 * and its transfer timeout also counts the wait for the first byte). The whole-exchange limit, when
 * set, covers everything up to the end of the body.
 *
 * Signals: headReceived() once the status is known, bodyAvailable() as body bytes arrive, then
 * exactly one of completed() (the body ended; HTTP error statuses included) or failed(message).
 * After cancel() nothing more is emitted. The object deletes itself after its last signal.
 */
class HttpExchange : public QObject
{
    Q_OBJECT

public:
    struct Limits {
        int connectTimeoutMs = 0; ///< 0: no limit on the connection set-up
        int totalTimeoutMs = 0;   ///< 0: no limit on the whole exchange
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

    /** @brief Message used when the connection is not set up in time. */
    static QString connectTimeoutMessage(const QString &host, int port, int timeoutMs);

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
    void onConnectTimeout();
    void onTotalTimeout();
    void release();
    bool bodyCutShort() const;

    QNetworkAccessManager *m_manager = nullptr;
    QPointer<QNetworkReply> m_reply;
    QTimer *m_connectTimer = nullptr;
    QTimer *m_totalTimer = nullptr;
    QString m_timeoutMessage;
    Limits m_limits;
    qint64 m_bytesRead = 0;
    bool m_headSeen = false;
    bool m_done = false;
};
