/*
 * Loads PreciseTimer from inline QML and checks that, however it becomes running, it fires once
 * after its 5 ms interval, reports itself stopped inside onTriggered, and fires again when
 * restarted.
 */
#include "UiModule.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QtTest>

#include <memory>

/** @brief The one-shot timer of the start-up wait, as QML uses it. */
class TestPreciseTimer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { registerZelvoQmlTypes(); }

    // There are three ways to become running: set in the declaration, set from C++ after the
    // component is complete, or through a binding to a property.
    void firesOnceWhenRunningAndComplete_data()
    {
        QTest::addColumn<QString>("declaration");
        QTest::addColumn<bool>("startLater");
        QTest::newRow("running from the start") << QStringLiteral("running: true") << false;
        QTest::newRow("started after completion") << QStringLiteral("running: false") << true;
        QTest::newRow("running by binding") << QStringLiteral("property bool go: true; running: go") << false;
    }
    void firesOnceWhenRunningAndComplete()
    {
        QFETCH(QString, declaration);
        QFETCH(bool, startLater);
        QQmlEngine engine;
        QQmlComponent component(&engine);
        // %1 places the row's declaration among the timer's properties; the handler records how
        // many times it fired and the running state it saw.
        component.setData(QStringLiteral("import QtQml 2.15\nimport Zelvo.Ui 1.0\n"
                                         "PreciseTimer { property int count: 0; property bool runningWhenFired: true\n"
                                         "  interval: 5; %1\n"
                                         "  onTriggered: { count++; runningWhenFired = running } }")
                              .arg(declaration)
                              .toUtf8(),
                          QUrl());
        std::unique_ptr<QObject> timer(component.create());
        // On a QML error create() gives null, and the component's error text says why.
        QVERIFY2(timer, qPrintable(component.errorString()));
        if (startLater) {
            QCOMPARE(timer->property("running").toBool(), false);
            timer->setProperty("running", true);
        }
        QVERIFY(timer->property("running").toBool());
        // QTRY_COMPARE spins the event loop until the timer has fired or the wait times out.
        QTRY_COMPARE(timer->property("count").toInt(), 1);
        // A one-shot: it reports itself stopped by the time its handler runs.
        QCOMPARE(timer->property("runningWhenFired").toBool(), false);
        QCOMPARE(timer->property("running").toBool(), false);

        // Started again, it fires again.
        timer->setProperty("running", true);
        QTRY_COMPARE(timer->property("count").toInt(), 2);
    }
};

QTEST_MAIN(TestPreciseTimer)
#include "tst_precise_timer.moc"
