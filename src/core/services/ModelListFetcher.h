#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <optional>

class HttpExchange;

/**
 * @brief Asks an OpenAI-compatible server which models it serves: GET <root>/v1/models.
 *
 * Reads OpenAI's form ({"data":[{"id":…}]}) and Ollama's ({"models":[{"name":…}]}). The key goes
 * in a Bearer header only when it is not empty. Connection set-up, the whole reply and the body
 * size are limited, so a silent or endless server never leaves the caller waiting. One request at
 * a time: a new fetch() or cancel() drops the running one without a signal.
 */
class ModelListFetcher : public QObject
{
    Q_OBJECT

public:
    struct Limits {
        int connectTimeoutMs = 5000;
        int totalTimeoutMs = 15000;
        qint64 maxBodyBytes = 4 * 1024 * 1024;
    };

    explicit ModelListFetcher(QObject *parent = nullptr);
    ~ModelListFetcher() override;

    void setLimits(const Limits &limits) { m_limits = limits; }

    /** @brief Starts the request for the server of @p baseUrl (see EndpointUrl); replaces a running one. */
    void fetch(const QString &baseUrl, const QString &apiKey);
    /** @brief Drops the running request; nothing is emitted for it. */
    void cancel();
    bool isRunning() const { return !m_exchange.isNull(); }

    /**
     * @brief The model names of a /v1/models body, in the server's order, without empty names and
     *        repeats; nullopt (with @p error) when the body has neither known form.
     */
    static std::optional<QStringList> parseModelList(const QByteArray &body, QString *error = nullptr);

Q_SIGNALS:
    /** @brief The server listed these models (possibly none). */
    void modelsReceived(const QStringList &models);
    /** @brief The list could not be had; @p message says why, in the server's or client's words. */
    void failed(const QString &message);

private:
    void finishWith(const QByteArray &body, int status);
    void fail(const QString &message);

    Limits m_limits;
    QPointer<HttpExchange> m_exchange;
    QByteArray m_body;
};
