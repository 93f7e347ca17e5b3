/*
 * Groups the rows of a LongMessageModel into runs of kGroupPieces consecutive pieces, one row per
 * run giving its first piece's row and its size. m_shownPieces is the number of pieces the runs
 * cover, and rowCount and data derive everything from it. It therefore changes only inside a
 * reset, an insertion or next to a dataChanged. A reset of the source starts the runs over, and
 * inserted source rows extend them through piecesAdded.
 */
#include "LongMessageGroups.h"

#include "LongMessageModel.h"

LongMessageGroups::LongMessageGroups(QObject *parent) : QAbstractListModel(parent) {}

int LongMessageGroups::rowCount(const QModelIndex &parent) const
{
    // Ceiling division: 70 pieces give 3 runs.
    return parent.isValid() ? 0 : (m_shownPieces + kGroupPieces - 1) / kGroupPieces;
}

QVariant LongMessageGroups::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const int first = index.row() * kGroupPieces;
    switch (role) {
    case FirstRole:
        return first;
    case CountRole:
        // Only the last run can be short: with 70 pieces, row 2 has first 64 and count 6.
        return std::min(kGroupPieces, m_shownPieces - first);
    default:
        return {};
    }
}

QHash<int, QByteArray> LongMessageGroups::roleNames() const
{
    return {{FirstRole, "first"}, {CountRole, "count"}};
}

QObject *LongMessageGroups::pieces() const
{
    return m_pieces.data();
}

void LongMessageGroups::setPieces(QObject *pieces)
{
    auto *model = qobject_cast<LongMessageModel *>(pieces);
    if (model == m_pieces)
        return;
    // The old source's signals must no longer reach this model.
    if (m_pieces)
        disconnect(m_pieces, nullptr, this, nullptr);
    beginResetModel();
    m_pieces = model;
    m_shownPieces = pieceCount();
    endResetModel();
    if (model) {
        connect(model, &QAbstractItemModel::modelReset, this, [this] {
            beginResetModel();
            m_shownPieces = pieceCount();
            endResetModel();
        });
        connect(model, &QAbstractItemModel::rowsInserted, this, &LongMessageGroups::piecesAdded);
    }
    Q_EMIT piecesChanged();
}

int LongMessageGroups::pieceCount() const
{
    return m_pieces ? m_pieces->rowCount() : 0;
}

void LongMessageGroups::piecesAdded()
{
    // Pieces are only ever added at the end: the last run takes what it has room for, new runs the rest.
    const int before = rowCount();
    const int total = pieceCount();
    // Example: 40 pieces in 2 runs grow to 100. The second run goes from 8 to 32, announced by
    // dataChanged; then rows 2 and 3 are inserted with counts 32 and 4.
    if (before > 0 && m_shownPieces < before * kGroupPieces) {
        // The last run had room: it grows (a full one is left alone).
        m_shownPieces = std::min(total, before * kGroupPieces);
        Q_EMIT dataChanged(index(before - 1), index(before - 1), {CountRole});
    }
    const int after = (total + kGroupPieces - 1) / kGroupPieces;
    if (after > before) {
        beginInsertRows(QModelIndex(), before, after - 1);
        m_shownPieces = total;
        endInsertRows();
    }
    m_shownPieces = total;
}
