/*
 * Holds a system prompt record and converts it to and from its stored JSON form. fromJson checks
 * the type of each member and throws DataFormatError on a mismatch. It fills a missing or empty id
 * with one from _generateId, which avoids the ids in the caller's taken set. toJson writes the
 * members in a fixed order through JsonWriter.
 */
#include "models/Prompt.h"

#include "models/DataFormatError.h"
#include "models/JsonWriter.h"

#include <QDateTime>
#include <QRandomGenerator>

Prompt::Prompt(QString title, QString content, QString category, QString id, bool selected)
    : id(id.isEmpty() ? _generateId() : std::move(id))
    , title(std::move(title))
    , content(std::move(content))
    , category(std::move(category))
    , selected(selected)
{
}

PromptPtr Prompt::defaultPrompt()
{
    return create(QStringLiteral("Default Prompt"), QStringLiteral("You are world-class personal Assistant"),
                  QStringLiteral("default"), QStringLiteral("-1"), false);
}

QString Prompt::_generateId(const QSet<QString> &taken)
{
    qint64 millis = QDateTime::currentMSecsSinceEpoch();
    QString id = QString::number(millis);
    // Counts up past taken ids: at 1000 ms, with "1000" and "1001" taken, the result is "1002".
    while (taken.contains(id))
        id = QString::number(++millis);
    return id;
}

QString Prompt::_generatePromptId(const QSet<QString> &taken)
{
    // bounded(999) adds 0 to 998 before the same walk past taken ids.
    qint64 value = QDateTime::currentMSecsSinceEpoch() + QRandomGenerator::global()->bounded(999);
    QString id = QString::number(value);
    while (taken.contains(id))
        id = QString::number(++value);
    return id;
}

QString Prompt::toJson() const
{
    return JsonWriter()
        .beginObject()
        .string(QStringLiteral("id"), id)
        .string(QStringLiteral("title"), title)
        .string(QStringLiteral("content"), content)
        .string(QStringLiteral("category"), category)
        .boolean(QStringLiteral("selected"), selected)
        .endObject()
        .text();
}

PromptPtr Prompt::fromJson(const QJsonObject &object, const QSet<QString> &taken)
{
    auto text = [&](const char *name) {
        const QJsonValue value = object.value(QLatin1String(name));
        // Title, content and category are required; a missing member, or one that is not text such
        // as a number, throws.
        if (!value.isString())
            throw DataFormatError(QStringLiteral("A stored prompt needs the text member \"%1\"").arg(QLatin1String(name)));
        return value.toString();
    };
    const QString title = text("title");
    const QString content = text("content");
    const QString category = text("category");

    QString id;
    const QJsonValue idValue = object.value(QLatin1String("id"));
    // A JSON null is not undefined, so "id": null throws, while a missing id gets a generated one.
    if (!idValue.isUndefined()) {
        if (!idValue.isString())
            throw DataFormatError(QStringLiteral("A stored prompt's \"id\" is not a text"));
        id = idValue.toString();
    }
    // An empty stored id is treated like a missing one.
    if (id.isEmpty())
        id = _generateId(taken);

    bool selected = false;
    const QJsonValue selectedValue = object.value(QLatin1String("selected"));
    // Absent means not selected; a value that is present but not boolean throws.
    if (!selectedValue.isUndefined()) {
        if (!selectedValue.isBool())
            throw DataFormatError(QStringLiteral("A stored prompt's \"selected\" is not true or false"));
        selected = selectedValue.toBool();
    }
    return create(title, content, category, id, selected);
}

QString Prompt::toString() const
{
    return QStringLiteral("Prompt{id: ") + id + QStringLiteral(", title: ") + title + QStringLiteral(", content: ")
        + content + QStringLiteral(", category: ") + category + QStringLiteral(", selected: ")
        + (selected ? QStringLiteral("true") : QStringLiteral("false")) + QLatin1Char('}');
}
