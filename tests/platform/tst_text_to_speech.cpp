#include "ScriptedSpeechPlugin.h"
#include "speech/QtTextToSpeechEngine.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>

#include <optional>

Q_IMPORT_PLUGIN(ScriptedSpeechPlugin)
#include <QTemporaryDir>
#include <QTest>
#include <QTextToSpeech>

class TestTextToSpeech : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void choosesAnEngineWithoutBlocking();
    void listsLanguages_data();
    void listsLanguages();
    void everyTextCompletesInOrder_data();
    void everyTextCompletesInOrder();
    void stopDropsQueueAndCompletes();
    void stopWhenIdleReportsNothing();
    void engineStuckInSpeaking();
    void engineFailing();
};

void TestTextToSpeech::choosesAnEngineWithoutBlocking()
{
    // The default choice: speechd only when its daemon answers (the test runs without one), else flite.
    QElapsedTimer clock;
    clock.start();
    QtTextToSpeechEngine engine;
    QVERIFY2(clock.elapsed() < 500, "the constructor must not wait for an engine");
    QSignalSpy ready(&engine, &QtTextToSpeechEngine::engineReady);
    QTRY_COMPARE(ready.size(), 1);
    QVERIFY(engine.isReady());
    if (QTextToSpeech::availableEngines().contains(QStringLiteral("flite")))
        QVERIFY(!engine.engineName().isEmpty());
    QVERIFY(engine.engineName().isEmpty() || engine.engineName() == QLatin1String("speechd")
            || engine.engineName() == QLatin1String("flite"));

    // A speechd socket that nobody serves is no daemon: no waiting, and the next engine is used.
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    QVERIFY(QDir(runtime.path()).mkpath(QStringLiteral("speech-dispatcher")));
    QFile stale(runtime.filePath(QStringLiteral("speech-dispatcher/speechd.sock")));
    QVERIFY(stale.open(QIODevice::WriteOnly));
    stale.close();
    const QByteArray previous = qgetenv("SPEECHD_ADDRESS");
    qputenv("SPEECHD_ADDRESS", "unix_socket:" + QFile::encodeName(stale.fileName()));
    QtTextToSpeechEngine fallback({QStringLiteral("speechd")});
    QSignalSpy fallbackReady(&fallback, &QtTextToSpeechEngine::engineReady);
    QTRY_COMPARE(fallbackReady.size(), 1);
    QCOMPARE(fallback.engineName(), QString());
    qputenv("SPEECHD_ADDRESS", previous);
}

void TestTextToSpeech::listsLanguages_data()
{
    QTest::addColumn<QStringList>("engines");
    QTest::addColumn<bool>("expectLanguages");
    if (QTextToSpeech::availableEngines().contains(QStringLiteral("flite")))
        QTest::newRow("flite") << QStringList{QStringLiteral("flite")} << true;
    QTest::newRow("no engine") << QStringList{} << false;
    QTest::newRow("unknown engine") << QStringList{QStringLiteral("no-such-engine")} << false;
}

void TestTextToSpeech::listsLanguages()
{
    QFETCH(QStringList, engines);
    QFETCH(bool, expectLanguages);
    QtTextToSpeechEngine engine(engines);
    // Asked before the engine is chosen: the answer waits for it.
    std::optional<QStringList> languages;
    engine.fetchLanguages([&](const QStringList &list) { languages = list; });
    QVERIFY(!languages);
    QTRY_VERIFY(languages.has_value());
    QCOMPARE(!languages->isEmpty(), expectLanguages);
    if (expectLanguages)
        QVERIFY2(languages->contains(QStringLiteral("en_US")), qPrintable(languages->join(QLatin1Char(' '))));
    QCOMPARE(languages->removeDuplicates(), 0);
    engine.setVolume(1.0);
    if (expectLanguages)
        engine.setLanguage(languages->first());
}

void TestTextToSpeech::everyTextCompletesInOrder_data()
{
    QTest::addColumn<QStringList>("engines");
    QTest::addColumn<QStringList>("texts");
    const QStringList texts{QStringLiteral("Hello."), QString(), QStringLiteral("   "),
                            QStringLiteral("Two words, **markdown** and `code`.")};
    if (QTextToSpeech::availableEngines().contains(QStringLiteral("flite")))
        QTest::newRow("flite") << QStringList{QStringLiteral("flite")} << texts;
    QTest::newRow("no engine") << QStringList{} << texts;
}

void TestTextToSpeech::everyTextCompletesInOrder()
{
    // Whether the engine plays, fails or has no sound device, every text ends with one completion,
    // so a queue driven by completions never sticks.
    QFETCH(QStringList, engines);
    QFETCH(QStringList, texts);
    QtTextToSpeechEngine engine(engines);
    engine.setVolume(1.0);
    QSignalSpy completed(&engine, &TextToSpeechEngine::utteranceCompleted);
    QStringList accepted;
    for (const QString &text : texts)
        engine.speak(text, [&accepted, text] { accepted << text; });
    QVERIFY(accepted.isEmpty()); // acceptance arrives from the event loop
    QTRY_COMPARE(accepted, texts);
    QTRY_COMPARE_WITH_TIMEOUT(completed.size(), texts.size(), 20000);
    QVERIFY(!engine.isBusy());
    QTest::qWait(300);
    QCOMPARE(completed.size(), texts.size()); // exactly one each

    // The engine is usable again afterwards.
    engine.speak(QStringLiteral("Again."));
    QTRY_COMPARE_WITH_TIMEOUT(completed.size(), texts.size() + 1, 20000);
}

void TestTextToSpeech::stopDropsQueueAndCompletes()
{
    const QStringList engines = QTextToSpeech::availableEngines().contains(QStringLiteral("flite"))
        ? QStringList{QStringLiteral("flite")} : QStringList{};
    QtTextToSpeechEngine engine(engines);
    QSignalSpy ready(&engine, &QtTextToSpeechEngine::engineReady);
    QTRY_COMPARE(ready.size(), 1);
    QSignalSpy completed(&engine, &TextToSpeechEngine::utteranceCompleted);
    engine.speak(QStringLiteral("This is a rather long sentence that is still being read when it gets cut short."));
    engine.speak(QStringLiteral("Second sentence."));
    engine.speak(QStringLiteral("Third sentence."));
    QVERIFY(engine.isBusy());
    engine.stop();
    QVERIFY(!engine.isBusy());
    QVERIFY(completed.isEmpty()); // never from inside stop()
    QTRY_COMPARE(completed.size(), 1);
    QTest::qWait(500);
    QCOMPARE(completed.size(), 1); // the dropped texts are not played and the cut one ends once

    // Speaking right after a stop works and completes normally.
    engine.speak(QStringLiteral("After the stop."));
    QTRY_COMPARE_WITH_TIMEOUT(completed.size(), 2, 20000);
}

void TestTextToSpeech::stopWhenIdleReportsNothing()
{
    QtTextToSpeechEngine engine({});
    QSignalSpy completed(&engine, &TextToSpeechEngine::utteranceCompleted);
    engine.stop();
    QTest::qWait(100);
    QCOMPARE(completed.size(), 0);
}

void TestTextToSpeech::engineStuckInSpeaking()
{
    // An engine that never reports the end: the watchdog completes the text and the queue moves on.
    ScriptedSpeechEngine::behaviour = ScriptedSpeechEngine::Stuck;
    ScriptedSpeechEngine::said.clear();
    QtTextToSpeechEngine engine({QStringLiteral("scripted")});
    QSignalSpy completed(&engine, &TextToSpeechEngine::utteranceCompleted);
    engine.speak(QStringLiteral("Hi."));
    engine.speak(QStringLiteral("Next."));
    QTRY_COMPARE(ScriptedSpeechEngine::said, QStringList{QStringLiteral("Hi.")});
    QTest::qWait(1000);
    QCOMPARE(completed.size(), 0); // a real utterance of that length may still be playing
    const int limit = QtTextToSpeechEngine::watchdogMilliseconds(3);
    QTRY_COMPARE_WITH_TIMEOUT(completed.size(), 1, limit);
    QCOMPARE(ScriptedSpeechEngine::said, (QStringList{QStringLiteral("Hi."), QStringLiteral("Next.")}));

    // stop() on the stuck engine still ends the text at once.
    const int stopsBefore = ScriptedSpeechEngine::stops;
    engine.stop();
    QVERIFY(ScriptedSpeechEngine::stops > stopsBefore);
    QTRY_COMPARE(completed.size(), 2);
    QVERIFY(!engine.isBusy());
}

void TestTextToSpeech::engineFailing()
{
    ScriptedSpeechEngine::behaviour = ScriptedSpeechEngine::Failing;
    ScriptedSpeechEngine::said.clear();
    QtTextToSpeechEngine engine({QStringLiteral("scripted")});
    QSignalSpy completed(&engine, &TextToSpeechEngine::utteranceCompleted);
    for (int i = 0; i < 3; ++i)
        engine.speak(QStringLiteral("Text %1.").arg(i));
    QTRY_COMPARE(completed.size(), 3);
    QVERIFY(!engine.isBusy());
    // Once broken, the engine is not asked again: texts end without waiting for a watchdog.
    QCOMPARE(ScriptedSpeechEngine::said.size(), 1);
    ScriptedSpeechEngine::behaviour = ScriptedSpeechEngine::Stuck;
}

QTEST_GUILESS_MAIN(TestTextToSpeech)
#include "tst_text_to_speech.moc"
