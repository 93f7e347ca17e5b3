/*
 * Tests ListFollower, which decides whether a list keeps following its end. listScrolled(atTop,
 * atBottom) updates autoScroll, follow() turns following back on and emits followRequested at once
 * and scrollToEndRequested later, and a scroll request made while not following is dropped rather
 * than kept for later.
 */
#include "chat/ListFollower.h"

#include <QSignalSpy>
#include <QtTest>

class TestListFollower : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void scrollPositions_data();
    void scrollPositions();
    void followShowsTheEndAgain();
    void noScrollWhileNotFollowing();
};

void TestListFollower::scrollPositions_data()
{
    QTest::addColumn<bool>("before");
    QTest::addColumn<bool>("atTop");
    QTest::addColumn<bool>("atBottom");
    QTest::addColumn<bool>("after");
    // Reaching the bottom turns following on, and so does the top, as the last two true rows show;
    // a position in the middle turns it off. For example before=false, atTop=true, atBottom=false
    // gives true.
    QTest::newRow("scrolled into the middle") << true << false << false << false;
    QTest::newRow("back at the bottom") << false << false << true << true;
    QTest::newRow("at the top of a short list") << true << true << true << true;
    QTest::newRow("at the top, not following") << false << true << false << true;
    QTest::newRow("still in the middle") << false << false << false << false;
}

void TestListFollower::scrollPositions()
{
    QFETCH(bool, before);
    QFETCH(bool, atTop);
    QFETCH(bool, atBottom);
    QFETCH(bool, after);
    ListFollower follower;
    follower.setAutoScroll(before);
    follower.listScrolled(atTop, atBottom);
    QCOMPARE(follower.autoScroll(), after);
}

void TestListFollower::followShowsTheEndAgain()
{
    ListFollower follower;
    follower.listScrolled(false, false);
    QVERIFY(!follower.autoScroll());
    QSignalSpy follow(&follower, &ListFollower::followRequested);
    QSignalSpy scrolls(&follower, &ListFollower::scrollToEndRequested);
    follower.follow();
    QVERIFY(follower.autoScroll());
    QCOMPARE(follow.count(), 1);
    // The scroll request comes after a delay, not during follow(), hence the wait.
    QVERIFY(scrolls.wait(2000));
}

void TestListFollower::noScrollWhileNotFollowing()
{
    ListFollower follower;
    follower.setAutoScroll(false);
    QSignalSpy scrolls(&follower, &ListFollower::scrollToEndRequested);
    follower.requestScrollToEnd();
    // Following again later does not revive the request made while not following.
    follower.setAutoScroll(true);
    // Waiting past ScrollDelayMs shows that no delayed emission is still pending.
    QTest::qWait(ListFollower::ScrollDelayMs + 200);
    QCOMPARE(scrolls.count(), 0);
}

QTEST_GUILESS_MAIN(TestListFollower)
#include "tst_list_follower.moc"
