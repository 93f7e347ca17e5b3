#pragma once

#include <QByteArray>
#include <QString>

/**
 * @brief What a refused request tells the user: the server's own message followed by the status,
 *        e.g. "Incorrect API key provided (HTTP status 401)".
 *
 * The message comes from a JSON error body ("error"."message", "message", "detail", "error"), from
 * an HTML page's title or first heading (an error page is never shown raw), or from a plain text
 * body; it is cut to 300 characters with "…".
 */
namespace RefusalText {

/** @brief Longest server message shown; longer ones are cut and end with "…". */
constexpr int maxMessageLength = 300;

/** @brief Shown when the body gives no message. */
QString noMessageText();

/** @brief The server's message in @p body; empty when it gives none. */
QString serverMessage(const QByteArray &body);

/** @brief The title, else the first heading, of an HTML page, as plain text; empty when neither. */
QString htmlHeading(const QString &html);

/** @brief "<server's message or noMessageText()> (HTTP status N)". */
QString forStatus(int status, const QByteArray &body);

} // namespace RefusalText
