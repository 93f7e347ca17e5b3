#include "chat/ChatMessageListModel.h"

int ChatMessageListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_messages.size();
}

QVariant ChatMessageListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const ChatMessagePtr &message = m_messages.at(index.row());
    switch (role) {
    case RoleRole:
        return message->role;
    case ContentRole:
    case Qt::DisplayRole:
        return message->content;
    default:
        return {};
    }
}

QHash<int, QByteArray> ChatMessageListModel::roleNames() const
{
    return {{RoleRole, QByteArrayLiteral("role")}, {ContentRole, QByteArrayLiteral("content")}};
}

ChatMessagePtr ChatMessageListModel::at(int row) const
{
    return row >= 0 && row < m_messages.size() ? m_messages.at(row) : nullptr;
}

int ChatMessageListModel::rowOf(const ChatMessagePtr &message) const
{
    if (!message)
        return -1;
    for (int row = m_messages.size() - 1; row >= 0; --row) {
        if (m_messages.at(row) == message)
            return row;
    }
    return -1;
}

void ChatMessageListModel::setMessages(const ChatMessageList &messages)
{
    beginResetModel();
    m_messages = messages;
    endResetModel();
    Q_EMIT countChanged();
}

void ChatMessageListModel::append(const ChatMessagePtr &message)
{
    const int row = m_messages.size();
    beginInsertRows(QModelIndex(), row, row);
    m_messages.append(message);
    endInsertRows();
    Q_EMIT countChanged();
}

bool ChatMessageListModel::remove(const ChatMessagePtr &message)
{
    const int row = rowOf(message);
    if (row < 0)
        return false;
    beginRemoveRows(QModelIndex(), row, row);
    m_messages.removeAt(row);
    endRemoveRows();
    Q_EMIT countChanged();
    return true;
}

void ChatMessageListModel::clear()
{
    if (m_messages.isEmpty())
        return;
    beginRemoveRows(QModelIndex(), 0, m_messages.size() - 1);
    m_messages.clear();
    endRemoveRows();
    Q_EMIT countChanged();
}

bool ChatMessageListModel::contentChanged(const ChatMessagePtr &message)
{
    const int row = rowOf(message);
    if (row < 0)
        return false;
    const QModelIndex changed = index(row);
    Q_EMIT dataChanged(changed, changed, {ContentRole, Qt::DisplayRole});
    return true;
}
