#pragma once

#include "chat/MessageContent.h"
#include "models/ChatMessage.h"

#include <QAbstractListModel>
#include <QElapsedTimer>
#include <QTimer>
#include <QPointer>

/**
 * @brief The messages shown for the current prompt channel, oldest first, as a list model.
 *
 * Holds the very records of the conversation (shared with the history store), so a streamed reply
 * grows in place: the owner changes a record's content and calls contentAppended() or
 * contentChanged(), which emit dataChanged for that row and never reset the model. Views bind to
 * the "message" role (a MessageContent), never to the whole text; its object reports every change
 * at once, while the list reports rows appended to at most once per frame (a streamed reply brings
 * thousands of pieces a second, and each dataChanged costs the list view a pass over its items). A row's MessageContent is made
 * when a view asks for it and released once no view row holds it (MessageContentHold): memory for
 * the rows not shown stays at the records themselves.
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

    explicit ChatMessageListModel(QObject *parent = nullptr);

    /** @brief Interval of the reports of rows appended to, in milliseconds (a frame). */
    static constexpr int kAppendReportMs = 16;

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
    /**
     * @brief Announces that text was appended to the record's content; false when it is not shown.
     *        Its MessageContent reports it at once; the row's dataChanged comes at once when none
     *        came within the last kAppendReportMs, else once when that interval is over.
     */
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
    /**
     * @brief A view row shows @p content (MessageContentHold): kept while any row holds it. Once
     *        none does, it is released from the event loop, unless it was asked for again meanwhile
     *        or holds a state of its own (thinking, or reasoning opened).
     */
    void holdContent(MessageContent *content);
    void releaseContent(MessageContent *content);

Q_SIGNALS:
    void countChanged();

private:
    /** How views use one row object: rows holding it, and whether it was asked for after the last let go. */
    struct ViewUse {
        int holds = 0;
        bool askedSinceHeld = false;
    };

    bool notifyContent(const ChatMessagePtr &message, bool appended);
    void reportAppendedRows();
    void releaseUnheldContents();
    bool notifyReasoning(const ChatMessagePtr &message, bool appended);
    void dropContents(int first, int last);

    ChatMessageList m_messages;
    mutable QVector<MessageContent *> m_contents; // parallel to m_messages; null until a view asks
    mutable QHash<const MessageContent *, ViewUse> m_viewUse;
    QVector<QPointer<MessageContent>> m_letGo; // no longer held by any row: released unless held again
    bool m_releaseQueued = false;
    ChatMessagePtr m_thinking;                    // the record that is thinking, if any
    qint64 m_thinkingSince = 0;
    ChatMessageList m_appended;         // records appended to since the last report of their rows
    QTimer m_appendReport;              // reports them at the end of the interval
    QElapsedTimer m_sinceAppendReport;  // since a row appended to was last reported

};
