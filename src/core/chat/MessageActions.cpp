/*
 * Runs the actions offered on one shown message, picked by its row in the list model. Copying goes
 * to the clipboard and shows a toast saying whether it worked. Sharing hands the text to the
 * platform share sheet. Translating and rephrasing are passed to ReplyAssembler::translate with a
 * filled prompt template. The clipboard and share sheet may be absent: copying then reports
 * failure, and sharing returns false. questionOfError looks one row up from an error row to find
 * the user message that Retry sends again.
 */
#include "chat/MessageActions.h"

#include "chat/ChatMessageListModel.h"
#include "chat/ChatNotices.h"
#include "chat/ReplyAssembler.h"
#include "i18n/AppLocalizations.h"
#include "models/Constants.h"
#include "platform/Clipboard.h"
#include "platform/ShareSheet.h"

MessageActions::MessageActions(const ChatMessageListModel *messages, Clipboard *clipboard, ShareSheet *shareSheet,
                               ReplyAssembler &replies, ChatNotices &notices, TargetLocale targetLocale,
                               QObject *parent)
    : QObject(parent)
    , m_messages(messages)
    , m_clipboard(clipboard)
    , m_shareSheet(shareSheet)
    , m_replies(replies)
    , m_notices(notices)
    , m_targetLocale(std::move(targetLocale))
{
}

bool MessageActions::copyMessage(int row)
{
    // A null record ends the action with false before the clipboard or notices are touched.
    const ChatMessagePtr message = m_messages->at(row);
    if (!message)
        return false;
    const AppLocalizations &loc = AppLocalizations::current();
    // A missing clipboard and a failed setText lead to the same failure toast, so the user hears
    // about the outcome either way.
    if (!m_clipboard || !m_clipboard->setText(message->content.toString())) {
        m_notices.showToast(loc.clipboard_copy_failed());
        return false;
    }
    m_notices.showToast(loc.copied_to_clipboard());
    return true;
}

bool MessageActions::copyLastReply()
{
    // Walks from the newest row upwards, so the most recent assistant reply is copied. An empty
    // list (rowCount 0) skips the loop and returns false.
    for (int row = m_messages->rowCount() - 1; row >= 0; --row) {
        if (m_messages->at(row)->role == QLatin1String("assistant"))
            return copyMessage(row);
    }
    return false;
}

bool MessageActions::shareMessage(int row)
{
    const ChatMessagePtr message = m_messages->at(row);
    if (!message || !m_shareSheet)
        return false;
    m_shareSheet->shareText(message->content.toString());
    return true;
}

bool MessageActions::translateMessage(int row)
{
    const ChatMessagePtr message = m_messages->at(row);
    if (!message)
        return false;
    // Without a locale provider, LOCALE_ID is replaced by an empty string. For example, a provider
    // returning "de" turns each "LOCALE_ID" in the translation prompt into "de". ReplyAssembler
    // then fills "CONTENT" with the message text.
    const QString locale = m_targetLocale ? m_targetLocale() : QString();
    const QString filled = Constants::translationPrompt().replace(QStringLiteral("LOCALE_ID"), locale);
    return m_replies.translate(message->content.toString(), filled);
}

ChatMessagePtr MessageActions::questionOfError(int row) const
{
    const ChatMessagePtr error = m_messages->at(row);
    if (!error || !error->isError())
        return nullptr;
    // Only the row directly above counts. If that row is not a user message (for example another
    // reply), the result is null.
    const ChatMessagePtr question = m_messages->at(row - 1);
    return question && question->isUser() ? question : nullptr;
}

bool MessageActions::rephraseMessage(int row)
{
    const ChatMessagePtr message = m_messages->at(row);
    if (!message)
        return false;
    // Rephrasing reuses the translation path with the rephrase prompt as the template, so it is
    // refused the same way while another reply is pending.
    return m_replies.translate(message->content.toString(), Constants::rephrasePrompt());
}
