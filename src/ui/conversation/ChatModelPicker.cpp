#include "conversation/ChatModelPicker.h"

#include "models/Constants.h"
#include "settings/ServerModelsState.h"
#include "store/PreferenceValue.h"
#include "store/PrefKeys.h"
#include "store/PreferencesStore.h"
#include "store/Settings.h"

#include <exception>

ChatModelPicker::ChatModelPicker(QObject *parent) : ChatModelPicker(PreferencesStore::instance(), parent) {}

ChatModelPicker::ChatModelPicker(PreferencesStore &store, QObject *parent)
    : QObject(parent), m_store(store), m_server(new ServerModelsState(this))
{
    connect(m_server, &ServerModelsState::modelsChanged, this, &ChatModelPicker::modelsChanged);
    reload();
}

QStringList ChatModelPicker::models() const
{
    QStringList choices = m_server->addedTo(m_catalogue);
    // A choice neither lists (a server model while that server is not asked) is still shown as chosen.
    if (!m_current.isEmpty() && !choices.contains(m_current))
        choices.append(m_current);
    return choices;
}

void ChatModelPicker::reload()
{
    QStringList catalogue = Constants::models();
    QString current;
    try {
        if (const std::optional<QStringList> stored = m_store.getStringList(PrefKeys::models))
            catalogue = *stored;
    } catch (const std::exception &) {
        // A catalogue of the wrong type: the settings page reports it; the built-in one is offered.
    }
    try {
        current = Settings(m_store).selectedModel();
    } catch (const std::exception &) {
        current = QStringLiteral("gpt-4");
    }
    if (catalogue == m_catalogue && current == m_current)
        return;
    m_catalogue = catalogue;
    m_current = current;
    Q_EMIT modelsChanged();
}

void ChatModelPicker::refresh()
{
    reload();
    const Settings settings(m_store);
    QString baseUrl;
    QString key;
    try {
        baseUrl = settings.baseUrl();
        key = settings.openaiApiKey();
    } catch (const std::exception &) {
        return;
    }
    // As on the settings page: the public service is asked only on request, a configured server always.
    if (!baseUrl.trimmed().isEmpty())
        m_server->fetch(baseUrl, key);
}

void ChatModelPicker::choose(int index)
{
    const QStringList choices = models();
    if (index < 0 || index >= choices.size())
        return;
    const QString model = choices.at(index);
    // A stored value of another type is replaced, as the settings page does: the user asked for this one.
    try {
        m_store.setString(PrefKeys::selectedModel, model);
    } catch (const PreferenceTypeError &) {
        m_store.remove(PrefKeys::selectedModel);
        m_store.setString(PrefKeys::selectedModel, model);
    }
    if (model != m_current) {
        m_current = model;
        Q_EMIT modelsChanged();
    }
}
