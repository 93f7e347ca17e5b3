/*
 * Shows a message's text as LongTextPieces pieces in a list model. The text comes from a
 * MessageContent source when one is set, and from the content property otherwise. Source changes
 * go through schedule(), which applies the first one at once and then at most one more per 16 ms
 * via the single-shot timer. apply() cuts only the last piece again when the text merely grew, and
 * otherwise falls back to resetPieces(), which cuts everything again. m_shownSize and
 * m_shownReplaceRevision record the text the pieces describe and decide between the two.
 */
#include "LongMessageModel.h"

#include "chat/MessageContent.h"

#include <cmath>

namespace {
constexpr int kFrameMs = 16;
}

LongMessageModel::LongMessageModel(QObject *parent) : QAbstractListModel(parent)
{
    m_frameTimer.setSingleShot(true);
    m_frameTimer.setInterval(kFrameMs);
    // The timer fires once after the first change of a burst; it applies only if more changes
    // arrived since.
    connect(&m_frameTimer, &QTimer::timeout, this, [this] {
        if (m_pending)
            apply();
    });
}

int LongMessageModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_pieces.size();
}

QVariant LongMessageModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const LongTextPieces::Piece &piece = m_pieces.at(index.row());
    switch (role) {
    case MarkdownRole:
        return QString(piece.prefix + QStringView(text()).mid(piece.from, piece.length));
    case JoinedRole:
        return piece.joined;
    case LengthRole:
        return piece.length;
    default:
        return {};
    }
}

QHash<int, QByteArray> LongMessageModel::roleNames() const
{
    return pieceRoleNames();
}

QHash<int, QByteArray> LongMessageModel::pieceRoleNames()
{
    return {{MarkdownRole, "markdown"}, {JoinedRole, "joined"}, {LengthRole, "length"}};
}

qreal LongMessageModel::estimatedHeight(int first, int count, qreal charWidth, qreal width, qreal lineSpacing,
                                        qreal gap) const
{
    qreal height = 0;
    // Rows are clamped to the model: a negative first starts at row 0, and a range past the end
    // stops at the last piece.
    const int end = std::min(int(m_pieces.size()), first + count);
    for (int row = std::max(0, first); row < end; ++row) {
        const LongTextPieces::Piece &piece = m_pieces.at(row);
        if (row > 0 && !piece.joined)
            height += gap;
        // Example: a 16384-character piece at charWidth 8 in width 800 fills ceil(163.84) = 164
        // lines, which at lineSpacing 20 is 3280. A width below 1 counts as 1, which avoids a
        // division by zero.
        height += std::ceil(piece.length * charWidth / std::max<qreal>(1, width)) * lineSpacing;
    }
    return height;
}

QObject *LongMessageModel::source() const
{
    return m_source.data();
}

void LongMessageModel::setSource(QObject *source)
{
    auto *content = qobject_cast<MessageContent *>(source);
    if (content == m_source)
        return;
    if (m_source)
        disconnect(m_source, nullptr, this, nullptr);
    m_source = content;
    if (content)
        connect(content, &MessageContent::changed, this, &LongMessageModel::schedule);
    Q_EMIT sourceChanged();
    // A new source shares nothing with the old pieces, so everything is cut again.
    resetPieces();
}

void LongMessageModel::setContent(const QString &content)
{
    if (content == m_content)
        return;
    m_content = content;
    Q_EMIT contentChanged();
    // While a source is set the content text is not shown, so there is nothing to cut.
    if (!m_source)
        resetPieces();
}

const QString &LongMessageModel::text() const
{
    return m_source ? m_source->text() : m_content;
}

void LongMessageModel::schedule()
{
    m_pending = true;
    if (!m_frameTimer.isActive()) {
        apply(); // the first change of a burst shows at once; the rest wait for the next frame
        m_frameTimer.start();
    }
}

void LongMessageModel::flush()
{
    if (m_pending)
        apply();
}

void LongMessageModel::resetPieces()
{
    const int before = m_pieces.size();
    beginResetModel();
    m_pieces = LongTextPieces::cut(text());
    m_shownSize = text().size();
    // Records what the pieces now describe so that apply can tell growth from replacement; without
    // a source the revision is 0.
    m_shownReplaceRevision = m_source ? m_source->replaceRevision() : 0;
    m_pending = false;
    endResetModel();
    if (before != m_pieces.size())
        Q_EMIT countChanged();
}

void LongMessageModel::apply()
{
    m_pending = false;
    const QString &now = text();
    // Growth is assumed only when a source is set, its replace revision is unchanged and the text
    // is not shorter. Anything else, or having no pieces yet, cuts everything again.
    const bool grew = m_source && m_source->replaceRevision() == m_shownReplaceRevision && now.size() >= m_shownSize;
    if (!grew || m_pieces.isEmpty()) {
        resetPieces();
        return;
    }
    // Same size and same revision: there is nothing new to show.
    if (now.size() == m_shownSize)
        return;
    // Only the last piece can change: cut again from its start, in the fence it starts in.
    const int lastRow = m_pieces.size() - 1;
    const LongTextPieces::Piece last = m_pieces.at(lastRow);
    // The tail is cut from the last piece's start, with its prefix as the open fence, so a code
    // block it continues stays open. The offsets are then shifted back into the whole text.
    QVector<LongTextPieces::Piece> tail = LongTextPieces::cut(QStringView(now).mid(last.from),
                                                             LongTextPieces::kPieceChars, last.prefix);
    m_shownSize = now.size();
    for (LongTextPieces::Piece &piece : tail)
        piece.from += last.from;
    // The first new piece replaces the last one and keeps its join with the piece before it.
    tail[0].joined = last.joined;
    m_pieces[lastRow] = tail.at(0);
    Q_EMIT dataChanged(index(lastRow), index(lastRow));
    // Only pieces beyond the first change the row count; they are appended as inserted rows.
    if (tail.size() > 1) {
        beginInsertRows(QModelIndex(), lastRow + 1, lastRow + tail.size() - 1);
        for (int i = 1; i < tail.size(); ++i)
            m_pieces.append(tail.at(i));
        endInsertRows();
        Q_EMIT countChanged();
    }
}
