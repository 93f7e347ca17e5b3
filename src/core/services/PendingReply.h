#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

/**
 * @brief The asynchronous result of a completion request: exactly one of finished(text) or
 *        failed(message), always delivered from the event loop (never inside the call that made
 *        the request), after which the object deletes itself. After cancel() neither is delivered.
 */
class PendingReply : public QObject
{
    Q_OBJECT

public:
    explicit PendingReply(QObject *parent = nullptr);

    /** @brief Identifies the request; the reply stream's chunks of this request carry it. */
    quint64 requestId() const { return m_requestId; }
    bool isSettled() const { return m_settled; }
    bool isCancelled() const { return m_cancelled; }
    /** @brief The reply text was cut at the reply bound (readable while finished() is delivered). */
    bool isTruncated() const { return m_truncated; }

    /** @brief Settles with a reply text; later calls are ignored. */
    void resolve(const QString &text);
    /**
     * @brief Settles with @p text cut to @p maxUtf8Bytes (at a character boundary) when longer;
     *        @p reasoning is what the model thought before it answered (reasoning()).
     */
    void resolveBounded(const QString &text, qint64 maxUtf8Bytes, const QString &reasoning = QString());
    /** @brief The model's reasoning of a whole reply, kept apart from its text (readable while finished() is delivered). */
    const QString &reasoning() const { return m_reasoning; }
    /** @brief Settles with a failure message; later calls are ignored. */
    void reject(const QString &message);
    /** @brief Settles quietly: no signal is delivered any more, also none already on its way. */
    void cancel();

Q_SIGNALS:
    void finished(const QString &text);
    void failed(const QString &message);

private:
    quint64 m_requestId;
    bool m_settled = false;
    bool m_cancelled = false;
    bool m_truncated = false;
    QString m_reasoning;
};
