/*
 * Turns a channel's stored conversation into exportable text: storedJson hands back the stored
 * string unchanged, and toMarkdown parses it as a JSON array and writes a level-one title, then
 * one level-two section per record, with any reasoning folded into a details block. Every content
 * and reasoning text passes through closedBlock, which counts fence lines so that a block left
 * open is closed before the next heading.
 */
#include "chat/ConversationExport.h"

#include "i18n/AppLocalizations.h"
#include "models/DataFormatError.h"
#include "store/PreferencesStore.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace ConversationExport {

namespace {
// A line counts as a fence when, after trimming, it starts with three backticks or three tildes,
// so longer runs such as four backticks and indented fences count too.
bool isFenceLine(const QStringRef &line)
{
    const QStringRef trimmed = line.trimmed();
    return trimmed.startsWith(QLatin1String("```")) || trimmed.startsWith(QLatin1String("~~~"));
}

// The text with a final line break, and a closing fence when a code block was left open.
QString closedBlock(const QString &text)
{
    QString block = text;
    int fences = 0;
    for (const QStringRef &line : text.splitRef(QLatin1Char('\n')))
        fences += isFenceLine(line) ? 1 : 0;
    if (!block.endsWith(QLatin1Char('\n')))
        block += QLatin1Char('\n');
    // An odd count means one block is still open: for the text "```\ncode" one fence is counted, a
    // line break is added, and then "```\n" closes the block.
    if (fences % 2 == 1)
        block += QStringLiteral("```\n");
    return block;
}
} // namespace

QString storedJson(const PreferencesStore &store, const QString &channelId)
{
    return store.getString(channelId).value_or(QStringLiteral("[]"));
}

QString toMarkdown(const QString &title, const QString &json, const AppLocalizations &loc)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8(), &error);
    // Both a parse error and a valid non-array document throw. Array elements that are not objects
    // read as empty objects, so they still get a section with an empty heading.
    if (error.error != QJsonParseError::NoError || !document.isArray())
        throw DataFormatError(QStringLiteral("The conversation is not a JSON array"));

    QString out = QStringLiteral("# ") + title + QStringLiteral("\n");
    for (const QJsonValue &value : document.array()) {
        const QJsonObject record = value.toObject();
        const QString role = record.value(QLatin1String("role")).toString();
        // Roles other than user and assistant become the heading exactly as stored.
        const QString heading = role == QLatin1String("user")        ? loc.export_role_user()
                              : role == QLatin1String("assistant") ? loc.export_role_assistant()
                                                                   : role;
        out += QStringLiteral("\n## ") + heading + QStringLiteral("\n\n");
        const QString reasoning = record.value(QLatin1String("reasoning")).toString();
        if (!reasoning.isEmpty()) {
            out += QStringLiteral("<details>\n<summary>") + loc.export_thinking().toHtmlEscaped()
                + QStringLiteral("</summary>\n\n") + closedBlock(reasoning) + QStringLiteral("\n</details>\n\n");
        }
        out += closedBlock(record.value(QLatin1String("content")).toString());
    }
    return out;
}

} // namespace ConversationExport
