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
    /** @brief The same for a fixed text. */
    Q_INVOKABLE bool textNeedsPieces(const QString &text) const;
};
