/*
 * A minimal HTTP/1.1 server on the loopback interface for tests: it accepts connections, parses
 * requests with Content-Length or chunked bodies, records them, and answers each with a
 * ScriptedResponse taken from the queue first, then from the handler, else a 500. A response is
 * played asynchronously, the head after headDelayMs and each part after its own delay, and
 * finishResponse then ends it according to its flags: an endless pump, a stall, a reset, an abrupt
 * close, or a normal end. A connection answers one request at a time; pipelined requests wait in
 * its buffer until finishResponse resumes parsing. dropConnection marks a connection dropped and
 * deletes it later, and every timer callback checks that mark.
 */
#include "LocalHttpServer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <memory>

#include <sys/socket.h>

// Per-socket state shared by parsing and playback; it is owned by m_connections until
// dropConnection schedules its deletion.
struct LocalHttpServer::Connection {
    // Becomes null once the socket is deleted, which onReadyRead checks before reading.
    QPointer<QTcpSocket> socket;
    // Context of the scheduled writes; deleted with the connection so none of them runs after it.
    std::unique_ptr<QObject> context = std::make_unique<QObject>();
    // Received bytes that do not yet form a complete request.
    QByteArray buffer;
    bool busy = false;        // a response is being played
    bool closeAfter = false;  // close once the current response is complete
    // Set when the peer went away; the object itself is deleted on the next event-loop turn, because
    // a write or flush may report the drop while one of its scheduled steps is still running.
    bool dropped = false;
    // The response being played; nextPart indexes its parts and is advanced by each scheduled
    // write.
    ScriptedResponse response;
    int nextPart = 0;
    // Bytes of the endless piece written so far, compared with endlessMaxBytes by pumpEndless.
    qint64 endlessSent = 0;
};

namespace {
// Used only when the scripted response gives no reason of its own; any code not listed gets
// "Status".
QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 201: return "Created";
    case 204: return "No Content";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 429: return "Too Many Requests";
    case 500: return "Internal Server Error";
    case 502: return "Bad Gateway";
    case 503: return "Service Unavailable";
    default: return "Status";
    }
}

// Header names in HTTP are case-insensitive, so both lookups and framing checks compare this way.
bool sameName(const QByteArray &a, const QByteArray &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}
} // namespace

// ---- RecordedRequest ----

QByteArray RecordedRequest::header(const QByteArray &name) const
{
    // The first matching header wins; an absent header and an empty value both give an empty
    // result, which hasHeader tells apart.
    for (const auto &h : headers) {
        if (sameName(h.first, name))
            return h.second;
    }
    return QByteArray();
}

bool RecordedRequest::hasHeader(const QByteArray &name) const
{
    for (const auto &h : headers) {
        if (sameName(h.first, name))
            return true;
    }
    return false;
}

bool RecordedRequest::isAbsoluteForm() const
{
    // Absolute form is what a client sends to a proxy, with the scheme and host inside the request
    // target.
    return target.startsWith("http://") || target.startsWith("https://");
}

QByteArray RecordedRequest::path() const
{
    if (!isAbsoluteForm())
        return target;
    const int authority = target.indexOf("://") + 3;
    const int slash = target.indexOf('/', authority);
    return slash < 0 ? QByteArray("/") : target.mid(slash);
}

// ---- ScriptedResponse ----

ScriptedResponse &ScriptedResponse::header(const QByteArray &name, const QByteArray &value)
{
    // Appends without replacing, so a name set twice is sent twice; returning *this allows
    // chaining.
    headers.append({name, value});
    return *this;
}

ScriptedResponse ScriptedResponse::withBody(int status, const QByteArray &contentType, const QByteArray &body)
{
    ScriptedResponse response;
    response.status = status;
    response.header("Content-Type", contentType);
    // The whole body is one part with no delay.
    response.parts.append({body, 0});
    return response;
}

ScriptedResponse ScriptedResponse::json(int status, const QByteArray &body)
{
    return withBody(status, "application/json", body);
}

ScriptedResponse ScriptedResponse::eventStream(const QList<QByteArray> &events, bool done)
{
    QList<QByteArray> parts;
    // Each event becomes a server-sent-events "data:" line followed by a blank line, and "[DONE]"
    // is added only when asked for.
    for (const QByteArray &event : events)
        parts.append("data: " + event + "\n\n");
    if (done)
        parts.append("data: [DONE]\n\n");
    return rawStream(parts);
}

ScriptedResponse ScriptedResponse::rawStream(const QList<QByteArray> &parts)
{
    ScriptedResponse response;
    response.header("Content-Type", "text/event-stream");
    response.framing = Framing::Chunked;
    for (const QByteArray &part : parts)
        response.parts.append({part, 0});
    return response;
}

// Offsets not beyond the previous cut or not inside the bytes are skipped; 10 bytes with offsets
// {3, 3, 12, 7} give parts 0-3, 3-7 and 7-10, each with the same delay.
QList<ScriptedResponse::Part> ScriptedResponse::splitAt(const QByteArray &bytes, const QList<int> &offsets, int delayMs)
{
    QList<Part> parts;
    int start = 0;
    for (int offset : offsets) {
        if (offset <= start || offset >= bytes.size())
            continue;
        parts.append({bytes.mid(start, offset - start), delayMs});
        start = offset;
    }
    // The remainder is always appended, so empty input still gives one empty part.
    parts.append({bytes.mid(start), delayMs});
    return parts;
}

QList<ScriptedResponse::Part> ScriptedResponse::splitEvery(const QByteArray &bytes, int size, int delayMs)
{
    QList<Part> parts;
    // For example 10 bytes with size 4 give parts of 4, 4 and 2 bytes; empty input gives no parts.
    for (int start = 0; start < bytes.size(); start += size)
        parts.append({bytes.mid(start, size), delayMs});
    return parts;
}

// ---- LocalHttpServer ----

LocalHttpServer::LocalHttpServer(QObject *parent)
    : QObject(parent)
    , m_server(new QTcpServer(this))
{
    // Port 0 lets the system pick a free port, which port() and baseUrl() report afterwards.
    m_server->listen(QHostAddress::LocalHost, 0);
    connect(m_server, &QTcpServer::newConnection, this, &LocalHttpServer::onNewConnection);
}

LocalHttpServer::~LocalHttpServer()
{
    // Aborts every open socket, so clients see the connection end rather than hang.
    closeAllConnections();
}

bool LocalHttpServer::isListening() const
{
    return m_server->isListening();
}

quint16 LocalHttpServer::port() const
{
    return m_server->serverPort();
}

QString LocalHttpServer::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(port());
}

QString LocalHttpServer::url(const QString &path) const
{
    return baseUrl() + path;
}

void LocalHttpServer::enqueue(const ScriptedResponse &response)
{
    // Queued responses are used first, one per request in FIFO order, before the handler is asked.
    m_queue.enqueue(response);
}

void LocalHttpServer::setHandler(Handler handler)
{
    m_handler = std::move(handler);
}

void LocalHttpServer::setSilent(bool silent)
{
    m_silent = silent;
}

// Spins the event loop in 10 ms slices, because the client and this server share one thread; only
// recorded requests count.
bool LocalHttpServer::waitForRequests(int count, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (m_requests.size() < count && timer.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return m_requests.size() >= count;
}

void LocalHttpServer::closeAllConnections()
{
    // A copy, because dropConnection removes entries from m_connections during the loop.
    const QList<Connection *> connections = m_connections;
    for (Connection *connection : connections)
        dropConnection(connection);
}

void LocalHttpServer::onNewConnection()
{
    // Takes every pending connection, since one newConnection signal can stand for several.
    while (QTcpSocket *socket = m_server->nextPendingConnection()) {
        ++m_connectionCount;
        auto *connection = new Connection;
        connection->socket = socket;
        m_connections.append(connection);
        connect(socket, &QTcpSocket::disconnected, this, [this, connection] { dropConnection(connection); });
        // A silent server accepts and keeps the connection but never reads from it, so the client
        // gets no answer.
        if (m_silent)
            continue;
        connect(socket, &QTcpSocket::readyRead, this, [this, connection] { onReadyRead(connection); });
        // Data may have arrived before readyRead was connected, and it would otherwise wait for
        // the next read.
        if (socket->bytesAvailable() > 0)
            onReadyRead(connection);
    }
}

void LocalHttpServer::onReadyRead(Connection *connection)
{
    if (!connection->socket)
        return;
    connection->buffer += connection->socket->readAll();
    // Handles every complete request already buffered, stopping while an answer is playing or once
    // the connection has been dropped.
    while (m_connections.contains(connection) && !connection->busy && parseRequest(connection)) {
    }
}

// Takes one complete request off the buffer and starts its answer; false when none is complete.
bool LocalHttpServer::parseRequest(Connection *connection)
{
    QByteArray &buffer = connection->buffer;
    const int headEnd = buffer.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return false;

    RecordedRequest request;
    // Splitting on '\n' and trimming each line removes the '\r' as well.
    const QList<QByteArray> lines = buffer.left(headEnd).split('\n');
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    request.method = requestLine.value(0);
    request.target = requestLine.value(1);
    request.version = requestLine.value(2);
    for (int i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines.at(i).trimmed();
        const int colon = line.indexOf(':');
        // Lines without a name before the colon are ignored.
        if (colon > 0)
            request.headers.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
    }

    int consumed = headEnd + 4;
    if (request.header("Transfer-Encoding").toLower().contains("chunked")) {
        int pos = consumed;
        QByteArray body;
        for (;;) {
            const int lineEnd = buffer.indexOf("\r\n", pos);
            // An incomplete or unreadable body returns false before anything is removed, so
            // parsing starts over when more data arrives.
            if (lineEnd < 0)
                return false;
            bool ok = false;
            // The size is hex and may carry extensions after ';', e.g. "1a;x=y" is 26 bytes.
            const int size = buffer.mid(pos, lineEnd - pos).split(';').value(0).trimmed().toInt(&ok, 16);
            if (!ok)
                return false;
            pos = lineEnd + 2;
            if (size == 0) {
                const int trailerEnd = buffer.indexOf("\r\n", pos);
                if (trailerEnd < 0)
                    return false;
                pos = trailerEnd + 2;
                break;
            }
            if (buffer.size() < pos + size + 2)
                return false;
            body += buffer.mid(pos, size);
            pos += size + 2;
        }
        request.body = body;
        consumed = pos;
    } else {
        // Without Content-Length the length reads as 0, so the body is empty.
        const int length = request.header("Content-Length").toInt();
        if (buffer.size() < consumed + length)
            return false;
        request.body = buffer.mid(consumed, length);
        consumed += length;
    }
    buffer.remove(0, consumed);

    if (m_recording)
        m_requests.append(request);
    // The connection is closed after this answer when the client asked for it or sent CONNECT.
    connection->closeAfter = sameName(request.header("Connection"), "close") || request.method == "CONNECT";
    ScriptedResponse response;
    if (!m_queue.isEmpty()) {
        response = m_queue.dequeue();
    } else if (m_handler) {
        response = m_handler(request);
    } else {
        response = ScriptedResponse::withBody(500, "text/plain", "no scripted response");
    }
    // The response is scheduled before requestReceived is emitted, so listeners see the request
    // with its answer already underway.
    play(connection, response);
    Q_EMIT requestReceived(request);
    return true;
}

void LocalHttpServer::play(Connection *connection, const ScriptedResponse &response)
{
    // While busy, further buffered requests wait; finishResponse clears this flag.
    connection->busy = true;
    connection->response = response;
    connection->nextPart = 0;
    connection->endlessSent = 0;
    // With stallBeforeHead nothing is ever sent and the connection stays busy.
    if (response.stallBeforeHead)
        return;
    // The timer belongs to the connection's context, so it is cancelled if the connection is
    // deleted first.
    QTimer::singleShot(response.headDelayMs, connection->context.get(), [this, connection] {
        if (connection->dropped)
            return;
        const ScriptedResponse &r = connection->response;
        QByteArray head = "HTTP/1.1 " + QByteArray::number(r.status) + ' '
            + (r.reason.isEmpty() ? reasonPhrase(r.status) : r.reason) + "\r\n";
        bool framed = false;
        for (const auto &h : r.headers) {
            head += h.first + ": " + h.second + "\r\n";
            // A scripted Content-Length or Transfer-Encoding header turns off the framing added
            // below, so tests can send headers that disagree with the body.
            framed = framed || sameName(h.first, "Content-Length") || sameName(h.first, "Transfer-Encoding");
        }
        if (!framed) {
            switch (r.framing) {
            case ScriptedResponse::Framing::ContentLength: {
                // The sum of all parts, e.g. parts of 3 and 5 bytes give "Content-Length: 8".
                qint64 total = 0;
                for (const auto &part : r.parts)
                    total += part.bytes.size();
                head += "Content-Length: " + QByteArray::number(total) + "\r\n";
                break;
            }
            case ScriptedResponse::Framing::Chunked:
                head += "Transfer-Encoding: chunked\r\n";
                break;
            case ScriptedResponse::Framing::UntilClose:
                // The body ends when the server closes the connection.
                head += "Connection: close\r\n";
                break;
            }
        }
        head += "\r\n";
        connection->socket->write(head);
        connection->socket->flush();
        // A write or flush can report a disconnect, which drops the connection, so it is checked
        // before the next step.
        if (!connection->dropped)
            playNext(connection);
    });
}

void LocalHttpServer::playNext(Connection *connection)
{
    const ScriptedResponse &r = connection->response;
    // After the last part the response is ended by finishResponse.
    if (connection->nextPart >= r.parts.size()) {
        finishResponse(connection);
        return;
    }
    const int delay = r.parts.at(connection->nextPart).delayMs;
    QTimer::singleShot(delay, connection->context.get(), [this, connection] {
        if (connection->dropped)
            return;
        const ScriptedResponse &r = connection->response;
        // The index advances only when the write runs, so a delayed part is still the current one
        // until then.
        const QByteArray bytes = r.parts.at(connection->nextPart++).bytes;
        // Empty parts are skipped, because in chunked mode an empty chunk would end the body
        // early.
        if (!bytes.isEmpty()) {
            if (r.framing == ScriptedResponse::Framing::Chunked)
                connection->socket->write(QByteArray::number(bytes.size(), 16) + "\r\n" + bytes + "\r\n");
            else
                connection->socket->write(bytes);
            connection->socket->flush();
        }
        if (!connection->dropped)
            playNext(connection);
    });
}

void LocalHttpServer::finishResponse(Connection *connection)
{
    const ScriptedResponse &r = connection->response;
    QTcpSocket *socket = connection->socket;
    // An endless response never clears busy, so later requests on this connection are never
    // answered.
    if (!r.endlessPiece.isEmpty()) {
        // Paced by a timer: the client runs on the same event loop and must get its turn.
        auto *pump = new QTimer(connection->context.get());
        connect(pump, &QTimer::timeout, pump, [this, connection] { pumpEndless(connection); });
        // The pump is owned by the connection's context, so it stops when the connection is
        // deleted.
        pump->start(1);
        return;
    }
    // The connection stays busy and open with nothing more sent.
    if (r.stallForever)
        return;
    if (r.resetAfterParts) {
        // SO_LINGER with a zero timeout makes close() send RST instead of FIN.
        socket->flush();
        // l_onoff = 1 with l_linger = 0.
        struct linger hard = {1, 0};
        ::setsockopt(int(socket->socketDescriptor()), SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
        dropConnection(connection);
        return;
    }
    if (r.closeAbruptly) {
        // Closes without the chunk terminator or any other ending, so a framed body arrives
        // incomplete.
        socket->disconnectFromHost();
        return;
    }
    // A zero-length chunk ends a chunked body.
    if (r.framing == ScriptedResponse::Framing::Chunked)
        socket->write("0\r\n\r\n");
    if (r.framing == ScriptedResponse::Framing::UntilClose || connection->closeAfter) {
        socket->disconnectFromHost();
        return;
    }
    socket->flush();
    if (connection->dropped)
        return;
    // Clearing busy and parsing again answers requests the client pipelined while this one was
    // playing.
    connection->busy = false;
    while (m_connections.contains(connection) && !connection->busy && parseRequest(connection)) {
    }
}

// Adds one batch per tick while little waits for the client: about 16 MB/s at most. Faster floods of
// small chunks outrun Qt's own HTTP parsing, which then delivers nothing until it catches up.
void LocalHttpServer::pumpEndless(Connection *connection)
{
    QTcpSocket *socket = connection->socket;
    const ScriptedResponse &r = connection->response;
    if (connection->dropped || !socket || socket->state() != QAbstractSocket::ConnectedState)
        return;
    const QByteArray piece = r.framing == ScriptedResponse::Framing::Chunked
        ? QByteArray::number(r.endlessPiece.size(), 16) + "\r\n" + r.endlessPiece + "\r\n"
        : r.endlessPiece;
    // Nothing is added while 64 KB still wait to be written.
    if (socket->bytesToWrite() >= 64 * 1024)
        return;
    QByteArray batch;
    // Pieces are added until the batch reaches 16 KB or the cap would be reached; the last batch
    // can pass endlessMaxBytes by less than one piece, and after that batches are empty.
    while (batch.size() < 16 * 1024 && connection->endlessSent + batch.size() < r.endlessMaxBytes)
        batch += piece;
    connection->endlessSent += batch.size();
    socket->write(batch);
}

void LocalHttpServer::dropConnection(Connection *connection)
{
    // Returns early for a connection that is already gone, so a later disconnected signal or
    // closeAllConnections is harmless.
    if (!m_connections.removeOne(connection))
        return;
    connection->dropped = true;
    if (connection->socket) {
        // Disconnecting from this server first keeps abort() from re-entering dropConnection
        // through the disconnected signal.
        connection->socket->disconnect(this);
        connection->socket->abort();
        connection->socket->deleteLater();
    }
    // Deleting it (and with it the context) cancels the scheduled steps that have not started yet.
    QTimer::singleShot(0, [connection] { delete connection; });
}
