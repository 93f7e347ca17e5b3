#pragma once

#include <QPair>
#include <QVector>

/**
 * @brief Typical constructs of the languages that detection tries, with a weight each.
 *
 * Patterns are matched per line ('^' and '$' anchor lines) on a bounded sample; each counts at most a
 * few times. They avoid nested quantifiers: a pattern that backtracks costs milliseconds on every block.
 */
namespace LanguageMarkers {

struct Marker
{
    const char *pattern;
    double weight;
};

struct Language
{
    const char *definitionName; ///< KSyntaxHighlighting definition name
    QVector<Marker> markers;
    const char *extends = nullptr; ///< a language whose markers these include; chosen only on its own evidence
    /// The definition embeds so many others that loading it takes several frames: it is not loaded
    /// ahead of need at start-up, only by a detection or a block that uses it.
    bool heavyDefinition = false;
};

/** @brief The candidates in tie-breaking order (an earlier one wins a tie). */
const QVector<Language> &languages();

} // namespace LanguageMarkers
