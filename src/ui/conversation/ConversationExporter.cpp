/*
 * Turns one stored conversation into JSON or Markdown and delivers it to a local file or to the
 * clipboard. Both delivery methods report failure as a message and success as an empty string, and
 * catch the exceptions thrown while building the text. The Markdown title is taken from the prompt
 * whose id equals the channel id.
 */
#include "conversation/ConversationExporter.h"

#include "AppServices.h"
#include "chat/ConversationExport.h"
#include "i18n/AppLocalizations.h"
#include "models/DataFormatError.h"
#include "models/PromptStorage.h"
#include "platform/Clipboard.h"
#include "store/PreferencesStore.h"

#include <QSaveFile>

#include <exception>

ConversationExporter::ConversationExporter(QObject *parent)
    : ConversationExporter(PreferencesStore::instance(), AppServices::backends().clipboard, parent)
{
}

ConversationExporter::ConversationExporter(PreferencesStore &store, Clipboard *clipboard, QObject *parent)
    : QObject(parent), m_store(store), m_clipboard(clipboard)
{
}

QString ConversationExporter::titleOf(const QString &channelId) const
{
    try {
        const PromptList prompts = PromptStorage(m_store).loadPrompts();
        for (const PromptPtr &prompt : prompts) {
            if (prompt->id == channelId)
                return prompt->title;
        }
    } catch (const std::exception &) {
        // An unreadable prompt list still lets the conversation itself be saved.
    }
    // Without a matching prompt, channel "-1" is titled "Default Prompt" and any other channel
    // "Zelvo".
    return channelId == QLatin1String("-1") ? QStringLiteral("Default Prompt") : QStringLiteral("Zelvo");
}

QString ConversationExporter::text(const QString &channelId, Format format) const
{
    const QString json = ConversationExport::storedJson(m_store, channelId);
    if (format == Json)
        return json;
    return ConversationExport::toMarkdown(titleOf(channelId), json, AppLocalizations::current());
}

QString ConversationExporter::saveToFile(const QString &channelId, Format format, const QUrl &file) const
{
    const AppLocalizations &loc = AppLocalizations::current();
    // A file: URL gives its local path, and a URL with no scheme is taken as a plain path. Any
    // other scheme gives an empty path, which is refused below.
    const QString path = file.isLocalFile() ? file.toLocalFile() : (file.scheme().isEmpty() ? file.path() : QString());
    if (path.isEmpty())
        return loc.export_failed().arg(loc.only_local_files());
    QString content;
    try {
        // Built before the file is opened, so a failed read leaves any existing file untouched.
        content = text(channelId, format);
    } catch (const std::exception &error) {
        return loc.export_failed().arg(QString::fromUtf8(error.what()));
    }
    // QSaveFile: an existing file is replaced only by a complete new one, never left half written.
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return loc.export_failed().arg(out.errorString());
    const QByteArray bytes = content.toUtf8();
    // A short write cancels the save, so the target stays as it was; the error string is read
    // before cancelWriting.
    if (out.write(bytes) != bytes.size()) {
        const QString error = out.errorString();
        out.cancelWriting();
        return loc.export_failed().arg(error);
    }
    if (!out.commit())
        return loc.export_failed().arg(out.errorString());
    return QString();
}

QString ConversationExporter::copyToClipboard(const QString &channelId) const
{
    const AppLocalizations &loc = AppLocalizations::current();
    QString markdown;
    try {
        markdown = text(channelId, Markdown);
    } catch (const std::exception &error) {
        return QString::fromUtf8(error.what());
    }
    // A missing clipboard backend and a refused copy give the same message, while an error from
    // building the text is returned untranslated, as it came.
    if (!m_clipboard || !m_clipboard->setText(markdown))
        return loc.clipboard_copy_failed();
    return QString();
}
