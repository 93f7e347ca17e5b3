#pragma once

#include "LongTextPieces.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QTimer>

class MessageContent;

/**
 * @brief A long message as consecutive pieces of Markdown (LongTextPieces), for a view that
 *        renders only the pieces near the visible part of the chat.
 *
 * While the message grows, only its last piece is cut again: earlier pieces keep their text, and
 * updates are coalesced to one per frame (the first applies at once).
 */
class LongMessageModel : public QAbstractListModel
{
    Q_OBJECT
    /** @brief The MessageContent to show (takes precedence over content). */
    Q_PROPERTY(QObject *source READ source WRITE setSource NOTIFY sourceChanged)
    /** @brief A fixed message text, when no source is set. */
    Q_PROPERTY(QString content READ content WRITE setContent NOTIFY contentChanged)
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    enum Roles {
        MarkdownRole = Qt::UserRole + 1, ///< the piece's Markdown
        JoinedRole,                      ///< continues the previous piece without a gap
        LengthRole,                      ///< characters of the piece (for a height estimate)
    };

    explicit LongMessageModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    QObject *source() const;
    void setSource(QObject *source);
    QString content() const { return m_content; }
    void setContent(const QString &content);

    /** @brief Applies a pending change now instead of at the next frame. */
    Q_INVOKABLE void flush();
    /**
     * @brief Height of rows @p first .. @p first + @p count - 1 before they are rendered: per piece,
     *        its characters in lines of @p width at @p charWidth each, @p lineSpacing apart, and
     *        @p gap above a piece that starts a new block (not above the first row).
     */
    Q_INVOKABLE qreal estimatedHeight(int first, int count, qreal charWidth, qreal width, qreal lineSpacing,
                                      qreal gap) const;
    /** @brief The role names of every LongMessageModel. */
    static QHash<int, QByteArray> pieceRoleNames();

    const QVector<LongTextPieces::Piece> &pieces() const { return m_pieces; }

Q_SIGNALS:
    void sourceChanged();
    void contentChanged();
    void countChanged();

private:
    const QString &text() const;
    void schedule();
    void apply();
    void resetPieces();

    QPointer<MessageContent> m_source;
    QString m_content;
    QVector<LongTextPieces::Piece> m_pieces;
    quint64 m_shownReplaceRevision = 0;
    int m_shownSize = 0;
    bool m_pending = false;
    QTimer m_frameTimer;
};
