/*
 * Checks SpokenReplies, which cuts a streamed reply into segments at delimiters and hands them to
 * a text-to-speech engine one at a time, while the ttsEnable preference read through Settings is
 * on. Pieces arrive through replyPiece(), and replyEnded() or replyFailed() closes the reply.
 * Segments wait in queue() while isSpeaking() holds. The fake engine accepts a segment later, from
 * the event loop, so most checks use QTRY_COMPARE or qWait. Turning the preference off, starting a
 * new reply and interrupt() each change what stays queued or gets spoken.
 */
#include "chat/SpokenReplies.h"
#include "fakes/FakePlatform.h"
#include "fakes/TempStore.h"
#include "store/PrefKeys.h"
#include "store/Settings.h"

#include <QtTest>

class TestSpokenReplies : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void segmentsOfAReply_data();
    void segmentsOfAReply();
    void oneSegmentAtATimeInOrder();
    void turnedOffMeanwhileDropsQueuedSegments();
    void newReplyDropsSegmentsOfTheLastOne();
    void interruptSilencesAndAllowsTheNextSegment();
};

void TestSpokenReplies::segmentsOfAReply_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QStringList>("pieces");
    QTest::addColumn<bool>("failed");
    QTest::addColumn<QStringList>("spoken"); // handed to the engine, the engine accepting each at once

    // "Hello, world" holds only the comma. Adding ". And" gives "Hello, world. And" with two
    // delimiters, so the whole buffer goes. " more" stays buffered until replyEnded() flushes it.
    QTest::newRow("the buffer goes once it holds two delimiters")
        << true << QStringList{"Hello, world", ". And", " more"} << false << QStringList{"Hello, world. And", " more"};
    QTest::newRow("the rest of an ended reply") << true << QStringList{"no delimiter"} << false
                                                << QStringList{"no delimiter"};
    // "a, b. c" already holds a comma and a full stop, so it is spoken. " d" is still buffered
    // when replyFailed() discards it.
    QTest::newRow("the rest of a failed reply is dropped")
        << true << QStringList{"a, b. c", " d"} << true << QStringList{"a, b. c"};
    // The fullwidth comma and the ideographic full stop count as delimiters, so the first two
    // pieces together make one segment.
    QTest::newRow("fullwidth and CJK delimiters") << true << QStringList{"你好，", "世界。", "再见"} << false
                                                  << QStringList{"你好，世界。", "再见"};
    // With the preference off, nothing is spoken, not even a complete sentence.
    QTest::newRow("spoken replies off") << false << QStringList{"Hello, world. And more"} << false << QStringList{};
}

void TestSpokenReplies::segmentsOfAReply()
{
    QFETCH(bool, enabled);
    QFETCH(QStringList, pieces);
    QFETCH(bool, failed);
    QFETCH(QStringList, spoken);
    TempStore store;
    store.prefs->setBool(PrefKeys::ttsEnable, enabled);
    Settings settings(*store.prefs);
    FakeTextToSpeech tts;
    SpokenReplies replies(settings, &tts);
    replies.replyStarted();
    for (const QString &piece : pieces)
        replies.replyPiece(piece);
    if (failed)
        replies.replyFailed();
    else
        replies.replyEnded();
    QTRY_COMPARE(tts.spoken, spoken);
    // The buffer is empty afterwards, whether the reply ended or failed.
    QCOMPARE(replies.buffer(), QString());
}

void TestSpokenReplies::oneSegmentAtATimeInOrder()
{
    TempStore store;
    store.prefs->setBool(PrefKeys::ttsEnable, true);
    Settings settings(*store.prefs);
    FakeTextToSpeech tts;
    SpokenReplies replies(settings, &tts);
    // This piece holds two delimiters and is handed over at once. The next segment has to queue
    // behind it.
    replies.replyPiece(QStringLiteral("One, two."));
    replies.replyPiece(QStringLiteral(" Three, four."));
    replies.replyEnded();
    // A piece after replyEnded(), with no new replyStarted(), is still buffered, and the next
    // replyEnded() flushes it into the queue.
    replies.replyPiece(QStringLiteral(" Five"));
    replies.replyEnded();
    // The first is handed over at once; the engine accepts it from the event loop, then the next follows.
    QCOMPARE(tts.spoken, QStringList({"One, two."}));
    QVERIFY(replies.isSpeaking());
    QCOMPARE(replies.queue(), QStringList({" Three, four.", " Five"}));
    // Once the event loop lets the engine accept each segment, the queued segments follow in their
    // order.
    QTRY_COMPARE(tts.spoken, QStringList({"One, two.", " Three, four.", " Five"}));
    QVERIFY(replies.queue().isEmpty());
}

void TestSpokenReplies::turnedOffMeanwhileDropsQueuedSegments()
{
    TempStore store;
    store.prefs->setBool(PrefKeys::ttsEnable, true);
    Settings settings(*store.prefs);
    FakeTextToSpeech tts;
    SpokenReplies replies(settings, &tts);
    replies.replyPiece(QStringLiteral("A, b."));
    replies.replyPiece(QStringLiteral(" C, d."));
    // The preference goes off while " C, d." is queued behind the segment already handed over.
    store.prefs->setBool(PrefKeys::ttsEnable, false);
    replies.replyEnded();
    QTest::qWait(20);
    // Only the segment handed over before the switch was spoken, and the queue was emptied instead
    // of being drained.
    QCOMPARE(tts.spoken, QStringList({"A, b."}));
    QVERIFY(replies.queue().isEmpty());
}

void TestSpokenReplies::newReplyDropsSegmentsOfTheLastOne()
{
    TempStore store;
    store.prefs->setBool(PrefKeys::ttsEnable, true);
    Settings settings(*store.prefs);
    FakeTextToSpeech tts;
    SpokenReplies replies(settings, &tts);
    replies.replyPiece(QStringLiteral("A, b."));
    replies.replyPiece(QStringLiteral(" C, d."));
    // The second segment waits because the engine has not yet accepted the first.
    QCOMPARE(replies.queue(), QStringList({" C, d."}));
    // A new reply clears what is queued. The segment already handed over is unaffected.
    replies.replyStarted();
    QVERIFY(replies.queue().isEmpty());
    QTest::qWait(20);
    QCOMPARE(tts.spoken, QStringList({"A, b."}));
}

void TestSpokenReplies::interruptSilencesAndAllowsTheNextSegment()
{
    TempStore store;
    store.prefs->setBool(PrefKeys::ttsEnable, true);
    Settings settings(*store.prefs);
    // An engine that never takes a segment: the queue waits until told the current one ended.
    struct StuckEngine : FakeTextToSpeech {
        // The completion callback is dropped, so this engine never reports an end by itself.
        void speak(const QString &text, std::function<void()>) override { spoken << text; }
    } tts;
    SpokenReplies replies(settings, &tts);
    replies.replyPiece(QStringLiteral("A, b."));
    QVERIFY(replies.isSpeaking());
    // interrupt() is expected to stop the engine exactly once and to clear the speaking state,
    // although the engine never reported an end.
    replies.interrupt();
    QCOMPARE(tts.stops, 1);
    QVERIFY(!replies.isSpeaking());
    // Nothing counts as speaking, so " C, d." is handed over at once, while " E, f." waits behind
    // it.
    replies.replyPiece(QStringLiteral(" C, d."));
    replies.replyPiece(QStringLiteral(" E, f."));
    QCOMPARE(tts.spoken, QStringList({"A, b.", " C, d."}));
    tts.complete();
    // After complete(), the waiting segment is handed over at once, without the event loop, so a
    // plain QCOMPARE is enough.
    QCOMPARE(tts.spoken, QStringList({"A, b.", " C, d.", " E, f."}));
}

QTEST_GUILESS_MAIN(TestSpokenReplies)
#include "tst_spoken_replies.moc"
