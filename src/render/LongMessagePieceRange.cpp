/*
 * Presents a window of a LongMessageModel's rows, m_count rows starting at m_first, as a model of
 * its own. data() forwards to the source row shifted by m_first. A change of source or of first
 * resets the model, while a change of count inserts or removes rows at the end. The source's
 * dataChanged is clipped to the window and sent again in local rows.
 */
#include "LongMessagePieceRange.h"

#include "LongMessageModel.h"

LongMessagePieceRange::LongMessagePieceRange(QObject *parent) : QAbstractListModel(parent) {}

int LongMessagePieceRange::rowCount(const QModelIndex &parent) const
{
    // Without a source the model is empty whatever count says, so setCount then only records the
    // number.
    return parent.isValid() || !m_source ? 0 : m_count;
}

QVariant LongMessagePieceRange::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    // Local row r maps to source row m_first + r.
    return m_source->data(m_source->index(m_first + index.row()), role);
}

QHash<int, QByteArray> LongMessagePieceRange::roleNames() const
{
    return LongMessageModel::pieceRoleNames();
}

QObject *LongMessagePieceRange::source() const
{
    return m_source.data();
}

void LongMessagePieceRange::setSource(QObject *source)
{
    auto *model = qobject_cast<LongMessageModel *>(source);
    if (model == m_source)
        return;
    if (m_source)
        disconnect(m_source, nullptr, this, nullptr);
    beginResetModel();
    m_source = model;
    endResetModel();
    if (model) {
        connect(model, &QAbstractItemModel::dataChanged, this, &LongMessagePieceRange::sourceDataChanged);
        // A source reset can change every row, so this model resets too and keeps first and count.
        connect(model, &QAbstractItemModel::modelReset, this, [this] {
            beginResetModel();
            endResetModel();
        });
    }
    Q_EMIT sourceChanged();
}

void LongMessagePieceRange::setFirst(int first)
{
    if (first == m_first)
        return;
    beginResetModel();
    m_first = first;
    endResetModel();
    Q_EMIT firstChanged();
}

void LongMessagePieceRange::setCount(int count)
{
    // A negative count is clamped to 0.
    count = std::max(0, count);
    if (count == m_count)
        return;
    if (!m_source) {
        m_count = count;
    } else if (count > m_count) {
        beginInsertRows(QModelIndex(), m_count, count - 1);
        m_count = count;
        endInsertRows();
    } else {
        beginRemoveRows(QModelIndex(), count, m_count - 1);
        m_count = count;
        endRemoveRows();
    }
    Q_EMIT countChanged();
}

void LongMessagePieceRange::sourceDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                                              const QVector<int> &roles)
{
    // Example: a window with first 32 and count 32, and a source change in rows 60..70, becomes
    // local rows 28..31. A change wholly outside the window gives from > to and is dropped.
    const int from = std::max(topLeft.row(), m_first) - m_first;
    const int to = std::min(bottomRight.row(), m_first + m_count - 1) - m_first;
    if (from <= to)
        Q_EMIT dataChanged(index(from), index(to), roles);
}
