#pragma once

#include "chat/MessageContent.h"
#include "models/ChatMessage.h"

#include <QAbstractListModel>

/**
 * @brief The messages shown for the current prompt channel, oldest first, as a list model.
 *
 * Holds the very records of the conversation (shared with the history store), so a streamed reply
 * grows in place: the owner changes a record's content and calls contentAppended() or
 * contentChanged(), which emit one dataChanged for that row and never reset the model. Views bind to
 * the "message" role (a MessageContent), never to the whole text.
 */
class ChatMessageListModel : public QAbstractListModel
{
    Q_OBJECT
    /** @brief Number of messages shown. */
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Roles {
        RoleRole = Qt::UserRole + 1, ///< "role": "user", "assistant" or "error"
        ContentRole,                 ///< "content": the Markdown text of the message
        MessageRole,                 ///< "message": the MessageContent views read the text through
    };
    Q_ENUM(Roles)

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return m_messages.size(); }
    const ChatMessageList &messages() const { return m_messages; }
    ChatMessagePtr at(int row) const;
    ChatMessagePtr last() const { return m_messages.isEmpty() ? nullptr : m_messages.last(); }
    /** @brief The row of that very record, searched from the end (where streamed replies live); -1 if absent. */
    int rowOf(const ChatMessagePtr &message) const;

    void setMessages(const ChatMessageList &messages);
    void append(const ChatMessagePtr &message);
    /** @brief Removes that very record; false when it is not shown. */
    bool remove(const ChatMessagePtr &message);
    void clear();
    /** @brief Announces that the record's content changed in place; false when it is not shown. */
    bool contentChanged(const ChatMessagePtr &message);
    /** @brief Announces that text was appended to the record's content; false when it is not shown. */
    bool contentAppended(const ChatMessagePtr &message);
    /** @brief Announces that the record's role changed (a reply replaced by an error); false when it is not shown. */
    bool roleChanged(const ChatMessagePtr &message);
    /** @brief Announces that reasoning was appended to the record; false when it is not shown. */
    bool reasoningAppended(const ChatMessagePtr &message);
    /** @brief Announces that the record's reasoning changed other than at its end; false when not shown. */
    bool reasoningReplaced(const ChatMessagePtr &message);
    /**
     * @brief The record is thinking since @p sinceMs (only reasoning has arrived), or no record is
     *        (nullptr). One record at a time: the reply being received.
     */
    void setThinking(const ChatMessagePtr &message, qint64 sinceMs);
    /** @brief The view-side object of a row, made when first asked for (nullptr for a bad row). */
    MessageContent *contentObject(int row) const;

Q_SIGNALS:
    void countChanged();

private:
    bool notifyContent(const ChatMessagePtr &message, bool appended);
    bool notifyReasoning(const ChatMessagePtr &message, bool appended);
    void dropContents(int first, int last);

    ChatMessageList m_messages;
    mutable QVector<MessageContent *> m_contents; // parallel to m_messages; null until a view asks
    ChatMessagePtr m_thinking;                    // the record that is thinking, if any
    qint64 m_thinkingSince = 0;

};
