#pragma once

#include <QAbstractListModel>
#include <QPointer>

class LongMessageModel;

/**
 * @brief Rows first .. first + count - 1 of a LongMessageModel as a model of their own (one run of
 *        LongMessageGroups), with the same roles and the changes of those rows.
 */
class LongMessagePieceRange : public QAbstractListModel
{
    Q_OBJECT
    /** @brief The LongMessageModel shown in part (null: no rows). */
    Q_PROPERTY(QObject *source READ source WRITE setSource NOTIFY sourceChanged)
    /** @brief The source row of this model's first row. */
    Q_PROPERTY(int first READ first WRITE setFirst NOTIFY firstChanged)
    /** @brief Number of rows; growing it adds rows at the end and leaves the others untouched. */
    Q_PROPERTY(int count READ count WRITE setCount NOTIFY countChanged)

public:
    explicit LongMessagePieceRange(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    QObject *source() const;
    void setSource(QObject *source);
    int first() const { return m_first; }
    void setFirst(int first);
    int count() const { return m_count; }
    void setCount(int count);

Q_SIGNALS:
    void sourceChanged();
    void firstChanged();
    void countChanged();

private:
    void sourceDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QVector<int> &roles);

    QPointer<LongMessageModel> m_source;
    int m_first = 0;
    int m_count = 0;
};
