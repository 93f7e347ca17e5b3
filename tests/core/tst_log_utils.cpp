/*
 * Checks LogUtils line format and routing. composeLine writes the time as hours, minutes, seconds
 * and milliseconds with no zero padding, then the app tag, the level letter and the message.
 * error() always adds the ChatScreen tag, while info() takes the tag it is given. _log() composes
 * a line without a sink only when ZELVO_DEVELOPMENT_LOG is defined.
 */
#include "log/LogUtils.h"

#include <QtTest>

class TestLogUtils : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void composesLinesWithoutLeadingZeros_data()
    {
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("expected");
        QTest::newRow("midnight") << QTime(0, 0, 0, 0) << "D" << "[0:0:0.0][Zelvo][D] ChatScreen:init state";
        // 14:02:09 and 45 ms come out as "14:2:9.45": no field is padded, milliseconds included.
        QTest::newRow("afternoon") << QTime(14, 2, 9, 45) << "I" << "[14:2:9.45][Zelvo][I] ChatScreen:init state";
        QTest::newRow("morning") << QTime(9, 5, 3, 7) << "E" << "[9:5:3.7][Zelvo][E] ChatScreen:init state";
    }
    void composesLinesWithoutLeadingZeros()
    {
        QFETCH(QTime, time);
        QFETCH(QString, level);
        QFETCH(QString, expected);
        QCOMPARE(LogUtils::composeLine(time, level, QStringLiteral("ChatScreen:init state")), expected);
    }

    void errorAlwaysUsesTheChatScreenTag()
    {
        QStringList lines;
        // The sink collects lines in order until it is cleared with an empty function.
        LogUtils::setSink([&](const QString &line) { lines << line; });
        LogUtils::error(QStringLiteral("x"));
        LogUtils::info(QStringLiteral("ChatService"), QStringLiteral("y"));
        LogUtils::setSink({});
        QCOMPARE(lines.size(), 2);
        QVERIFY(lines[0].endsWith(QLatin1String("][Zelvo][E] ChatScreen:x")));
        QVERIFY(lines[1].endsWith(QLatin1String("][Zelvo][I] ChatService:y")));
    }

    // A released build writes lines nowhere: without a sink a line is not composed (no look at the
    // local time, which reads the time zone file); with one, the sink gets the line _log() returns.
    void linesAreComposedForAReader()
    {
        // With no sink, whether _log() still returns a line depends only on the
        // ZELVO_DEVELOPMENT_LOG build flag.
        LogUtils::setSink({});
#ifdef ZELVO_DEVELOPMENT_LOG
        QVERIFY(!LogUtils::_log(QStringLiteral("I"), QStringLiteral("Tag:x")).isEmpty());
#else
        QVERIFY(LogUtils::_log(QStringLiteral("I"), QStringLiteral("Tag:x")).isEmpty());
#endif
        QStringList lines;
        LogUtils::setSink([&](const QString &line) { lines << line; });
        const QString line = LogUtils::_log(QStringLiteral("I"), QStringLiteral("Tag:x"));
        LogUtils::setSink({});
        // The sink receives exactly the line that _log() returns, and only once.
        QCOMPARE(lines, QStringList{line});
        QVERIFY2(line.endsWith(QLatin1String("][Zelvo][I] Tag:x")), qPrintable(line));
    }
};

QTEST_GUILESS_MAIN(TestLogUtils)
#include "tst_log_utils.moc"
