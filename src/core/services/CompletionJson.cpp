/*
 * Builds the message list and the request bodies of the three back ends, writing every body with
 * JsonWriter in one fixed member order and returning it as UTF-8 bytes. buildMessages turns the
 * system text, the history and the user text into role/content pairs. Each body function then
 * hands that list to writeMessages, which writes each content either as a plain string or as an
 * array holding one text part.
 */
#include "services/CompletionJson.h"

#include "models/JsonWriter.h"
#include "services/Utf8Validator.h"


namespace CompletionJson {

namespace {
// Writes "messages" as an array of {"role","content"} objects; with contentAsParts each content
// becomes [{"type":"text","text":…}] (the SDK form), otherwise a plain string.
void writeMessages(JsonWriter &writer, const QVector<Message> &messages, bool contentAsParts)
{
    writer.beginArray(QStringLiteral("messages"));
    for (const Message &message : messages) {
        writer.beginObject().string(QStringLiteral("role"), message.role);
        if (contentAsParts) {
            writer.beginArray(QStringLiteral("content"))
                .beginObject()
                .string(QStringLiteral("type"), QStringLiteral("text"))
                .string(QStringLiteral("text"), message.content)
                .endObject()
                .endArray();
        } else {
            writer.string(QStringLiteral("content"), message.content);
        }
        writer.endObject();
    }
    writer.endArray();
}

} // namespace

QVector<Message> buildMessages(const QString &userText, const QString &systemText, const ChatMessageList &history)
{
    QVector<Message> messages;
    // Room for the history plus the optional system and user messages.
    messages.reserve(history.size() + 2);
    if (!systemText.isEmpty())
        messages.append({QStringLiteral("system"), systemText});
    for (const ChatMessagePtr &turn : history) {
        // Null history entries are skipped, so the list can hold fewer turns than the history.
        if (!turn)
            continue;
        // Only "user" keeps its role; any other role, "system" included, is sent as "assistant".
        messages.append({turn->role == QLatin1String("user") ? QStringLiteral("user") : QStringLiteral("assistant"),
                         turn->content.toString()});
    }
    if (!userText.isEmpty())
        messages.append({QStringLiteral("user"), userText});
    return messages;
}

QByteArray plainRequestBody(const QString &model, double temperature, const QVector<Message> &messages, bool stream)
{
    JsonWriter writer;
    writer.beginObject().string(QStringLiteral("model"), model).real(QStringLiteral("temperature"), temperature);
    writeMessages(writer, messages, false);
    writer.boolean(QStringLiteral("stream"), stream).endObject();
    return writer.text().toUtf8();
}

QByteArray tirmoRequestBody(const QString &model, const QVector<Message> &messages)
{
    JsonWriter writer;
    // Dots are stripped from the model name, e.g. "gpt-3.5-turbo" becomes "gpt-35-turbo"; this
    // body has no temperature or stream member.
    writer.beginObject().string(QStringLiteral("deployment_id"), QString(model).remove(QLatin1Char('.')));
    writeMessages(writer, messages, false);
    writer.endObject();
    return writer.text().toUtf8();
}

QByteArray sdkRequestBody(const QString &model, double temperature, const QVector<Message> &messages, bool stream)
{
    JsonWriter writer;
    writer.beginObject().string(QStringLiteral("model"), model);
    // "stream" is written only for a stream, between "model" and "messages"; plainRequestBody
    // always writes it, as true or false.
    if (stream)
        writer.boolean(QStringLiteral("stream"), true);
    writeMessages(writer, messages, true);
    writer.real(QStringLiteral("temperature"), temperature).endObject();
    return writer.text().toUtf8();
}

} // namespace CompletionJson
