#include "LanguageDetector.h"

#include "FormatChecks.h"
#include "LanguageMarkers.h"
#include "LineHighlighter.h"
#include "NonCodeText.h"
#include "SyntaxRepository.h"

#include <QRegularExpression>
#include <QVector>

#include <algorithm>

namespace LanguageDetector {
namespace {

struct Marker
{
    QRegularExpression re;
    double weight;
};

struct Candidate
{
    QString definitionName;
    QVector<Marker> markers;
    QRegularExpression anyMarker; // all markers in one pattern: most candidates are ruled out at once
    KSyntaxHighlighting::Definition definition;
    QString extends; // base language whose markers are included
    bool heavyDefinition = false; // not loaded by the warm-up
};

constexpr int kSampleLines = 60;
constexpr int kSampleChars = 3000;
constexpr int kSampleLineChars = 300;
constexpr int kMaxHitsPerMarker = 3;
constexpr int kHighlightedCandidates = 3;
constexpr int kHighlightedLines = 30;
// Marker score a language needs at least; on text that is mostly prose, clearly more.
constexpr double kMinEvidence = 3;
constexpr double kProseEvidence = 10;

// Compiled one language at a time by the warm-up, or all at once by the first detection.
struct CandidateList
{
    QVector<Candidate> list;
    int nextLanguage = 0;
};

CandidateList &candidateList()
{
    static CandidateList c;
    return c;
}

// Compiles the markers of the next language (and finds its definition); false once all are done.
bool addNextCandidate()
{
    CandidateList &c = candidateList();
    const QVector<LanguageMarkers::Language> &languages = LanguageMarkers::languages();
    if (c.nextLanguage >= languages.size())
        return false;
    const LanguageMarkers::Language &language = languages.at(c.nextLanguage++);
    Candidate candidate;
    candidate.definitionName = QString::fromLatin1(language.definitionName);
    candidate.definition = SyntaxRepository::instance().definitionForName(candidate.definitionName);
    candidate.extends = QString::fromLatin1(language.extends);
    candidate.heavyDefinition = language.heavyDefinition;
    if (!candidate.definition.isValid())
        return true;
    QStringList alternatives;
    for (const LanguageMarkers::Marker &m : language.markers) {
        QRegularExpression re(QString::fromLatin1(m.pattern), QRegularExpression::MultilineOption);
        re.optimize();
        if (re.isValid()) {
            candidate.markers.append({re, m.weight});
            alternatives.append(QStringLiteral("(?:") + QString::fromLatin1(m.pattern) + QLatin1Char(')'));
        }
    }
    candidate.anyMarker = QRegularExpression(alternatives.join(QLatin1Char('|')), QRegularExpression::MultilineOption);
    candidate.anyMarker.optimize();
    c.list.append(candidate);
    return true;
}

QVector<Candidate> &candidates()
{
    while (addNextCandidate()) {
    }
    return candidateList().list;
}

int indexOf(const QString &definitionName)
{
    const QVector<Candidate> &list = candidates();
    for (int i = 0; i < list.size(); ++i) {
        if (list.at(i).definitionName == definitionName)
            return i;
    }
    return -1;
}

double markerScore(const Candidate &c, const QString &sample)
{
    if (c.anyMarker.isValid() && !c.anyMarker.match(sample).hasMatch())
        return 0;
    double score = 0;
    for (const Marker &m : c.markers) {
        int hits = 0;
        auto it = m.re.globalMatch(sample);
        while (hits < kMaxHitsPerMarker && it.hasNext()) {
            it.next();
            ++hits;
        }
        score += hits * m.weight;
    }
    return score;
}

// Structural checks overrule look-alike scores: a file format needs the shape of that format.
void applyFormatChecks(const QStringList &lines, const QString &trimmed, QVector<double> &scores)
{
    auto set = [&scores](const char *name, double value) {
        const int i = indexOf(QString::fromLatin1(name));
        if (i >= 0)
            scores[i] = value;
    };
    auto add = [&scores](const char *name, double value) {
        const int i = indexOf(QString::fromLatin1(name));
        if (i >= 0 && scores[i] > 0)
            scores[i] += value;
    };
    set("JSON", 0); // a JSON document has been recognised by parsing it, before any score
    // A superset language (TypeScript, C++, SCSS) needs constructs of its own beyond its base's.
    const QVector<Candidate> &list = candidates();
    for (int i = 0; i < list.size(); ++i) {
        const int base = list.at(i).extends.isEmpty() ? -1 : indexOf(list.at(i).extends);
        if (base >= 0 && scores[i] <= scores[base])
            scores[i] = 0;
    }
    switch (FormatChecks::keyValueFormat(lines)) {
    case FormatChecks::KeyValueFormat::Toml: set("INI Files", 0); break;
    case FormatChecks::KeyValueFormat::Ini: set("TOML", 0); break;
    case FormatChecks::KeyValueFormat::Neither: set("TOML", 0); set("INI Files", 0); break;
    }
    if (FormatChecks::isYaml(lines))
        add("YAML", 2);
    else
        set("YAML", 0);
    if (!FormatChecks::isDiff(lines))
        set("Diff", 0);
    if (!FormatChecks::hasCssDeclarations(lines)) {
        set("CSS", 0);
        set("SCSS", 0);
    }
    if (!FormatChecks::isMakefile(lines))
        set("Makefile", 0);
    switch (FormatChecks::markupFormat(trimmed)) {
    case FormatChecks::MarkupFormat::Xml: set("HTML", 0); add("XML", 8); break;
    case FormatChecks::MarkupFormat::Html:
        if (scores[indexOf(QStringLiteral("HTML"))] > 0) {
            set("XML", 0);
            add("HTML", 4);
        }
        break;
    case FormatChecks::MarkupFormat::Neither: break;
    }
}

// Share of non-blank characters the definition classifies (gain) and flags as errors (loss).
double highlightScore(const Candidate &c, const QVector<QStringRef> &lines)
{
    LineHighlighter highlighter(c.definition);
    KSyntaxHighlighting::State state;
    QVector<HighlightRun> runs;
    int total = 0, recognised = 0, errors = 0;
    for (const QStringRef &line : lines) {
        runs.clear();
        state = highlighter.highlight(line, state, &runs);
        for (QChar ch : line)
            total += ch.isSpace() ? 0 : 1;
        for (const HighlightRun &run : runs) {
            int nonBlank = 0;
            for (int i = run.start; i < run.start + run.length && i < line.size(); ++i)
                nonBlank += line.at(i).isSpace() ? 0 : 1;
            if (run.error)
                errors += nonBlank;
            else if (run.classId >= 0)
                recognised += nonBlank;
        }
    }
    if (total == 0)
        return 0;
    return 2.0 * recognised / total - 12.0 * errors / total;
}

} // namespace

namespace {

// Text that runs through the common rules of every definition, so that its patterns are compiled.
const QStringList &warmUpLines()
{
    static const QStringList lines = {
        QStringLiteral("#include <stdio.h> // note"),
        QStringLiteral("def f(a, b): return \"s\" + 'c' # note"),
        QStringLiteral("<div class=\"x\">text</div> $x = @y;"),
        QStringLiteral("[section]"),
        QStringLiteral("key: value"),
        QStringLiteral("x = 1.5; SELECT * FROM t WHERE id = 2; -- dash"),
        QStringLiteral("/* block */ if (a) { b(); } else { return; }"),
    };
    return lines;
}

// Texts detected once so that the non-code and format checks compile their patterns as well.
const char *const kCheckTexts[] = {
    "{\"a\": [1, 2]}\n",
    "[server]\nhost = localhost\n",
    "name: app\nitems:\n  - one\n",
    "all: app\n\tcc -o app main.c\n",
    "<?xml version=\"1.0\"?>\n<a><b>1</b></a>\n",
    "<div><p>text</p></div>\n",
    "Traceback (most recent call last):\n  File \"a.py\", line 1, in <module>\nValueError: x\n",
    "Hi Ann,\nthe build is green again.\nBest,\nTom\n",
    "def f(x):\n    return x * 2\n",
};
constexpr int kCheckTextCount = int(sizeof(kCheckTexts) / sizeof(kCheckTexts[0]));

// The highlighting warm-up of one candidate: its definition loaded in one step, then one line per step.
struct HighlightWarmUp
{
    int candidate = 0;
    int line = -1; // -1: the definition is not loaded yet
    LineHighlighter highlighter;
    KSyntaxHighlighting::State state;
};

// One step of warming up the candidates' highlighting; false once all are done.
bool highlightWarmUpStep()
{
    static HighlightWarmUp w;
    const QVector<Candidate> &list = candidates();
    while (w.candidate < list.size() && list.at(w.candidate).heavyDefinition)
        ++w.candidate;
    if (w.candidate >= list.size())
        return false;
    if (w.line < 0) {
        w.highlighter.setDefinition(list.at(w.candidate).definition);
        w.state = KSyntaxHighlighting::State();
        w.line = 0;
        return true;
    }
    QVector<HighlightRun> runs;
    w.state = w.highlighter.highlight(warmUpLines().at(w.line), w.state, &runs);
    if (++w.line >= warmUpLines().size()) {
        w.line = -1;
        ++w.candidate;
    }
    return true;
}

} // namespace

bool warmUpStep()
{
    // Small steps, each well under a frame: the markers of one language, then one definition's
    // loading or one line highlighted with it, then one check text (a detection runs every
    // candidate). Together they would stall the window for a long time.
    static int nextCheckText = 0;
    static bool plainTextFound = false;
    if (!plainTextFound) {
        plainTextFound = true;
        (void)SyntaxRepository::definitionForLanguage(QStringLiteral("text"));
        return true;
    }
    if (addNextCandidate())
        return true;
    if (highlightWarmUpStep())
        return true;
    if (nextCheckText < kCheckTextCount)
        (void)detect(QString::fromUtf8(kCheckTexts[nextCheckText++]));
    return nextCheckText < kCheckTextCount;
}

void warmUp()
{
    while (warmUpStep()) {
    }
}

QString sampleOf(QStringView code, bool *settled)
{
    // A bounded sample keeps detection cost independent of the block's length and of its longest
    // line (minified code, a pasted blob): the first lines, each cut to a bounded width.
    QString sample;
    int lineCount = 0;
    bool lastEnded = false;
    for (int start = 0; start < code.size() && sample.size() < kSampleChars && lineCount < kSampleLines;) {
        int nl = code.indexOf(QLatin1Char('\n'), start);
        lastEnded = nl >= 0;
        if (nl < 0)
            nl = code.size();
        QStringView line = code.mid(start, std::min(nl - start, kSampleLineChars));
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        sample.append(line.data(), int(line.size()));
        sample += QLatin1Char('\n');
        ++lineCount;
        start = nl + 1;
    }
    if (settled)
        *settled = lastEnded && (sample.size() >= kSampleChars || lineCount >= kSampleLines);
    return sample;
}

Result detect(const QString &code)
{
    return detectSample(sampleOf(code));
}

Result detectSample(const QString &sample)
{
    Guess guess(sample);
    while (guess.step()) {
    }
    return guess.result();
}

Guess::Guess(const QString &sample)
    : m_sample(sample)
{
}

bool Guess::step()
{
    if (m_done)
        return false;
    if (m_next < 0) {
        prepare();
        m_next = 0;
        return !m_done;
    }
    const QVector<Candidate> &list = candidates();
    if (m_next < list.size()) {
        m_scores[m_next] = markerScore(list.at(m_next), m_sample);
        ++m_next;
        return true;
    }
    decide();
    m_done = true;
    return false;
}

void Guess::prepare()
{
    m_lines = m_sample.split(QLatin1Char('\n'));
    m_lines.removeLast(); // every sampled line ends with a line break
    m_trimmed = m_sample.trimmed();
    if (m_trimmed.isEmpty() || NonCodeText::isNonCode(m_lines)) {
        m_done = true;
        return;
    }
    const QVector<Candidate> &list = candidates();
    if ((m_trimmed.startsWith(QLatin1Char('{')) || m_trimmed.startsWith(QLatin1Char('['))) && FormatChecks::isJson(m_trimmed)) {
        const int json = indexOf(QStringLiteral("JSON"));
        if (json >= 0) {
            m_result = {list.at(json).definition, 100};
            m_done = true;
            return;
        }
    }
    m_scores = QVector<double>(list.size(), 0.0);
}

void Guess::decide()
{
    const QVector<Candidate> &list = candidates();
    QVector<double> &scores = m_scores;
    applyFormatChecks(m_lines, m_trimmed, scores);

    QVector<int> order(list.size());
    for (int i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return scores[a] > scores[b]; });

    // Positive evidence first: weak hits on text that reads like prose colour nothing.
    const double needed = NonCodeText::proseShare(m_lines) >= 0.5 ? kProseEvidence : kMinEvidence;
    if (order.isEmpty() || scores[order.first()] < needed)
        return;

    // A clear lead by typical constructs decides; only close calls are settled by highlighting.
    const bool clearLead = order.size() > 1 && scores[order[0]] >= 2 * scores[order[1]] + 5;
    const QVector<QStringRef> refs = m_sample.splitRef(QLatin1Char('\n')).mid(0, kHighlightedLines);
    for (int k = 0; !clearLead && k < kHighlightedCandidates && k < order.size(); ++k) {
        const int i = order.at(k);
        if (scores[i] < needed)
            break;
        scores[i] += highlightScore(list.at(i), refs);
    }

    int best = -1;
    for (int i = 0; i < list.size(); ++i) {
        if (scores[i] >= needed && (best < 0 || scores[i] > scores[best]))
            best = i;
    }
    if (best >= 0)
        m_result = {list.at(best).definition, scores[best]};
}

} // namespace LanguageDetector
