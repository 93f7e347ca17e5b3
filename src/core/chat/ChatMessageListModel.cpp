/*
 * Backs the chat list view with a vector of shared message records and a parallel vector of row
 * objects (MessageContent) that are made only when a view asks for them. Views read text through
 * the "message" role: data() creates the object on demand, holdContent and releaseContent count
 * the view rows using it, and releaseUnheldContents deletes unheld objects later from the event
 * loop. Content notices reach a row's object at once, while dataChanged for appended text is
 * batched by a single-shot timer so that at most one report per row goes out per interval. The
 * thinking state of one record is kept here and pushed into its row object whenever that object
 * exists or is made.
 */
#include "chat/ChatMessageListModel.h"

#include <algorithm>
#include <utility>

ChatMessageListModel::ChatMessageListModel(QObject *parent)
    : QAbstractListModel(parent)
{
    // Single-shot, because it is armed only when appends arrive within an interval; a repeating
    // timer would keep firing with nothing to report.
    m_appendReport.setSingleShot(true);
    connect(&m_appendReport, &QTimer::timeout, this, &ChatMessageListModel::reportAppendedRows);
}

int ChatMessageListModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: only the invalid root has rows.
    return parent.isValid() ? 0 : m_messages.size();
}

QVariant ChatMessageListModel::data(const QModelIndex &index, int role) const
{
    // Rejects out-of-range rows and indexes from other models, so the at() below stays in range.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const ChatMessagePtr &message = m_messages.at(index.row());
    switch (role) {
    case RoleRole:
        return message->role;
    case ContentRole:
    case Qt::DisplayRole:
        return message->content.toString();
    case MessageRole: {
        // contentObject() may create the object here, which is why the const data() writes to
        // mutable members; the flag set next makes a pending release skip this object until a row
        // holds it again.
        MessageContent *content = contentObject(index.row());
        // Handed out: not released before a row has held it (a row being made holds it soon).
        m_viewUse[content].askedSinceHeld = true;
        return QVariant::fromValue<QObject *>(content);
    }
    default:
        return {};
    }
}

QHash<int, QByteArray> ChatMessageListModel::roleNames() const
{
    return {{RoleRole, QByteArrayLiteral("role")}, {ContentRole, QByteArrayLiteral("content")},
            {MessageRole, QByteArrayLiteral("message")}};
}

ChatMessagePtr ChatMessageListModel::at(int row) const
{
    // An out-of-range row gives nullptr instead of asserting; for example, canRegenerate(0) asks
    // for row -1 and gets nullptr.
    return row >= 0 && row < m_messages.size() ? m_messages.at(row) : nullptr;
}

int ChatMessageListModel::rowOf(const ChatMessagePtr &message) const
{
    if (!message)
        return -1;
    // Compares pointers, not text, so two records with equal content are different rows; if the
    // same pointer appeared twice, the last row would win.
    for (int row = m_messages.size() - 1; row >= 0; --row) {
        if (m_messages.at(row) == message)
            return row;
    }
    return -1;
}

void ChatMessageListModel::setMessages(const ChatMessageList &messages)
{
    // The old row objects are dropped inside the reset; on an empty vector the range (0, -1) does
    // nothing.
    beginResetModel();
    dropContents(0, m_contents.size() - 1);
    m_messages = messages;
    // Fresh null slots keep m_contents the same length as m_messages.
    m_contents = QVector<MessageContent *>(m_messages.size(), nullptr);
    endResetModel();
    Q_EMIT countChanged();
}

void ChatMessageListModel::append(const ChatMessagePtr &message)
{
    const int row = m_messages.size();
    // Qt requires the begin call before the vectors change and the end call after both have
    // changed.
    beginInsertRows(QModelIndex(), row, row);
    m_messages.append(message);
    m_contents.append(nullptr);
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
    // Must run before m_contents.remove(row), because it reads the slot to find the object to
    // delete.
    dropContents(row, row);
    m_contents.remove(row);
    endRemoveRows();
    Q_EMIT countChanged();
    return true;
}

void ChatMessageListModel::clear()
{
    if (m_messages.isEmpty())
        return;
    // One range covers every row; the early return matters because beginRemoveRows with last below
    // first is invalid.
    beginRemoveRows(QModelIndex(), 0, m_messages.size() - 1);
    m_messages.clear();
    // Same order as in remove(): objects are scheduled for deletion before their slots go.
    dropContents(0, m_contents.size() - 1);
    m_contents.clear();
    endRemoveRows();
    Q_EMIT countChanged();
}

bool ChatMessageListModel::contentChanged(const ChatMessagePtr &message)
{
    return notifyContent(message, false);
}

bool ChatMessageListModel::contentAppended(const ChatMessagePtr &message)
{
    return notifyContent(message, true);
}

bool ChatMessageListModel::notifyContent(const ChatMessagePtr &message, bool appended)
{
    const int row = rowOf(message);
    if (row < 0)
        return false;
    // The row's object hears of every change at once; only the list's dataChanged is throttled
    // below.
    if (MessageContent *content = m_contents.at(row)) {
        if (appended)
            content->markAppended();
        else
            content->markReplaced();
    }
    // With a 16 ms interval: an append at t=0 with no earlier report is emitted now and starts the
    // clock; one at t=5 finds 5 < 16, is queued and arms the timer for 11 ms; one at t=9 finds the
    // timer active and is queued only once; at t=16 a single dataChanged covers them all.
    if (appended && (m_appendReport.isActive()
                     || (m_sinceAppendReport.isValid() && m_sinceAppendReport.elapsed() < kAppendReportMs))) {
        // Reported with the others at the end of the interval.
        if (!m_appended.contains(message))
            m_appended.append(message);
        if (!m_appendReport.isActive())
            m_appendReport.start(int(std::max<qint64>(0, kAppendReportMs - m_sinceAppendReport.elapsed())));
        return true;
    }
    // Starting the clock marks this immediate report as the latest one; a replacement is reported
    // at once even inside the interval, and that report also covers any append still queued for
    // the record.
    if (appended)
        m_sinceAppendReport.start();
    else
        m_appended.removeOne(message); // reported now
    const QModelIndex changed = index(row);
    Q_EMIT dataChanged(changed, changed, {ContentRole, Qt::DisplayRole});
    return true;
}

void ChatMessageListModel::reportAppendedRows()
{
    // The list is taken and left empty, so appends that arrive while these signals are handled
    // queue for the next round.
    const ChatMessageList appended = std::exchange(m_appended, {});
    // Restarts the interval, so an append arriving within the next kAppendReportMs is queued
    // instead of emitted.
    m_sinceAppendReport.start();
    for (const ChatMessagePtr &message : appended) {
        const int row = rowOf(message); // rows may have moved or gone meanwhile
        if (row >= 0)
            Q_EMIT dataChanged(index(row), index(row), {ContentRole, Qt::DisplayRole});
    }
}

bool ChatMessageListModel::roleChanged(const ChatMessagePtr &message)
{
    const int row = rowOf(message);
    if (row < 0)
        return false;
    const QModelIndex changed = index(row);
    // Only the role is named, so views redraw without rereading the content.
    Q_EMIT dataChanged(changed, changed, {RoleRole});
    return true;
}

bool ChatMessageListModel::reasoningAppended(const ChatMessagePtr &message)
{
    return notifyReasoning(message, true);
}

bool ChatMessageListModel::reasoningReplaced(const ChatMessagePtr &message)
{
    return notifyReasoning(message, false);
}

bool ChatMessageListModel::notifyReasoning(const ChatMessagePtr &message, bool appended)
{
    const int row = rowOf(message);
    if (row < 0)
        return false;
    // Only the row's view object carries the reasoning; a row not on screen reads it when shown.
    if (MessageContent *content = m_contents.at(row)) {
        if (appended)
            content->markReasoningAppended();
        else
            content->markReasoningReplaced();
    }
    // True whenever the record is shown, even if its row has no object to tell.
    return true;
}

void ChatMessageListModel::setThinking(const ChatMessagePtr &message, qint64 sinceMs)
{
    // sinceMs 0 clears the state; a null message with a nonzero sinceMs also leaves no record
    // thinking, and the time is stored as 0.
    const ChatMessagePtr before = m_thinking;
    m_thinking = sinceMs != 0 ? message : nullptr;
    m_thinkingSince = m_thinking ? sinceMs : 0;
    // The previous object is reset only when the thinking record changes; if it is the same
    // record, it just gets the new time below.
    if (before && before != m_thinking) {
        const int row = rowOf(before);
        if (row >= 0 && m_contents.at(row))
            m_contents.at(row)->setThinkingSince(0);
    }
    // A row whose object is not made yet gets the time when contentObject() creates it.
    if (m_thinking) {
        const int row = rowOf(m_thinking);
        if (row >= 0 && m_contents.at(row))
            m_contents.at(row)->setThinkingSince(m_thinkingSince);
    }
}

MessageContent *ChatMessageListModel::contentObject(int row) const
{
    if (row < 0 || row >= m_messages.size())
        return nullptr;
    // The const method writes through the mutable m_contents; the slot stays filled until a
    // release or a drop empties it.
    if (!m_contents.at(row)) {
        // Parented to the model: QML never takes ownership of it.
        m_contents[row] = new MessageContent(m_messages.at(row), const_cast<ChatMessageListModel *>(this));
        // Applied at creation, so an object made after setThinking() still shows the state.
        if (m_thinking && m_messages.at(row) == m_thinking)
            m_contents[row]->setThinkingSince(m_thinkingSince);
    }
    return m_contents.at(row);
}

// first is clamped to 0 and last to the vector size, so (0, -1) on an empty vector is harmless.
// Slots are not nulled here: every caller replaces or removes them right after.
void ChatMessageListModel::dropContents(int first, int last)
{
    // A delegate may still hold the object until it is destroyed itself.
    for (int i = std::max(0, first); i <= last && i < m_contents.size(); ++i) {
        if (m_contents.at(i)) {
            // Removing the entry makes later hold and release calls for this object return early.
            m_viewUse.remove(m_contents.at(i));
            m_contents.at(i)->deleteLater();
        }
    }
}

void ChatMessageListModel::holdContent(MessageContent *content)
{
    // Entries are created only when data() hands an object out, so an object reached only through
    // contentObject() is never counted.
    const auto use = m_viewUse.find(content);
    if (use == m_viewUse.end())
        return; // not (or no longer) an object of this model's rows
    // A row now shows it, so an earlier request no longer needs to protect it.
    ++use->holds;
    use->askedSinceHeld = false;
}

void ChatMessageListModel::releaseContent(MessageContent *content)
{
    const auto use = m_viewUse.find(content);
    // Unmatched releases are ignored, so the count never goes below zero.
    if (use == m_viewUse.end() || use->holds == 0)
        return;
    if (--use->holds > 0)
        return;
    // An object can be queued twice; the second pass finds its entry gone and skips it.
    m_letGo.append(content);
    // One queued call handles every object let go in the same turn.
    if (m_releaseQueued)
        return;
    // From the event loop: the row letting go is being destroyed, and a row made in the same
    // turn may ask for the object again.
    m_releaseQueued = true;
    QMetaObject::invokeMethod(this, &ChatMessageListModel::releaseUnheldContents, Qt::QueuedConnection);
}

void ChatMessageListModel::releaseUnheldContents()
{
    // Cleared first, so a release that comes after this batch queues a new call.
    m_releaseQueued = false;
    const QVector<QPointer<MessageContent>> letGo = std::exchange(m_letGo, {});
    for (const QPointer<MessageContent> &content : letGo) {
        // The QPointer is null if the object was already deleted, for example by dropContents()
        // after a reset.
        if (!content)
            continue;
        const auto use = m_viewUse.constFind(content.data());
        // Kept if a row holds it again, or if data() handed it out since the last hold, meaning a
        // row being made will hold it soon.
        if (use == m_viewUse.cend() || use->holds > 0 || use->askedSinceHeld)
            continue;
        if (content->thinking() || content->reasoningOpen())
            continue; // its state is the view's: kept for when the row is shown again
        // Not found when the row was removed or reset meanwhile.
        const int row = int(m_contents.lastIndexOf(content.data()));
        if (row < 0)
            continue;
        // A null slot makes the next data() for this row build a fresh object.
        m_contents[row] = nullptr;
        m_viewUse.erase(use);
        content->deleteLater();
    }
}
