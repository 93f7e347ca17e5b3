/*
 * Checks SpeechSetup, which is built over the preferences of a temporary store, an optional speech
 * recognizer, a text-to-speech engine and a function that gives the system locale. After run() it
 * reports through availabilityFound and finished. Each test calls run() and then waits up to two
 * seconds for finished, so the work completes from the event loop and not inside run(). The tests
 * cover when dictation counts as available, where the recognizer's locale and the engine's
 * languages end up, and that only the newer of two overlapping runs reports finishing.
 */
#include "chat/SpeechSetup.h"
#include "fakes/FakePlatform.h"
#include "fakes/TempStore.h"
#include "models/GlobalData.h"
#include "store/PrefKeys.h"

#include <QSignalSpy>
#include <QtTest>

class TestSpeechSetup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void availability_data();
    void availability();
    void localesAndLanguages();
    void aNewerRunVoidsTheOlderOne();
};

// A missing recognizer gives false even when its fake says it is available; true needs both a
// recognizer and its availability.
void TestSpeechSetup::availability_data()
{
    QTest::addColumn<bool>("recognizer");
    QTest::addColumn<bool>("available");
    QTest::addColumn<bool>("expected");
    QTest::newRow("no recognizer") << false << true << false;
    QTest::newRow("recognizer unusable") << true << false << false;
    QTest::newRow("recognizer usable") << true << true << true;
}

void TestSpeechSetup::availability()
{
    QFETCH(bool, recognizer);
    QFETCH(bool, available);
    QFETCH(bool, expected);
    TempStore store;
    FakeSpeechRecognizer speech;
    speech.available = available;
    FakeTextToSpeech tts;
    // The recognizer is passed as nullptr for the first row, and the locale function pins the
    // system locale to fr_FR so the last check holds on any host.
    SpeechSetup setup(*store.prefs, recognizer ? &speech : nullptr, &tts, [] { return QLocale(QStringLiteral("fr_FR")); });
    QSignalSpy found(&setup, &SpeechSetup::availabilityFound);
    QSignalSpy finished(&setup, &SpeechSetup::finished);
    setup.run();
    QVERIFY(finished.wait(2000));
    QVERIFY(!found.isEmpty());
    // The last report is the one checked, in case availability is reported more than once in a
    // run.
    QCOMPARE(found.last().at(0).toBool(), expected);
    QCOMPARE(tts.volume, 1.0);
    QCOMPARE(setup.systemLocale(), QStringLiteral("fr_FR"));
}

void TestSpeechSetup::localesAndLanguages()
{
    TempStore store;
    FakeSpeechRecognizer speech;
    speech.systemLocale = SpeechLocale{QStringLiteral("de_DE"), QStringLiteral("Deutsch")};
    FakeTextToSpeech tts;
    tts.languages = QStringList{QStringLiteral("German"), QStringLiteral("English")};
    // No locale function is given here; the test expects the current locale to be the recognizer's
    // own de_DE.
    SpeechSetup setup(*store.prefs, &speech, &tts, {});
    QSignalSpy finished(&setup, &SpeechSetup::finished);
    setup.run();
    QVERIFY(finished.wait(2000));
    QCOMPARE(setup.currentLocaleId(), QStringLiteral("de_DE"));
    // The recognizer's own locale becomes the dictation language once; a choice made later stays.
    QCOMPARE(store.prefs->getString(PrefKeys::sttSelectedLanguage).value_or(QString()), QStringLiteral("de_DE"));
    QVERIFY(GlobalData::instance().ttsLanguages.contains(QStringLiteral("German")));
    // With no language chosen yet, the engine is expected to take the first entry of GlobalData's
    // ttsLanguages.
    QCOMPARE(tts.language, GlobalData::instance().ttsLanguages.first());

    // Choices stored before the second run must survive it, both for dictation and for speech.
    store.prefs->setString(PrefKeys::sttSelectedLanguage, QStringLiteral("en_US"));
    store.prefs->setString(PrefKeys::ttsSelectedLanguage, QStringLiteral("English"));
    setup.run();
    QVERIFY(finished.wait(2000));
    QCOMPARE(store.prefs->getString(PrefKeys::sttSelectedLanguage).value_or(QString()), QStringLiteral("en_US"));
    QCOMPARE(tts.language, QStringLiteral("English"));
}

void TestSpeechSetup::aNewerRunVoidsTheOlderOne()
{
    TempStore store;
    FakeSpeechRecognizer speech;
    FakeTextToSpeech tts;
    SpeechSetup setup(*store.prefs, &speech, &tts, {});
    QSignalSpy finished(&setup, &SpeechSetup::finished);
    setup.run();
    // The second run starts before the first can finish.
    setup.run();
    QVERIFY(finished.wait(2000));
    // The extra wait gives a late finished from the first run time to arrive and be counted.
    QTest::qWait(50);
    QCOMPARE(finished.count(), 1);
}

// Runs under a non-GUI application, whose event loop delivers the asynchronous results.
QTEST_GUILESS_MAIN(TestSpeechSetup)
#include "tst_speech_setup.moc"
