/*
 * Turns the format callbacks of KSyntaxHighlighting into compact HighlightRun records, one line at
 * a time. highlight() lends the caller's vector to applyFormat() for one highlightLine() call.
 * Each run gets a theme class from classForStyle(), an embedded flag from the format ids that
 * setDefinition() collected for the current definition, and an error flag. Neighbouring runs with
 * equal attributes are merged into one.
 */
#include "LineHighlighter.h"

#include "HighlightTheme.h"

#include <KSyntaxHighlighting/Theme>

#include <QHash>

using KSyntaxHighlighting::Theme;

// The cache is keyed by definition name, with an empty key for an invalid definition. Returning to
// a definition reuses its id set instead of walking def.formats() again.
void LineHighlighter::setDefinition(const KSyntaxHighlighting::Definition &def)
{
    AbstractHighlighter::setDefinition(def);
    // Listing a definition's formats is costly: keep the answer per definition (GUI thread only).
    static QHash<QString, QSet<quint16>> ownFormats;
    const QString key = def.isValid() ? def.name() : QString();
    auto it = ownFormats.find(key);
    if (it == ownFormats.end()) {
        QSet<quint16> ids;
        const auto formats = def.formats();
        for (const auto &format : formats)
            ids.insert(format.id());
        it = ownFormats.insert(key, ids);
    }
    // applyFormat treats any format id outside this set as coming from an embedded definition.
    m_ownFormats = it.value();
}

// Built on the first call: a table indexed by Theme::TextStyle, holding -1 for each style not set
// below and a HighlightTheme class id for the rest. Several styles share a class; for example,
// Char, SpecialChar, String and VerbatimString all map to "string".
int LineHighlighter::classForStyle(int textStyle)
{
    static const QVector<int> table = [] {
        QVector<int> t(Theme::Others + 1, -1);
        auto set = [&t](Theme::TextStyle s, const char *cls) { t[s] = HighlightTheme::classId(QLatin1String(cls)); };
        set(Theme::Keyword, "keyword");
        set(Theme::ControlFlow, "keyword");
        set(Theme::Function, "title");
        set(Theme::Variable, "variable");
        set(Theme::BuiltIn, "built_in");
        set(Theme::Extension, "built_in");
        set(Theme::Preprocessor, "meta");
        set(Theme::Attribute, "attr");
        set(Theme::Char, "string");
        set(Theme::SpecialChar, "string");
        set(Theme::String, "string");
        set(Theme::VerbatimString, "string");
        set(Theme::SpecialString, "regexp");
        set(Theme::Import, "meta");
        set(Theme::DataType, "type");
        set(Theme::DecVal, "number");
        set(Theme::BaseN, "number");
        set(Theme::Float, "number");
        set(Theme::Constant, "literal");
        set(Theme::Comment, "comment");
        set(Theme::Documentation, "comment");
        set(Theme::Annotation, "doctag");
        set(Theme::CommentVar, "doctag");
        set(Theme::RegionMarker, "comment");
        set(Theme::Information, "doctag");
        set(Theme::Warning, "doctag");
        set(Theme::Alert, "doctag");
        return t;
    }();
    // Out-of-range styles, including negative ones, give -1 like plain text instead of reading
    // outside the table.
    return textStyle >= 0 && textStyle < table.size() ? table.at(textStyle) : -1;
}

KSyntaxHighlighting::State LineHighlighter::highlight(QStringView line, const KSyntaxHighlighting::State &state,
                                                      QVector<HighlightRun> *runs)
{
    // m_runs is set only while highlightLine runs, so a format callback at any other time finds it
    // null and records nothing.
    m_runs = runs;
    const KSyntaxHighlighting::State next = highlightLine(line, state);
    m_runs = nullptr;
    return next;
}

void LineHighlighter::applyFormat(int offset, int length, const KSyntaxHighlighting::Format &format)
{
    if (!m_runs || length <= 0)
        return;
    HighlightRun run;
    run.start = offset;
    run.length = length;
    run.classId = qint8(classForStyle(format.textStyle()));
    // A format id missing from m_ownFormats belongs to another definition that this one pulls in.
    run.embedded = !m_ownFormats.contains(format.id());
    run.error = format.textStyle() == Theme::Error;
    // Text with no class, no error and from the block's own definition is left out, so the gaps
    // between runs are plain text.
    if (run.classId < 0 && !run.error && !run.embedded)
        return; // plain text: nothing to record
    // Example: consecutive callbacks (0,4) and (4,3) with the same class and flags become one run
    // (0,7). A gap or a differing attribute starts a new run.
    if (!m_runs->isEmpty()) {
        HighlightRun &last = m_runs->last();
        if (last.start + last.length == offset && last.classId == run.classId && last.embedded == run.embedded
            && last.error == run.error) {
            last.length += length;
            return;
        }
    }
    m_runs->append(run);
}
