#include "models/ChatHistory.h"

#include "log/LogUtils.h"
#include "models/ChannelDecoder.h"
#include "models/DataFormatError.h"
#include "store/PreferencesStore.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

ChatHistory::ChatHistory(PreferencesStore &store) : m_store(store) {}

ChatHistory::~ChatHistory() = default;

ChatMessageList ChatHistory::currentMessages() const
{
    return m_channels.value(m_currentChannel).records;
}

ChatHistory::Channel &ChatHistory::channel(const QString &promptId)
{
    const quint64 revision = m_store.revision(promptId);
    auto it = m_channels.find(promptId);
    if (it != m_channels.end() && it->revision == revision)
        return *it;
    Channel fresh;
    fresh.revision = revision;
    std::unique_ptr<ChannelDecoder> decoder;
    if (auto pending = m_decoders.find(promptId); pending != m_decoders.end()) {
        decoder = std::move(pending->second);
        m_decoders.erase(pending);
    }
    // Both throw before anything cached changes.
    if (decoder && decoder->revision() == revision) {
        fresh.records = decoder->take();
    } else {
        const QString stored = m_store.getString(promptId).value_or(QString());
        if (!stored.isEmpty())
            fresh.records = ChannelDecoder::decode(promptId, stored);
    }
    if (it != m_channels.end())
        keepIdentities(it->records, fresh.records);
    return *m_channels.insert(promptId, std::move(fresh));
}

bool ChatHistory::prepareChannel(const QString &promptId, QObject *context, std::function<void()> ready)
{
    const quint64 revision = m_store.revision(promptId);
    const auto known = m_channels.constFind(promptId);
    if (known != m_channels.constEnd() && known->revision == revision)
        return false;
    auto pending = m_decoders.find(promptId);
    if (pending != m_decoders.end() && pending->second->revision() != revision) {
        m_decoders.erase(pending); // a text that changed since: decoded anew
        pending = m_decoders.end();
    }
    if (pending == m_decoders.end()) {
        const QString stored = m_store.getString(promptId).value_or(QString());
        if (stored.size() < BackgroundDecodeChars)
            return false;
        pending = m_decoders.emplace(promptId, std::make_unique<ChannelDecoder>(promptId, stored, revision)).first;
    } else if (pending->second->isFinished()) {
        return false; // decoded: reading takes the records at once
    }
    QObject::connect(pending->second.get(), &ChannelDecoder::finished, context, std::move(ready));
    return true;
}

void ChatHistory::keepIdentities(const ChatMessageList &before, ChatMessageList &after)
{
    // Another instance changed the stored text (appended, deleted one, erased). Entries that are
    // unchanged at the start and at the end keep the records already handed out, so a shown record
    // can still be deleted and still counts as stored.
    auto same = [](const ChatMessagePtr &a, const ChatMessagePtr &b) {
        return a->role == b->role && a->content == b->content;
    };
    int head = 0;
    while (head < before.size() && head < after.size() && same(before.at(head), after.at(head))) {
        after[head] = before.at(head);
        ++head;
    }
    int tailBefore = before.size() - 1;
    int tailAfter = after.size() - 1;
    while (tailBefore >= head && tailAfter >= head && same(before.at(tailBefore), after.at(tailAfter))) {
        after[tailAfter] = before.at(tailBefore);
        --tailBefore;
        --tailAfter;
    }
}

ChatMessageList ChatHistory::getMessagesForPromptChannel(const QString &promptId)
{
    return channel(promptId).records;
}

ChatMessageList ChatHistory::getLatestMessages(const QString &promptId)
{
    const ChatMessageList &records = channel(promptId).records;
    m_currentChannel = promptId;
    if (records.size() < ContextLimit)
        return records;
    return records.mid(records.size() - ContextLimit);
}

void ChatHistory::addMessageWithPromptChannel(const ChatMessagePtr &message, const QString &promptId)
{
    LogUtils::info(QStringLiteral("ChatHistory"), QStringLiteral("addMessageWithPromptChannel:") + message->describe());
    Channel &target = channel(promptId);
    if (m_currentChannel.isEmpty())
        m_currentChannel = promptId; // appends before the first load still form the working list
    if (!target.text) {
        // The text as stored is kept as it is and the entry follows it, so an append never
        // encodes the whole conversation again.
        target.text = ChannelText::continuing(m_store.getString(promptId).value_or(QString()), target.records.size());
    }
    target.records.append(message);
    if (target.heldKnown)
        target.held.insert(message.get());
    if (!target.text) {
        _saveHistoryWithPromptChannel(promptId, target);
        return;
    }
    // The stored text shares the record's text from now on, compact: as UTF-8, the bytes the
    // store writes, instead of UTF-16 with the room a streamed reply's growth left.
    message->compact();
    target.text->append(*message);
    storeText(promptId, target);
}

void ChatHistory::deleteMessageWithPromptChannel(const ChatMessagePtr &message, const QString &promptId)
{
    Channel &target = channel(promptId);
    const int index = target.records.indexOf(message);
    if (index < 0)
        return; // not part of this channel's stored conversation: nothing to remove
    target.records.removeAt(index);
    target.heldKnown = false;
    _saveHistoryWithPromptChannel(promptId, target);
}

void ChatHistory::replaceMessageWithPromptChannel(const ChatMessagePtr &old, const ChatMessagePtr &replacement,
                                                  const QString &promptId)
{
    Channel &target = channel(promptId);
    const int index = target.records.indexOf(old);
    if (index < 0) {
        addMessageWithPromptChannel(replacement, promptId);
        return;
    }
    LogUtils::info(QStringLiteral("ChatHistory"),
                   QStringLiteral("replaceMessageWithPromptChannel:") + replacement->describe());
    target.records[index] = replacement;
    target.heldKnown = false;
    _saveHistoryWithPromptChannel(promptId, target);
}

int ChatHistory::deleteMessagesFromPromptChannel(const ChatMessagePtr &first, const QString &promptId)
{
    Channel &target = channel(promptId);
    const int index = target.records.indexOf(first);
    if (index < 0)
        return 0;
    const int removed = target.records.size() - index;
    target.records.erase(target.records.begin() + index, target.records.end());
    target.heldKnown = false;
    _saveHistoryWithPromptChannel(promptId, target);
    return removed;
}

void ChatHistory::deleteMessageForPromptChannel(const QString &promptId)
{
    Channel emptied;
    m_channels.insert(promptId, emptied);
    _saveHistoryWithPromptChannel(promptId, m_channels[promptId]);
}

bool ChatHistory::holdsMessage(const ChatMessagePtr &message, const QString &promptId)
{
    Channel &target = channel(promptId);
    if (!target.heldKnown) {
        target.held.clear();
        target.held.reserve(target.records.size());
        for (const ChatMessagePtr &record : qAsConst(target.records))
            target.held.insert(record.get());
        target.heldKnown = true;
    }
    return message && target.held.contains(message.get());
}

void ChatHistory::_saveHistoryWithPromptChannel(const QString &promptId, Channel &target)
{
    for (const ChatMessagePtr &record : qAsConst(target.records))
        record->compact();
    target.text = ChannelText::fromRecords(target.records);
    storeText(promptId, target);
}

void ChatHistory::storeText(const QString &promptId, Channel &target)
{
    // The store gets a snapshot: later appends change this channel's text, never the one handed over.
    m_store.setSharedString(promptId, std::make_shared<const ChannelText>(*target.text));
    target.revision = m_store.revision(promptId);
}
