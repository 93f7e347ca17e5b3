#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

class Clipboard;
class PreferencesStore;

/**
 * @brief The chat bar's export menu: a channel's conversation written to a Markdown or JSON file, or
 *        put on the clipboard as Markdown. Works from the stored records, so what is exported is what
 *        a restart would show.
 */
class ConversationExporter : public QObject
{
    Q_OBJECT

public:
    enum Format { Markdown, Json };
    Q_ENUM(Format)

    /** @brief Over the process-wide store, with the clipboard of the application's backends. */
    explicit ConversationExporter(QObject *parent = nullptr);
    /** @brief Over @p store with @p clipboard (not owned; may be nullptr). */
    ConversationExporter(PreferencesStore &store, Clipboard *clipboard, QObject *parent = nullptr);

    /**
     * @brief Writes the conversation of @p channelId in @p format to @p file (a local file URL or path),
     *        replacing the file only once the whole text is written. Empty on success, else a sentence
     *        that says why nothing was written.
     */
    Q_INVOKABLE QString saveToFile(const QString &channelId, ConversationExporter::Format format, const QUrl &file) const;
    /** @brief Puts the conversation on the clipboard as Markdown; empty on success, else why not. */
    Q_INVOKABLE QString copyToClipboard(const QString &channelId) const;

    /** @brief The conversation as the file would hold it; throws DataFormatError for an unreadable channel. */
    QString text(const QString &channelId, Format format) const;
    /** @brief The title of the prompt owning @p channelId (the default prompt's for "-1"). */
    QString titleOf(const QString &channelId) const;

private:
    PreferencesStore &m_store;
    Clipboard *m_clipboard;
};
