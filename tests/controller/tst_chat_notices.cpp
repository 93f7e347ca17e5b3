/*
 * Checks ChatNotices. showFailure() emits failureNoticeRequested with the text, an action label, a
 * retry id and a duration. retry(id) runs the stored callback for that id at most once. Ids that
 * have no callback, the id 0, and ids pushed out by newer retries do nothing.
 */
#include "chat/ChatNotices.h"

#include <QSignalSpy>
#include <QtTest>

#include <stdexcept>

class TestChatNotices : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void failureWithAndWithoutRetry();
    void retryRunsOnce();
    void onlyRecentRetriesAreKept();
    void storedDataErrorHasNoRetry();
};

void TestChatNotices::failureWithAndWithoutRetry()
{
    ChatNotices notices;
    QSignalSpy failures(&notices, &ChatNotices::failureNoticeRequested);
    notices.showFailure(QStringLiteral("HTTP 500"));
    notices.showFailure(QStringLiteral("HTTP 502"), [] {});
    QCOMPARE(failures.count(), 2);
    // The given reason follows a line break, below a general message.
    QVERIFY(failures.at(0).at(0).toString().endsWith(QStringLiteral("\nHTTP 500")));
    QCOMPARE(failures.at(0).at(1).toString(), QString());
    // Without a callback there is no action label, and the id is 0.
    QCOMPARE(failures.at(0).at(2).toInt(), 0);
    QVERIFY(!failures.at(1).at(1).toString().isEmpty());
    QVERIFY(failures.at(1).at(2).toInt() > 0);
    QCOMPARE(failures.at(1).at(3).toInt(), ChatNotices::FailureNoticeDurationMs);
}

void TestChatNotices::retryRunsOnce()
{
    ChatNotices notices;
    QSignalSpy failures(&notices, &ChatNotices::failureNoticeRequested);
    int runs = 0;
    notices.showFailure(QStringLiteral("x"), [&runs] { ++runs; });
    const int id = failures.last().at(2).toInt();
    notices.retry(id);
    // Each retry is forgotten once it has run, so a second press does nothing.
    notices.retry(id); // a second press of the same button
    notices.retry(0);
    // Unknown ids, including 0, are ignored.
    notices.retry(id + 1);
    QCOMPARE(runs, 1);
}

void TestChatNotices::onlyRecentRetriesAreKept()
{
    ChatNotices notices;
    QSignalSpy failures(&notices, &ChatNotices::failureNoticeRequested);
    QList<int> ran;
    // Four more failures than are kept, so the four oldest retries are forgotten.
    const int total = ChatNotices::KeptRetries + 4;
    for (int i = 0; i < total; ++i)
        notices.showFailure(QStringLiteral("x"), [&ran, i] { ran << i; });
    for (int i = 0; i < total; ++i)
        notices.retry(failures.at(i).at(2).toInt());
    QCOMPARE(ran.size(), ChatNotices::KeptRetries);
    // The first retry that still runs belongs to the oldest failure that was kept.
    QCOMPARE(ran.first(), total - ChatNotices::KeptRetries);
    QCOMPARE(ran.last(), total - 1);
}

void TestChatNotices::storedDataErrorHasNoRetry()
{
    ChatNotices notices;
    QSignalSpy failures(&notices, &ChatNotices::failureNoticeRequested);
    notices.reportStoredDataError(std::runtime_error("prompt_list: not a JSON array"));
    QCOMPARE(failures.count(), 1);
    // A stored-data error shows the exception text alone, with id 0 and therefore no retry.
    QCOMPARE(failures.last().at(0).toString(), QStringLiteral("prompt_list: not a JSON array"));
    QCOMPARE(failures.last().at(2).toInt(), 0);
}

QTEST_GUILESS_MAIN(TestChatNotices)
#include "tst_chat_notices.moc"
