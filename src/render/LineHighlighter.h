#pragma once

#include <KSyntaxHighlighting/AbstractHighlighter>
#include <KSyntaxHighlighting/Definition>
#include <KSyntaxHighlighting/Format>
#include <KSyntaxHighlighting/State>

#include <QSet>
#include <QVector>

/** @brief One classified piece of a line: class index into HighlightTheme::classNames() (-1: none). */
struct HighlightRun
{
    int start = 0;
    int length = 0;
    qint8 classId = -1;
    bool embedded = false; ///< comes from a definition embedded in the block's language (e.g. CSS in HTML)
    bool error = false;    ///< the definition flagged this text as an error
};

/** @brief Highlights single lines with one definition, carrying the per-line state between calls. */
class LineHighlighter : public KSyntaxHighlighting::AbstractHighlighter
{
public:
    LineHighlighter() = default;
    explicit LineHighlighter(const KSyntaxHighlighting::Definition &def) { setDefinition(def); }

    void setDefinition(const KSyntaxHighlighting::Definition &def) override;

    /** @brief Highlights @p line starting in @p state; appends the runs to @p runs and returns the end state. */
    KSyntaxHighlighting::State highlight(QStringView line, const KSyntaxHighlighting::State &state,
                                         QVector<HighlightRun> *runs);

    /** @brief Class index for a highlighter text style (-1 for normal text and operators). */
    static int classForStyle(int textStyle);

protected:
    void applyFormat(int offset, int length, const KSyntaxHighlighting::Format &format) override;

private:
    QVector<HighlightRun> *m_runs = nullptr;
    QSet<quint16> m_ownFormats;
};
