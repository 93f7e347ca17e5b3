#include "services/PendingReply.h"

#include <QMetaObject>

#include <atomic>

namespace {
std::atomic<quint64> nextRequestId{1};
}

PendingReply::PendingReply(QObject *parent)
    : QObject(parent)
    , m_requestId(nextRequestId++)
{
}

void PendingReply::resolve(const QString &text)
{
    if (m_settled)
        return;
    m_settled = true;
    QMetaObject::invokeMethod(
        this, [this, text] {
            Q_EMIT finished(text);
            deleteLater();
        },
        Qt::QueuedConnection);
}

void PendingReply::reject(const QString &message)
{
    if (m_settled)
        return;
    m_settled = true;
    QMetaObject::invokeMethod(
        this, [this, message] {
            Q_EMIT failed(message);
            deleteLater();
        },
        Qt::QueuedConnection);
}
