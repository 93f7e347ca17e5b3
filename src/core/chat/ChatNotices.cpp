/*
 * Turns chat events into toast and failure-notice signals, and keeps the most recent retry
 * callbacks under increasing ids so that a notice's Retry button can run its action once.
 */
#include "chat/ChatNotices.h"

#include "i18n/AppLocalizations.h"
#include "log/LogUtils.h"

void ChatNotices::showToast(const QString &text)
{
    Q_EMIT toastRequested(text, ToastDurationMs);
}

void ChatNotices::showFailure(const QString &message, std::function<void()> retryAction)
{
    const AppLocalizations &loc = AppLocalizations::current();
    // Id 0 means no Retry button; real ids start at 1 because of the pre-increment.
    const int retryId = retryAction ? registerRetry(std::move(retryAction)) : 0;
    Q_EMIT failureNoticeRequested(loc.failed_to_send_message() + QLatin1Char('\n') + message,
                                  retryId ? loc.retry() : QString(), retryId, FailureNoticeDurationMs);
}

void ChatNotices::reportStoredDataError(const std::exception &error)
{
    const QString message = QString::fromUtf8(error.what());
    LogUtils::error(message);
    const int noRetry = 0;
    Q_EMIT failureNoticeRequested(message, QString(), noRetry, FailureNoticeDurationMs);
}

void ChatNotices::retry(int retryId)
{
    // Taken before it runs: a second press of the same button does nothing.
    const auto action = m_retryActions.take(retryId);
    if (action)
        action();
}

int ChatNotices::registerRetry(std::function<void()> action)
{
    const int id = ++m_nextRetryId;
    m_retryActions.insert(id, std::move(action));
    // Keeps a sliding window: registering id 20 drops id 4, so only ids 5 to 20 (16 actions) stay.
    m_retryActions.remove(id - KeptRetries);
    return id;
}
