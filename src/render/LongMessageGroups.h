#pragma once

#include <QAbstractListModel>
#include <QPointer>

class LongMessageModel;

/**
 * @brief The pieces of a long message (LongMessageModel) in runs of at most kGroupPieces, so that
 *        a view can hold one placeholder per run and create the runs' pieces only as they come near.
 *
 * Opening a message of 10 MB so creates some 20 placeholders instead of 640. Runs only grow at the
 * end (as the message does); a new cut of the whole message starts them over.
 */
class LongMessageGroups : public QAbstractListModel
{
    Q_OBJECT
    /** @brief The LongMessageModel whose pieces are grouped. */
    Q_PROPERTY(QObject *pieces READ pieces WRITE setPieces NOTIFY piecesChanged)

public:
    enum Roles {
        FirstRole = Qt::UserRole + 1, ///< row of the run's first piece
        CountRole,                    ///< number of pieces in the run
    };

    /** @brief Pieces per run: a few hundred KB, whose placeholders are cheap to create at once. */
    static constexpr int kGroupPieces = 32;

    explicit LongMessageGroups(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    QObject *pieces() const;
    void setPieces(QObject *pieces);

Q_SIGNALS:
    void piecesChanged();

private:
    int pieceCount() const;
    void piecesAdded();

    QPointer<LongMessageModel> m_pieces;
    int m_shownPieces = 0; // the pieces the runs cover
};
