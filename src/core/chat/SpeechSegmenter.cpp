/*
 * Buffers streamed reply text and hands it out whole as one segment once the buffer holds at least
 * two delimiter characters. takeRest() then releases whatever is left at the end of a reply. The
 * delimiter count is kept next to the buffer, so each appended piece is scanned only once.
 */
#include "chat/SpeechSegmenter.h"

bool SpeechSegmenter::isDelimiter(QChar c)
{
    switch (c.unicode()) {
    case u',':
    case u'"':
    case u'?':
    case u'.':
    case u':':
    case u';':
    case u'!':
    case u'-':
    case u'(':
    case u')':
    case 0xFF0C: // fullwidth comma
    case 0xFF1B: // fullwidth semicolon
    case 0xFF1A: // fullwidth colon
    case 0xFF1F: // fullwidth question mark
        return true;
    default:
        // Every code point from U+3000 to U+303F counts, including the ideographic space U+3000.
        return c.unicode() >= 0x3000 && c.unicode() <= 0x303F; // CJK symbols and punctuation
    }
}

int SpeechSegmenter::countDelimiters(const QString &text)
{
    int count = 0;
    for (const QChar c : text) {
        if (isDelimiter(c))
            ++count;
    }
    return count;
}

QString SpeechSegmenter::append(const QString &piece)
{
    m_buffer += piece;
    m_delimiters += countDelimiters(piece);
    // The cut is not made at the delimiter: everything buffered goes out, including text after the
    // second delimiter. Example: "Hi, there" holds one delimiter, so a null string is returned. A
    // following "? Ok." adds two more, so "Hi, there? Ok." is returned and the count restarts at
    // zero.
    if (m_delimiters < 2)
        return QString();
    QString segment;
    // swap moves the text out and leaves m_buffer empty, ready for the next segment.
    segment.swap(m_buffer);
    m_delimiters = 0;
    return segment;
}

QString SpeechSegmenter::takeRest()
{
    QString rest;
    rest.swap(m_buffer);
    m_delimiters = 0;
    return rest;
}
