#pragma once

#include "HighlightNodes.h"
#include "LineHighlighter.h"

#include <KSyntaxHighlighting/Definition>
#include <KSyntaxHighlighting/State>

#include <QString>
#include <QVector>

#include <limits>
#include <memory>

namespace LanguageDetector {
class Guess;
}

/**
 * @brief The highlighted lines of one code block, updated incrementally as the block grows.
 *
 * Lines keep their highlighter end state, so a new source only re-highlights from its first changed
 * line. Without a language name the language is detected once the block has a few lines, again once
 * the text detection reads is complete, and at the close unless that text is the one already read;
 * never on every update. Tabs are expanded to 8 spaces for display only.
 */
class HighlightedCode
{
public:
    /** @brief Lines a block needs before its language is guessed while it is still open. */
    static constexpr int kEarlyDetectLines = 8;

    explicit HighlightedCode(const QString &languageName = QString());

    /**
     * @brief Sets the block's whole raw text (tabs kept). @p closed: no more text will follow.
     *
     * @p partialLastLine: the last line is still being written. Its colours are then renewed only
     * every kPartialLineStep characters (the new end, or a new line, is drawn plain until then), and in full once
     * the line is complete: a streamed line is not highlighted again for every few characters.
     * @return index of the first line whose content or colours changed (lineCount() when none did).
     */
    int setSource(const QString &raw, bool closed, bool partialLastLine = false);

    /**
     * @brief Guesses are only started by setSource(), also the one at the close; advanceGuess() does
     *        their work in pieces, so that a guess never stalls one update. The block keeps its
     *        previous colours until the guess is complete.
     */
    void setGuessInSteps(bool on) { m_guessInSteps = on; }
    /** @brief A guess, or the new colours of the language it found, is not complete yet. */
    bool guessPending() const { return m_guess || m_renewFrom < m_lines.size(); }
    /**
     * @brief Advances a pending guess for about @p budgetNs (at least one step), then gives lines the
     *        colours of a new language in pieces of a few lines while the budget lasts. True when
     *        lines got new colours (a new revision from lastFirstChanged()).
     */
    bool advanceGuess(qint64 budgetNs = kGuessBudgetNs);
    /** @brief Time per update for a pending guess: a few languages' markers, a small part of a frame. */
    static constexpr qint64 kGuessBudgetNs = 300000;

    /** @brief Growth of a partial last line after which its colours are renewed. */
    static constexpr int kPartialLineStep = 64;

    const QString &rawSource() const { return m_raw; }
    const QString &languageName() const { return m_languageName; }
    /** @brief Name of the definition in use (named or detected); empty for plain text. */
    QString definitionName() const { return m_definition.isValid() ? m_definition.name() : QString(); }
    bool isClosed() const { return m_closed; }
    /** @brief The language guess can no longer change while text is appended (named, or its sample is complete). */
    bool guessSettled() const { return !m_languageName.isEmpty() || m_sampleSettled || m_closed; }

    int lineCount() const { return m_lines.size(); }
    /** @brief Memory this object holds, roughly (texts, runs, per-line bookkeeping), for caches. */
    qint64 approximateBytes() const;
    /** @brief Line @p i with tabs expanded to 8 spaces, without its line break. */
    const QString &lineText(int i) const { return m_lines.at(i).text; }
    const QVector<HighlightRun> &lineRuns(int i) const { return m_lines.at(i).runs; }
    /** @brief Line @p i as highlighting nodes (text of an embedded language grouped under "language-…"). */
    QVector<HighlightNode> lineNodes(int i) const;
    /** @brief The whole display text (tabs expanded), lines joined with '\n'. */
    QString displayText() const;
    /** @brief Width in characters of the longest line. */
    int maxColumns() const { return m_maxColumns; }

    /** @brief Increases with every change of lines or colours. */
    int revision() const { return m_revision; }
    /** @brief First line changed by the latest revision. */
    int lastFirstChanged() const { return m_lastFirstChanged; }
    /** @brief Shared objects (in the cache, possibly shown by several views) are never changed again. */
    bool isShared() const { return m_shared; }
    void markShared() { m_shared = true; }

    /** @brief Memo for a rendering of the current revision (e.g. rich text), keyed by the caller. */
    QString memo(int key) const { return m_memoKey == key * 1000003 + m_revision ? m_memo : QString(); }
    void setMemo(int key, const QString &value) const
    {
        m_memoKey = key * 1000003 + m_revision;
        m_memo = value;
    }

    /** @brief Raw text with each tab replaced by 8 spaces. */
    static QString expandTabs(QStringView text);

private:
    struct Line
    {
        QString text;
        QVector<HighlightRun> runs;
        KSyntaxHighlighting::State endState;
        int highlightedLength = -1; ///< length of the text the runs were made for; -1: none
    };

    void highlightFrom(int first, bool partialLastLine, int end = std::numeric_limits<int>::max());
    bool maybeDetect(bool closed, bool partialLastLine);
    bool stepGuess(qint64 budgetNs);

    QString m_languageName;
    QString m_raw;
    bool m_closed = false;
    bool m_partialLastLine = false;
    bool m_detectedEarly = false;
    bool m_detectedAtClose = false;
    bool m_sampleSettled = false;  ///< the text detection reads can no longer change while the block grows
    QString m_detectedSample;      ///< what the latest guess of an open block read
    bool m_guessInSteps = false;
    std::shared_ptr<LanguageDetector::Guess> m_guess; ///< a guess in steps, not complete yet
    int m_renewFrom = std::numeric_limits<int>::max(); ///< lines from here on await a new language's colours
    KSyntaxHighlighting::Definition m_definition;
    LineHighlighter m_highlighter;
    QVector<Line> m_lines;
    QVector<int> m_lineStarts; // offset of each line in m_raw
    int m_maxColumns = 0;
    int m_revision = 0;
    int m_lastFirstChanged = 0;
    bool m_shared = false;
    mutable qint64 m_memoKey = -1;
    mutable QString m_memo;
};
