#pragma once

#include <QObject>
#include <QPointer>

class MessageContent;

/**
 * @brief Follows one message while it grows and says whether it is shown in pieces
 *        (LongTextPieces::needsPieces), reading only the text added since the last change.
 *
 * A view binds to needed, which changes at most a few times in a reply's life, instead of asking
 * again with the whole text on every streamed chunk.
 */
class LongTextWatch : public QObject
{
    Q_OBJECT
    /** @brief The message is long enough to be shown in pieces. */
    Q_PROPERTY(bool needed READ needed NOTIFY neededChanged)

public:
    /** @brief Watches @p content; a child of it, so it lives as long as the message is shown. */
    explicit LongTextWatch(MessageContent *content);

    bool needed() const { return m_needed; }

    /** @brief The watch of @p content, made on first use. */
    static LongTextWatch *of(MessageContent *content);

Q_SIGNALS:
    void neededChanged();

private:
    void update();

    QPointer<MessageContent> m_content;
    quint64 m_replaceRevision = 0;
    int m_scanned = 0;      // length of the text read so far
    int m_stretchStart = 0; // where the stretch without a blank line at the end of the text begins
    bool m_needed = false;
};
