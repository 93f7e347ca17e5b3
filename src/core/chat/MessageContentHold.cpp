/*
 * Keeps a MessageContent alive for a list row: it asks the owning ChatMessageListModel to hold the
 * object, and releases it when the content changes or the hold is destroyed.
 */
#include "chat/MessageContentHold.h"

#include "chat/ChatMessageListModel.h"

namespace {
ChatMessageListModel *modelOf(MessageContent *content)
{
    // Content whose parent is not a ChatMessageListModel is neither held nor released.
    return content ? qobject_cast<ChatMessageListModel *>(content->parent()) : nullptr;
}
} // namespace

MessageContentHold::~MessageContentHold()
{
    if (ChatMessageListModel *model = modelOf(m_content))
        model->releaseContent(m_content);
}

void MessageContentHold::setContent(QObject *content)
{
    auto *next = qobject_cast<MessageContent *>(content);
    if (next == m_content)
        return;
    // The old object is released before the new one is held.
    if (ChatMessageListModel *model = modelOf(m_content))
        model->releaseContent(m_content);
    m_content = next;
    if (ChatMessageListModel *model = modelOf(m_content))
        model->holdContent(m_content);
    Q_EMIT contentChanged();
}
