/*
 * Fetches a server's model list over one HttpExchange at a time. fetch() builds a GET of the
 * root's models address and gathers body chunks in m_body. On completion, finishWith() turns a
 * non-200 status into the server's stated reason, or else parses the body. Every ending path
 * clears m_exchange and m_body before its one signal, and cancel() disconnects the exchange so
 * nothing more from it arrives.
 */
#include "services/ModelListFetcher.h"

#include "services/EndpointUrl.h"
#include "services/HttpExchange.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkRequest>
#include <QUrl>

#include <utility>

ModelListFetcher::ModelListFetcher(QObject *parent)
    : QObject(parent)
{
}

ModelListFetcher::~ModelListFetcher()
{
    // Silences a running exchange so none of its signals reach this object while it is torn down.
    cancel();
}

void ModelListFetcher::fetch(const QString &baseUrl, const QString &apiKey)
{
    // A running request is dropped without a signal before the new one starts.
    cancel();
    const QString address = EndpointUrl::apiUrl(baseUrl, QStringLiteral("/models"));
    if (!EndpointUrl::isWebAddress(address)) {
        // Reported from the event loop, like every other outcome.
        QMetaObject::invokeMethod(this, [this, address] { Q_EMIT failed(QStringLiteral("Invalid URL: %1").arg(address)); },
                                  Qt::QueuedConnection);
        return;
    }
    QNetworkRequest request{QUrl(address)};
    request.setRawHeader("Accept", "application/json");
    if (!apiKey.isEmpty())
        request.setRawHeader("Authorization", "Bearer " + apiKey.toUtf8());

    m_body.clear();
    auto *exchange = new HttpExchange(this);
    m_exchange = exchange;
    connect(exchange, &HttpExchange::bodyAvailable, this, [this, exchange] {
        m_body += exchange->readAvailable();
        // The size bound is checked here on the gathered total, since the exchange gets no body
        // bound. With the default 4 MiB the message reads "larger than 4 MB".
        if (m_body.size() > m_limits.maxBodyBytes) {
            // Cancelling first keeps further bodyAvailable or completed signals from following the
            // failure.
            exchange->cancel();
            fail(QStringLiteral("The model list is larger than %1 MB").arg(m_limits.maxBodyBytes / (1024 * 1024)));
        }
    });
    connect(exchange, &HttpExchange::completed, this, [this, exchange] {
        // The body is moved out, leaving m_body empty.
        const QByteArray body = std::exchange(m_body, QByteArray());
        finishWith(body, exchange->status());
    });
    connect(exchange, &HttpExchange::failed, this, [this](const QString &message) { fail(message); });
    HttpExchange::Limits limits;
    limits.connectTimeoutMs = m_limits.connectTimeoutMs;
    limits.totalTimeoutMs = m_limits.totalTimeoutMs;
    // Only the connection and whole-reply limits are passed; there is no idle limit.
    exchange->get(request, limits);
}

void ModelListFetcher::cancel()
{
    if (HttpExchange *exchange = m_exchange.data()) {
        m_exchange = nullptr;
        exchange->disconnect(this);
        exchange->cancel();
    }
    m_body.clear();
}

void ModelListFetcher::finishWith(const QByteArray &body, int status)
{
    // Cleared before the signal, so isRunning() is false in handlers, and a fetch() made from one
    // does not cancel this finishing exchange.
    m_exchange = nullptr;
    m_body.clear();
    // Only 200 counts as success. Example: 401 with {"error":{"message":"bad key"}} gives "HTTP
    // 401: bad key"; a body without a reason gives "HTTP 401".
    if (status != 200) {
        // Servers explain a refusal (a wrong key, say) in {"error":{"message":…}} or {"error":"…"}.
        const QJsonValue detail = QJsonDocument::fromJson(body).object().value(QLatin1String("error"));
        const QString reason = detail.isObject() ? detail.toObject().value(QLatin1String("message")).toString()
                                                 : detail.toString();
        Q_EMIT failed(reason.isEmpty() ? QStringLiteral("HTTP %1").arg(status)
                                       : QStringLiteral("HTTP %1: %2").arg(status).arg(reason.left(300)));
        return;
    }
    QString error;
    const std::optional<QStringList> models = parseModelList(body, &error);
    if (!models) {
        Q_EMIT failed(error);
        return;
    }
    Q_EMIT modelsReceived(*models);
}

void ModelListFetcher::fail(const QString &message)
{
    m_exchange = nullptr;
    m_body.clear();
    Q_EMIT failed(message);
}

std::optional<QStringList> ModelListFetcher::parseModelList(const QByteArray &body, QString *error)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(body, &parseError);
    // A parse error or a top-level array both fail here.
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        if (error)
            *error = QStringLiteral("The server's model list is not a JSON object");
        return std::nullopt;
    }
    const QJsonObject root = document.object();
    // OpenAI form first; Ollama's native form names its list "models" and each entry by "name".
    QJsonArray entries;
    QString member;
    // When both arrays are present, "data" wins.
    if (root.value(QLatin1String("data")).isArray()) {
        entries = root.value(QLatin1String("data")).toArray();
        member = QStringLiteral("id");
    } else if (root.value(QLatin1String("models")).isArray()) {
        entries = root.value(QLatin1String("models")).toArray();
        member = QStringLiteral("name");
    } else {
        if (error)
            *error = QStringLiteral("The server's reply has no model list");
        return std::nullopt;
    }
    QStringList models;
    for (const QJsonValue &entry : entries) {
        // Non-object entries and non-string names become empty and are skipped. Example: [{"id":"
        // a "},{"id":"a"},{"id":5}] gives ["a"].
        const QString name = entry.toObject().value(member).toString().trimmed();
        if (!name.isEmpty() && !models.contains(name))
            models.append(name);
    }
    return models;
}
