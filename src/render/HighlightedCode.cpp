#include "HighlightedCode.h"

#include "LanguageDetector.h"
#include "SyntaxRepository.h"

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

int HighlightedCode::setSource(const QString &raw, bool closed)
{
    if (raw == m_raw && closed == m_closed)
        return m_lines.size();

    // Split into lines; a final line break ends the last line rather than starting an empty one.
    QStringView view(raw);
    if (view.endsWith(QLatin1Char('\n')))
        view.chop(1);
    QVector<QString> texts;
    int firstChanged = 0;
    // Growing text (the streaming case): lines before the previous last one are unchanged.
    int from = 0;
    if (!m_raw.isEmpty() && raw.startsWith(m_raw)) {
        int keep = m_lines.size() - 1;
        if (m_raw.endsWith(QLatin1Char('\n')))
            keep = m_lines.size();
        keep = std::max(0, keep);
        int pos = 0;
        for (int i = 0; i < keep; ++i) {
            const int nl = raw.indexOf(QLatin1Char('\n'), pos);
            pos = nl + 1;
        }
        texts.reserve(keep + 8);
        for (int i = 0; i < keep; ++i)
            texts.append(m_lines.at(i).text);
        from = pos;
        firstChanged = keep;
    }
    if (!view.isEmpty() || !raw.isEmpty()) {
        int pos = from;
        while (pos <= view.size()) {
            int nl = view.indexOf(QLatin1Char('\n'), pos);
            if (nl < 0)
                nl = view.size();
            texts.append(expandTabs(view.mid(pos, nl - pos)));
            pos = nl + 1;
        }
    }
    if (from == 0) {
        firstChanged = 0;
        while (firstChanged < texts.size() && firstChanged < m_lines.size()
               && texts.at(firstChanged) == m_lines.at(firstChanged).text)
            ++firstChanged;
    }

    m_raw = raw;
    m_closed = closed;
    m_lines.resize(texts.size());
    m_maxColumns = 0;
    for (int i = 0; i < texts.size(); ++i) {
        if (i >= firstChanged)
            m_lines[i].text = texts.at(i);
        m_maxColumns = std::max(m_maxColumns, int(m_lines.at(i).text.size()));
    }
    if (maybeDetect(closed))
        firstChanged = 0;
    highlightFrom(firstChanged);
    ++m_revision;
    m_lastFirstChanged = firstChanged;
    return firstChanged;
}

bool HighlightedCode::maybeDetect(bool closed)
{
    if (!m_languageName.isEmpty())
        return false;
    const bool early = !m_detectedEarly && m_lines.size() > kEarlyDetectLines;
    const bool atClose = closed && !m_detectedAtClose;
    if (!early && !atClose)
        return false;
    m_detectedEarly = true;
    m_detectedAtClose = m_detectedAtClose || closed;
    const KSyntaxHighlighting::Definition def = LanguageDetector::detect(m_raw).definition;
    if (def == m_definition)
        return false;
    m_definition = def;
    m_highlighter.setDefinition(def);
    return true;
}

void HighlightedCode::highlightFrom(int first)
{
    KSyntaxHighlighting::State state = first > 0 ? m_lines.at(first - 1).endState : KSyntaxHighlighting::State();
    for (int i = first; i < m_lines.size(); ++i) {
        Line &line = m_lines[i];
        line.runs.clear();
        if (m_definition.isValid())
            state = m_highlighter.highlight(line.text, state, &line.runs);
        line.endState = state;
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
