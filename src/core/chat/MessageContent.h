#pragma once

#include "models/ChatMessage.h"

#include <QObject>

/**
 * @brief The text of one shown message as views read it: the record itself, plus revisions that say
 *        whether the text only grew at its end since a view last read it.
 *
 * Views hold this object instead of a copy of the text, so a streamed reply never crosses into QML
 * as a whole string and the record's text is never shared (appending to it stays cheap).
 * A reply's reasoning is read the same way, through a second object (reasoning) over the same
 * record; this one also carries the state of the view's "Thinking" section.
 */
class MessageContent : public QObject
{
    Q_OBJECT
    /** @brief Changes with every change of the text. */
    Q_PROPERTY(quint64 revision READ revision NOTIFY changed)
    /** @brief The record's reasoning as a MessageContent of its own (null on that object itself). */
    Q_PROPERTY(QObject *reasoning READ reasoningObject CONSTANT)
    /** @brief The record has reasoning to show. */
    Q_PROPERTY(bool hasReasoning READ hasReasoning NOTIFY reasoningStateChanged)
    /** @brief Only reasoning has arrived so far: the model is thinking and the answer has not begun. */
    Q_PROPERTY(bool thinking READ thinking NOTIFY reasoningStateChanged)
    /** @brief When the thinking began, in milliseconds since 1970 (0 when not thinking). */
    Q_PROPERTY(qint64 thinkingSince READ thinkingSince NOTIFY reasoningStateChanged)
    /** @brief The reasoning is shown open: open while thinking, closed when the answer starts, the user's choice after. */
    Q_PROPERTY(bool reasoningOpen READ reasoningOpen WRITE setReasoningOpen NOTIFY reasoningStateChanged)

public:
    enum class Field { Content, Reasoning };

    explicit MessageContent(ChatMessagePtr message, QObject *parent = nullptr, Field field = Field::Content);

    /**
     * @brief The current text (a reference: read it, do not keep a copy while it grows). A text
     *        that grows is the record's own; a stored one is a copy this object keeps.
     */
    const QString &text() const;
    const ChatMessagePtr &message() const { return m_message; }
    quint64 revision() const { return m_revision; }
    /** @brief The text is a user's typed message, whose line breaks are kept (not a reply, not reasoning). */
    bool keepsLineBreaks() const { return m_field == Field::Content && m_message && m_message->isUser(); }
    /** @brief Changes only when the text changed other than by appending at its end. */
    quint64 replaceRevision() const { return m_replaceRevision; }

    /** @brief The text grew at its end. */
    void markAppended();
    /** @brief The text was changed in any other way. */
    void markReplaced();

    MessageContent *reasoningContent();
    QObject *reasoningObject() { return reasoningContent(); }
    bool hasReasoning() const { return m_message && !m_message->reasoning.isEmpty(); }
    bool thinking() const { return m_thinkingSince != 0; }
    qint64 thinkingSince() const { return m_thinkingSince; }
    bool reasoningOpen() const { return m_reasoningOpen; }
    void setReasoningOpen(bool open);

    /** @brief The reasoning grew at its end. */
    void markReasoningAppended();
    /** @brief The reasoning was replaced (or removed). */
    void markReasoningReplaced();
    /** @brief Thinking began at @p sinceMs (opens the section), or ended with 0 (closes it). */
    void setThinkingSince(qint64 sinceMs);

Q_SIGNALS:
    /** @brief The text changed; see replaceRevision() for how. */
    void changed();
    void reasoningStateChanged();

private:
    ChatMessagePtr m_message;
    Field m_field;
    quint64 m_revision = 0;
    quint64 m_replaceRevision = 0;
    MessageContent *m_reasoning = nullptr;
    qint64 m_thinkingSince = 0;
    bool m_reasoningOpen = false;
    bool m_hadReasoning = false;
    /** @brief A stored (compact) text as UTF-16, for as long as a view shows it through this object. */
    mutable QString m_shown;
};
