#include "TerminationSignals.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <csignal>

class TstTerminationSignals : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void signalQuitsTheEventLoop_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
        QTest::newRow("SIGHUP") << int(SIGHUP);
    }

    // Without the handler the default action would end this test process.
    void signalQuitsTheEventLoop()
    {
        QFETCH(int, signalNumber);
        struct sigaction before = {};
        sigaction(signalNumber, nullptr, &before);
        {
            TerminationSignals signals_;
            QVERIFY(signals_.isActive());
            QSignalSpy spy(&signals_, &TerminationSignals::received);
            QEventLoop loop;
            connect(&signals_, &TerminationSignals::received, &loop, [&loop] { loop.exit(0); });
            // Raised from inside the running loop, as a signal from outside would arrive.
            QTimer::singleShot(0, [signalNumber] { std::raise(signalNumber); });
            QTimer::singleShot(10000, &loop, [&loop] { loop.exit(1); });
            QCOMPARE(loop.exec(), 0);
            QCOMPARE(spy.count(), 1);
            QCOMPARE(spy.at(0).at(0).toInt(), signalNumber);
        }
        // The previous handling is back once the object is gone.
        struct sigaction after = {};
        sigaction(signalNumber, nullptr, &after);
        QVERIFY(after.sa_handler == before.sa_handler);
    }

    void signalBeforeTheLoopRunsIsKept()
    {
        TerminationSignals signals_;
        QSignalSpy spy(&signals_, &TerminationSignals::received);
        std::raise(SIGTERM);
        QCOMPARE(spy.count(), 0); // nothing happens inside the handler itself
        QVERIFY(spy.wait(10000));
        QCOMPARE(spy.count(), 1);
    }
};

QTEST_GUILESS_MAIN(TstTerminationSignals)
#include "tst_termination_signals.moc"
