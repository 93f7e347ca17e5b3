/*
 * Holds one request's outcome. resolve() or reject() marks it settled and queues delivery; the
 * queued lambda emits only if m_cancelled is unset, then deletes the object. cancel() deletes at
 * once when nothing is queued.
 */
#include "services/PendingReply.h"

#include <QMetaObject>

#include <atomic>

namespace {
// Atomic, so ids stay distinct across threads; the first is 1.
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
            if (!m_cancelled)
                Q_EMIT finished(text);
            deleteLater();
        },
        Qt::QueuedConnection);
}

void PendingReply::resolveBounded(const QString &text, qint64 maxUtf8Bytes, const QString &reasoning)
{
    if (m_settled)
        return;
    m_reasoning = reasoning;
    const QByteArray utf8 = text.toUtf8();
    if (maxUtf8Bytes <= 0 || utf8.size() <= maxUtf8Bytes) {
        resolve(text);
        return;
    }
    int fit = int(maxUtf8Bytes);
    // Steps back over continuation bytes so the cut never splits a character. Example: "abc€" with
    // bound 4: byte 4 continues "€", so fit becomes 3, giving "abc".
    while (fit > 0 && (uchar(utf8.at(fit)) & 0xC0) == 0x80)
        --fit;
    m_truncated = true;
    resolve(QString::fromUtf8(utf8.constData(), fit));
}

void PendingReply::reject(const QString &message)
{
    if (m_settled)
        return;
    m_settled = true;
    QMetaObject::invokeMethod(
        this, [this, message] {
            if (!m_cancelled)
                Q_EMIT failed(message);
            deleteLater();
        },
        Qt::QueuedConnection);
}

void PendingReply::cancel()
{
    m_cancelled = true;
    if (m_settled)
        return; // its queued delivery sees the flag and only deletes the object
    m_settled = true;
    deleteLater();
}
