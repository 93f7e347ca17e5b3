/*
 * Feeds a message's text to its LongTextWatch in chunks through MessageContent::markAppended, and
 * after each chunk checks that needed() matches LongTextPieces::needsPieces on the whole text so
 * far. A second test replaces the text with markReplaced and counts neededChanged emissions. The
 * data rows place paragraph breaks around kPieceChars, including a blank line split over two
 * one-character chunks. A watch that reads only the added text must meet each of these boundary
 * cases.
 */
#include "LongTextPieces.h"
#include "LongTextWatch.h"
#include "chat/MessageContent.h"

#include <QSignalSpy>
#include <QtTest>

// The watch reads only what a growing message added; after every step it must agree with asking
// LongTextPieces::needsPieces about the whole text.
class TestLongTextWatch : public QObject
{
    Q_OBJECT

    static QString paragraph(int length, QChar fill = QLatin1Char('a'))
    {
        // One run of a single character with no line break, so the whole length is one paragraph.
        return QString(length, fill);
    }

private Q_SLOTS:
    void agreesWithWholeTextWhileGrowing_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("chunk");
        const int piece = LongTextPieces::kPieceChars;
        QTest::newRow("short paragraphs") << QString(paragraph(900) + "\n\n").repeated(40) << 7;
        QTest::newRow("one long paragraph") << paragraph(piece + 50) << 13;
        QTest::newRow("long paragraph after short ones") << QString(paragraph(200) + "\n\n").repeated(5) + paragraph(piece + 1) << 64;
        // A blank line split between two chunks ends the stretch before it, just under the limit.
        QTest::newRow("blank line split across chunks") << paragraph(piece - 1) + "\n\n" + paragraph(piece - 1) << 1;
        // Chunks of 1000 characters put each blank line in the middle of a chunk rather than at
        // its edge.
        QTest::newRow("exactly one piece") << paragraph(piece) + "\n\n" + paragraph(piece) << 1000;
        // Three line breaks end each paragraph, one more than the blank line the other rows use.
        QTest::newRow("three line breaks") << QString(paragraph(piece - 2) + "\n\n\n").repeated(3) << 3;
    }
    void agreesWithWholeTextWhileGrowing()
    {
        QFETCH(QString, text);
        QFETCH(int, chunk);
        ChatMessagePtr message = ChatMessage::create(QStringLiteral("assistant"), QString());
        MessageContent content(message);
        LongTextWatch *watch = LongTextWatch::of(&content);
        QVERIFY(watch);
        QCOMPARE(LongTextWatch::of(&content), watch); // one per message
        // mid() clips the final chunk, so a text whose length is not a multiple of chunk still
        // arrives whole.
        for (int at = 0; at < text.size(); at += chunk) {
            message->content.append(QStringView(text).mid(at, chunk));
            content.markAppended();
            if (watch->needed() != LongTextPieces::needsPieces(message->content.toString()))
                QFAIL(qPrintable(QStringLiteral("disagrees at %1 characters").arg(message->content.size())));
        }
        QCOMPARE(watch->needed(), LongTextPieces::needsPieces(text));
    }

    void replacedTextIsReadAgain()
    {
        ChatMessagePtr message = ChatMessage::create(QStringLiteral("assistant"), paragraph(LongTextPieces::kPieceChars + 10));
        MessageContent content(message);
        LongTextWatch *watch = LongTextWatch::of(&content);
        QVERIFY(watch->needed());
        QSignalSpy changed(watch, &LongTextWatch::neededChanged);
        message->content = QStringLiteral("...");
        content.markReplaced();
        QVERIFY(!watch->needed());
        // Going from needed to not needed emits neededChanged once; the next replacement turns it
        // back and emits once more, so each change gives exactly one signal.
        QCOMPARE(changed.count(), 1);
        message->content = QString(paragraph(LongTextPieces::kAlwaysPiecesChars / 2) + "\n\n" + paragraph(10));
        content.markReplaced();
        QVERIFY(watch->needed());
        QCOMPARE(changed.count(), 2);
    }
};

QTEST_MAIN(TestLongTextWatch)
#include "tst_long_text_watch.moc"
