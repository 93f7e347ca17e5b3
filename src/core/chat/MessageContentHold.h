#pragma once

#include "chat/MessageContent.h"

#include <QObject>
#include <QPointer>

/**
 * @brief Declared in a list row: holds the row's MessageContent while the row exists.
 *
 * ChatMessageListModel makes a row's MessageContent when a view asks for it and releases it once
 * no row holds it any more, so that rows scrolled away long ago cost nothing. A row that shows the
 * object holds it with this (content: the object), and lets go when it is destroyed.
 */
class MessageContentHold : public QObject
{
    Q_OBJECT
    /** @brief The held MessageContent (of a ChatMessageListModel); null holds nothing. */
    Q_PROPERTY(QObject *content READ content WRITE setContent NOTIFY contentChanged)

public:
    using QObject::QObject;
    ~MessageContentHold() override;

    QObject *content() const { return m_content; }
    void setContent(QObject *content);

Q_SIGNALS:
    void contentChanged();

private:
    QPointer<MessageContent> m_content;
};
