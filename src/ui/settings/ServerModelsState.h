#pragma once

#include "services/LocalServerProbe.h"

#include <QObject>
#include <QStringList>
#include <QVariantList>

class ModelListFetcher;

/**
 * @brief What the settings page knows about servers: the models the configured server lists, and
 *        the model servers found on this machine.
 *
 * The page asks for the list when it opens and on its refresh button; a failure is kept as text for
 * the inline error. The local probe only ever asks 127.0.0.1.
 */
class ServerModelsState : public QObject
{
    Q_OBJECT

    /** @brief The models the server listed by the last successful fetch. */
    Q_PROPERTY(QStringList models READ models NOTIFY modelsChanged)
    /** @brief Why the last fetch failed; empty after a success or while none failed. */
    Q_PROPERTY(QString error READ error NOTIFY modelsChanged)
    /** @brief A fetch is running. */
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    /** @brief Servers found by the last probe: {baseUrl, models, label} each. */
    Q_PROPERTY(QVariantList localServers READ localServers NOTIFY localServersChanged)
    /** @brief A probe is running. */
    Q_PROPERTY(bool probing READ probing NOTIFY localServersChanged)
    /** @brief A probe has finished at least once (so "nothing found" can be told apart from "not asked"). */
    Q_PROPERTY(bool probed READ probed NOTIFY localServersChanged)

public:
    explicit ServerModelsState(QObject *parent = nullptr);

    /** @brief The ports every new probe asks (tests use their own servers' ports). */
    static void setProbePorts(const QList<quint16> &ports);

    QStringList models() const { return m_models; }
    /** @brief @p catalogue followed by the server's models it does not hold yet. */
    QStringList addedTo(QStringList catalogue) const;
    QString error() const { return m_error; }
    bool loading() const;
    QVariantList localServers() const;
    bool probing() const { return m_probe->isRunning(); }
    bool probed() const { return m_probed; }
    QList<LocalServer> foundServers() const { return m_probe->servers(); }

    /** @brief Asks the server of @p baseUrl for its models. */
    void fetch(const QString &baseUrl, const QString &apiKey);
    /** @brief Takes a list known already (from the local probe) as the server's list. */
    void setModels(const QStringList &models);
    /** @brief Looks for model servers on 127.0.0.1. */
    Q_INVOKABLE void probeLocalServers();

Q_SIGNALS:
    void modelsChanged();
    void loadingChanged();
    void localServersChanged();

private:
    ModelListFetcher *m_fetcher;
    LocalServerProbe *m_probe;
    QStringList m_models;
    QString m_error;
    bool m_probed = false;
};
