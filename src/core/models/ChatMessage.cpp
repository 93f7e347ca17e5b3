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

namespace {
// An exact copy, and the grown block freed whole. QString::squeeze() would shrink the block in place
// (realloc), leaving its tail as a hole just after a text that lives as long as the conversation:
// small long-lived objects then settle in such holes and keep their pages resident, reply after
// reply. A whole freed block is reused by the next text that grows the same way.
// Texts without spare room are left alone (squeeze() also copies a shared text with none).
void copyWithoutSpareRoom(QString &text)
{
    if (text.capacity() > text.size())
        text = QString(text.constData(), text.size());
}
} // namespace

void ChatMessage::giveBackSpareRoom()
{
    copyWithoutSpareRoom(content);
    copyWithoutSpareRoom(reasoning);
}

QString ChatMessage::describe() const
{
    return QStringLiteral("ChatMessage{role: %1, length: %2}").arg(role).arg(content.size());
}
