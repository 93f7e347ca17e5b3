// Long Markdown cut into pieces that render on their own: what each piece holds and how it joins.
#include "LongMessageModel.h"
#include "LongTextPieces.h"
#include "HighlightTheme.h"
#include "MarkdownRenderer.h"
#include "chat/MessageContent.h"

#include <QtTest>

using LongTextPieces::Piece;

namespace {

QString words(int count, const QString &word = QStringLiteral("word"))
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << word + QString::number(i % 10);
    return list.join(QLatin1Char(' '));
}

QString pieceText(const QString &text, const Piece &piece)
{
    return piece.prefix + text.mid(piece.from, piece.length);
}

} // namespace

class TestLongTextPieces : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Whatever the text, the pieces follow each other without a gap or overlap, cover all of it and
    // keep within the limit.
    void piecesCoverTheText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("maxLength");
        QTest::newRow("one paragraph") << words(3000) << 1000;
        QTest::newRow("short paragraphs") << QString(words(30) + QStringLiteral("\n\n")).repeated(60) << 1000;
        QTest::newRow("no spaces") << QString(20000, QLatin1Char('x')) << 1000;
        QTest::newRow("code fence") << QStringLiteral("```python\n") + QStringLiteral("print(1)\n").repeated(800)
                                           + QStringLiteral("```\n")
                                    << 1000;
        QTest::newRow("short text") << QStringLiteral("Hello") << 1000;
        QTest::newRow("empty") << QString() << 1000;
    }
    void piecesCoverTheText()
    {
        QFETCH(QString, text);
        QFETCH(int, maxLength);
        const QVector<Piece> pieces = LongTextPieces::cut(text, maxLength);
        int at = 0;
        for (const Piece &piece : pieces) {
            QCOMPARE(piece.from, at);
            QVERIFY(piece.length > 0);
            QVERIFY2(piece.length <= maxLength, qPrintable(QString::number(piece.length)));
            at += piece.length;
        }
        QCOMPARE(at, text.size());
        QCOMPARE(pieces.size() > 1, text.size() > maxLength);
    }

    // Where the text allows it, a cut falls between blocks; a paragraph is cut before a word and the
    // next piece continues it; a code block is cut at a line break and the next piece opens the
    // fence again.
    void cutsWhereMarkdownAllows()
    {
        const QString paragraphs = QString(words(40) + QStringLiteral("\n\n")).repeated(10);
        for (const Piece &piece : LongTextPieces::cut(paragraphs, 1000)) {
            QVERIFY(!piece.joined);
            QVERIFY(piece.from == 0 || paragraphs.midRef(piece.from - 2, 2) == QLatin1String("\n\n"));
        }

        const QString paragraph = words(2000);
        const QVector<Piece> cut = LongTextPieces::cut(paragraph, 1000);
        QVERIFY(cut.size() > 1);
        for (int i = 1; i < cut.size(); ++i) {
            QVERIFY(cut.at(i).joined);
            QCOMPARE(paragraph.at(cut.at(i).from - 1), QLatin1Char(' '));
            QVERIFY(paragraph.at(cut.at(i).from).isLetter());
        }

        const QString code = QStringLiteral("Intro\n\n~~~~ rust\n") + QStringLiteral("let x = 1;\n").repeated(300);
        const QVector<Piece> codePieces = LongTextPieces::cut(code, 1000);
        QVERIFY(codePieces.size() > 2);
        QCOMPARE(codePieces.at(0).length, 7); // "Intro\n\n": the block boundary before the fence
        for (int i = 2; i < codePieces.size(); ++i) {
            QVERIFY(codePieces.at(i).joined);
            QCOMPARE(codePieces.at(i).prefix, QStringLiteral("~~~~ rust\n"));
            QCOMPARE(code.at(codePieces.at(i).from - 1), QLatin1Char('\n'));
        }
    }

    // A piece of a paragraph never starts with something that would make it another block.
    void continuedParagraphStaysParagraph()
    {
        // Every other word is a list marker, a heading mark or a number with a full stop.
        QStringList parts;
        for (int i = 0; i < 3000; ++i)
            parts << (i % 2 ? QStringList{"-", "#", "1.", ">", "+"}.at(i / 2 % 5) : QStringLiteral("word"));
        const QString text = parts.join(QLatin1Char(' '));
        const QVector<Piece> pieces = LongTextPieces::cut(text, 1000);
        QVERIFY(pieces.size() > 1);
        for (const Piece &piece : pieces) {
            const QVector<RenderBlock> blocks =
                MarkdownRenderer(HighlightTheme::forDark(false)).render(pieceText(text, piece)).blocks;
            QCOMPARE(blocks.size(), 1);
            QVERIFY2(blocks.at(0).html.startsWith(QLatin1String("<p")), qPrintable(blocks.at(0).html.left(80)));
        }
    }

    // Text without spaces is cut between characters as the user sees them, never inside a
    // surrogate pair or before a combining mark.
    void noSpacesCutAtGraphemes()
    {
        const QString unit = QString::fromUtf8("e\xCC\x81\xF0\x9F\x98\x80"); // e + combining acute, an emoji
        const QString text = unit.repeated(2000);
        const QVector<Piece> pieces = LongTextPieces::cut(text, 1001);
        QVERIFY(pieces.size() > 1);
        for (int i = 1; i < pieces.size(); ++i)
            QCOMPARE(pieces.at(i).from % unit.size(), 0);

        // One emoji sequence joined by zero-width joiners is a single grapheme however long: it is
        // cut inside, but between whole characters, so every piece stays valid UTF-16.
        const QString joined = QString::fromUtf8("\xF0\x9F\x91\xA8\xE2\x80\x8D").repeated(3000);
        for (int maxLength : {1000, 1001, 1002}) {
            for (const Piece &piece : LongTextPieces::cut(joined, maxLength)) {
                QVERIFY(!joined.at(piece.from).isLowSurrogate());
                QVERIFY(piece.length <= maxLength);
            }
        }
    }

    // The search by line breaks finds the same blank lines as a search for the pair, from any start.
    void blankLineAtFindsThePair_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << words(50);
        QTest::newRow("single breaks") << QString(words(5) + QStringLiteral("\n")).repeated(20);
        QTest::newRow("at the start") << QStringLiteral("\n\nabc");
        QTest::newRow("at the end") << QStringLiteral("abc\n\n");
        QTest::newRow("ends in one break") << QStringLiteral("abc\n");
        QTest::newRow("three breaks") << QStringLiteral("a\n\n\nb\n\n");
        QTest::newRow("space between") << QStringLiteral("a\n \nb");
        QTest::newRow("empty") << QString();
    }
    void blankLineAtFindsThePair()
    {
        QFETCH(QString, text);
        for (int from = 0; from <= text.size(); ++from)
            QCOMPARE(LongTextPieces::blankLineAt(text, from), int(text.indexOf(QLatin1String("\n\n"), from)));
    }

    void needsPieces_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("needed");
        QTest::newRow("short") << words(100) << false;
        QTest::newRow("many short paragraphs") << QString(words(50) + QStringLiteral("\n\n")).repeated(200) << false;
        QTest::newRow("one long paragraph") << words(5000) << true;
        QTest::newRow("long paragraph after short ones")
            << QString(words(50) + QStringLiteral("\n\n")).repeated(5) + words(5000) << true;
        QTest::newRow("huge") << QString(words(100) + QStringLiteral("\n\n")).repeated(2000) << true;
    }
    void needsPieces()
    {
        QFETCH(QString, text);
        QFETCH(bool, needed);
        QCOMPARE(LongTextPieces::needsPieces(text), needed);
    }

    // The model shows the same pieces for a message that grew as for the whole text at once; while
    // it grows, rows before the last one keep their text.
    void modelFollowsGrowth()
    {
        const QString text = words(12000);
        const ChatMessagePtr message = ChatMessage::create(QStringLiteral("assistant"), QString());
        MessageContent content(message);
        LongMessageModel grown;
        grown.setSource(&content);
        QStringList earlier;
        for (int size = 0; size < text.size(); size += 7777) {
            message->content += text.midRef(size, 7777);
            content.markAppended();
            grown.flush();
            for (int row = 0; row + 1 < grown.rowCount(); ++row) {
                const QString shown = grown.data(grown.index(row), LongMessageModel::MarkdownRole).toString();
                if (row < earlier.size())
                    QCOMPARE(shown, earlier.at(row));
                else
                    earlier << shown;
            }
        }
        LongMessageModel whole;
        whole.setContent(text);
        QCOMPARE(grown.rowCount(), whole.rowCount());
        QVERIFY(whole.rowCount() > 3);
        for (int row = 0; row < whole.rowCount(); ++row) {
            for (int role : {int(LongMessageModel::MarkdownRole), int(LongMessageModel::JoinedRole)})
                QCOMPARE(grown.data(grown.index(row), role), whole.data(whole.index(row), role));
        }
        // Replaced text is cut anew.
        message->content = words(10);
        content.markReplaced();
        grown.flush();
        QCOMPARE(grown.rowCount(), 1);
        QCOMPARE(grown.data(grown.index(0), LongMessageModel::MarkdownRole).toString(), words(10));
    }
};

QTEST_GUILESS_MAIN(TestLongTextPieces)
#include "tst_long_text_pieces.moc"
