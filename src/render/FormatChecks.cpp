/*
 * Heuristic recognisers that decide from its structure whether a text sample is JSON, INI or TOML,
 * YAML, a Makefile, a diff, CSS or markup. Each check is independent, and its regular expressions
 * are compiled once as function-local statics through compiled(). Most checks take the sample
 * split into lines, while isJson and markupFormat take the whole text. They tolerate a sample cut
 * off at its end: JSON accepts certain errors at the last byte, and XML accepts a premature end.
 */
#include "FormatChecks.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

namespace FormatChecks {
namespace {

QRegularExpression compiled(const char *pattern)
{
    QRegularExpression re(QString::fromLatin1(pattern));
    re.optimize();
    return re;
}

int indentOf(const QString &line)
{
    int i = 0;
    while (i < line.size() && line.at(i) == QLatin1Char(' '))
        ++i;
    return i;
}

bool isTomlValue(const QString &value)
{
    // Strings, arrays, inline tables and dates are only checked at their start, so a value cut
    // short such as "[1," passes. Booleans, inf/nan, decimal numbers with optional fraction and
    // exponent, and 0x/0o/0b integers must fill the whole value.
    static const QRegularExpression re = compiled(
        R"(^("|'|\[|\{|true$|false$|[+-]?(inf|nan)$|[+-]?\d[\d_]*(\.[\d_]+)?([eE][+-]?\d+)?$|0[xob][0-9a-fA-F_]+$|\d{4}-\d{2}-\d{2}))");
    return re.match(value).hasMatch();
}

} // namespace

bool isJson(const QString &text)
{
    const QByteArray utf8 = text.trimmed().toUtf8();
    QJsonParseError error{};
    QJsonDocument::fromJson(utf8, &error);
    // When parsing fails, only an error of one of the listed kinds found at or past the last byte
    // is accepted, as a truncated document would give.
    if (error.error == QJsonParseError::NoError)
        return true;
    // A document cut short fails only at its end; any earlier error means it is not JSON.
    return error.offset >= utf8.size() - 1
           && (error.error == QJsonParseError::UnterminatedObject || error.error == QJsonParseError::UnterminatedArray
               || error.error == QJsonParseError::UnterminatedString || error.error == QJsonParseError::IllegalValue
               || error.error == QJsonParseError::MissingValueSeparator || error.error == QJsonParseError::IllegalNumber);
}

KeyValueFormat keyValueFormat(const QStringList &lines)
{
    // Matches "[name]" or "[[name]]": the backreference \1 makes the closing brackets mirror the
    // opening ones, and capture 2 is the table name.
    static const QRegularExpression section = compiled(R"(^\s*\[(\[?)\s*([^\[\]]+?)\s*\]\1\s*$)");
    // The key may not start with '=', whitespace, ';', '#' or '['. Capture 1 is the key up to the
    // first '=', and capture 2 is the trimmed value.
    static const QRegularExpression keyValue = compiled(R"(^\s*([^=\s;#\[][^=]*?)\s*=\s*(.*?)\s*$)");
    static const QRegularExpression tomlKey = compiled(R"(^([A-Za-z0-9_-]+|"[^"]*"|'[^']*')(\s*\.\s*([A-Za-z0-9_-]+|"[^"]*"|'[^']*'))*$)");
    static const QRegularExpression trailingComment = compiled(R"(\s+#.*$)");
    int entries = 0, sections = 0, semicolonComments = 0;
    bool toml = true;
    for (const QString &line : lines) {
        const QString t = line.trimmed();
        if (t.isEmpty() || t.startsWith(QLatin1Char('#')))
            continue;
        if (t.startsWith(QLatin1Char(';'))) {
            toml = false; // TOML comments start with '#' only
            ++semicolonComments;
            continue;
        }
        const auto s = section.match(line);
        if (s.hasMatch()) {
            ++entries;
            ++sections;
            toml = toml && tomlKey.match(s.captured(2)).hasMatch();
            continue;
        }
        const auto kv = keyValue.match(line);
        if (kv.hasMatch()) {
            ++entries;
            QString value = kv.captured(2);
            // A quoted value keeps its " #..." tail, since that '#' may lie inside the string; an
            // unquoted value loses it before isTomlValue sees it.
            if (!value.startsWith(QLatin1Char('"')) && !value.startsWith(QLatin1Char('\'')))
                value.remove(trailingComment);
            // One key or value outside TOML's forms turns toml off for the rest of the scan; it
            // never turns back on.
            toml = toml && tomlKey.match(kv.captured(1)).hasMatch() && isTomlValue(value);
            continue;
        }
        // Continuation lines of multi-line arrays, tables and strings are left to the highlighter.
    }
    if (entries == 0)
        return KeyValueFormat::Neither;
    if (toml)
        return KeyValueFormat::Toml;
    // Bare "name = value" lines alone are assignments of many languages, not yet an INI file.
    return sections + semicolonComments > 0 ? KeyValueFormat::Ini : KeyValueFormat::Neither;
}

bool isYaml(const QStringList &lines)
{
    static const QRegularExpression keyLine = compiled(R"(^("[^"]*"|'[^']*'|[^\s"'#:{}\[\],&*!|>%@`-][^:#]*?|-[^\s:#][^:#]*?):(\s+(.*))?$)");
    static const QRegularExpression programKey = compiled(R"(^([a-z_$][\w.$/-]*|"[^"]*"|'[^']*')$)");
    static const QRegularExpression blockScalar = compiled(R"(^[|>][+-]?\d?\s*(#.*)?$)");
    int programKeys = 0, otherKeys = 0;
    int blockIndent = -1; // lines indented deeper than this belong to a block scalar
    int lastIndent = -1;
    for (const QString &line : lines) {
        const QString t = line.trimmed();
        if (t.isEmpty() || t.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('\t')))
            return false; // YAML never indents with tabs
        const int indent = indentOf(line);
        // Lines indented deeper than the key that opened a block scalar are its text and are not
        // parsed.
        if (blockIndent >= 0 && indent > blockIndent)
            continue;
        blockIndent = -1;
        if (t == QLatin1String("---") || t == QLatin1String("...") || t.startsWith(QLatin1String("--- ")))
            continue;
        QString rest = t;
        int itemIndent = indent;
        bool item = false;
        // Each "- " prefix is stripped and adds 2 to itemIndent. For example, "- - key: |" at
        // indent 0 gives itemIndent 4 and so a block indent of 2.
        while (rest == QLatin1String("-") || rest.startsWith(QLatin1String("- "))) {
            rest = rest.mid(1).trimmed();
            itemIndent += 2;
            item = true;
        }
        if (rest.isEmpty()) {
            lastIndent = indent;
            continue;
        }
        const auto m = keyLine.match(rest);
        if (m.hasMatch()) {
            (programKey.match(m.captured(1)).hasMatch() ? programKeys : otherKeys) += 1;
            if (blockScalar.match(m.captured(3)).hasMatch())
                blockIndent = item ? itemIndent - 2 : indent;
            lastIndent = indent;
            continue;
        }
        if (item || rest.startsWith(QLatin1Char('{')) || rest.startsWith(QLatin1Char('['))) {
            lastIndent = indent;
            continue;
        }
        // Otherwise only the continuation of a value on the line above, indented deeper.
        if (lastIndent < 0 || indent <= lastIndent)
            return false;
    }
    // Example: the keys "name", "version" and "Subject" give 2 program keys and 1 other key, so
    // the result is true; a letter whose keys are all capitalised has none and fails.
    return programKeys > 0 && programKeys >= otherKeys;
}

bool isMakefile(const QStringList &lines)
{
    // Matches a list of names, then ':' or '::', then whitespace or the end; the lookahead refuses
    // a '=' right after that whitespace.
    static const QRegularExpression target = compiled(R"(^[\w./%$(){}-][\w./%$(){} -]*::?(\s|$)(?!=))");
    static const QRegularExpression assignment = compiled(R"(^[\w.-]+\s*(::?=|\?=|\+=|=))");
    static const QRegularExpression variable = compiled(R"(\$\([\w@<^]+\)|\$\{\w+\}|\$[@<^])");
    bool targets = false, recipes = false, assignments = false, variables = false;
    bool afterTarget = false;
    for (const QString &line : lines) {
        if (line.startsWith(QLatin1String(".PHONY:")))
            return true;
        if (line.trimmed().isEmpty())
            continue;
        if (line.startsWith(QLatin1Char('\t'))) {
            // A tab-indented line counts as a recipe only when it comes right after a target line
            // or another recipe, because afterTarget is left unchanged here and on blank lines.
            recipes = recipes || afterTarget;
            variables = variables || variable.match(line).hasMatch();
            continue;
        }
        afterTarget = target.match(line).hasMatch();
        targets = targets || afterTarget;
        assignments = assignments || assignment.match(line).hasMatch();
        variables = variables || variable.match(line).hasMatch();
    }
    // A target alone is not enough: it also needs a recipe, or both an assignment and a
    // $-reference anywhere in the sample.
    return targets && (recipes || (assignments && variables));
}

bool isDiff(const QStringList &lines)
{
    bool minus = false, plus = false;
    for (const QString &line : lines) {
        if (line.startsWith(QLatin1String("@@ -")) || line.startsWith(QLatin1String("diff ")))
            return true;
        minus = minus || line.startsWith(QLatin1String("--- "));
        plus = plus || line.startsWith(QLatin1String("+++ "));
    }
    return minus && plus;
}

bool hasCssDeclarations(const QStringList &lines)
{
    // The first alternative is a whole "name: value;" line, optionally with a $ or -- prefix and a
    // closing brace. The second is an inline block such as "{color: red}" anywhere in the line.
    static const QRegularExpression declaration = compiled(R"(^\s*(\$|--)?[a-z][\w-]*\s*:\s*[^;{}]+;\s*(\}\s*)?$|\{\s*[a-z-]+\s*:\s*[^;{}]+;?\s*\})");
    for (const QString &line : lines) {
        if (declaration.match(line).hasMatch())
            return true;
    }
    return false;
}

MarkupFormat markupFormat(const QString &text)
{
    const QString t = text.trimmed();
    if (!t.startsWith(QLatin1Char('<')))
        return MarkupFormat::Neither;
    if (t.startsWith(QLatin1String("<?xml")))
        return MarkupFormat::Xml;
    if (t.startsWith(QLatin1String("<!DOCTYPE html"), Qt::CaseInsensitive))
        return MarkupFormat::Html;
    static const QSet<QString> htmlNames = [] {
        QSet<QString> names;
        const char *list[] = {"html", "head", "body", "title", "meta", "link", "script", "style", "div", "span", "p", "a",
                              "img", "ul", "ol", "li", "table", "thead", "tbody", "tr", "td", "th", "form", "input",
                              "button", "label", "select", "option", "textarea", "h1", "h2", "h3", "h4", "h5", "h6",
                              "header", "footer", "nav", "main", "section", "article", "aside", "br", "hr", "em",
                              "strong", "b", "i", "code", "pre", "small", "iframe", "video", "audio", "canvas"};
        for (const char *n : list)
            names.insert(QString::fromLatin1(n));
        return names;
    }();
    static const QRegularExpression openTag = compiled(R"(<([A-Za-z][\w:.-]*))");
    QSet<QString> names;
    int html = 0;
    // Each distinct tag name is counted once, case-sensitively, and html counts the distinct names
    // that are HTML elements when lower-cased.
    auto it = openTag.globalMatch(t);
    while (it.hasNext()) {
        const QString name = it.next().captured(1);
        if (!names.contains(name)) {
            names.insert(name);
            html += htmlNames.contains(name.toLower()) ? 1 : 0;
        }
    }
    if (names.isEmpty())
        return MarkupFormat::Neither;
    // Example: <div>, <span> and <item> give 2 HTML names out of 3, and 4 >= 3, so the result is
    // HTML; exactly half also counts as HTML.
    if (2 * html >= names.size())
        return MarkupFormat::Html;
    QXmlStreamReader reader(t);
    while (!reader.atEnd())
        reader.readNext();
    // A sample cut off mid-document ends with a premature-end error, which still counts as
    // well-formed.
    const bool wellFormed = !reader.hasError() || reader.error() == QXmlStreamReader::PrematureEndOfDocumentError;
    return wellFormed ? MarkupFormat::Xml : MarkupFormat::Neither;
}

} // namespace FormatChecks
