#pragma once

#include <QObject>

/** @brief QML singleton: whether a message is shown in pieces (LongTextPieces::needsPieces). */
class LongTextCheck : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    /**
     * @brief Whether @p message (a MessageContent) is long enough to be shown in pieces.
     * @param revision the message's revision; unused, it makes a binding follow the message.
     */
    Q_INVOKABLE bool needsPieces(QObject *message, quint64 revision = 0) const;
    /**
     * @brief Follows @p message (a MessageContent) as it grows: bind to the result's "needed", which
     *        changes only when the answer does (cheaper than needsPieces on every change).
     */
    Q_INVOKABLE QObject *watch(QObject *message) const;
    /** @brief The same for a fixed text. */
    Q_INVOKABLE bool textNeedsPieces(const QString &text) const;
};
