#include "chat/MessageContent.h"

MessageContent::MessageContent(ChatMessagePtr message, QObject *parent)
    : QObject(parent), m_message(std::move(message))
{
}

const QString &MessageContent::text() const
{
    static const QString empty;
    return m_message ? m_message->content : empty;
}

void MessageContent::markAppended()
{
    ++m_revision;
    Q_EMIT changed();
}

void MessageContent::markReplaced()
{
    ++m_revision;
    ++m_replaceRevision;
    Q_EMIT changed();
}
