#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QQueue>
#include <QUrl>

#include <functional>

class QTcpServer;
class QTcpSocket;

/**
 * @brief One request as the local server received it.
 */
struct RecordedRequest {
    QByteArray method;  ///< "POST", "GET", "CONNECT" …
    QByteArray target;  ///< as on the request line: "/v1/x", "http://host:port/v1/x" (proxy form) or "host:443" (CONNECT)
    QByteArray version; ///< "HTTP/1.1"
    QList<QPair<QByteArray, QByteArray>> headers; ///< in arrival order, names as sent
    QByteArray body;    ///< the request body (Content-Length or chunked, decoded)

    /** @brief The first header of that name (case-insensitive); empty when absent. */
    QByteArray header(const QByteArray &name) const;
    bool hasHeader(const QByteArray &name) const;
    /** @brief The target was absolute-form ("http://…"), as a proxy receives it. */
    bool isAbsoluteForm() const;
    /** @brief The path of the target (its path part when absolute-form), query included. */
    QByteArray path() const;
};

/**
 * @brief What the server answers to one request.
 *
 * The head goes out after @c headDelayMs; then each part after its own delay. An empty part is
 * only a pause. Framing: Content-Length (the parts' total), chunked (each part its own chunk), or
 * until close (no length; the connection closes after the last part). With @c closeAbruptly the
 * connection closes after the last part without finishing the body; with @c resetAfterParts it is
 * reset (TCP RST) instead; with @c stallForever nothing more is sent after the parts and the
 * connection stays open (until the server goes away or closeAllConnections()); with
 * @c stallBeforeHead nothing at all is sent. With @c endlessPiece set, that piece is sent again and
 * again after the parts, as fast as the client reads, until the client goes or @c endlessMaxBytes
 * have been sent (a bound, so a test can never run away).
 */
struct ScriptedResponse {
    enum class Framing { ContentLength, Chunked, UntilClose };
    struct Part {
        QByteArray bytes;
        int delayMs = 0; ///< pause before this part
    };

    int status = 200;
    QByteArray reason; ///< empty: a standard phrase for the status
    QList<QPair<QByteArray, QByteArray>> headers;
    Framing framing = Framing::ContentLength;
    QList<Part> parts;
    int headDelayMs = 0;
    bool closeAbruptly = false;
    bool resetAfterParts = false;
    bool stallForever = false;
    bool stallBeforeHead = false;
    QByteArray endlessPiece;
    qint64 endlessMaxBytes = qint64(4) * 1024 * 1024 * 1024;

    /** @brief Adds a header line. */
    ScriptedResponse &header(const QByteArray &name, const QByteArray &value);

    /** @brief A fixed-length body with the given media type. */
    static ScriptedResponse withBody(int status, const QByteArray &contentType, const QByteArray &body);
    /** @brief A fixed-length "application/json" body. */
    static ScriptedResponse json(int status, const QByteArray &body);
    /**
     * @brief A chunked "text/event-stream" body; each event becomes "data: <event>\n\n" in its own
     *        part; @p done appends "data: [DONE]\n\n".
     */
    static ScriptedResponse eventStream(const QList<QByteArray> &events, bool done = true);
    /** @brief A chunked "text/event-stream" body made of the given raw parts. */
    static ScriptedResponse rawStream(const QList<QByteArray> &parts);

    /** @brief @p bytes cut at the given offsets (ascending), each piece after @p delayMs. */
    static QList<Part> splitAt(const QByteArray &bytes, const QList<int> &offsets, int delayMs = 0);
    /** @brief @p bytes cut into pieces of @p size bytes, each after @p delayMs. */
    static QList<Part> splitEvery(const QByteArray &bytes, int size, int delayMs = 0);
};

/**
 * @brief An in-process HTTP/1.1 server on 127.0.0.1 for tests.
 *
 * Plays scripted responses in the order requests arrive (enqueue()), or asks a handler when the
 * queue is empty; without either it answers 500. Records every request, including CONNECT requests
 * and absolute-form targets sent to it as a proxy. Keeps connections alive between requests unless
 * the client or the script closes them. Runs on the caller's event loop: wait with
 * waitForRequests() or QTRY_* macros.
 */
class LocalHttpServer : public QObject
{
    Q_OBJECT

public:
    using Handler = std::function<ScriptedResponse(const RecordedRequest &request)>;

    /** @brief Listens on 127.0.0.1 at a port the system picks. */
    explicit LocalHttpServer(QObject *parent = nullptr);
    ~LocalHttpServer() override;

    bool isListening() const;
    quint16 port() const;
    /** @brief "http://127.0.0.1:<port>" with nothing after it. */
    QString baseUrl() const;
    /** @brief baseUrl() + @p path. */
    QString url(const QString &path) const;

    /** @brief The answer to the next request that finds the queue non-empty. */
    void enqueue(const ScriptedResponse &response);
    /** @brief Answers requests when the queue is empty. */
    void setHandler(Handler handler);
    /** @brief Accept connections but never read or answer them (a handshake that never completes). */
    void setSilent(bool silent);

    /**
     * @brief Whether received requests are kept for requests() (they are by default). A benchmark
     *        that sends thousands of requests turns it off, so the server's memory stays flat.
     */
    void setRecording(bool recording) { m_recording = recording; }
    QList<RecordedRequest> requests() const { return m_requests; }
    int requestCount() const { return m_requests.size(); }
    /** @brief Number of TCP connections accepted so far. */
    int connectionCount() const { return m_connectionCount; }
    /** @brief Number of TCP connections open now (the client has not closed them). */
    int openConnectionCount() const { return m_connections.size(); }
    /** @brief Runs the event loop until @p count requests have arrived; false on timeout. */
    bool waitForRequests(int count, int timeoutMs = 5000);
    /** @brief Closes every open connection at once. */
    void closeAllConnections();

Q_SIGNALS:
    void requestReceived(const RecordedRequest &request);

private:
    struct Connection;
    void onNewConnection();
    void onReadyRead(Connection *connection);
    bool parseRequest(Connection *connection);
    void play(Connection *connection, const ScriptedResponse &response);
    void playNext(Connection *connection);
    void finishResponse(Connection *connection);
    void pumpEndless(Connection *connection);
    void dropConnection(Connection *connection);

    QTcpServer *m_server;
    QQueue<ScriptedResponse> m_queue;
    Handler m_handler;
    QList<RecordedRequest> m_requests;
    QList<Connection *> m_connections;
    int m_connectionCount = 0;
    bool m_silent = false;
    bool m_recording = true;
};
