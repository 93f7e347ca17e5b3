/*
 * Keeps an in-memory copy of the messages of every channel, with a case-folded copy of each text,
 * and answers substring searches over them. load reads the prompts and each channel's messages
 * from the store and hands them to addChannel, which appends one Entry per message pointing at its
 * channel by index. search folds the query the same way, scans the entries in that order and
 * builds an HTML snippet for each match. clear, and so load, drops everything kept before.
 */
#include "search/MessageSearch.h"

#include "models/ChatHistory.h"
#include "models/ChatMessage.h"
#include "models/Prompt.h"
#include "models/PromptStorage.h"
#include "store/PreferencesStore.h"

#include <QStringMatcher>

#include <exception>

namespace {
// Case folding that keeps every position: a match found in the folded text marks the same
// characters of the original (full folding would turn "ß" into "ss" and shift everything after it).
QString foldKeepingLength(const QString &text)
{
    QString folded = text.toCaseFolded();
    // The usual case: folding changed no lengths, so positions already line up.
    if (folded.size() == text.size())
        return folded;
    folded.resize(text.size());
    // Falls back to folding each UTF-16 unit alone, one unit for one unit, giving up the folds
    // that make several characters.
    for (int i = 0; i < text.size(); ++i)
        folded[i] = text.at(i).toCaseFolded();
    return folded;
}

QString oneLine(QString text)
{
    for (QChar &c : text) {
        // Line breaks and tabs become spaces so that the snippet stays on one line; the length is
        // unchanged.
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QLatin1Char('\t'))
            c = QLatin1Char(' ');
    }
    return text;
}
} // namespace

void MessageSearch::clear()
{
    m_channels.clear();
    m_entries.clear();
}

void MessageSearch::load(PreferencesStore &store)
{
    clear();
    PromptList prompts;
    try {
        prompts = PromptStorage(store).loadPrompts();
    } catch (const std::exception &) {
        // An unreadable prompt list leaves only the default channel to search.
    }
    // A stored default prompt (id "-1") is searched under its own title; otherwise one is added
    // here with empty content.
    bool hasDefault = false;
    for (const PromptPtr &prompt : qAsConst(prompts))
        hasDefault = hasDefault || prompt->id == QLatin1String("-1");
    if (!hasDefault)
        prompts.append(Prompt::create(QStringLiteral("Default Prompt"), QString(), QStringLiteral("default"), QStringLiteral("-1")));

    ChatHistory history(store);
    for (const PromptPtr &prompt : qAsConst(prompts)) {
        ChatMessageList messages;
        try {
            // The default channel is read like any other, by the id "-1".
            messages = history.getMessagesForPromptChannel(prompt->id);
        } catch (const std::exception &) {
            continue; // a corrupt channel is reported where it is opened, not here
        }
        QVector<QPair<QString, QString>> pairs;
        pairs.reserve(messages.size());
        for (const ChatMessagePtr &message : qAsConst(messages))
            pairs.append({message->role, message->content.toString()});
        addChannel(prompt->id, prompt->title, pairs);
    }
}

void MessageSearch::addChannel(const QString &channelId, const QString &title,
                               const QVector<QPair<QString, QString>> &messages)
{
    // Entries store this index, not the id, so each channel's id and title are kept once.
    const int channel = m_channels.size();
    m_channels.append({channelId, title});
    m_entries.reserve(m_entries.size() + messages.size());
    for (int row = 0; row < messages.size(); ++row) {
        const auto &message = messages.at(row);
        // Folded once here, so every search compares against ready text.
        m_entries.append({channel, row, message.first, message.second, foldKeepingLength(message.second)});
    }
}

QVector<SearchHit> MessageSearch::search(const QString &query, int limit) const
{
    QVector<SearchHit> hits;
    // Blanks around the query do not count, and the query is folded the same way as the texts.
    const QString needle = foldKeepingLength(query.trimmed());
    if (needle.isEmpty())
        return hits;
    // Both sides are already folded, so a case-sensitive match compares the folded forms.
    const QStringMatcher matcher(needle, Qt::CaseSensitive);
    for (const Entry &entry : m_entries) {
        // Only the first match in a message is shown; the position is valid in the original
        // content because folding kept the length.
        const int at = matcher.indexIn(entry.folded);
        if (at < 0)
            continue;
        const Channel &channel = m_channels.at(entry.channel);
        hits.append({channel.id, channel.title, entry.row, entry.role, snippet(entry.content, at, needle.size(), 40, m_markColor)});
        if (hits.size() >= limit)
            break;
    }
    return hits;
}

QString MessageSearch::snippet(const QString &text, int start, int length, int context, const QString &markColor)
{
    // Twice as much text after the match as before: start 100, length 5 and context 40 give from
    // 60 and to 185, clamped to the text's size.
    const int from = qMax(0, start - context);
    const int to = qMin(text.size(), start + length + context * 2);
    QString html;
    if (from > 0)
        html += QStringLiteral("…");
    // Each piece is escaped on its own, so the message text cannot add markup; the only tags are
    // the font and bold tags written here.
    html += oneLine(text.mid(from, start - from)).toHtmlEscaped();
    html += QStringLiteral("<b><font color=\"") + markColor.toHtmlEscaped() + QStringLiteral("\">") + oneLine(text.mid(start, length)).toHtmlEscaped()
        + QStringLiteral("</font></b>");
    html += oneLine(text.mid(start + length, to - start - length)).toHtmlEscaped();
    if (to < text.size())
        html += QStringLiteral("…");
    return html;
}
