#pragma once

#include "models/MessageText.h"

#include <QByteArray>
#include <QJsonObject>
#include <QVector>
#include <QString>

#include <memory>

class ChatMessage;
/** @brief Messages are compared by identity: the same record, not an equal one. */
using ChatMessagePtr = std::shared_ptr<ChatMessage>;
using ChatMessageList = QVector<ChatMessagePtr>;

/** @brief One turn of a conversation; the content of a streamed reply grows in place. */
class ChatMessage
{
public:
    ChatMessage(QString role, QString content) : role(std::move(role)), content(std::move(content)) {}
    static ChatMessagePtr create(const QString &role, const QString &content)
    {
        return std::make_shared<ChatMessage>(role, content);
    }

    QString role;        ///< "user", "assistant", or "error" for an error shown in place of a reply
    MessageText content; ///< the text of the turn (compact once stored)
    /** @brief A reply's reasoning, shown apart and never sent, spoken or copied with the content. */
    QString reasoning;

    bool isUser() const { return role == QLatin1String("user"); }
    bool isError() const { return role.contains(QLatin1String("error")); }
    bool isStop() const { return content == QLatin1String("stop"); }

    /**
     * @brief Compact JSON text {"role":…,"content":…}, members in this order, then "reasoning" when
     *        there is any (readers that know only role and content ignore it).
     */
    QString toJson() const;
    /** @brief Appends exactly toJson().toUtf8() to @p out, from the compact text without decoding it. */
    void appendJsonUtf8(QByteArray &out) const;
    /** @brief Throws DataFormatError unless "role" and "content" are present strings; "reasoning" is optional. */
    static ChatMessagePtr fromJson(const QJsonObject &object);
    /**
     * @brief Gives back the room a text grown by appends keeps for growing further. Texts without
     *        such room are left alone, so that a text shared with a copy is never copied by this.
     */
    void giveBackSpareRoom();
    /** @brief The content kept compact from now on (a stored turn); see MessageText. */
    void compact();
    /** @brief A description for log lines that leaves the content out. */
    QString describe() const;
};
