#pragma once

#include <QHash>
#include <QObject>

#include <exception>
#include <functional>

/**
 * @brief The chat screen's notices: short toasts, failure notices with an optional Retry button,
 *        and stored-data errors. Retry actions are kept by id for the notices that can still be on
 *        screen; the Retry button hands its id back to retry().
 */
class ChatNotices : public QObject
{
    Q_OBJECT

public:
    static constexpr int ToastDurationMs = 1000;
    static constexpr int FailureNoticeDurationMs = 4000;
    /** @brief How many Retry actions are kept: only recent notices can still be on screen. */
    static constexpr int KeptRetries = 16;

    using QObject::QObject;

    void showToast(const QString &text);
    /** @brief "Failed to send message" and @p message; with @p retryAction a Retry button runs it once. */
    void showFailure(const QString &message, std::function<void()> retryAction = {});
    /** @brief A stored value that cannot be read or written: logged and shown, nothing to retry. */
    void reportStoredDataError(const std::exception &error);
    /** @brief Runs (once) the action registered for that Retry button; unknown or used ids do nothing. */
    void retry(int retryId);

Q_SIGNALS:
    void toastRequested(const QString &text, int durationMs);
    void failureNoticeRequested(const QString &text, const QString &retryText, int retryId, int durationMs);

private:
    int registerRetry(std::function<void()> action);

    QHash<int, std::function<void()>> m_retryActions;
    int m_nextRetryId = 0;
};
