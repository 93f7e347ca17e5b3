/*
 * Holds the settings page's model list from a ModelListFetcher and the results of a
 * LocalServerProbe, both owned as children, and turns their signals into property notifications.
 * The ports to probe can be set for all instances at once through a function-local static.
 */
#include "settings/ServerModelsState.h"

#include "services/ModelListFetcher.h"

namespace {
std::optional<QList<quint16>> &probePorts()
{
    // While empty, each probe keeps the ports it already has.
    static std::optional<QList<quint16>> ports;
    return ports;
}
} // namespace

ServerModelsState::ServerModelsState(QObject *parent)
    : QObject(parent)
    , m_fetcher(new ModelListFetcher(this))
    , m_probe(new LocalServerProbe(this))
{
    connect(m_fetcher, &ModelListFetcher::modelsReceived, this, [this](const QStringList &models) {
        m_error.clear();
        // setModels also clears the error and sends modelsChanged. loadingChanged follows because
        // the fetch has ended.
        setModels(models);
        Q_EMIT loadingChanged();
    });
    connect(m_fetcher, &ModelListFetcher::failed, this, [this](const QString &message) {
        m_models.clear();
        m_error = message;
        // modelsChanged also covers the error property, which notifies with it.
        Q_EMIT modelsChanged();
        Q_EMIT loadingChanged();
    });
    connect(m_probe, &LocalServerProbe::finished, this, [this] {
        m_probed = true;
        Q_EMIT localServersChanged();
    });
}

void ServerModelsState::setProbePorts(const QList<quint16> &ports)
{
    probePorts() = ports;
}

bool ServerModelsState::loading() const
{
    return m_fetcher->isRunning();
}

QVariantList ServerModelsState::localServers() const
{
    QVariantList list;
    for (const LocalServer &server : m_probe->servers()) {
        list.append(QVariantMap{{QStringLiteral("baseUrl"), server.baseUrl},
                                {QStringLiteral("models"), server.models},
                                {QStringLiteral("modelCount"), server.models.size()}});
    }
    return list;
}

void ServerModelsState::fetch(const QString &baseUrl, const QString &apiKey)
{
    m_fetcher->fetch(baseUrl, apiKey);
    Q_EMIT loadingChanged();
}

void ServerModelsState::setModels(const QStringList &models)
{
    // Any running fetch is cancelled before the given list is taken.
    m_fetcher->cancel();
    m_models = models;
    m_error.clear();
    Q_EMIT modelsChanged();
}

void ServerModelsState::probeLocalServers()
{
    if (probePorts())
        m_probe->setPorts(*probePorts());
    m_probe->start();
    // Also sent at the start, so the probing property turns true in the view.
    Q_EMIT localServersChanged();
}

QStringList ServerModelsState::addedTo(QStringList catalogue) const
{
    for (const QString &name : m_models) {
        if (!catalogue.contains(name))
            catalogue.append(name);
    }
    return catalogue;
}
