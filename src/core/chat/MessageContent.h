#pragma once

#include "models/ChatMessage.h"

#include <QObject>

/**
 * @brief The text of one shown message as views read it: the record itself, plus revisions that say
 *        whether the text only grew at its end since a view last read it.
 *
 * Views hold this object instead of a copy of the text, so a streamed reply never crosses into QML
 * as a whole string and the record's text is never shared (appending to it stays cheap).
 */
class MessageContent : public QObject
{
    Q_OBJECT
    /** @brief Changes with every change of the text. */
    Q_PROPERTY(quint64 revision READ revision NOTIFY changed)

public:
    explicit MessageContent(ChatMessagePtr message, QObject *parent = nullptr);

    /** @brief The current text (a reference: read it, do not keep a copy while it grows). */
    const QString &text() const;
    const ChatMessagePtr &message() const { return m_message; }
    quint64 revision() const { return m_revision; }
    /** @brief Changes only when the text changed other than by appending at its end. */
    quint64 replaceRevision() const { return m_replaceRevision; }

    /** @brief The text grew at its end. */
    void markAppended();
    /** @brief The text was changed in any other way. */
    void markReplaced();

Q_SIGNALS:
    /** @brief The text changed; see replaceRevision() for how. */
    void changed();

private:
    ChatMessagePtr m_message;
    quint64 m_revision = 0;
    quint64 m_replaceRevision = 0;
};
