#include "LongTextPieces.h"

#include <QTextBoundaryFinder>

namespace LongTextPieces {

namespace {


struct Fence
{
    QChar ch;
    int length = 0; // 0: not inside a fence
    QString line;   // the opening line
};

// A fence line: up to 3 spaces, then 3 or more backticks or tildes. Sets @p ch, @p length and the
// rest of the line after the fence characters.
bool fenceLine(QStringView line, QChar &ch, int &length, QStringView &rest)
{
    int i = 0;
    while (i < line.size() && i < 3 && line.at(i) == QLatin1Char(' '))
        ++i;
    if (i >= line.size() || (line.at(i) != QLatin1Char('`') && line.at(i) != QLatin1Char('~')))
        return false;
    ch = line.at(i);
    int j = i;
    while (j < line.size() && line.at(j) == ch)
        ++j;
    length = j - i;
    rest = line.mid(j);
    return length >= 3;
}

// The fence state after @p line.
void followFence(Fence &fence, QStringView line)
{
    QChar ch;
    int length = 0;
    QStringView rest;
    if (!fenceLine(line, ch, length, rest))
        return;
    if (fence.length > 0) {
        if (ch == fence.ch && length >= fence.length && rest.trimmed().isEmpty())
            fence = Fence();
        return;
    }
    if (ch == QLatin1Char('`') && rest.contains(QLatin1Char('`')))
        return; // an inline code span, not a fence
    fence.ch = ch;
    fence.length = length;
    fence.line = line.toString();
}

Fence fenceFrom(const QString &openFence)
{
    Fence fence;
    followFence(fence, QStringView(openFence).trimmed());
    return fence;
}

bool isSpace(QChar ch)
{
    return ch == QLatin1Char(' ') || ch == QLatin1Char('\n') || ch == QLatin1Char('\t');
}

// Where to cut a paragraph that does not fit into [from, limit): after a space that is followed by
// a letter (so the next piece cannot start a list, heading, quote or code), else after any space,
// else at a grapheme boundary.
int paragraphCut(QStringView text, int from, int limit)
{
    const int earliest = from + (limit - from) / 2;
    for (int i = limit - 1; i > earliest; --i) {
        if (isSpace(text.at(i - 1)) && text.at(i).isLetter())
            return i;
    }
    for (int i = limit - 1; i > from; --i) {
        if (isSpace(text.at(i - 1)))
            return i;
    }
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.data() + from, limit - from + 1);
    finder.setPosition(limit - from);
    const int at = finder.isAtBoundary() ? limit - from : finder.toPreviousBoundary();
    return at > 0 ? from + at : limit;
}

} // namespace

QVector<Piece> cut(QStringView text, int maxLength, const QString &openFence)
{
    QVector<Piece> pieces;
    const int n = int(text.size());
    maxLength = std::max(maxLength, 64);
    Fence fence = fenceFrom(openFence);
    Piece next;
    next.prefix = openFence;
    int pos = 0;
    while (pos < n) {
        next.from = pos;
        if (n - pos <= maxLength) {
            next.length = n - pos;
            pieces.append(next);
            break;
        }
        const int limit = pos + maxLength;
        // Walk the lines of the window: the last block boundary outside a fence, and the fence state
        // at the start of the last line that begins inside the window.
        int boundary = -1;
        int lastLineStart = pos;
        Fence atLastLine = fence;
        Fence state = fence;
        bool previousBlank = false;
        int lineStart = pos;
        while (lineStart < limit) {
            // Only the window is searched: a line longer than the window ends at the window's end.
            const int found = int(text.mid(lineStart, limit - lineStart).indexOf(QLatin1Char('\n')));
            const int newline = found < 0 ? -1 : lineStart + found;
            const int lineEnd = newline < 0 ? limit : newline;
            const QStringView line = text.mid(lineStart, lineEnd - lineStart);
            const bool blank = line.trimmed().isEmpty();
            if (lineStart > pos && previousBlank && !blank && state.length == 0)
                boundary = lineStart;
            followFence(state, line);
            previousBlank = blank;
            if (newline < 0 || newline + 1 > limit)
                break;
            lineStart = newline + 1;
            lastLineStart = lineStart;
            atLastLine = state;
        }
        int at;
        Piece following;
        if (boundary > pos) {
            at = boundary;
            fence = Fence();
        } else if (atLastLine.length > 0 && lastLineStart > pos) {
            // Inside a code block: cut at a line break and open the fence again.
            at = lastLineStart;
            fence = atLastLine;
            following.joined = true;
            following.prefix = fence.line + QLatin1Char('\n');
        } else {
            at = paragraphCut(text, pos, limit);
            if (at <= pos)
                at = limit;
            // A grapheme longer than the window (a long emoji sequence) is cut, but never inside
            // a surrogate pair: each piece must stay valid UTF-16.
            if (at - 1 > pos && text.at(at).isLowSurrogate() && text.at(at - 1).isHighSurrogate())
                --at;
            fence = at >= lastLineStart ? atLastLine : Fence();
            following.joined = true;
            if (fence.length > 0)
                following.prefix = fence.line + QLatin1Char('\n');
        }
        next.length = at - pos;
        pieces.append(next);
        next = following;
        pos = at;
    }
    return pieces;
}

int blankLineAt(QStringView text, int from)
{
    const int n = int(text.size());
    for (int at = from; at + 1 < n;) {
        const int newline = int(text.indexOf(QLatin1Char('\n'), at));
        if (newline < 0 || newline + 1 >= n)
            return -1;
        if (text.at(newline + 1) == QLatin1Char('\n'))
            return newline;
        at = newline + 1;
    }
    return -1;
}

bool needsPieces(QStringView text)
{
    const int n = int(text.size());
    if (n > kAlwaysPiecesChars)
        return true;
    if (n <= kPieceChars)
        return false;
    // A stretch without a blank line longer than a piece: one paragraph or code block.
    int last = 0;
    for (;;) {
        const int at = blankLineAt(text, last);
        const int end = at < 0 ? n : at;
        if (end - last > kPieceChars)
            return true;
        if (at < 0)
            return false;
        last = at + 2;
    }
}

} // namespace LongTextPieces
