#pragma once

#include "models/ChatMessage.h"
#include "store/StoredText.h"

#include <memory>
#include <optional>
#include <vector>

/**
 * @brief A channel's stored conversation as the store writes it: the JSON array of its messages,
 *        produced from the messages' own strings instead of held as a second copy of them.
 *
 * It starts either from the text as read from the store (kept as it is, up to its closing bracket)
 * or from nothing, and messages appended after that are kept as copies of their records, which
 * share the records' texts (compact UTF-8 once stored, written out without decoding them).
 * Copies of a ChannelText (one per write handed to the store) share all but the latest few
 * entries, so a copy costs little however long the conversation is. The text is exactly what
 * appending each record's JSON inside the array gives, so the stored format does not change.
 */
class ChannelText final : public StoredText
{
public:
    /** @brief An empty conversation, "[]". */
    ChannelText() = default;
    /**
     * @brief Continues @p stored, a JSON array that holds @p storedEntries entries and ends with its
     *        closing bracket; nothing when it does not end with one (use fromRecords then).
     */
    static std::optional<ChannelText> continuing(const QString &stored, int storedEntries);
    /** @brief The conversation of @p records, nothing kept from a stored text. */
    static ChannelText fromRecords(const ChatMessageList &records);

    /** @brief Adds @p record's JSON at the end (the record's strings are shared, not copied). */
    void append(const ChatMessage &record);

    QString toString() const override;
    QByteArray toUtf8() const override;

private:
    /** @brief Entries per shared piece: a copy of the text copies at most this many entries. */
    static constexpr std::size_t ChunkEntries = 64;
    using Chunk = std::vector<ChatMessage>;

    template<typename Visit> void forEachEntry(Visit visit) const;

    QString m_head;           ///< stored text the entries follow, up to (without) its closing bracket
    int m_headLength = 0;     ///< characters of m_head that are used (all but the closing bracket)
    bool m_headHasEntries = false;
    /** Full pieces of entries, never changed again: copies of the text share them. */
    std::vector<std::shared_ptr<const Chunk>> m_chunks;
    Chunk m_tail; ///< the latest entries, fewer than ChunkEntries
};
