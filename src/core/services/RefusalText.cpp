/*
 * Builds the line shown for a refused request: a message taken from the body, or a fixed fallback
 * text, followed by the HTTP status. serverMessage tries the JSON error members first. Only when
 * the body is not a JSON object does it fall back to an HTML page's title or heading, or else to
 * the whole text collapsed to single spaces. Every message is cut by shortened before use.
 */
#include "services/RefusalText.h"

#include "services/CompletionJson.h"

#include <QRegularExpression>

namespace RefusalText {

namespace {
QString plainText(QString html)
{
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    html.remove(tag);
    // "&amp;" is replaced last, so "&amp;lt;" ends as the text "&lt;" rather than "<".
    html.replace(QLatin1String("&nbsp;"), QLatin1String(" "))
        .replace(QLatin1String("&lt;"), QLatin1String("<"))
        .replace(QLatin1String("&gt;"), QLatin1String(">"))
        .replace(QLatin1String("&quot;"), QLatin1String("\""))
        .replace(QLatin1String("&#39;"), QLatin1String("'"))
        .replace(QLatin1String("&amp;"), QLatin1String("&"));
    return html.simplified();
}

bool looksLikeHtml(const QString &text)
{
    static const QRegularExpression start(QStringLiteral("^\\s*<(!doctype|html|head|body|title|h[1-6]|p|div|center)\\b"),
                                          QRegularExpression::CaseInsensitiveOption);
    return start.match(text).hasMatch();
}

QString shortened(const QString &text)
{
    if (text.size() <= maxMessageLength)
        return text;
    int cut = maxMessageLength;
    // Cutting between a surrogate pair would leave half a character. For example, a 301-unit text
    // whose 300th unit is a high surrogate keeps only 299 units before the "…".
    if (text.at(cut - 1).isHighSurrogate())
        --cut;
    return text.left(cut) + QStringLiteral("…");
}
} // namespace

QString noMessageText()
{
    return QStringLiteral("Failed to load response");
}

QString htmlHeading(const QString &html)
{
    static const QRegularExpression title(QStringLiteral("<title[^>]*>(.*?)</title>"),
                                          QRegularExpression::CaseInsensitiveOption
                                              | QRegularExpression::DotMatchesEverythingOption);
    // The back reference makes "<h2>…</h3>" fail to match, so a heading ends only at its own
    // closing tag.
    static const QRegularExpression heading(QStringLiteral("<h([1-6])[^>]*>(.*?)</h\\1>"),
                                            QRegularExpression::CaseInsensitiveOption
                                                | QRegularExpression::DotMatchesEverythingOption);
    QRegularExpressionMatch match = title.match(html);
    if (match.hasMatch()) {
        const QString text = plainText(match.captured(1));
        if (!text.isEmpty())
            return text;
    }
    match = heading.match(html);
    return match.hasMatch() ? plainText(match.captured(2)) : QString();
}

QString serverMessage(const QByteArray &body)
{
    QString message = CompletionJson::jsonErrorMessage(body);
    // A JSON object with no known message member yields an empty message, so its raw JSON is never
    // shown.
    if (message.isEmpty() && !CompletionJson::isJsonObject(body)) {
        const QString text = QString::fromUtf8(body);
        message = looksLikeHtml(text) ? htmlHeading(text) : text.simplified();
    }
    return shortened(message.trimmed());
}

QString forStatus(int status, const QByteArray &body)
{
    QString message = serverMessage(body);
    if (message.isEmpty())
        message = noMessageText();
    return QStringLiteral("%1 (HTTP status %2)").arg(message, QString::number(status));
}

} // namespace RefusalText
