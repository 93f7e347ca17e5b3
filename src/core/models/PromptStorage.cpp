/*
 * Reads and writes the prompt list as one JSON array text in the preferences store. loadPrompts
 * parses that text and checks that every entry is an object. It gathers the stored ids first and
 * only then builds the records, so generated ids clash neither with stored ones nor with each
 * other. savePrompts writes the records back through Prompt::toJson.
 */
#include "models/PromptStorage.h"

#include "models/DataFormatError.h"
#include "store/PrefKeys.h"
#include "store/PreferencesStore.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

#include <algorithm>

PromptList PromptStorage::loadPrompts() const
{
    const auto stored = m_store.getString(PrefKeys::promptList);
    // When nothing is stored yet the result is an empty list, not an error.
    if (!stored)
        return {};
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(stored->toUtf8(), &error);
    if (error.error != QJsonParseError::NoError)
        throw DataFormatError(QStringLiteral("The stored prompt list is not valid JSON: ") + error.errorString());
    if (!document.isArray())
        throw DataFormatError(QStringLiteral("The stored prompt list is not a JSON array"));

    const QJsonArray array = document.array();
    // Ids made for entries without one must not repeat an id stored further down the list.
    QSet<QString> ids;
    // Every entry is checked before any record is built, so one bad entry anywhere fails the whole
    // load.
    for (const QJsonValue &item : array) {
        if (!item.isObject())
            throw DataFormatError(QStringLiteral("The stored prompt list holds an entry that is not an object"));
        const QJsonValue id = item.toObject().value(QLatin1String("id"));
        if (id.isString())
            ids.insert(id.toString());
    }
    PromptList prompts;
    prompts.reserve(array.size());
    for (const QJsonValue &item : array) {
        PromptPtr prompt = Prompt::fromJson(item.toObject(), ids);
        // Two entries without an id made in the same millisecond get T and T+1, since the first
        // one's id is taken before the second is made.
        ids.insert(prompt->id);
        prompts.append(prompt);
    }
    // Text order: digit ids of the same length sort by value, and "-1" goes after all digit ids
    // because '-' comes before the digits; equal ids keep their stored order.
    sortByIdDescending(prompts);
    return prompts;
}

void PromptStorage::savePrompts(const PromptList &prompts)
{
    QString text(QLatin1Char('['));
    for (int i = 0; i < prompts.size(); ++i) {
        if (i > 0)
            text += QLatin1Char(',');
        text += prompts.at(i)->toJson();
    }
    text += QLatin1Char(']');
    m_store.setString(PrefKeys::promptList, text);
}

void PromptStorage::selectPrompt(const PromptList &prompts, const QString &id)
{
    for (const PromptPtr &prompt : prompts)
        prompt->selected = prompt->id == id;
    savePrompts(prompts);
}

PromptPtr PromptStorage::getSelectedPrompt() const
{
    const PromptList prompts = loadPrompts();
    // Reads the store anew on every call; when several prompts are selected, the first after
    // sorting wins.
    for (const PromptPtr &prompt : prompts) {
        if (prompt->selected)
            return prompt;
    }
    return Prompt::defaultPrompt();
}

void PromptStorage::sortByIdDescending(PromptList &prompts)
{
    std::stable_sort(prompts.begin(), prompts.end(),
                     [](const PromptPtr &a, const PromptPtr &b) { return b->id < a->id; });
}
