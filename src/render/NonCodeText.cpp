#include "NonCodeText.h"

#include <QRegularExpression>

namespace NonCodeText {
namespace {

QRegularExpression compiled(const char *pattern)
{
    QRegularExpression re(QString::fromLatin1(pattern));
    re.optimize();
    return re;
}

bool matches(const QRegularExpression &re, const QString &line)
{
    return re.match(line).hasMatch();
}

// A frame or header of a stack trace or traceback (Python, Java/Kotlin, JavaScript, gdb).
bool isTraceLine(const QString &line)
{
    static const QRegularExpression re = compiled(
        R"(^\s*File "[^"]*", line \d+)"
        R"(|^\s*at \S.*(\(.*:\d+\)|:\d+:\d+\)?|\((Native Method|Unknown Source)\))\s*$)"
        R"(|^\s*\.\.\. \d+ more\s*$)"
        R"(|^(Caused by|Exception in thread|Traceback \(most recent call last\))\b)"
        R"(|^#\d+\s+0x[0-9a-f]+ in |^0x[0-9a-f]+ in \w+ \()"
        // A compiler's diagnostic: the location arrow, the quoted source lines with their gutter, the caret.
        R"(|^\s*--> \S+:\d+(:\d+)?\s*$|^\s*\d+ \|( .*)?$|^\s*\|\s*([\^~-]+.*)?$|^\s*=\s+(note|help): )");
    return matches(re, line);
}

// The closing line of a traceback or the first line of a Java trace: "pkg.SomeError: message".
bool isExceptionLine(const QString &line)
{
    static const QRegularExpression re = compiled(R"(^[\w.$]*(Error|Exception|Exit|Interrupt)(: .*)?\s*$)");
    return matches(re, line);
}

// A line of a log or of a tool's output: starts with a time stamp, a level, or a tool's prefix.
bool isLogLine(const QString &line)
{
    static const QRegularExpression re = compiled(
        R"(^\[?\d{4}-\d{2}-\d{2}[T ]\d{2}:\d{2})"
        R"(|^\[?\d{1,2}:\d{2}:\d{2}([.,]\d+)?\]?\s)"
        R"(|^[A-Z][a-z]{2} +\d{1,2} \d{2}:\d{2}:\d{2}\s)"
        R"(|^\[?(TRACE|DEBUG|INFO|NOTICE|WARN|WARNING|ERROR|ERR|FATAL|CRITICAL|SEVERE)\]?[:\s\]])"
        R"(|^[VDIWEF]/[\w.]+\(\s*\d+\):)"
        R"(|^[IWEF]\d{4} \d{2}:\d{2}:\d{2})"
        R"(|^(npm|yarn|pnpm) (ERR!|WARN))"
        R"(|^[\w./\\-]+:\d+(:\d+)?: (fatal error|error|warning|note):)"
        R"(|^(error|warning)(\[\w+\])?: )"
        R"(|^[\w./\\-]+: In (function|member function|constructor) )");
    return matches(re, line);
}

bool isMailHeader(const QString &line)
{
    static const QRegularExpression re = compiled(R"(^(From|To|Cc|Bcc|Subject|Date|Reply-To|Sent): \S)");
    return matches(re, line);
}

bool isGreeting(const QString &line)
{
    static const QRegularExpression re
        = compiled(R"(^(Hi|Hello|Hey|Dear|Good (morning|afternoon|evening))\b[^{};=()<>]{0,60}[,!]?\s*$)");
    return matches(re, line);
}

bool isSignOff(const QString &line)
{
    static const QRegularExpression re = compiled(
        R"(^(Best|Regards|Kind regards|Best regards|Warm regards|Thanks|Thank you|Many thanks|Cheers|Sincerely)"
        R"(|Yours( sincerely| faithfully| truly)?)\b[\w ,!.]*$)");
    return matches(re, line);
}

// A border, row or separator of a table drawn with "+", "-" and "|".
bool isTableLine(const QString &line)
{
    static const QRegularExpression re = compiled(R"(^\s*\+[-=+]+\+\s*$|^\s*\|.*\|\s*$|^\s*\|?\s*:?-{3,}:?\s*(\|\s*:?-{3,}:?\s*)+\|?\s*$)");
    return matches(re, line);
}

// An item of a "-", "*" or numbered list that holds words rather than code or Markdown.
bool isPlainListItem(const QString &line)
{
    static const QRegularExpression item = compiled(R"(^\s*([-*•+]|\d{1,2}[.)]) +\S)");
    static const QRegularExpression codeLike = compiled(R"([{};=<>$`\\]|\*\*|\]\(|^\s*[-*] \[[ xX]\]|^\s*- [a-z_][\w.-]*:(\s|$))");
    return matches(item, line) && !matches(codeLike, line);
}

// "Ingredients:", "Pros:", "Next meeting: Monday": a heading or a labelled note around a list in prose.
bool isListHeading(const QString &line)
{
    static const QRegularExpression re = compiled(R"(^[A-Z][\w ]{0,40}:(\s+[^{};=<>$\\]*)?\s*$)");
    return matches(re, line);
}

bool isProseLine(const QString &line)
{
    static const QRegularExpression word = compiled(R"([^\W\d_]{2,})");
    // Code punctuation, calls ("name("), member access ("a.b") and comment starts rule a line out.
    static const QRegularExpression code = compiled(R"([{}\[\]<>=;$\\|_]|\w\(|[a-z]\.[a-z]|^\s*(#|//|--|/\*|\* ))");
    static const QRegularExpression sentence = compiled(R"(^\s*[A-Z][a-z]|[.!?,:]\s*$)");
    if (matches(code, line) || !matches(sentence, line))
        return false;
    int words = 0;
    auto it = word.globalMatch(line);
    while (words < 4 && it.hasNext()) {
        it.next();
        ++words;
    }
    return words >= 4;
}

} // namespace

bool isNonCode(const QStringList &lines)
{
    int nonBlank = 0, trace = 0, exception = 0, log = 0, headers = 0, table = 0, list = 0, prose = 0, listHeadings = 0;
    bool greeting = false, signOff = false;
    for (const QString &line : lines) {
        if (line.trimmed().isEmpty())
            continue;
        ++nonBlank;
        trace += isTraceLine(line) ? 1 : 0;
        exception += isExceptionLine(line) ? 1 : 0;
        log += isLogLine(line) ? 1 : 0;
        headers += isMailHeader(line) ? 1 : 0;
        table += isTableLine(line) ? 1 : 0;
        greeting = greeting || isGreeting(line);
        signOff = signOff || isSignOff(line);
        if (isPlainListItem(line))
            ++list;
        else if (isListHeading(line))
            ++listHeadings;
        else if (isProseLine(line))
            ++prose;
    }
    if (nonBlank == 0)
        return false;
    // A trace: frames (or its header) make up a good part, the rest being messages and quoted lines.
    if (trace > 0 && 2 * (trace + exception + log) >= nonBlank)
        return true;
    if (2 * log >= nonBlank)
        return true;
    if (headers >= 2 || (greeting && signOff))
        return true;
    if (nonBlank >= 2 && 5 * table >= 4 * nonBlank)
        return true;
    // A list of words, possibly under headings and with a sentence or two around it.
    return list >= 2 && list + listHeadings + prose == nonBlank && 2 * list >= nonBlank;
}

double proseShare(const QStringList &lines)
{
    int nonBlank = 0, prose = 0;
    for (const QString &line : lines) {
        if (line.trimmed().isEmpty())
            continue;
        ++nonBlank;
        prose += isProseLine(line) ? 1 : 0;
    }
    return nonBlank ? double(prose) / nonBlank : 0.0;
}

} // namespace NonCodeText
