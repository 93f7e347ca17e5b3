#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class ModelListFetcher;

/** @brief A model server found on this machine. */
struct LocalServer {
    quint16 port = 0;
    QString baseUrl;    ///< "http://127.0.0.1:<port>"
    QStringList models; ///< what its /v1/models lists
};

/**
 * @brief Looks for model servers on 127.0.0.1: asks every port's /v1/models at once, with short
 *        limits, and reports the ports that answered with a model list.
 *
 * Only the loopback address is ever asked. The ports are the usual ones of local model servers
 * unless the caller gives others (tests give their own servers' ports).
 */
class LocalServerProbe : public QObject
{
    Q_OBJECT

public:
    /** @brief Ollama, llama.cpp server, LM Studio, vLLM, text-generation-webui. */
    static QList<quint16> defaultPorts() { return {11434, 8080, 1234, 8000, 5000}; }

    explicit LocalServerProbe(QObject *parent = nullptr);

    void setPorts(const QList<quint16> &ports) { m_ports = ports; }
    QList<quint16> ports() const { return m_ports; }

    /** @brief Starts a probe of every port; a running probe is dropped first. */
    void start();
    bool isRunning() const { return m_pending > 0; }
    /** @brief The servers found by the last finished probe, in the order of the ports. */
    QList<LocalServer> servers() const { return m_servers; }

Q_SIGNALS:
    /** @brief Every port has answered or failed; servers() holds the ones found. */
    void finished();

private:
    void settle(int index, const QStringList *models);

    QList<quint16> m_ports = defaultPorts();
    QList<ModelListFetcher *> m_fetchers;
    QList<QStringList> m_found; ///< per port: the models it listed
    QList<bool> m_answered;
    QList<LocalServer> m_servers;
    int m_pending = 0;
};
