// Reading the JSON that comes from the network (the reading half of CompletionJson), with simdjson.

#include "services/CompletionJson.h"

#include "services/ThinkTagSplitter.h"
#include "services/Utf8Validator.h"

#include <simdjson.h>

#include <memory>
#include <string_view>

namespace CompletionJson {

namespace {
using simdjson::dom::element;

// The size is passed explicitly because simdjson strings are views, not null-terminated text.
QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), int(text.size()));
}

/**
 * Parses @p json and calls @p use with the root element while it is valid. Small documents share one
 * parser per thread; a large one gets its own, so the shared parser never keeps a large buffer.
 * Returns false with @p error set when the text is not JSON.
 */
template <typename Use>
bool withDocument(const QByteArray &json, Use use, QString *error = nullptr)
{
    // Above 256 KiB, a parser made for this call and freed on return holds the document.
    constexpr qsizetype sharedParserLimit = 256 * 1024;
    thread_local simdjson::dom::parser shared;
    std::unique_ptr<simdjson::dom::parser> own;
    simdjson::dom::parser *parser = &shared;
    if (json.size() > sharedParserLimit) {
        own = std::make_unique<simdjson::dom::parser>();
        parser = own.get();
    }
    element root;
    const simdjson::error_code code = parser->parse(json.constData(), size_t(json.size())).get(root);
    if (code != simdjson::SUCCESS) {
        if (error)
            *error = QString::fromUtf8(simdjson::error_message(code));
        return false;
    }
    // root points into the parser's buffer, so it must be used here, before the parser is reused
    // or freed.
    use(root);
    return true;
}

/** The member @p key of an object; the last one when the key repeats. False when absent. */
bool member(const element &object, std::string_view key, element *value)
{
    simdjson::dom::object fields;
    // A non-object value, such as an array root, has no members and is reported as absent.
    if (object.get_object().get(fields) != simdjson::SUCCESS)
        return false;
    bool found = false;
    for (const simdjson::dom::key_value_pair field : fields) {
        if (field.key == key) {
            *value = field.value;
            found = true;
        }
    }
    return found;
}

bool firstElement(const element &array, element *value)
{
    simdjson::dom::array items;
    // An empty or non-array value yields no element, so "choices": [] reads as no choice at all.
    if (array.get_array().get(items) != simdjson::SUCCESS || items.size() == 0)
        return false;
    *value = *items.begin();
    return true;
}

bool stringMember(const element &object, std::string_view key, QString *text)
{
    element value;
    std::string_view view;
    if (!member(object, key, &value) || value.get_string().get(view) != simdjson::SUCCESS)
        return false;
    *text = toQString(view);
    return true;
}

QString compact(const element &value)
{
    std::string_view view;
    if (value.get_string().get(view) == simdjson::SUCCESS)
        return toQString(view);
    // Non-string values come back as minified JSON. For example, a detail of [{"msg": "x"}] gives
    // [{"msg":"x"}], and 5 gives 5.
    return QString::fromStdString(simdjson::minify(value));
}

QString errorMessageOf(const element &root)
{
    if (!root.is_object())
        return QString();
    QString text;
    element error;
    // An "error": null counts as no error member, so the last fallback never returns the text
    // null.
    const bool hasError = member(root, "error", &error) && !error.is_null();
    // The order of preference is error.message, then the top-level message, then detail, then the
    // error value itself; an empty text falls through to the next. Example: {"error":"bad key"}
    // skips the first three and returns "bad key".
    if (hasError && error.is_object() && stringMember(error, "message", &text) && !text.isEmpty())
        return text;
    if (stringMember(root, "message", &text) && !text.isEmpty())
        return text;
    element detail;
    if (member(root, "detail", &detail) && !detail.is_null()) {
        text = compact(detail);
        if (!text.isEmpty())
            return text;
    }
    if (hasError)
        return compact(error);
    return QString();
}

// Finds "choices"[0]."message"."content" and reports which step of the lookup failed;
// @p hasContent tells whether the member exists at all (a default element must not be read).
bool lookupContent(const element &root, element *content, bool *hasContent, QString *error)
{
    // A missing content member is reported through hasContent rather than as a failure, because
    // the two callers treat that case differently.
    if (!root.is_object()) {
        *error = QStringLiteral("The reply is not a JSON object");
        return false;
    }
    element choices;
    element choice;
    if (!member(root, "choices", &choices) || !firstElement(choices, &choice)) {
        *error = QStringLiteral("The reply has no choices");
        return false;
    }
    element message;
    if (!member(choice, "message", &message) || !message.is_object()) {
        *error = QStringLiteral("The reply's first choice has no message");
        return false;
    }
    *hasContent = member(message, "content", content);
    return true;
}

// A message's or delta's reasoning: "reasoning_content", else "reasoning", when it is a text.
QString reasoningOf(const element &object)
{
    QString text;
    // An empty reasoning_content falls through, so a sibling reasoning member can still supply the
    // text.
    if (stringMember(object, "reasoning_content", &text) && !text.isEmpty())
        return text;
    if (stringMember(object, "reasoning", &text))
        return text;
    return QString();
}

// The reasoning members of "choices"[0]."message" and a leading "<think>" section of @p text.
void takeReasoning(const element &root, QString *text, QString *reasoning)
{
    element choices;
    element choice;
    element message;
    QString stated;
    if (member(root, "choices", &choices) && firstElement(choices, &choice) && member(choice, "message", &message))
        stated = reasoningOf(message);
    const ThinkTagSplitter::Parts parts = ThinkTagSplitter::split(*text);
    *text = parts.answer;
    *reasoning = stated;
    // Stated reasoning comes first, and reasoning from think tags is appended after a blank line;
    // e.g. "a" and "b" give "a\n\nb".
    if (!parts.reasoning.isEmpty())
        *reasoning += (stated.isEmpty() ? QString() : QStringLiteral("\n\n")) + parts.reasoning;
}

bool parseFailure(const QString &reason, QString *error)
{
    *error = QStringLiteral("The reply is not valid JSON: %1").arg(reason);
    // Returning false lets callers end their own return with this call.
    return false;
}
} // namespace

bool isJsonObject(const QByteArray &json)
{
    bool object = false;
    // Text that is not JSON leaves object false.
    withDocument(json, [&](const element &root) { object = root.is_object(); });
    return object;
}

QString jsonErrorMessage(const QByteArray &body)
{
    QString message;
    // The message stays empty when the body is not JSON or names no message.
    withDocument(body, [&](const element &root) { message = errorMessageOf(root); });
    return message;
}

bool hasErrorMember(const QByteArray &json)
{
    bool has = false;
    withDocument(json, [&](const element &root) {
        element error;
        // member fails on a non-object root, so an array or scalar document never has an error
        // member.
        has = member(root, "error", &error) && !error.is_null();
    });
    return has;
}

TokenResponse parseTokenResponse(const QByteArray &json)
{
    TokenResponse token;
    withDocument(json, [&](const element &root) {
        stringMember(root, "access_token", &token.accessToken);
        element expiresIn;
        double seconds = 0;
        // hasExpiresIn separates a missing or non-numeric expires_in from an explicit 0.
        if (member(root, "expires_in", &expiresIn) && expiresIn.get_double().get(seconds) == simdjson::SUCCESS) {
            token.hasExpiresIn = true;
            token.expiresIn = seconds;
        }
    });
    return token;
}

StreamEvent parseStreamEvent(const QByteArray &json)
{
    StreamEvent event;
    withDocument(json, [&](const element &root) {
        if (!root.is_object())
            return;
        element error;
        // An error member ends the parse, so no text, reasoning or finish state is read from that
        // event.
        if (member(root, "error", &error) && !error.is_null()) {
            event.isError = true;
            event.errorMessage = errorMessageOf(root);
            return;
        }
        element choices;
        element choice;
        if (!member(root, "choices", &choices) || !firstElement(choices, &choice) || !choice.is_object())
            return;
        element delta;
        element content;
        const bool hasDelta = member(choice, "delta", &delta) && delta.is_object();
        std::string_view view;
        if (hasDelta && member(delta, "content", &content)) {
            if (content.get_string().get(view) == simdjson::SUCCESS) {
                event.text = toQString(view);
                // hasText is set even for an empty string, which keeps "content": "" apart from an
                // absent content.
                event.hasText = true;
            } else if (simdjson::dom::array parts; content.get_array().get(parts) == simdjson::SUCCESS) {
                // Array content is joined from each part's "text"; parts without one are skipped.
                for (const element part : parts) {
                    QString text;
                    if (part.is_object() && stringMember(part, "text", &text)) {
                        event.text += text;
                        event.hasText = true;
                    }
                }
            }
        }
        if (hasDelta)
            event.reasoning = reasoningOf(delta);
        // The opening delta names the role and carries no text: nothing to show for it.
        element role;
        // Example: {"role":"assistant","content":""} leaves hasText false, while "content":""
        // without a role keeps it true.
        if (event.hasText && event.text.isEmpty() && hasDelta && member(delta, "role", &role) && role.is_string())
            event.hasText = false;
        QString reason;
        // A null finish_reason is not a string, so the stream finishes only on a named reason;
        // only "stop" counts as a clean stop.
        if (stringMember(choice, "finish_reason", &reason)) {
            event.finished = true;
            event.finishedWithStop = reason == QLatin1String("stop");
        }
    });
    return event;
}

bool decodeUtf8(const QByteArray &bytes, QString *text)
{
    // Validation comes first because QString::fromUtf8 would silently replace broken sequences
    // instead of failing.
    if (!Utf8Validator::isValid(bytes.constData(), bytes.size()))
        return false;
    *text = QString::fromUtf8(bytes);
    return true;
}

bool replyContent(const QByteArray &utf8Json, QString *text, QString *error, QString *reasoning)
{
    QString parseError;
    bool ok = false;
    const bool parsed = withDocument(utf8Json, [&](const element &root) {
        element content;
        bool hasContent = false;
        if (!lookupContent(root, &content, &hasContent, error))
            return;
        std::string_view view;
        // In this form a missing or null content is a failure, unlike in the SDK form below.
        if (!hasContent || content.is_null()) {
            *error = QStringLiteral("The reply has no text content");
            return;
        }
        if (content.get_string().get(view) != simdjson::SUCCESS) {
            *error = QStringLiteral("The reply's content is not a text");
            return;
        }
        *text = toQString(view);
        if (reasoning)
            takeReasoning(root, text, reasoning);
        ok = true;
    }, &parseError);
    // When parsing succeeded but a lookup failed, error was already set inside the lambda and ok
    // stays false.
    return parsed ? ok : parseFailure(parseError, error);
}

bool sdkReplyContent(const QByteArray &utf8Json, QString *text, QString *error, QString *reasoning)
{
    QString parseError;
    bool ok = false;
    const bool parsed = withDocument(utf8Json, [&](const element &root) {
        element content;
        bool hasContent = false;
        if (!lookupContent(root, &content, &hasContent, error))
            return;
        std::string_view view;
        // The SDK form accepts a missing content as an empty reply.
        if (!hasContent) {
            text->clear();
        } else if (content.get_string().get(view) == simdjson::SUCCESS) {
            *text = toQString(view);
        } else if (simdjson::dom::array parts; content.get_array().get(parts) == simdjson::SUCCESS) {
            if (parts.size() == 0) {
                *error = QStringLiteral("The reply's content has no parts");
                return;
            }
            element last;
            // Only the last part's text is kept: earlier parts are dropped, and a last part
            // without "text" leaves the reply empty.
            for (const element part : parts)
                last = part;
            text->clear();
            stringMember(last, "text", text);
        } else {
            // Content of any other type, including null, reads as an empty reply rather than a
            // failure.
            text->clear();
        }
        // Think tags are split after the text is chosen, so for array content they apply to the
        // last part only.
        if (reasoning)
            takeReasoning(root, text, reasoning);
        ok = true;
    }, &parseError);
    return parsed ? ok : parseFailure(parseError, error);
}

} // namespace CompletionJson
