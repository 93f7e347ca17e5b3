/*
 * Probes loopback ports in parallel: start() makes one ModelListFetcher per port, each outcome
 * reaches settle() with that port's index, and the last outcome to arrive turns the ports that
 * answered into m_servers before finished() is emitted.
 */
#include "services/LocalServerProbe.h"

#include "services/ModelListFetcher.h"

LocalServerProbe::LocalServerProbe(QObject *parent)
    : QObject(parent)
{
}

void LocalServerProbe::start()
{
    // Deleting the old fetchers cuts their connections, so answers from a dropped probe are never
    // counted in the new one.
    qDeleteAll(m_fetchers);
    m_fetchers.clear();
    m_found = QList<QStringList>();
    m_answered = QList<bool>();
    m_pending = m_ports.size();
    if (m_pending == 0) {
        m_servers.clear();
        // Even with no ports, finished() comes from the event loop and never from inside start().
        QMetaObject::invokeMethod(this, &LocalServerProbe::finished, Qt::QueuedConnection);
        return;
    }
    // A local server answers within milliseconds; a closed port is refused at once.
    ModelListFetcher::Limits limits;
    limits.connectTimeoutMs = 1500;
    limits.totalTimeoutMs = 3000;
    for (int i = 0; i < m_ports.size(); ++i) {
        m_found.append(QStringList());
        m_answered.append(false);
        auto *fetcher = new ModelListFetcher(this);
        fetcher->setLimits(limits);
        connect(fetcher, &ModelListFetcher::modelsReceived, this, [this, i](const QStringList &models) { settle(i, &models); });
        connect(fetcher, &ModelListFetcher::failed, this, [this, i] { settle(i, nullptr); });
        m_fetchers.append(fetcher);
        fetcher->fetch(QStringLiteral("http://127.0.0.1:%1").arg(m_ports.at(i)), QString());
    }
}

void LocalServerProbe::settle(int index, const QStringList *models)
{
    if (models) {
        m_found[index] = *models;
        m_answered[index] = true;
    }
    // Failures count down too. Example: ports 11434 and 8080, where only 8080 answers, gives one
    // server, for 8080.
    if (--m_pending > 0)
        return;
    m_servers.clear();
    for (int i = 0; i < m_ports.size(); ++i) {
        if (!m_answered.at(i))
            continue;
        LocalServer server;
        server.port = m_ports.at(i);
        server.baseUrl = QStringLiteral("http://127.0.0.1:%1").arg(server.port);
        server.models = m_found.at(i);
        m_servers.append(server);
    }
    Q_EMIT finished();
}
