/*
 * Turns one message into compact JSON object text and reads one back from a parsed object.
 * toJson() builds a QString, while appendJsonUtf8() writes the same members in the same order
 * directly as UTF-8 bytes, so both give the same text. fromJson() demands string "role" and
 * "content" and takes "reasoning" only when it is a string. giveBackSpareRoom() and compact()
 * differ only in what they do to the content.
 */
#include "models/ChatMessage.h"

#include "models/DataFormatError.h"
#include "models/JsonWriter.h"

QString ChatMessage::toJson() const
{
    QString json = QStringLiteral("{\"role\":") + JsonWriter::quote(role) + QStringLiteral(",\"content\":")
        + JsonWriter::quote(content.toString());
    if (!reasoning.isEmpty())
        json += QStringLiteral(",\"reasoning\":") + JsonWriter::quote(reasoning);
    return json + QLatin1Char('}');
}

void ChatMessage::appendJsonUtf8(QByteArray &out) const
{
    out += "{\"role\":";
    out += JsonWriter::quote(role).toUtf8();
    out += ",\"content\":";
    // Compact content is quoted straight from its UTF-8 bytes; otherwise it is quoted as a QString
    // and converted afterwards.
    if (content.isCompact())
        JsonWriter::quoteUtf8(content.toUtf8(), out);
    else
        out += JsonWriter::quote(content.toString()).toUtf8();
    if (!reasoning.isEmpty()) {
        out += ",\"reasoning\":";
        out += JsonWriter::quote(reasoning).toUtf8();
    }
    out += '}';
}

ChatMessagePtr ChatMessage::fromJson(const QJsonObject &object)
{
    const QJsonValue role = object.value(QLatin1String("role"));
    const QJsonValue content = object.value(QLatin1String("content"));
    // A missing or non-string role or content rejects the whole entry, whereas a non-string
    // reasoning is silently dropped.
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
    content.giveBackSpareRoom();
    MessageText::giveBackSpareRoom(reasoning);
}

void ChatMessage::compact()
{
    content.compact();
    // Only the content becomes compact; reasoning merely loses the spare room left by growth.
    MessageText::giveBackSpareRoom(reasoning); // rarely long: kept as it is
}

QString ChatMessage::describe() const
{
    return QStringLiteral("ChatMessage{role: %1, length: %2}").arg(role).arg(content.size());
}
