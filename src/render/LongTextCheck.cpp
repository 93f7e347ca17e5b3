/*
 * Entry points for QML that answer through LongTextPieces::needsPieces, for a MessageContent or a
 * plain string, or hand out the message's LongTextWatch.
 */
#include "LongTextCheck.h"

#include "LongTextPieces.h"
#include "LongTextWatch.h"
#include "chat/MessageContent.h"

#include <QQmlEngine>

bool LongTextCheck::needsPieces(QObject *message, quint64 revision) const
{
    Q_UNUSED(revision);
    const auto *content = qobject_cast<const MessageContent *>(message);
    // Anything that is not a MessageContent, null included, gets false.
    return content && LongTextPieces::needsPieces(content->text());
}

QObject *LongTextCheck::watch(QObject *message) const
{
    LongTextWatch *watch = LongTextWatch::of(qobject_cast<MessageContent *>(message));
    if (watch)
        QQmlEngine::setObjectOwnership(watch, QQmlEngine::CppOwnership); // owned by the message
    return watch;
}

bool LongTextCheck::textNeedsPieces(const QString &text) const
{
    return LongTextPieces::needsPieces(text);
}
