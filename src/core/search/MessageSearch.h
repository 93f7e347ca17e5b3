#pragma once

#include <QString>
#include <QVector>

class PreferencesStore;

/** @brief One message that contains the searched text. */
struct SearchHit {
    QString channelId;   ///< the prompt id, key of its channel
    QString title;       ///< the prompt's title
    int row = -1;        ///< the message's place in its channel, oldest first
    QString role;        ///< "user" or "assistant"
    QString snippetHtml; ///< rich text around the first match, the match marked, everything else escaped
};

/**
 * @brief Searches every channel's stored messages for a text, case-insensitively.
 *
 * The messages are read once (load()) and kept case-folded, so each keystroke costs one pass of
 * a substring matcher over the folded texts, without decoding JSON or folding again.
 */
class MessageSearch
{
public:
    /** @brief The most hits one search returns (the first ones, in channel and message order). */
    static constexpr int maxHits = 200;

    /** @brief Reads the prompts and their channels (and the default channel) from @p store; unreadable channels are skipped. */
    void load(PreferencesStore &store);
    /** @brief Adds one channel's messages as {role, content} pairs (tests, benchmarks). */
    void addChannel(const QString &channelId, const QString &title, const QVector<QPair<QString, QString>> &messages);
    void clear();
    /** @brief The colour the match is marked with in snippets ("#8B5FBF" unless set). */
    void setMarkColor(const QString &color) { m_markColor = color; }
    int messageCount() const { return m_entries.size(); }

    /** @brief The messages that contain @p query (blanks around it ignored); none for an empty query. */
    QVector<SearchHit> search(const QString &query, int limit = maxHits) const;

    /**
     * @brief Rich text of @p text around [@p start, @p start + @p length): about @p context characters
     *        before, more after, on one line, with "…" where cut, the match in bold in the accent colour.
     */
    static QString snippet(const QString &text, int start, int length, int context = 40,
                           const QString &markColor = QStringLiteral("#8B5FBF"));

private:
    struct Channel {
        QString id;
        QString title;
    };
    struct Entry {
        int channel;
        int row;
        QString role;
        QString content;
        QString folded;
    };
    QVector<Channel> m_channels;
    QVector<Entry> m_entries;
    QString m_markColor = QStringLiteral("#8B5FBF");
};
