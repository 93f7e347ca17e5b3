#pragma once

#include "models/ChatMessage.h"

#include <QObject>

#include <functional>

class ChatMessageListModel;
class ChatNotices;
class Clipboard;
class ReplyAssembler;
class ShareSheet;

/**
 * @brief The actions of a shown message, by row: copy, share, translate into the window's
 *        language, rephrase. Copying reports its outcome in a toast.
 */
class MessageActions : public QObject
{
    Q_OBJECT

public:
    /** @brief The locale id translations go into (the window's language). */
    using TargetLocale = std::function<QString()>;

    /** @param clipboard, shareSheet platform facilities, not owned; each may be nullptr */
    MessageActions(const ChatMessageListModel *messages, Clipboard *clipboard, ShareSheet *shareSheet,
                   ReplyAssembler &replies, ChatNotices &notices, TargetLocale targetLocale,
                   QObject *parent = nullptr);

    bool copyMessage(int row);
    /** @brief Copies the latest assistant reply shown; false when there is none. */
    bool copyLastReply();
    bool shareMessage(int row);
    bool translateMessage(int row);
    bool rephraseMessage(int row);
    /**
     * @brief For an error shown in place of a reply: the user's message it answers (the row right
     *        above it), which Retry sends again; nullptr for any other row.
     */
    ChatMessagePtr questionOfError(int row) const;

private:
    const ChatMessageListModel *m_messages;
    Clipboard *m_clipboard = nullptr;
    ShareSheet *m_shareSheet = nullptr;
    ReplyAssembler &m_replies;
    ChatNotices &m_notices;
    TargetLocale m_targetLocale;
};
