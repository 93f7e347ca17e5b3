#pragma once

#include <QObject>
#include <QStringList>

class PreferencesStore;
class ServerModelsState;

/**
 * @brief The model drop-down of the chat bar: the stored catalogue and the models the configured
 *        server lists, with the stored choice shown. A choice is stored under "selectedModel" at
 *        once, as the settings page stores it, so the next request uses it.
 */
class ChatModelPicker : public QObject
{
    Q_OBJECT
    /** @brief The catalogue, then the server's models not in it (and the stored choice if neither lists it). */
    Q_PROPERTY(QStringList models READ models NOTIFY modelsChanged)
    /** @brief The stored choice ("gpt-4" when none is stored). */
    Q_PROPERTY(QString currentModel READ currentModel NOTIFY modelsChanged)
    /** @brief Index of currentModel in models. */
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY modelsChanged)
    /** @brief The server's list and why it could not be had. */
    Q_PROPERTY(ServerModelsState *server READ server CONSTANT)

public:
    /** @brief Over the process-wide store. */
    explicit ChatModelPicker(QObject *parent = nullptr);
    explicit ChatModelPicker(PreferencesStore &store, QObject *parent = nullptr);

    QStringList models() const;
    QString currentModel() const { return m_current; }
    int currentIndex() const { return models().indexOf(m_current); }
    ServerModelsState *server() const { return m_server; }

    /** @brief Reads the catalogue and the choice again (the settings may have changed them). */
    Q_INVOKABLE void reload();
    /**
     * @brief reload(), and asks the configured server for its models when a base URL is set (the
     *        drop-down's list opens).
     */
    Q_INVOKABLE void refresh();
    /** @brief Stores model @p index of models as the choice. */
    Q_INVOKABLE void choose(int index);

Q_SIGNALS:
    void modelsChanged();

private:
    PreferencesStore &m_store;
    ServerModelsState *m_server;
    QStringList m_catalogue;
    QString m_current;
};
