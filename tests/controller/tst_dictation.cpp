/*
 * Tests Dictation against fake speech recognition and text-to-speech, with a host made of three
 * callbacks: one says whether a send is pending, one sends the words and returns whether the send
 * was accepted, and one sets the input field. The fixture builds Settings, SpeechSetup and
 * SpokenReplies over one temporary store, then makes dictation available. The tests check that
 * starting silences speech output, that each recognizer result replaces the field, and that
 * silence or a second press sends the words once. They also check that errors, early cancels,
 * unavailability and pending sends leave nothing sent and leave the field alone.
 */
#include "chat/ChatNotices.h"
#include "chat/Dictation.h"
#include "chat/SpeechSetup.h"
#include "chat/SpokenReplies.h"
#include "fakes/FakePlatform.h"
#include "fakes/TempStore.h"
#include "store/Settings.h"

#include <QSignalSpy>
#include <QtTest>

/** @brief Dictation over fake speech facilities; the host records what would be sent and typed. */
struct DictationFixture {
    // Members are built in declaration order, and dictation is declared last, so everything it
    // holds references to already exists; the lambdas capture this, so sending and acceptSend are
    // read at call time, not copied here.
    DictationFixture()
        : settings(*store.prefs)
        , setup(*store.prefs, &speech, &tts, {})
        , spoken(settings, &tts)
        , dictation(*store.prefs, &speech, setup, spoken, notices,
                    Dictation::Host{[this] { return sending; },
                                    [this](const QString &words) {
                                        // Every send attempt is recorded, and acceptSend decides
                                        // what Dictation is told; the refused data row shows that
                                        // the words then stay in the field.
                                        sent << words;
                                        return acceptSend;
                                    },
                                    [this](const QString &words) { input = words; }})
    {
        // Without this, toggle does nothing, as the unavailable row of
        // unavailableOrSendingDoesNothing shows.
        dictation.setAvailable(true);
    }

    /** @brief Presses the button and waits until the recognizer listens. */
    void startListening()
    {
        dictation.toggle();
        // The recognizer reports that it listens asynchronously, so this polls instead of checking
        // once.
        QTRY_VERIFY(dictation.isListening());
    }

    TempStore store;
    Settings settings;
    FakeSpeechRecognizer speech;
    FakeTextToSpeech tts;
    SpeechSetup setup;
    SpokenReplies spoken;
    ChatNotices notices;
    bool sending = false;
    bool acceptSend = true;
    QStringList sent;
    QString input;
    Dictation dictation;
};

class TestDictation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void endOfDictation_data();
    void endOfDictation();
    void pressWhileStartingCancels();
    void unavailableOrSendingDoesNothing_data();
    void unavailableOrSendingDoesNothing();
    void resultsWhileSendingLeaveTheFieldAlone();
    void errorEndsWithToastAndNoLateSend();
};

void TestDictation::endOfDictation_data()
{
    QTest::addColumn<bool>("byButton");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("fieldAfter");
    // After silence an accepted send clears the field and a refused one keeps "two words"; after a
    // second press the field still holds "two words" even though the send was accepted.
    QTest::newRow("silence, sent") << false << true << QString();
    QTest::newRow("silence, refused: the words stay") << false << false << QStringLiteral("two words");
    QTest::newRow("second press") << true << true << QStringLiteral("two words");
}

void TestDictation::endOfDictation()
{
    QFETCH(bool, byButton);
    QFETCH(bool, accepted);
    QFETCH(QString, fieldAfter);
    DictationFixture f;
    f.acceptSend = accepted;
    f.startListening();
    QCOMPARE(f.tts.stops, 1); // a reply being read aloud is silenced first
    f.speech.say(QStringLiteral("two"));
    f.speech.say(QStringLiteral("two words"));
    // The second result replaces the first rather than being appended, so the field holds "two
    // words", not "twotwo words".
    QCOMPARE(f.input, QStringLiteral("two words"));
    if (byButton) {
        f.dictation.toggle();
        QCOMPARE(f.sent, QStringList({"two words"}));
    } else {
        // With no second press only the silence timer can end the dictation, so this waits up to
        // three seconds for the send.
        QTRY_COMPARE_WITH_TIMEOUT(f.sent, QStringList({"two words"}), 3000);
    }
    QVERIFY(!f.dictation.isListening());
    // Both ways of ending stop the recognizer exactly once.
    QCOMPARE(f.speech.stops, 1);
    QCOMPARE(f.input, fieldAfter);
    // A result arriving after the end is ignored.
    f.speech.say(QStringLiteral("late"));
    QCOMPARE(f.input, fieldAfter);
}

void TestDictation::pressWhileStartingCancels()
{
    DictationFixture f;
    f.dictation.toggle();
    f.dictation.toggle(); // before the recognizer reported that it listens
    // The short wait lets any queued start of the recognizer run, so a listening state that
    // appears late would still be caught.
    QTest::qWait(20);
    QVERIFY(!f.dictation.isListening());
    QCOMPARE(f.speech.stops, 1);
    QVERIFY(f.sent.isEmpty());
}

void TestDictation::unavailableOrSendingDoesNothing_data()
{
    QTest::addColumn<bool>("available");
    QTest::addColumn<bool>("sending");
    QTest::newRow("unavailable") << false << false;
    QTest::newRow("a reply pending") << true << true;
}

void TestDictation::unavailableOrSendingDoesNothing()
{
    QFETCH(bool, available);
    QFETCH(bool, sending);
    DictationFixture f;
    f.dictation.setAvailable(available);
    f.sending = sending;
    f.dictation.toggle();
    QTest::qWait(20);
    QVERIFY(!f.dictation.isListening());
    // An empty listenLocales shows that the recognizer was never asked to listen, not just that
    // listening ended.
    QVERIFY(f.speech.listenLocales.isEmpty());
}

void TestDictation::resultsWhileSendingLeaveTheFieldAlone()
{
    DictationFixture f;
    f.startListening();
    f.speech.say(QStringLiteral("first"));
    // From here on results must not touch the field: "typed" survives and lastWords stays "first".
    f.sending = true;
    f.input = QStringLiteral("typed");
    f.speech.say(QStringLiteral("second"));
    QCOMPARE(f.input, QStringLiteral("typed"));
    QCOMPARE(f.dictation.lastWords(), QStringLiteral("first"));
}

void TestDictation::errorEndsWithToastAndNoLateSend()
{
    DictationFixture f;
    QSignalSpy toasts(&f.notices, &ChatNotices::toastRequested);
    f.startListening();
    f.speech.say(QStringLiteral("words"));
    f.speech.fail(QStringLiteral("no microphone"));
    QVERIFY(!f.dictation.isListening());
    QCOMPARE(toasts.count(), 1);
    // The toast carries the recognizer's own error text unchanged.
    QCOMPARE(toasts.last().at(0).toString(), QStringLiteral("no microphone"));
    // The silence timer of that dictation must not send.
    QTest::qWait(Dictation::SilenceTimeoutMs + 200);
    QVERIFY(f.sent.isEmpty());
}

QTEST_GUILESS_MAIN(TestDictation)
#include "tst_dictation.moc"
