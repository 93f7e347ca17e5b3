#include "models/ChatMessage.h"

#include "models/DataFormatError.h"
#include "models/JsonWriter.h"

QString ChatMessage::toJson() const
{
    QString json = QStringLiteral("{\"role\":") + JsonWriter::quote(role) + QStringLiteral(",\"content\":")
        + JsonWriter::quote(content);
    if (!reasoning.isEmpty())
        json += QStringLiteral(",\"reasoning\":") + JsonWriter::quote(reasoning);
    return json + QLatin1Char('}');
}

ChatMessagePtr ChatMessage::fromJson(const QJsonObject &object)
{
    const QJsonValue role = object.value(QLatin1String("role"));
    const QJsonValue content = object.value(QLatin1String("content"));
    if (!role.isString() || !content.isString())
        throw DataFormatError(QStringLiteral("A stored message needs the text members \"role\" and \"content\""));
    ChatMessagePtr message = create(role.toString(), content.toString());
    const QJsonValue reasoning = object.value(QLatin1String("reasoning"));
    if (reasoning.isString())
        message->reasoning = reasoning.toString();
    return message;
}

void ChatMessage::giveBackSpareRoom()
{
    // QString::squeeze() copies a shared text even when it has no room to give back.
    if (content.capacity() > content.size())
        content.squeeze();
    if (reasoning.capacity() > reasoning.size())
        reasoning.squeeze();
}

QString ChatMessage::describe() const
{
    return QStringLiteral("ChatMessage{role: %1, length: %2}").arg(role).arg(content.size());
}
