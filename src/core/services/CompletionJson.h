#pragma once

#include "models/ChatMessage.h"

#include <QByteArray>
#include <QString>
#include <QVector>

/**
 * @brief The JSON of chat-completions requests and replies: message lists, the request bodies of
 *        the three back ends (fixed member order, real-number temperature) and reading replies.
 *
 * Everything read from the network goes through simdjson, not QJsonDocument: Qt 5.15's parser
 * leaks the replaced value when an object repeats a key whose earlier value is an object or an
 * array, and network input could repeat that on every event. A repeated key reads as its last value.
 */
namespace CompletionJson {

/** @brief One request message: "role" then "content". */
struct Message {
    QString role;
    QString content;
};

/**
 * @brief The system message (when @p systemText is not empty), the history turns ("user" stays
 *        "user", every other role becomes "assistant"), the user message (when not empty).
 */
QVector<Message> buildMessages(const QString &userText, const QString &systemText, const ChatMessageList &history);

/** @brief {"model","temperature","messages","stream"}; content as plain strings. */
QByteArray plainRequestBody(const QString &model, double temperature, const QVector<Message> &messages, bool stream);
/** @brief {"deployment_id": model without dots, "messages"}. */
QByteArray tirmoRequestBody(const QString &model, const QVector<Message> &messages);
/**
 * @brief The client-library wire form: {"model","messages","temperature"} for a whole reply,
 *        {"model","stream":true,"messages","temperature"} for a stream; each content is an array
 *        holding one {"type":"text","text":…} part.
 */
QByteArray sdkRequestBody(const QString &model, double temperature, const QVector<Message> &messages, bool stream);

/** @brief What one streamed event says. */
struct StreamEvent {
    bool hasText = false;          ///< a reply piece is to be published
    QString text;
    QString reasoning;             ///< the delta's reasoning text ("reasoning_content" or "reasoning"); empty: none
    bool finished = false;         ///< "finish_reason" holds a reason (any text): the server ends the reply
    bool finishedWithStop = false; ///< "finish_reason" is "stop"
    bool isError = false;          ///< the event reports a failure ("error" member)
    QString errorMessage;
};
/**
 * @brief Reads one event of a streamed reply. Text comes from "choices"[0]."delta"."content" (a
 *        string, or an array of text parts); a delta that names the role and carries no text is
 *        dropped. Reasoning comes from the delta's "reasoning_content", else its "reasoning" (texts;
 *        servers name it either way). Events that are not JSON objects or have no choices say nothing.
 */
StreamEvent parseStreamEvent(const QByteArray &json);

/** @brief Whether @p json is one well-formed JSON object. */
bool isJsonObject(const QByteArray &json);

/**
 * @brief The server's message in a JSON error body: "error"."message", else "message", else
 *        "detail", else "error" when it is a text (an "error" object without a message: that object
 *        as compact JSON). Empty when the body is no JSON object or holds none of these.
 */
QString jsonErrorMessage(const QByteArray &body);
/** @brief A JSON object with an "error" member that is not null: a refusal even under status 200. */
bool hasErrorMember(const QByteArray &json);

/** @brief What a token response holds. */
struct TokenResponse {
    QString accessToken;       ///< empty when absent or not a text
    bool hasExpiresIn = false; ///< "expires_in" is a number
    double expiresIn = 0;      ///< seconds
};
/** @brief Reads "access_token" and "expires_in" of a token response. */
TokenResponse parseTokenResponse(const QByteArray &json);

/** @brief Strict UTF-8 decoding; false when @p bytes are not well-formed UTF-8. */
bool decodeUtf8(const QByteArray &bytes, QString *text);

/**
 * @brief "choices"[0]."message"."content" of a whole reply, which must be a string.
 *
 * When @p reasoning is given it receives the message's "reasoning_content" (else "reasoning"), and
 * a "<think>" section at the start of the content moves from @p text to it (ThinkTagSplitter).
 * @return false with @p error set when the body is not JSON or the lookup fails.
 */
bool replyContent(const QByteArray &utf8Json, QString *text, QString *error, QString *reasoning = nullptr);

/**
 * @brief The same lookup in the client-library form: a string; an array of parts gives the text
 *        of the last part; null or a missing text gives "". No choices or an empty part list fail.
 *        @p reasoning as for replyContent.
 */
bool sdkReplyContent(const QByteArray &utf8Json, QString *text, QString *error, QString *reasoning = nullptr);

} // namespace CompletionJson
