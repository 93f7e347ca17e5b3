#pragma once

#include "search/MessageSearch.h"

#include <QAbstractListModel>
#include <QVariantMap>

class PreferencesStore;

/**
 * @brief The search window's results: every stored message of every channel that contains the
 *        typed text, searched anew at each change of the query.
 *
 * The messages are read from the store when the window opens (reload()), so a search never decodes
 * a channel; one keystroke is one pass over the kept texts, fast enough for the UI thread.
 */
class MessageSearchState : public QAbstractListModel
{
    Q_OBJECT
    /** @brief The typed text; each change searches again. */
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    /** @brief The number of results shown. */
    Q_PROPERTY(int count READ rowCount NOTIFY resultsChanged)
    /** @brief A query is typed and nothing contains it. */
    Q_PROPERTY(bool nothingFound READ nothingFound NOTIFY resultsChanged)
    /** @brief The colour the match is marked with in the snippets (the page's accent for text). */
    Q_PROPERTY(QString markColor READ markColor WRITE setMarkColor NOTIFY markColorChanged)

public:
    enum Roles {
        ChannelIdRole = Qt::UserRole + 1, ///< the prompt id whose channel holds the message
        TitleRole,                        ///< that prompt's title
        MessageRowRole,                   ///< the message's place in its channel, oldest first
        MessageRoleRole,                  ///< "user" or "assistant"
        SnippetRole,                      ///< rich text around the match, the match marked
    };
    Q_ENUM(Roles)

    /** @brief Searches the process-wide preferences store. */
    explicit MessageSearchState(QObject *parent = nullptr);
    /** @brief Searches @p store. */
    explicit MessageSearchState(PreferencesStore &store, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    QString query() const { return m_query; }
    void setQuery(const QString &query);
    bool nothingFound() const { return m_hits.isEmpty() && !m_query.trimmed().isEmpty(); }
    QString markColor() const { return m_markColor; }
    void setMarkColor(const QString &color);

    /** @brief Reads every channel again (the window opens) and repeats the current search. */
    Q_INVOKABLE void reload();
    /** @brief Result @p row as {channelId, title, messageRow, role}; empty when out of range. */
    Q_INVOKABLE QVariantMap hitAt(int row) const;

Q_SIGNALS:
    void queryChanged();
    void resultsChanged();
    void markColorChanged();

private:
    void runSearch();

    PreferencesStore &m_store;
    MessageSearch m_search;
    QString m_query;
    QString m_markColor = QStringLiteral("#8B5FBF");
    QVector<SearchHit> m_hits;
};
