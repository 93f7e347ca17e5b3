/*
 * Presents MessageSearch results as a flat list model for the search window. reload() reads the
 * store into the search object. setQuery and setMarkColor each change one input and run the search
 * again. runSearch replaces the whole result list under a model reset. Nothing is read at
 * construction, so results stay empty until the first reload().
 */
#include "search/MessageSearchState.h"

#include "store/PreferencesStore.h"

MessageSearchState::MessageSearchState(QObject *parent) : MessageSearchState(PreferencesStore::instance(), parent) {}

MessageSearchState::MessageSearchState(PreferencesStore &store, QObject *parent)
    : QAbstractListModel(parent), m_store(store)
{
}

int MessageSearchState::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_hits.size();
}

QVariant MessageSearchState::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const SearchHit &hit = m_hits.at(index.row());
    switch (role) {
    case ChannelIdRole:
        return hit.channelId;
    case TitleRole:
    case Qt::DisplayRole:
        return hit.title;
    case MessageRowRole:
        return hit.row;
    case MessageRoleRole:
        return hit.role;
    case SnippetRole:
        return hit.snippetHtml;
    default:
        return {};
    }
}

QHash<int, QByteArray> MessageSearchState::roleNames() const
{
    return {{ChannelIdRole, "channelId"},
            {TitleRole, "title"},
            {MessageRowRole, "messageRow"},
            {MessageRoleRole, "messageRole"},
            {SnippetRole, "snippet"}};
}

void MessageSearchState::setQuery(const QString &query)
{
    // Unchanged text does not search again, so setting the same value again costs nothing.
    if (query == m_query)
        return;
    m_query = query;
    Q_EMIT queryChanged();
    runSearch();
}

void MessageSearchState::setMarkColor(const QString &color)
{
    if (color == m_markColor)
        return;
    m_markColor = color;
    // The snippets are built with the colour, so the results are rebuilt with the new one.
    m_search.setMarkColor(color);
    Q_EMIT markColorChanged();
    runSearch();
}

void MessageSearchState::reload()
{
    m_search.load(m_store);
    // The colour is handed over again after loading, so the fresh results are marked with the
    // current colour.
    m_search.setMarkColor(m_markColor);
    runSearch();
}

QVariantMap MessageSearchState::hitAt(int row) const
{
    if (row < 0 || row >= m_hits.size())
        return {};
    const SearchHit &hit = m_hits.at(row);
    return {{QStringLiteral("channelId"), hit.channelId},
            {QStringLiteral("title"), hit.title},
            {QStringLiteral("messageRow"), hit.row},
            {QStringLiteral("role"), hit.role}};
}

void MessageSearchState::runSearch()
{
    // A reset rather than row edits, because the hit list is replaced whole. resultsChanged then
    // updates count and nothingFound.
    beginResetModel();
    m_hits = m_search.search(m_query);
    endResetModel();
    Q_EMIT resultsChanged();
}
