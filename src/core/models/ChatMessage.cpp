#include "models/ChatMessage.h"

#include "models/DataFormatError.h"
#include "models/JsonWriter.h"

QString ChatMessage::toJson() const
{
    return QStringLiteral("{\"role\":") + JsonWriter::quote(role) + QStringLiteral(",\"content\":")
        + JsonWriter::quote(content) + QLatin1Char('}');
}

ChatMessagePtr ChatMessage::fromJson(const QJsonObject &object)
{
    const QJsonValue role = object.value(QLatin1String("role"));
    const QJsonValue content = object.value(QLatin1String("content"));
    if (!role.isString() || !content.isString())
        throw DataFormatError(QStringLiteral("A stored message needs the text members \"role\" and \"content\""));
    return create(role.toString(), content.toString());
}

QString ChatMessage::describe() const
{
    return QStringLiteral("ChatMessage{role: %1, length: %2}").arg(role).arg(content.size());
}
