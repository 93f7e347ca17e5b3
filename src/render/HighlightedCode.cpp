#include "HighlightedCode.h"

#include "LanguageDetector.h"
#include "SyntaxRepository.h"

#include <QElapsedTimer>

#include <limits>

HighlightedCode::HighlightedCode(const QString &languageName)
    : m_languageName(languageName)
{
    if (!languageName.isEmpty()) {
        m_definition = SyntaxRepository::definitionForLanguage(languageName);
        m_highlighter.setDefinition(m_definition);
    }
}

QString HighlightedCode::expandTabs(QStringView text)
{
    QString out = text.toString();
    if (out.contains(QLatin1Char('\t')))
        out.replace(QLatin1Char('\t'), QStringLiteral("        "));
    return out;
}

int HighlightedCode::setSource(const QString &raw, bool closed, bool partialLastLine)
{
    partialLastLine = partialLastLine && !closed;
    if (raw == m_raw && closed == m_closed && partialLastLine == m_partialLastLine)
        return m_lines.size();

    // Split into lines; a final line break ends the last line rather than starting an empty one.
    QStringView view(raw);
    if (view.endsWith(QLatin1Char('\n')))
        view.chop(1);
    QVector<QString> texts; // the lines from line `base` on
    int base = 0;
    int from = 0;
    // Growing text (the streaming case): every line before the previous last one is unchanged; the
    // previous last line may have grown (a partial line delivered with a closing line break).
    QStringView core(m_raw);
    if (core.endsWith(QLatin1Char('\n')))
        core.chop(1);
    const bool grew = !m_raw.isEmpty() && raw.size() >= core.size() && QStringView(raw).startsWith(core);
    if (grew) {
        base = std::max(0, int(m_lines.size()) - 1);
        from = base < m_lineStarts.size() ? m_lineStarts.at(base) : int(m_raw.size());
    }
    QVector<int> starts;
    if (!view.isEmpty() || !raw.isEmpty()) {
        int pos = from;
        while (pos <= view.size()) {
            int nl = view.indexOf(QLatin1Char('\n'), pos);
            if (nl < 0)
                nl = view.size();
            starts.append(pos);
            texts.append(expandTabs(view.mid(pos, nl - pos)));
            pos = nl + 1;
        }
    }
    // A line whose colours were left partial (it was being written) counts as changed.
    int firstChanged = base;
    while (firstChanged - base < texts.size() && firstChanged < m_lines.size()
           && texts.at(firstChanged - base) == m_lines.at(firstChanged).text
           && m_lines.at(firstChanged).highlightedLength == m_lines.at(firstChanged).text.size())
        ++firstChanged;

    if (m_closed && m_detectedAtClose)
        m_detectedAtClose = false; // a closed text that changes (reused object) is guessed again
    m_raw = raw;
    m_closed = closed;
    m_lineStarts.resize(base);
    m_lineStarts += starts;
    const int count = base + texts.size();
    m_lines.resize(count);
    if (!grew)
        m_maxColumns = 0;
    for (int i = grew ? firstChanged : 0; i < count; ++i) {
        if (i >= firstChanged) {
            Line &line = m_lines[i];
            const QString &text = texts.at(i - base);
            // Runs kept for a partial line only stay while the line keeps the start they were made for.
            if (line.highlightedLength > 0
                && !QStringView(text).startsWith(QStringView(line.text).left(line.highlightedLength))) {
                line.runs.clear();
                line.highlightedLength = -1;
            }
            line.text = text;
        }
        m_maxColumns = std::max(m_maxColumns, int(m_lines.at(i).text.size()));
    }
    const bool redetected = maybeDetect(closed, partialLastLine);
    if (redetected)
        firstChanged = 0;
    if (m_renewFrom < m_lines.size())
        m_renewFrom = std::min(m_renewFrom, firstChanged); // advanceGuess() colours these lines
    else
        highlightFrom(firstChanged, partialLastLine && !redetected);
    m_partialLastLine = partialLastLine;
    ++m_revision;
    m_lastFirstChanged = firstChanged;
    return firstChanged;
}

bool HighlightedCode::maybeDetect(bool closed, bool partialLastLine)
{
    if (!m_languageName.isEmpty())
        return false;
    const bool early = !m_detectedEarly && m_lines.size() > kEarlyDetectLines;
    const bool atClose = closed && !m_detectedAtClose;
    // An open block is guessed again once the text detection reads is complete, while lines still
    // stream in; the guess at the close then reads the same text and is not repeated in the frame
    // that also lays out the block's end and what follows it.
    const bool settling = !closed && m_detectedEarly && !m_sampleSettled;
    if (!early && !atClose && !settling)
        return false;
    // A last line still being written has no line break of its own yet (the one at the end of the
    // raw text only closes it for display): the sample cannot have settled on it.
    QStringView text(m_raw);
    if (partialLastLine && text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    bool settled = false;
    QString sample = LanguageDetector::sampleOf(text, &settled);
    if (!early && !atClose && !settled)
        return false;
    m_detectedEarly = true;
    m_detectedAtClose = m_detectedAtClose || closed;
    m_sampleSettled = settled;
    const bool sameSample = !m_detectedSample.isNull() && sample == m_detectedSample;
    // A closed block keeps no sample: its text only changes when the object is reused for another.
    m_detectedSample = closed ? QString() : sample;
    if (sameSample)
        return false; // the guess is a function of the sample alone (or is on its way)
    if (m_guessInSteps) {
        m_guess = std::make_shared<LanguageDetector::Guess>(sample);
        return false;
    }
    m_guess.reset();
    const KSyntaxHighlighting::Definition def = LanguageDetector::detectSample(sample).definition;
    if (def == m_definition)
        return false;
    m_definition = def;
    m_highlighter.setDefinition(def);
    return true;
}

bool HighlightedCode::stepGuess(qint64 budgetNs)
{
    QElapsedTimer spent;
    spent.start();
    while (m_guess->step() && spent.nsecsElapsed() < budgetNs) {
    }
    if (!m_guess->isDone())
        return false;
    const KSyntaxHighlighting::Definition def = m_guess->result().definition;
    m_guess.reset();
    if (def == m_definition)
        return false;
    m_definition = def;
    m_highlighter.setDefinition(def);
    return true;
}

bool HighlightedCode::advanceGuess(qint64 budgetNs)
{
    if (m_shared)
        return false;
    QElapsedTimer spent;
    spent.start();
    if (m_guess && stepGuess(budgetNs))
        m_renewFrom = 0; // another language: every line gets its colours again
    if (m_renewFrom >= m_lines.size()) {
        m_renewFrom = std::numeric_limits<int>::max();
        return false;
    }
    // Some lines per piece, as long as the budget lasts (at least one piece); the rest keep their
    // previous colours until the next call.
    constexpr int kLinesPerPiece = 8;
    const int from = m_renewFrom;
    do {
        const int end = std::min(int(m_lines.size()), m_renewFrom + kLinesPerPiece);
        highlightFrom(m_renewFrom, m_partialLastLine, end);
        m_renewFrom = end;
    } while (m_renewFrom < m_lines.size() && spent.nsecsElapsed() < budgetNs);
    if (m_renewFrom >= m_lines.size())
        m_renewFrom = std::numeric_limits<int>::max();
    ++m_revision;
    m_lastFirstChanged = from;
    return true;
}

void HighlightedCode::highlightFrom(int first, bool partialLastLine, int end)
{
    KSyntaxHighlighting::State state = first > 0 ? m_lines.at(first - 1).endState : KSyntaxHighlighting::State();
    const int last = m_lines.size() - 1;
    for (int i = first; i < std::min(end, int(m_lines.size())); ++i) {
        Line &line = m_lines[i];
        if (i == last && partialLastLine && line.text.size() - std::max(0, line.highlightedLength) < kPartialLineStep) {
            // Runs made for the start of this line still apply to that start; the rest waits (a new
            // line is drawn plain until it has kPartialLineStep characters or ends).
            continue;
        }
        line.runs.clear();
        if (m_definition.isValid())
            state = m_highlighter.highlight(line.text, state, &line.runs);
        line.endState = state;
        line.highlightedLength = line.text.size();
    }
}

QVector<HighlightNode> HighlightedCode::lineNodes(int i) const
{
    const Line &line = m_lines.at(i);
    QVector<HighlightNode> nodes;
    const QString group = QStringLiteral("language-") + definitionName().toLower();
    int pos = 0;
    auto leafFor = [&line](const HighlightRun &run) {
        return HighlightNode::leaf(run.classId >= 0 ? HighlightTheme::classNames().at(run.classId) : QString(),
                                   line.text.mid(run.start, run.length));
    };
    for (int r = 0; r < line.runs.size(); ++r) {
        const HighlightRun &run = line.runs.at(r);
        if (run.start > pos)
            nodes.append(HighlightNode::leaf({}, line.text.mid(pos, run.start - pos)));
        if (run.embedded) {
            // Consecutive runs of an embedded language form one group, as nested output would.
            QVector<HighlightNode> kids;
            int end = run.start;
            while (r < line.runs.size() && line.runs.at(r).embedded && line.runs.at(r).start == end) {
                kids.append(leafFor(line.runs.at(r)));
                end += line.runs.at(r).length;
                ++r;
            }
            --r;
            nodes.append(HighlightNode::group(group, kids));
            pos = end;
            continue;
        }
        nodes.append(leafFor(run));
        pos = run.start + run.length;
    }
    if (pos < line.text.size())
        nodes.append(HighlightNode::leaf({}, line.text.mid(pos)));
    return nodes;
}

QString HighlightedCode::displayText() const
{
    QString out;
    for (int i = 0; i < m_lines.size(); ++i) {
        if (i)
            out += QLatin1Char('\n');
        out += m_lines.at(i).text;
    }
    return out;
}

qint64 HighlightedCode::approximateBytes() const
{
    qint64 bytes = sizeof(*this) + 2 * (m_raw.size() + m_languageName.size() + m_memo.size()) + 4 * m_lineStarts.size();
    for (const Line &line : m_lines)
        bytes += sizeof(Line) + 2 * line.text.size() + qint64(sizeof(HighlightRun)) * line.runs.size() + 64;
    return bytes;
}
