#include "LanguageDetector.h"

#include "LineHighlighter.h"
#include "SyntaxRepository.h"

#include <QJsonDocument>
#include <QJsonParseError>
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
};

constexpr int kSampleLines = 60;
constexpr int kSampleChars = 3000;
constexpr int kMaxHitsPerMarker = 3;
constexpr int kHighlightedCandidates = 3;
constexpr int kHighlightedLines = 30;

// Typical constructs per language with a weight; patterns are matched per line ('^' and '$' anchor lines).
// Patterns avoid nested quantifiers: a pattern that backtracks costs milliseconds on every block.
const QVector<QPair<const char *, QVector<QPair<const char *, double>>>> &markerTable()
{
    static const QVector<QPair<const char *, QVector<QPair<const char *, double>>>> table = {
        {"Python",
         {{R"(^\s*def \w+\(.*\)\s*(->\s*[\w\[\], .]+)?:\s*$)", 6}, {R"(^\s*(from [\w.]+ )?import [\w.]+( as \w+)?\s*$)", 3},
          {R"(^\s*class \w+(\(.*\))?:\s*$)", 5}, {R"(\bself\.\w)", 2}, {R"(^\s*(elif .*|except.*|finally|else|try):\s*$)", 5},
          {R"(\bprint\()", 1}, {R"(__\w+__)", 2}, {R"(\b(None|True|False)\b)", 1}, {R"(^\s*for \w+(, \w+)* in .+:\s*$)", 5},
          {R"(^\s*if .+:\s*$)", 2}, {R"(\bf"[^"]*\{)", 2}, {R"(^\s*with .+ as \w+:\s*$)", 5}, {R"(^\s*return\b[^;{}]*$)", 1},
          {R"(\blambda \w*:)", 3}, {R"(^>>> )", 5}}},
        {"JavaScript",
         {{R"(\bconst \w+ = )", 2}, {R"(\blet \w+ = )", 1}, {R"(\bfunction\s*\w*\s*\()", 3}, {R"(\)\s*=>|\w\s*=>)", 2},
          {R"(\bconsole\.(log|error)\()", 4}, {R"(\brequire\(['"])", 4}, {R"(\bdocument\.\w)", 4}, {R"(\bmodule\.exports\b)", 5},
          {R"(===|!==)", 2}, {R"(^\s*export (default|const|function) )", 2}, {R"(^import .* from ['"])", 2},
          {R"(\b(async|await)\b)", 1}, {R"(\.then\()", 2}, {R"(;\s*$)", 0.3}, {R"(\bwindow\.|\bJSON\.)", 3}}},
        {"TypeScript",
         {{R"(\w\s*:\s*(string|number|boolean|any|void|unknown|never)\b)", 4}, {R"(^\s*(export )?interface \w+)", 4},
          {R"(^\s*(export )?type \w+(<.*>)? = )", 4}, {R"(\b(private|public|readonly|protected) \w+\s*[:(])", 2},
          {R"(\bimplements \w)", 1}, {R"(^\s*(export )?enum \w+)", 2}, {R"(\bconst \w+ = )", 1},
          {R"(^import .* from ['"])", 2}, {R"(\bas (const|string|number|any)\b)", 3}, {R"(\): \w+(<.*>)?\s*(\{|=>))", 3},
          {R"(\bconsole\.log\()", 2}}},
        {"Java",
         {{R"(\bpublic (static )?(final )?(class|void|interface|enum|abstract) )", 5}, {R"(\bSystem\.(out|err)\.print)", 6},
          {R"(^import java\.)", 7}, {R"(^\s*@Override\b)", 4}, {R"(\bString\[\] )", 4}, {R"(\bnew \w+(<.*>)?\()", 1},
          {R"(^package [\w.]+;)", 5}, {R"(\bprivate (final |static )*[\w<>\[\]]+ \w+( =.*)?;)", 3},
          {R"(\b(List|Map|ArrayList|HashMap)<)", 2}, {R"(\bthrows \w)", 3}}},
        {"C#",
         {{R"(^using System)", 7}, {R"(^\s*namespace [\w.]+)", 3}, {R"(\bConsole\.Write(Line)?\()", 6},
          {R"(\{ get; (private )?set; \})", 6}, {R"(\bvar \w+ = )", 1}, {R"(\basync Task\b)", 5},
          {R"(\bpublic (static |override |async |virtual )*[\w<>\[\]]+ \w+\()", 2}, {R"(\bstring\b)", 1},
          {R"(\busing \(var )", 5}, {R"(\.(Select|Where|ToList)\()", 3}}},
        {"C",
         {{R"(^#include <\w+\.h>)", 4}, {R"(\bprintf\()", 3}, {R"(\bint main\()", 2}, {R"(\b(malloc|calloc|free)\()", 4},
          {R"(\bstruct \w+)", 2}, {R"(\bchar \*)", 2}, {R"(\bNULL\b)", 2}, {R"(\bsizeof\b)", 2}, {R"(^#define )", 2},
          {R"(\b(scanf|fprintf|strcpy|strlen|memcpy)\()", 3}, {R"(\btypedef\b)", 2}}},
        {"C++",
         {{R"(^#include <\w+>)", 5}, {R"(\bstd::)", 5}, {R"(\b(cout|cin|endl)\b)", 4}, {R"(\btemplate\s*<)", 5},
          {R"(^\s*namespace \w+)", 2}, {R"(\bnullptr\b)", 3}, {R"(^\s*(public|private|protected):\s*$)", 4},
          {R"(^#include ")", 2}, {R"(\bvirtual )", 2}, {R"(\bconst \w+(<.*>)?&)", 3}, {R"(\bauto\b)", 1},
          {R"(\w::\w+\()", 2}, {R"(\bclass \w+\s*(:|\{|$))", 1}, {R"(\busing namespace\b)", 5}}},
        {"Go",
         {{R"(^package \w+\s*$)", 6}, {R"(^func (\(\w+ \*?\w+\) )?\w+\()", 5}, {R"(:= )", 3}, {R"(\bfmt\.\w+\()", 5},
          {R"(^import \()", 5}, {R"(\bgo func\b)", 3}, {R"(\berr != nil\b)", 6}, {R"(\bchan\b)", 2}, {R"(\bdefer\b)", 2},
          {R"(\btype \w+ struct\b)", 5}, {R"(\[\]\w+\{)", 2}}},
        {"Rust",
         {{R"(\bfn \w+(<.*>)?\()", 4}, {R"(\blet mut\b)", 6}, {R"(\b(println|format|vec|panic|assert_eq|macro_rules)!)", 6},
          {R"(^\s*impl\b)", 4}, {R"(::new\()", 2}, {R"(&str\b|&mut\b|&self\b)", 4}, {R"(\bpub (fn|struct|enum)\b)", 4},
          {R"(^use (std|crate|super)::)", 7}, {R"(\bmatch \w+.* \{)", 2}, {R"(\b(Some|Ok|Err)\()", 2}, {R"(^\s*#\[\w+)", 5},
          {R"(\b(u8|u32|i32|i64|usize|f64)\b)", 2}}},
        {"Kotlin",
         {{R"(\bfun \w+\()", 5}, {R"(\bval \w+( ?: ?\w+)? =)", 3}, {R"(\bvar \w+ ?: ?\w+)", 2}, {R"(\bdata class\b)", 6},
          {R"(\bwhen\s*(\(.*\))?\s*\{)", 2}, {R"(\bcompanion object\b)", 6}, {R"(:\s*(Int|String|Boolean|Unit)\b)", 2},
          {R"(\?\.)", 1}, {R"(^import (kotlin|kotlinx|android)\.)", 6}, {R"(\bprintln\()", 1}, {R"(\b\w+\?\s*=)", 1}}},
        {"Swift",
         {{R"(\bfunc \w+\()", 3}, {R"(^import (UIKit|Foundation|SwiftUI|Combine)\s*$)", 8}, {R"(\b(guard|if) let \w)", 6},
          {R"(\bstruct \w+: \w)", 3}, {R"(\) -> \w+\??\s*\{)", 2}, {R"(@(State|Published|Binding|ObservedObject|objc)\b)", 5},
          {R"(\bvar \w+: \w+)", 1}, {R"(\blet \w+ = )", 1}, {R"(\bprint\()", 1}, {R"(\b(some View|extension \w+)\b)", 4}}},
        {"Ruby",
         {{R"(^\s*def (self\.)?\w+[?!]?(\(.*\))?\s*$)", 4}, {R"(^\s*end\s*$)", 3}, {R"(^\s*puts )", 4},
          {R"(\.each(_with_index)? do \|)", 6}, {R"(^require ['"])", 4}, {R"(\battr_(accessor|reader|writer)\b)", 7},
          {R"(\bdo \|\w+(, \w+)*\|)", 4}, {R"(^\s*elsif\b)", 5}, {R"(^\s*class \w+( < [\w:]+)?\s*$)", 3},
          {R"(^\s*module \w+\s*$)", 3}, {R"(#\{\w)", 2}, {R"(:\w+ =>)", 3}}},
        {"PHP/PHP",
         {{R"(<\?php)", 12}, {R"(\$\w+\s*=[^=])", 2}, {R"(\$this->)", 6}, {R"(^\s*echo )", 2}, {R"(\bfunction \w+\([^)]*\$\w+)", 5}, {R"(\bforeach \(\$\w+ as \$)", 6},
          {R"(\bnamespace [\w\\]+;)", 4}, {R"(\buse [\w\\]+;)", 3}, {R"(\barray\()", 3}, {R"(=>\s*\$)", 2}}},
        {"Perl",
         {{R"(^\s*my [\$@%])", 6}, {R"(^use (strict|warnings)\b)", 7}, {R"(\$_\b)", 2}, {R"(=~ [ms]?/)", 4},
          {R"(^\s*sub \w+\s*\{)", 4}, {R"(^#!/usr/bin/(env )?perl)", 12}, {R"(\bforeach my \$)", 5}}},
        {"Bash",
         {{R"(^#!/(usr/)?bin/(env )?(ba)?sh)", 12},
          {R"(^\s*(\$ )?(echo|export|cd|sudo|apt|apt-get|brew|npm|npx|yarn|pip|pip3|git|curl|wget|mkdir|rm|ls|chmod|chown|docker|kubectl|cat|source|systemctl|tar|cp|mv|python3?|make|cmake) )",
           3},
          {R"(\$\{\w+[^}]*\})", 2}, {R"(^\s*(fi|done|esac)\s*$)", 5}, {R"(;\s*then\s*$|^\s*then\s*$)", 4}, {R"(\[\[ .* \]\])", 4},
          {R"(\$\(\w)", 2}, {R"(\|\s*(grep|awk|sed|xargs|sort|head|tail)\b)", 3}, {R"(^\s*\w+=\S*\s*$)", 1},
          {R"(\s--?[\w-]+)", 0.5}, {R"(^\s*(if|while|for) .*;\s*(then|do)\s*$)", 4}}},
        {"PowerShell",
         {{R"(\b(Get|Set|New|Remove|Write|Invoke|Import|Start|Test)-[A-Z]\w+)", 6}, {R"(\s-(eq|ne|lt|gt|le|ge|like|match)\s)", 4},
          {R"(\$\w+ = )", 1}, {R"(\bparam\s*\()", 4}, {R"(\$(PSVersionTable|env:\w+|true|false|null)\b)", 4},
          {R"(\|\s*(Where|Select|ForEach)-Object)", 6}, {R"(\[(string|int|switch)\]\$)", 5}}},
        {"SQL",
         {{R"((?i)\bSELECT\b.+\bFROM\b)", 6}, {R"((?i)^\s*(SELECT|FROM|WHERE|GROUP BY|ORDER BY|HAVING|LIMIT)\b)", 2},
          {R"((?i)\b(INSERT INTO|CREATE TABLE|CREATE INDEX|UPDATE \w+ SET|DELETE FROM|ALTER TABLE|DROP TABLE)\b)", 7},
          {R"((?i)\b(INNER |LEFT |RIGHT )?JOIN \w+ ON\b)", 4}, {R"((?i)\b(VARCHAR|INTEGER|PRIMARY KEY|NOT NULL|FOREIGN KEY)\b)", 4},
          {R"((?i)\bVALUES\s*\()", 4}, {R"((?i)\b(COUNT|SUM|AVG|MAX|MIN)\()", 2}, {R"(;\s*$)", 0.5}}},
        {"HTML",
         {{R"((?i)<!DOCTYPE html>)", 12}, {R"(<(html|head|body|div|span|p|a|ul|ol|li|h[1-6]|script|style|form|input|button|table|tr|td|meta|link|title|img|nav|section)\b)", 3},
          {R"(</(html|head|body|div|span|p|a|ul|li|h[1-6]|script|style|form|button|table|tr|td|title|nav|section)>)", 2},
          {R"(\b(class|href|src|id)=")", 1}}},
        {"XML",
         {{R"(^<\?xml )", 12}, {R"(<\w+:\w+)", 2}, {R"(\bxmlns(:\w+)?=)", 5}, {R"(</[\w:.-]+>)", 1}, {R"(<[\w:.-]+( [\w:.-]+="[^"]*")+\s*/?>)", 1}}},
        {"CSS",
         {{R"(^\s*[.#]?[\w-]+[\w \t.#:>,+~*\[\]="'-]*+\{\s*$)", 2}, {R"(^\s*[\w-]+\s*:\s*[^;{}]+;\s*$)", 2},
          {R"(\b(color|margin|padding|display|font-size|font-family|background(-color)?|border|width|height|flex|grid-template-columns)\s*:)", 3},
          {R"(\d(px|em|rem|vh|vw|%)\b)", 2}, {R"(^@(media|import|keyframes|font-face)\b)", 4}, {R"(^\s*\}\s*$)", 0.5}}},
        {"SCSS",
         {{R"(^\s*\$[\w-]+\s*:)", 5}, {R"(&(:|\.|-|__)\w)", 5}, {R"(@(mixin|include|extend|use)\b)", 7}, {R"(#\{\$)", 4}}},
        {"JSON",
         {{R"(^\s*"[^"]+"\s*:\s*)", 3}, {R"(^\s*[\[{]\s*$)", 1}, {R"(^\s*\}\s*,?\s*$)", 0.5}}},
        {"YAML",
         {{R"(^\s*[\w.-]+:\s+[^\s{(=]+.*$)", 2}, {R"(^\s*[\w.-]+:\s*$)", 2}, {R"(^\s*- [\w"'.-]+)", 1.5}, {R"(^---\s*$)", 4},
          {R"(^\s*- \w+:\s)", 3}, {R"(^\s*(apiVersion|kind|metadata|spec|services|image|steps|jobs|runs-on|uses|name|version):)", 2}}},
        {"TOML",
         {{R"(^\[{1,2}[\w.-]+\]{1,2}\s*$)", 5}, {R"(^\s*[\w.-]+\s*=\s*("|'|\d|true\b|false\b|\[|\{))", 3}}},
        {"INI Files",
         {{R"(^\[[\w .-]+\]\s*$)", 4}, {R"(^\s*[\w.-]+\s*=\s*[^"'\[{\s]+.*$)", 2}, {R"(^\s*;)", 2}}},
        {"Markdown",
         {{R"(^#{1,6} \S)", 4}, {R"(^\s*[-*] \[[ xX]\] )", 5}, {R"(\[[^\]]+\]\([^)]+\))", 3}, {R"(\*\*\w[^*]*\*\*)", 2},
          {R"(^```)", 5}, {R"(^> \w)", 2}, {R"(^\s*[-*+] \w)", 1}, {R"(^\|.*\|\s*$)", 2}}},
        {"Dockerfile",
         {{R"(^FROM [\w./:-]+( AS \w+)?\s*$)", 9}, {R"(^(RUN|COPY|WORKDIR|CMD|ENTRYPOINT|EXPOSE|ENV|ARG|ADD|USER|LABEL|VOLUME) )", 5}}},
        {"Makefile",
         {{R"(^[\w./%-]+:( [\w./%$() -]*)?\s*$)", 3}, {R"(^\t\S)", 3}, {R"(\$\([\w@<^]+\)|\$[@<^])", 3}, {R"(^\.PHONY:)", 12},
          {R"(^\w+\s*[:?+]?=)", 1}}},
        {"Lua",
         {{R"(\blocal \w+( ?, ?\w+)* =)", 5}, {R"(\blocal function\b)", 6}, {R"(^\s*function [\w.:]+\()", 2}, {R"(^\s*end\)?\s*$)", 2},
          {R"(~=)", 3}, {R"(\w \.\. \w|"\s*\.\.)", 4}, {R"(\bthen\s*$)", 1}, {R"(\bipairs\(|\bpairs\()", 5}, {R"(\bnil\b)", 1},
          {R"(^\s*--[^-])", 1}}},
        {"R Script",
         {{R"(\w+\s*<-\s*)", 5}, {R"(\blibrary\(\w+\))", 6}, {R"(\bc\()", 3}, {R"(\b(data\.frame|ggplot|aes|summary|read\.csv)\()", 6},
          {R"(\bfunction\(\w*)", 1}, {R"(%>%)", 6}}},
        {"Dart",
         {{R"(\bvoid main\(\))", 2}, {R"(\bfinal \w+ = )", 2}, {R"(\bWidget build\()", 9}, {R"(^import 'package:)", 9},
          {R"(^\s*@override\b)", 3}, {R"(\bsetState\()", 5}, {R"(\b(StatelessWidget|StatefulWidget|BuildContext)\b)", 8},
          {R"(\bFuture<\w+>)", 3}}},
        {"Haskell",
         {{R"(^\w+ :: )", 7}, {R"(^import qualified\b)", 7}, {R"(^module [\w.]+ where)", 8}, {R"(\bdata \w+ = )", 4},
          {R"(<\$>|>>=|\bmapM_\b)", 4}, {R"(^\s*where\s*$)", 3}, {R"(^main = )", 5}, {R"(\bputStrLn\b)", 6}}},
        {"Elixir",
         {{R"(^\s*defmodule\b)", 9}, {R"(^\s*defp? \w+.*\bdo\s*$)", 6}, {R"(\|>)", 4}, {R"(\{:(ok|error),)", 5},
          {R"(\bIO\.(puts|inspect)\b)", 7}, {R"(^\s*end\s*$)", 1}, {R"(\bfn \w+ ->)", 5}}},
        {"Clojure",
         {{R"(^\(defn-? )", 9}, {R"(^\(ns )", 9}, {R"(^\s*\((def|let|fn|println|map|reduce|->>?)\b)", 3}, {R"(\[\w+( \w+)*\])", 1}}},
        {"Scala",
         {{R"(^\s*object \w+)", 4}, {R"(\bdef \w+(\[.*\])?\(.*\)\s*:\s*\w+.*=)", 5}, {R"(\bval \w+( ?: ?\w+)? =)", 2},
          {R"(\bcase class\b)", 7}, {R"(\bextends App\b)", 7}, {R"(\bcase \w+(\(.*\))? =>)", 3}, {R"(^import scala\.)", 8}}},
        {"Objective-C",
         {{R"(^@(interface|implementation|end|property)\b)", 8}, {R"(^#import [<"])", 6}, {R"(\b(NSString|NSLog|NSArray|NSObject)\b)", 6},
          {R"(\[\w+ \w+(:\w+)?\])", 2}, {R"(@")", 3}}},
        {"Groovy",
         {{R"(\bdef \w+ = )", 3}, {R"(^\s*pipeline \{)", 8}, {R"(^apply plugin:)", 7}, {R"(\bstage\(')", 6},
          {R"(^\s*(implementation|testImplementation) ['"])", 7}}},
        {"CMake",
         {{R"((?i)^\s*(cmake_minimum_required|add_executable|add_library|target_link_libraries|find_package|project|target_include_directories|add_subdirectory)\s*\()", 7},
          {R"((?i)^\s*set\(\w+)", 3}, {R"(\$\{\w+\})", 1}}},
        {"Diff",
         {{R"(^@@ .* @@)", 10}, {R"(^(\+\+\+|---) \S)", 6}, {R"(^diff --git )", 10}, {R"(^[+-][^+-])", 1}}},
        {"LaTeX",
         {{R"(\\(begin|end)\{\w+\*?\})", 6}, {R"(\\(documentclass|usepackage|section|subsection|chapter)\b)", 8},
          {R"(\\(frac|sum|int|alpha|beta|mathbb|textbf|emph)\b)", 3}}},
        {"GraphQL",
         {{R"(^\s*(query|mutation|subscription|fragment) \w*\s*(\(.*\))?\s*\{)", 7}, {R"(^\s*type \w+ \{)", 2},
          {R"(\w+: \[?\w+!?\]?!?\s*$)", 1}}},
        {"Protobuf",
         {{R"(^syntax = "proto[23]";)", 12}, {R"(^\s*message \w+ \{)", 5}, {R"(\s=\s\d+;\s*$)", 3}, {R"(^\s*(repeated|optional) \w+)", 4}}},
        {"MS-DOS Batch",
         {{R"((?i)^@echo off)", 12}, {R"(%\w+%|%~?\d)", 4}, {R"((?i)^\s*(rem|::) )", 3}, {R"((?i)^\s*(set|goto|call) )", 2}}},
    };
    return table;
}

QVector<Candidate> &candidates()
{
    static QVector<Candidate> list = [] {
        QVector<Candidate> out;
        for (const auto &entry : markerTable()) {
            Candidate c;
            c.definitionName = QString::fromLatin1(entry.first);
            c.definition = SyntaxRepository::instance().definitionForName(c.definitionName);
            if (!c.definition.isValid())
                continue;
            QStringList alternatives;
            for (const auto &m : entry.second) {
                QRegularExpression re(QString::fromLatin1(m.first), QRegularExpression::MultilineOption);
                re.optimize();
                if (re.isValid()) {
                    c.markers.append({re, m.second});
                    alternatives.append(QStringLiteral("(?:") + QString::fromLatin1(m.first) + QLatin1Char(')'));
                }
            }
            c.anyMarker = QRegularExpression(alternatives.join(QLatin1Char('|')), QRegularExpression::MultilineOption);
            c.anyMarker.optimize();
            out.append(c);
        }
        return out;
    }();
    return list;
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

QStringList candidateNames()
{
    QStringList names;
    for (const Candidate &c : candidates())
        names.append(c.definitionName);
    return names;
}

Result detect(const QString &code)
{
    // A bounded sample keeps detection cost independent of the block's length.
    int end = 0, lineCount = 0;
    while (end < code.size() && end < kSampleChars && lineCount < kSampleLines) {
        const int nl = code.indexOf(QLatin1Char('\n'), end);
        end = nl < 0 ? code.size() : nl + 1;
        ++lineCount;
    }
    const QString sample = code.left(std::min(end, int(code.size())));
    if (sample.trimmed().isEmpty())
        return {};

    QVector<Candidate> &list = candidates();
    QVector<double> scores(list.size(), 0.0);
    for (int i = 0; i < list.size(); ++i)
        scores[i] = markerScore(list.at(i), sample);

    // Whole JSON documents are unambiguous.
    const QString trimmed = code.trimmed();
    if (trimmed.startsWith(QLatin1Char('{')) || trimmed.startsWith(QLatin1Char('['))) {
        QJsonParseError error{};
        QJsonDocument::fromJson(trimmed.toUtf8(), &error);
        for (int i = 0; i < list.size(); ++i) {
            if (list.at(i).definitionName == QLatin1String("JSON"))
                scores[i] += error.error == QJsonParseError::NoError ? 30 : 0;
        }
    }

    QVector<int> order(list.size());
    for (int i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return scores[a] > scores[b]; });

    // A clear lead by typical constructs decides; only close calls are settled by highlighting.
    const bool clearLead = order.size() > 1 && scores[order[0]] >= 2 * scores[order[1]] + 5;
    const QVector<QStringRef> lines = sample.splitRef(QLatin1Char('\n')).mid(0, kHighlightedLines);
    for (int k = 0; !clearLead && k < kHighlightedCandidates && k < order.size(); ++k) {
        const int i = order.at(k);
        if (scores[i] <= 0)
            break;
        scores[i] += highlightScore(list.at(i), lines);
    }

    int best = -1;
    for (int i = 0; i < list.size(); ++i) {
        if (scores[i] > 0 && (best < 0 || scores[i] > scores[best]))
            best = i;
    }
    if (best < 0)
        return {};
    return {list.at(best).definition, scores[best]};
}

} // namespace LanguageDetector
