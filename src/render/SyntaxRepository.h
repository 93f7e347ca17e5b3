#pragma once

#include <KSyntaxHighlighting/Definition>
#include <KSyntaxHighlighting/Repository>

#include <QString>

/** @brief The process-wide syntax definition repository (building one costs ~10 ms) and name lookup. */
namespace SyntaxRepository {

/** @brief The one Repository of this process (GUI thread only). */
KSyntaxHighlighting::Repository &instance();

/**
 * @brief The definition for a language name as written after a code fence.
 *
 * Matched case-insensitively against definition names and common aliases ("py", "c++", "sh", "yml"),
 * then as a file extension. Returns an invalid definition for unknown names and for plain text.
 */
KSyntaxHighlighting::Definition definitionForLanguage(const QString &name);

} // namespace SyntaxRepository
