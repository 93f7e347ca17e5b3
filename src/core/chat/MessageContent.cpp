/*
 * Serves one message record's text, or its reasoning, to views without copying a growing text, and
 * counts revisions so a view can tell an append from a replacement. text() returns the record's
 * own string when it is plain; otherwise it decodes the text into m_shown, which markAppended and
 * markReplaced drop. A content object lazily creates a child object over the same record for its
 * reasoning, and keeps the thinking and open state of that section.
 */
#include "chat/MessageContent.h"

MessageContent::MessageContent(ChatMessagePtr message, QObject *parent, Field field)
    : QObject(parent), m_message(std::move(message)), m_field(field)
{
    // Remembers whether reasoning existed, so markReasoningAppended signals only when that
    // changes.
    m_hadReasoning = hasReasoning();
}

const QString &MessageContent::text() const
{
    static const QString empty;
    if (!m_message)
        return empty;
    if (m_field == Field::Reasoning)
        return m_message->reasoning;
    if (const QString *plain = m_message->content.plain())
        return *plain;
    // The decoded copy is rebuilt when it is missing or its length no longer matches the record's,
    // for example after the record grew.
    if (m_shown.isNull() || m_shown.size() != m_message->content.size())
        m_shown = m_message->content.toString();
    return m_shown;
}

void MessageContent::markAppended()
{
    m_shown = QString();
    ++m_revision;
    Q_EMIT changed();
}

void MessageContent::markReplaced()
{
    m_shown = QString();
    ++m_revision;
    ++m_replaceRevision;
    Q_EMIT changed();
}

MessageContent *MessageContent::reasoningContent()
{
    if (m_field == Field::Reasoning)
        return nullptr;
    // The reasoning object is parented to this one, so it lives exactly as long as this object.
    if (!m_reasoning)
        m_reasoning = new MessageContent(m_message, this, Field::Reasoning);
    return m_reasoning;
}

void MessageContent::setReasoningOpen(bool open)
{
    if (m_reasoningOpen == open)
        return;
    m_reasoningOpen = open;
    Q_EMIT reasoningStateChanged();
}

void MessageContent::markReasoningAppended()
{
    if (m_reasoning)
        m_reasoning->markAppended();
    if (m_hadReasoning != hasReasoning()) {
        m_hadReasoning = hasReasoning();
        Q_EMIT reasoningStateChanged();
    }
}

void MessageContent::markReasoningReplaced()
{
    if (m_reasoning)
        m_reasoning->markReplaced();
    m_hadReasoning = hasReasoning();
    Q_EMIT reasoningStateChanged();
}

void MessageContent::setThinkingSince(qint64 sinceMs)
{
    if (m_thinkingSince == sinceMs)
        return;
    m_thinkingSince = sinceMs;
    // Starting to think opens the section and ending it (0) closes it, overriding any choice the
    // user made earlier.
    m_reasoningOpen = sinceMs != 0;
    Q_EMIT reasoningStateChanged();
}
