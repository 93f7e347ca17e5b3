#include "services/ThinkTagSplitter.h"

namespace {
const QString openTag = QStringLiteral("<think>");
const QString closeTag = QStringLiteral("</think>");
// Blanks before a possible opening tag are held back while the tag may still come, but not
// without end: a reply of nothing but blanks is just text.
constexpr int maxLeadingBlanks = 256;

int leadingBlanks(const QString &text)
{
    int i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    return i;
}

// The length of the longest end of @p text that is the start of @p tag (shorter than the tag).
int partialTagAtEnd(const QString &text, const QString &tag)
{
    for (int length = qMin(text.size(), tag.size() - 1); length > 0; --length) {
        if (QStringRef(&text, text.size() - length, length) == QStringRef(&tag, 0, length))
            return length;
    }
    return 0;
}
} // namespace

ThinkTagSplitter::Parts ThinkTagSplitter::feed(const QString &text)
{
    Parts parts;
    if (m_state == State::Answer) {
        parts.answer = text;
        return parts;
    }
    m_pending += text;
    if (m_state == State::Opening)
        takeOpening(parts);
    if (m_state == State::Reasoning)
        takeReasoning(parts);
    if (m_state == State::AfterSection)
        takeAfterSection(parts);
    return parts;
}

void ThinkTagSplitter::takeOpening(Parts &parts)
{
    const int blanks = leadingBlanks(m_pending);
    const QStringRef rest = QStringRef(&m_pending).mid(blanks);
    if (rest.startsWith(openTag)) {
        m_pending.remove(0, blanks + openTag.size());
        m_state = State::Reasoning;
        return;
    }
    const bool tagMayFollow = rest.isEmpty() ? blanks <= maxLeadingBlanks : openTag.startsWith(rest);
    if (tagMayFollow)
        return;
    // Not a reasoning section: everything held back is answer, unchanged.
    parts.answer += m_pending;
    m_pending.clear();
    m_state = State::Answer;
}

void ThinkTagSplitter::takeReasoning(Parts &parts)
{
    const int close = m_pending.indexOf(closeTag);
    if (close >= 0) {
        parts.reasoning += m_pending.left(close);
        m_pending.remove(0, close + closeTag.size());
        m_state = State::AfterSection;
        return;
    }
    const int held = partialTagAtEnd(m_pending, closeTag);
    parts.reasoning += m_pending.left(m_pending.size() - held);
    m_pending.remove(0, m_pending.size() - held);
}

void ThinkTagSplitter::takeAfterSection(Parts &parts)
{
    const int blanks = leadingBlanks(m_pending);
    if (blanks < m_pending.size()) {
        parts.answer += m_pending.mid(blanks);
        m_state = State::Answer;
    }
    m_pending.clear();
}

ThinkTagSplitter::Parts ThinkTagSplitter::finish()
{
    Parts parts;
    if (m_state == State::Opening)
        parts.answer = m_pending;
    else if (m_state == State::Reasoning)
        parts.reasoning = m_pending;
    m_pending.clear();
    return parts;
}

ThinkTagSplitter::Parts ThinkTagSplitter::split(const QString &text)
{
    ThinkTagSplitter splitter;
    Parts parts = splitter.feed(text);
    const Parts rest = splitter.finish();
    parts.reasoning += rest.reasoning;
    parts.answer += rest.answer;
    return parts;
}
