#pragma once

#include <QString>

class AppLocalizations;
class PreferencesStore;

/**
 * @brief A channel's conversation as a file: the stored JSON records exactly, or Markdown for people.
 *
 * Both work from the stored text, so members the message record does not know (a reply's
 * "reasoning", say) are kept in the JSON and shown in the Markdown.
 */
namespace ConversationExport {

/** @brief The channel's stored conversation text as it is ("[]" when the channel was never written). */
QString storedJson(const PreferencesStore &store, const QString &channelId);

/**
 * @brief Markdown: "# title", then each turn under "## <role>" with its content unchanged (code
 *        fences included; one left open is closed so the next heading stays a heading), and a
 *        reply's reasoning in a collapsed <details> block. Throws DataFormatError when @p json is
 *        not an array of records.
 */
QString toMarkdown(const QString &title, const QString &json, const AppLocalizations &loc);

} // namespace ConversationExport
