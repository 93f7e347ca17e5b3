#pragma once

#include <KSyntaxHighlighting/Definition>

#include <QString>
#include <QStringList>
#include <QVector>

/**
 * @brief Guesses the language of a code block that names none.
 *
 * A curated set of about 40 languages people paste most. Texts that are not code (logs, stack traces,
 * e-mails, lists, tables) stay plain. A JSON document is recognised by parsing it. Each other candidate
 * scores by weighted hits of its typical constructs on a bounded sample of the text; file formats that
 * lack their structure (YAML, Makefile, INI/TOML, XML/HTML) are ruled out. Close calls between the best
 * few are settled by highlighting with their definitions (text flagged as an error loses, recognised
 * text gains). Highest score wins, the earlier candidate on ties; without enough positive evidence
 * (more of it for prose) the text stays plain.
 */
namespace LanguageDetector {

struct Result
{
    KSyntaxHighlighting::Definition definition; ///< invalid when nothing scored above zero
    double score = 0;
};

[[nodiscard]] Result detect(const QString &code);

/**
 * @brief The part of @p code that detection reads: its first lines, each cut to a bounded width.
 *
 * @p settled (optional) is set when text added at the end of @p code can no longer change the sample,
 * so neither can it change the guess: the sample is full and its last line has ended.
 */
[[nodiscard]] QString sampleOf(QStringView code, bool *settled = nullptr);

/** @brief detect() on a text's sample (sampleOf()); detect(code) == detectSample(sampleOf(code)). */
[[nodiscard]] Result detectSample(const QString &sample);

/**
 * @brief detectSample() in small steps (the checks of the whole text, one candidate's markers, the
 *        decision), so that a guess can be spread over several updates instead of stalling one.
 */
class Guess
{
public:
    explicit Guess(const QString &sample);

    /** @brief Does the next step; false once the guess is complete (result() holds it). */
    bool step();
    bool isDone() const { return m_done; }
    const QString &sample() const { return m_sample; }
    const Result &result() const { return m_result; }

private:
    void prepare();
    void decide();

    QString m_sample;
    QStringList m_lines;
    QString m_trimmed;
    QVector<double> m_scores;
    int m_next = -1; // -1: the checks of the whole text come first; then the next candidate
    bool m_done = false;
    Result m_result;
};

/**
 * @brief Loads everything detection needs (definitions, compiled patterns), so that no detection pays
 *        for it in the middle of a reply. Idempotent; GUI thread only.
 */
void warmUp();

/** @brief One piece of warmUp() (a few milliseconds); returns true while pieces remain. */
bool warmUpStep();

} // namespace LanguageDetector
