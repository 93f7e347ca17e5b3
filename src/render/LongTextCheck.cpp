#include "LongTextCheck.h"

#include "LongTextPieces.h"
#include "chat/MessageContent.h"

bool LongTextCheck::needsPieces(QObject *message, quint64 revision) const
{
    Q_UNUSED(revision);
    const auto *content = qobject_cast<const MessageContent *>(message);
    return content && LongTextPieces::needsPieces(content->text());
}

bool LongTextCheck::textNeedsPieces(const QString &text) const
{
    return LongTextPieces::needsPieces(text);
}
