#include "models/MessageText.h"

namespace {
// UTF-8 holds every text except one with a surrogate that is not half of a pair (the conversion
// would put a replacement character in its place).
bool pairsAllSurrogates(const QString &text)
{
    const int size = int(text.size());
    for (int i = 0; i < size; ++i) {
        const QChar c = text.at(i);
        if (!c.isSurrogate())
            continue;
        if (c.isLowSurrogate() || i + 1 == size || !text.at(i + 1).isLowSurrogate())
            return false;
        ++i;
    }
    return true;
}
} // namespace

QString MessageText::toString() const
{
    // With its size: QString::fromUtf8(QByteArray) stops at the first NUL character.
    return isCompact() ? QString::fromUtf8(m_utf8.constData(), m_utf8.size()) : m_text;
}

MessageText &MessageText::operator+=(QStringView piece)
{
    if (isCompact()) {
        m_text = toString();
        m_utf8 = QByteArray();
    }
    m_text.append(piece.data(), int(piece.size()));
    return *this;
}

void MessageText::compact()
{
    if (isCompact())
        return;
    if (!pairsAllSurrogates(m_text)) {
        giveBackSpareRoom();
        return;
    }
    // QString::toUtf8() keeps room for three bytes per character; the kept bytes are an exact copy
    // (an empty text is compact as well: null marks the UTF-16 form).
    const QByteArray converted = m_text.toUtf8();
    m_utf8 = converted.isEmpty() ? QByteArray("") : QByteArray(converted.constData(), converted.size());
    m_compactSize = int(m_text.size());
    m_text = QString();
}

QByteArray MessageText::toUtf8() const
{
    return isCompact() ? m_utf8 : m_text.toUtf8();
}

void MessageText::giveBackSpareRoom()
{
    // An exact copy, and the grown block freed whole. QString::squeeze() would shrink the block in
    // place (realloc), leaving its tail as a hole just after a text that lives as long as the
    // conversation, where small long-lived objects settle and keep pages resident. Texts without
    // spare room are left alone (squeeze() also copies a shared text with none).
    if (!isCompact())
        giveBackSpareRoom(m_text);
}

void MessageText::giveBackSpareRoom(QString &text)
{
    if (text.capacity() > text.size())
        text = QString(text.constData(), int(text.size()));
}

bool operator==(const MessageText &a, const MessageText &b)
{
    if (a.isCompact() && b.isCompact())
        return a.m_utf8 == b.m_utf8;
    if (a.size() != b.size())
        return false;
    return a.toString() == b.toString();
}

bool operator==(const MessageText &a, const QString &b)
{
    if (a.size() != b.size())
        return false;
    return a.isCompact() ? a.toString() == b : a.m_text == b;
}
