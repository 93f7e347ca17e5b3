/*
 * Builds a channel's stored conversation as JSON array text only when asked for it, either from
 * text kept as read from the store or from nothing. continuing() keeps the stored string and uses
 * all of it but its closing bracket; fromRecords() starts empty. append() fills a tail vector that
 * is frozen into a shared, immutable chunk at ChunkEntries entries, so copies share the chunks and
 * copy only the tail. toString() and toUtf8() both write the head (or '['), then every chunk and
 * the tail in order with commas between, then ']'.
 */
#include "models/ChannelText.h"

#include <QStringView>

#include <utility>

namespace {
/** @brief Pieces the kept stored text is converted in, so that no second copy of it is made at once. */
constexpr int ConvertChars = 64 * 1024;

void appendUtf8(QByteArray &out, QStringView text)
{
    while (!text.isEmpty()) {
        int n = int(std::min<qsizetype>(text.size(), ConvertChars));
        // Shortens a piece that would end on the first half of a surrogate pair, e.g. a
        // 70000-character text whose character at index 65535 is a high surrogate is cut at 65535
        // characters, so the pair goes whole into the next piece.
        if (n < text.size() && text.at(n - 1).isHighSurrogate())
            --n; // never split a surrogate pair: it would be written as two replacement characters
        if (n == 0)
            n = 1;
        out += text.left(n).toUtf8();
        text = text.mid(n);
    }
}
} // namespace

std::optional<ChannelText> ChannelText::continuing(const QString &stored, int storedEntries)
{
    // Needs at least two characters ending in ']': for "[]" with 0 entries the head used is "["
    // (length 1) and no comma precedes the first appended entry.
    if (stored.size() < 2 || !stored.endsWith(QLatin1Char(']')))
        return std::nullopt;
    ChannelText text;
    text.m_head = stored;
    text.m_headLength = int(stored.size()) - 1;
    text.m_headHasEntries = storedEntries > 0;
    return text;
}

ChannelText ChannelText::fromRecords(const ChatMessageList &records)
{
    ChannelText text;
    for (const ChatMessagePtr &record : records)
        text.append(*record);
    return text;
}

void ChannelText::append(const ChatMessage &record)
{
    if (m_tail.empty())
        m_tail.reserve(ChunkEntries);
    m_tail.push_back(record);
    // The 64th entry moves the tail into a const shared chunk and leaves an empty tail, so later
    // appends never change a chunk a copy already shares.
    if (m_tail.size() == ChunkEntries)
        m_chunks.push_back(std::make_shared<const Chunk>(std::exchange(m_tail, Chunk())));
}

template<typename Visit>
void ChannelText::forEachEntry(Visit visit) const
{
    for (const std::shared_ptr<const Chunk> &chunk : m_chunks) {
        for (const ChatMessage &entry : *chunk)
            visit(entry);
    }
    for (const ChatMessage &entry : m_tail)
        visit(entry);
}

QString ChannelText::toString() const
{
    QString text;
    if (m_head.isEmpty())
        text += QLatin1Char('[');
    else
        text += QStringView(m_head).left(m_headLength);
    // Starts true when the kept head already holds entries, so the first appended entry is
    // separated from them by a comma.
    bool comma = m_headHasEntries;
    forEachEntry([&](const ChatMessage &entry) {
        if (comma)
            text += QLatin1Char(',');
        text += entry.toJson();
        comma = true;
    });
    text += QLatin1Char(']');
    return text;
}

QByteArray ChannelText::toUtf8() const
{
    QByteArray bytes;
    if (m_head.isEmpty())
        bytes += '[';
    else
        appendUtf8(bytes, QStringView(m_head).left(m_headLength));
    bool comma = m_headHasEntries;
    forEachEntry([&](const ChatMessage &entry) {
        if (comma)
            bytes += ',';
        entry.appendJsonUtf8(bytes);
        comma = true;
    });
    bytes += ']';
    return bytes;
}
