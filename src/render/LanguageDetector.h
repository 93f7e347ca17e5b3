#pragma once

#include <KSyntaxHighlighting/Definition>

#include <QString>
#include <QStringList>

/**
 * @brief Guesses the language of a code block that names none.
 *
 * A curated set of about 40 languages people paste most. Each candidate scores by weighted hits of
 * its typical constructs on a bounded sample of the text; the best few are then highlighted with
 * their definitions and lose score for text their definition flags as an error and gain for text it
 * recognises. Highest score wins, the earlier candidate on ties; no score above zero means plain text.
 */
namespace LanguageDetector {

struct Result
{
    KSyntaxHighlighting::Definition definition; ///< invalid when nothing scored above zero
    double score = 0;
};

[[nodiscard]] Result detect(const QString &code);

/** @brief The definition names of the candidates, in tie-breaking order. */
QStringList candidateNames();

} // namespace LanguageDetector
