#pragma once

#include "models/ChannelText.h"
#include "models/ChatMessage.h"

#include <QHash>
#include <QSet>
#include <QString>

#include <functional>
#include <map>
#include <memory>

class ChannelDecoder;
class PreferencesStore;
class QObject;

/**
 * @brief Each prompt channel's conversation, stored under the prompt id as a compact JSON array.
 *
 * For every channel it has read, the history keeps the records it handed out, one per stored entry,
 * together with the store's revision of the text they mirror. That is how a single delete finds exactly the shown
 * record, how "already stored" answers for records read as well as appended, and how an append to a
 * channel other than the loaded one changes that channel's own stored conversation and no other.
 * When another instance changed a channel's stored text, the records are read anew (unchanged
 * entries keep their records). The store keeps a channel's text as a ChannelText, which shares the
 * records' strings: a conversation is held once in memory, not once more as its stored text. An
 * append adds one entry to it, so its cost on this thread does not grow with the length of the
 * conversation (the text is produced when written, on the store's persist thread). A very long conversation can be decoded on a thread of its
 * own first (prepareChannel), so that reading it never holds up the event loop.
 */
class ChatHistory
{
public:
    explicit ChatHistory(PreferencesStore &store);
    ~ChatHistory();
    ChatHistory(const ChatHistory &) = delete;
    ChatHistory &operator=(const ChatHistory &) = delete;

    /** @brief Stored conversations at least this long (in characters) are decoded on a thread of their own. */
    static constexpr int BackgroundDecodeChars = 1024 * 1024;
    /**
     * @brief Makes reading the channel quick: when its stored conversation is long and not read yet,
     *        decodes it on a thread of its own and calls @p ready (through @p context's event loop,
     *        not if @p context is gone) once reading it takes no decoding. Returns false, and never
     *        calls @p ready, when reading it is quick already or the text is short (it is decoded
     *        when read). Reading the channel before @p ready waits for the decoding.
     */
    bool prepareChannel(const QString &promptId, QObject *context, std::function<void()> ready);

    /** @brief The working list: the channel last loaded by getLatestMessages plus appends since. */
    ChatMessageList currentMessages() const;
    /** @brief The channel the working list holds; empty before the first getLatestMessages. */
    QString currentChannel() const { return m_currentChannel; }

    /** @brief The channel's stored conversation, oldest first. Throws DataFormatError when corrupt. */
    ChatMessageList getMessagesForPromptChannel(const QString &promptId);
    /** @brief Loads the channel into the working list; returns at most its last 100 messages. */
    ChatMessageList getLatestMessages(const QString &promptId);
    /** @brief Appends the record to that channel's stored conversation and saves. */
    void addMessageWithPromptChannel(const ChatMessagePtr &message, const QString &promptId);
    /** @brief Removes exactly that record from the channel's stored conversation and saves. */
    void deleteMessageWithPromptChannel(const ChatMessagePtr &message, const QString &promptId);
    /**
     * @brief Puts @p replacement where that very record @p old is in the channel's stored
     *        conversation, or appends it when @p old is not stored there; saves.
     */
    void replaceMessageWithPromptChannel(const ChatMessagePtr &old, const ChatMessagePtr &replacement,
                                         const QString &promptId);
    /**
     * @brief Removes that very record and every message after it from the channel's stored
     *        conversation and saves once. Returns how many went (0 when the record is not stored there).
     */
    int deleteMessagesFromPromptChannel(const ChatMessagePtr &first, const QString &promptId);
    /** @brief Erases the channel: its stored conversation becomes "[]". */
    void deleteMessageForPromptChannel(const QString &promptId);
    /** @brief Whether the channel's stored conversation holds that very record. */
    bool holdsMessage(const ChatMessagePtr &message, const QString &promptId);

    static constexpr int ContextLimit = 100;

private:
    struct Channel {
        ChatMessageList records; ///< one record per stored entry, in stored order
        quint64 revision = 0;    ///< the store's revision of the text these records mirror
        /** What the store holds, as it is handed to it; made at the first write of the records. */
        std::optional<ChannelText> text;
        /**
         * The records as a set, for holdsMessage(): made at its first question, kept while records
         * are appended, made again after any other change (a long conversation is not searched
         * through for every message stored).
         */
        QSet<const ChatMessage *> held;
        bool heldKnown = false;
    };
    /** @brief The channel's records, decoded again when the stored text changed underneath. */
    Channel &channel(const QString &promptId);
    static void keepIdentities(const ChatMessageList &before, ChatMessageList &after);
    void _saveHistoryWithPromptChannel(const QString &promptId, Channel &channel);
    /** @brief Hands the channel's text to the store, which keeps it instead of a copy of the text. */
    void storeText(const QString &promptId, Channel &channel);

    PreferencesStore &m_store;
    QHash<QString, Channel> m_channels;
    std::map<QString, std::unique_ptr<ChannelDecoder>> m_decoders; ///< channels being decoded on a thread
    QString m_currentChannel;
};
