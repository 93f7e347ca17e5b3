#pragma once

#include <QString>
#include <QStringView>

/**
 * @brief GitHub emoji shortcodes (":smile:") and their replacement in plain text.
 *
 * The table is generated from npm's gemoji package (scripts/generate-emoji-table.sh) and compiled in.
 */
namespace EmojiShortcodes {

/** @brief The emoji for @p name ("smile", "+1"), or a null string when the name is not in the table. */
QString lookup(QStringView name);

/**
 * @brief Replaces every ":name:" whose name matches [a-z0-9_+-]+ and is in the table by its emoji.
 *
 * Scanning is left to right; for a colon that does not start a known shortcode only that colon is
 * consumed, so an unknown name stays visible exactly as typed and a later colon may still start one.
 */
QString replace(const QString &text);

/** @brief Number of names in the table (for diagnostics). */
int size();

} // namespace EmojiShortcodes
