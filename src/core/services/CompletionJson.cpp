#include "services/CompletionJson.h"

#include "models/JsonWriter.h"
#include "services/Utf8Validator.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace CompletionJson {

namespace {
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

QString compactJson(const QJsonValue &value)
{
    if (value.isObject())
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    if (value.isArray())
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    if (value.isString())
        return value.toString();
    return QString::fromUtf8(QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact)).mid(1).chopped(1);
}

QString errorText(const QJsonValue &error)
{
    if (error.isObject()) {
        const QString message = error.toObject().value(QLatin1String("message")).toString();
        if (!message.isEmpty())
            return message;
    }
    return compactJson(error);
}

// Finds "choices"[0]."message"."content" and reports which step of the lookup failed.
bool lookupContent(const QByteArray &utf8Json, QJsonValue *content, QString *error)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(utf8Json, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        *error = QStringLiteral("The reply is not valid JSON: %1 at offset %2")
                     .arg(parseError.errorString())
                     .arg(parseError.offset);
        return false;
    }
    if (!document.isObject()) {
        *error = QStringLiteral("The reply is not a JSON object");
        return false;
    }
    const QJsonArray choices = document.object().value(QLatin1String("choices")).toArray();
    if (choices.isEmpty()) {
        *error = QStringLiteral("The reply has no choices");
        return false;
    }
    const QJsonValue message = choices.at(0).toObject().value(QLatin1String("message"));
    if (!message.isObject()) {
        *error = QStringLiteral("The reply's first choice has no message");
        return false;
    }
    *content = message.toObject().value(QLatin1String("content"));
    return true;
}
} // namespace

QVector<Message> buildMessages(const QString &userText, const QString &systemText, const ChatMessageList &history)
{
    QVector<Message> messages;
    messages.reserve(history.size() + 2);
    if (!systemText.isEmpty())
        messages.append({QStringLiteral("system"), systemText});
    for (const ChatMessagePtr &turn : history) {
        if (!turn)
            continue;
        messages.append({turn->role == QLatin1String("user") ? QStringLiteral("user") : QStringLiteral("assistant"),
                         turn->content});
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
    writer.beginObject().string(QStringLiteral("deployment_id"), QString(model).remove(QLatin1Char('.')));
    writeMessages(writer, messages, false);
    writer.endObject();
    return writer.text().toUtf8();
}

QByteArray sdkRequestBody(const QString &model, double temperature, const QVector<Message> &messages, bool stream)
{
    JsonWriter writer;
    writer.beginObject().string(QStringLiteral("model"), model);
    if (stream)
        writer.boolean(QStringLiteral("stream"), true);
    writeMessages(writer, messages, true);
    writer.real(QStringLiteral("temperature"), temperature).endObject();
    return writer.text().toUtf8();
}

StreamEvent parseStreamEvent(const QByteArray &json)
{
    StreamEvent event;
    const QJsonDocument document = QJsonDocument::fromJson(json);
    if (!document.isObject())
        return event;
    const QJsonObject object = document.object();
    const QJsonValue error = object.value(QLatin1String("error"));
    if (!error.isUndefined() && !error.isNull()) {
        event.isError = true;
        event.errorMessage = errorText(error);
        return event;
    }
    const QJsonArray choices = object.value(QLatin1String("choices")).toArray();
    if (choices.isEmpty())
        return event;
    const QJsonObject choice = choices.at(0).toObject();
    const QJsonObject delta = choice.value(QLatin1String("delta")).toObject();
    const QJsonValue content = delta.value(QLatin1String("content"));
    if (content.isString()) {
        event.text = content.toString();
        event.hasText = true;
    } else if (content.isArray()) {
        for (const QJsonValue &part : content.toArray()) {
            const QJsonValue text = part.toObject().value(QLatin1String("text"));
            if (text.isString()) {
                event.text += text.toString();
                event.hasText = true;
            }
        }
    }
    // The opening delta names the role and carries no text: nothing to show for it.
    if (event.hasText && event.text.isEmpty() && delta.value(QLatin1String("role")).isString())
        event.hasText = false;
    event.finishedWithStop = choice.value(QLatin1String("finish_reason")).toString() == QLatin1String("stop");
    return event;
}

QString errorMessageFromBody(const QByteArray &body)
{
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (document.isObject()) {
        const QJsonObject object = document.object();
        const QJsonValue error = object.value(QLatin1String("error"));
        if (!error.isUndefined() && !error.isNull())
            return errorText(error);
        const QString message = object.value(QLatin1String("message")).toString();
        if (!message.isEmpty())
            return message;
    }
    QString text = QString::fromUtf8(body).trimmed();
    const int limit = 500;
    if (text.size() > limit)
        text = text.left(limit) + QStringLiteral("…");
    return text;
}

bool decodeUtf8(const QByteArray &bytes, QString *text)
{
    if (!Utf8Validator::isValid(bytes.constData(), bytes.size()))
        return false;
    *text = QString::fromUtf8(bytes);
    return true;
}

bool replyContent(const QByteArray &utf8Json, QString *text, QString *error)
{
    QJsonValue content;
    if (!lookupContent(utf8Json, &content, error))
        return false;
    if (!content.isString()) {
        *error = content.isNull() || content.isUndefined() ? QStringLiteral("The reply has no text content")
                                                           : QStringLiteral("The reply's content is not a text");
        return false;
    }
    *text = content.toString();
    return true;
}

bool sdkReplyContent(const QByteArray &utf8Json, QString *text, QString *error)
{
    QJsonValue content;
    if (!lookupContent(utf8Json, &content, error))
        return false;
    if (content.isString()) {
        *text = content.toString();
    } else if (content.isArray()) {
        const QJsonArray parts = content.toArray();
        if (parts.isEmpty()) {
            *error = QStringLiteral("The reply's content has no parts");
            return false;
        }
        *text = parts.last().toObject().value(QLatin1String("text")).toString();
    } else {
        text->clear();
    }
    return true;
}

} // namespace CompletionJson
