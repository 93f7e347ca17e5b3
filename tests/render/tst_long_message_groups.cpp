// A long message's pieces in runs (LongMessageGroups) and one run as a model (LongMessagePieceRange).
#include "LongMessageGroups.h"
#include "LongMessageModel.h"
#include "LongMessagePieceRange.h"
#include "chat/MessageContent.h"

#include <QAbstractItemModelTester>
#include <QtTest>

namespace {

// The words cycle from word0 to word9 and are joined by single spaces, so n words make 6n - 1
// characters. For example, 110000 words give 659999 characters.
QString words(int count)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << QStringLiteral("word%1").arg(i % 10);
    return list.join(QLatin1Char(' '));
}

// Reads a row's Markdown through the generic model interface, so the same helper serves the pieces
// and a range over them.
QString markdown(const QAbstractItemModel &model, int row)
{
    return model.data(model.index(row, 0), LongMessageModel::MarkdownRole).toString();
}

} // namespace

class TestLongMessageGroups : public QObject
{
    Q_OBJECT

    // The runs cover every piece once, in order, all but the last full; a run's range shows exactly
    // its pieces, and rows it showed before stay where they were as the message grows.
    static void checkRuns(const LongMessageModel &pieces, const LongMessageGroups &groups, LongMessagePieceRange &last)
    {
        int next = 0;
        for (int row = 0; row < groups.rowCount(); ++row) {
            const QModelIndex index = groups.index(row);
            const int first = index.data(LongMessageGroups::FirstRole).toInt();
            const int count = index.data(LongMessageGroups::CountRole).toInt();
            // Each run must begin where the previous one ended, so no piece is skipped or shown
            // twice.
            QCOMPARE(first, next);
            // Only the last run may hold fewer than kGroupPieces pieces.
            QVERIFY(count > 0 && count <= LongMessageGroups::kGroupPieces);
            if (row + 1 < groups.rowCount())
                QCOMPARE(count, LongMessageGroups::kGroupPieces);
            next += count;
        }
        QCOMPARE(next, pieces.rowCount());
        const QModelIndex lastRun = groups.index(groups.rowCount() - 1);
        // The range is pointed at the last run before its rows are compared, so it is checked
        // against the current piece rows each time the message grows.
        last.setFirst(lastRun.data(LongMessageGroups::FirstRole).toInt());
        last.setCount(lastRun.data(LongMessageGroups::CountRole).toInt());
        for (int row = 0; row < last.rowCount(); ++row)
            QCOMPARE(markdown(last, row), markdown(pieces, last.first() + row));
    }

private Q_SLOTS:
    void runsFollowAGrowingMessage()
    {
        const QString text = words(110000); // some 45 pieces: two runs
        const ChatMessagePtr message = ChatMessage::create(QStringLiteral("assistant"), QString());
        MessageContent content(message);
        LongMessageModel pieces;
        pieces.setSource(&content);
        LongMessageGroups groups;
        groups.setPieces(&pieces);
        LongMessagePieceRange last;
        last.setSource(&pieces);
        // The testers check each model's structural rules on every signal the models send during
        // the test.
        QAbstractItemModelTester groupsTester(&groups, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester lastTester(&last, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy changed(&last, &QAbstractItemModel::dataChanged);
        // The 659999 characters arrive in 17 appends; midRef clamps the last one to 19999
        // characters.
        const int chunk = 40000;
        for (int size = 0; size < text.size(); size += chunk) {
            message->content += text.midRef(size, chunk);
            content.markAppended();
            // The checks run only after flush, once the appended text has reached the piece model.
            pieces.flush();
            checkRuns(pieces, groups, last);
            // A failing QCOMPARE inside checkRuns returns only from checkRuns, so the loop has to
            // stop here itself.
            if (QTest::currentTestFailed())
                return;
        }
        QCOMPARE(groups.rowCount(), 2);
        QVERIFY(changed.count() > 0); // the growing last piece, seen through the range
        // Replaced by a shorter text: one run again.
        message->content = words(20000);
        // markReplaced, unlike markAppended, makes the pieces cut anew from the shorter text.
        content.markReplaced();
        pieces.flush();
        QCOMPARE(groups.rowCount(), 1);
        checkRuns(pieces, groups, last);
    }

    // A run's placeholder is as high as its pieces' placeholders together, so opening it moves nothing.
    void runEstimateIsItsPiecesEstimates_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qreal>("width");
        QTest::newRow("one paragraph") << words(110000) << qreal(700);
        QTest::newRow("paragraphs") << QString(words(3000) + QStringLiteral("\n\n")).repeated(40) << qreal(333);
        // With width 0 the test formula divides by 1, so every character counts as a full 7.5
        // units of width.
        QTest::newRow("no width yet") << words(110000) << qreal(0);
    }
    void runEstimateIsItsPiecesEstimates()
    {
        QFETCH(QString, text);
        QFETCH(qreal, width);
        LongMessageModel pieces;
        pieces.setContent(text);
        LongMessageGroups groups;
        groups.setPieces(&pieces);
        // At least two runs are needed so the sum crosses a run boundary.
        QVERIFY(groups.rowCount() > 1);
        qreal runs = 0;
        for (int row = 0; row < groups.rowCount(); ++row) {
            const int first = groups.index(row).data(LongMessageGroups::FirstRole).toInt();
            const int count = groups.index(row).data(LongMessageGroups::CountRole).toInt();
            runs += pieces.estimatedHeight(first, count, 7.5, width, 17, 8);
        }
        qreal each = 0;
        for (int row = 0; row < pieces.rowCount(); ++row) {
            const int length = pieces.index(row).data(LongMessageModel::LengthRole).toInt();
            const bool joined = pieces.index(row).data(LongMessageModel::JoinedRole).toBool();
            // Each piece's height is its line count times 17, plus a gap of 8 before every piece
            // after the first that does not continue the one before. For example, at width 700 a
            // piece of 1000 characters takes ceil(1000 × 7.5 / 700) = 11 lines, or 187.
            each += (row > 0 && !joined ? 8 : 0) + std::ceil(length * 7.5 / std::max<qreal>(1, width)) * 17;
        }
        QCOMPARE(runs, each);
        // The whole message estimated in one call must also match the sum of the pieces.
        QCOMPARE(pieces.estimatedHeight(0, pieces.rowCount(), 7.5, width, 17, 8), each);
    }
};

QTEST_GUILESS_MAIN(TestLongMessageGroups)
#include "tst_long_message_groups.moc"
