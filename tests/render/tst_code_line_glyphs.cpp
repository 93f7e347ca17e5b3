/*
 * Checks that CodeLineGlyphs draws a code line exactly as QTextLayout does, and refuses lines it
 * cannot draw that way. It is built from the text, its format ranges, a default colour and faces
 * of the code font, then drawn at a point. Its image is compared with a QTextLayout drawing of the
 * same line and formats at the same point. Both start from the same blank fill. Rows give span
 * lengths only, and formatsOf lays them end to end. build must return false for characters that
 * need shaping and for formats that do not cover the text in order.
 */
#include "CodeLineGlyphs.h"
#include "HighlightView.h"

#include <QGuiApplication>
#include <QPainter>
#include <QtTest>

// One format range of a line: length, colour, bold, italic.
struct Span
{
    int length;
    QColor color;
    bool bold;
    bool italic;
};
// QTest::addColumn and QFETCH can only carry a type known to the meta-type system, so the span
// list column needs this declaration.
Q_DECLARE_METATYPE(QVector<Span>)

// Code lines are drawn from glyph runs without shaping when they can be: the pixels must be those a
// QTextLayout of the same line and formats draws, and any line that needs shaping must be refused.
class TestCodeLineGlyphs : public QObject
{
    Q_OBJECT

    static QVector<QTextLayout::FormatRange> formatsOf(const QVector<Span> &spans)
    {
        // Each range starts where the previous one ended, so the spans always cover the text in
        // order without gaps. For example, lengths 2 and 4 give starts 0 and 2.
        QVector<QTextLayout::FormatRange> formats;
        int pos = 0;
        for (const Span &span : spans) {
            QTextLayout::FormatRange range;
            range.start = pos;
            range.length = span.length;
            range.format.setForeground(span.color);
            if (span.bold)
                range.format.setFontWeight(QFont::Bold);
            if (span.italic)
                range.format.setFontItalic(true);
            formats.append(range);
            pos += span.length;
        }
        return formats;
    }

    static QImage blank()
    {
        // Both the drawn and the expected image start from this fill, so equal images mean equal
        // ink. inkPixels treats any pixel that differs from this colour as ink.
        QImage image(900, 40, QImage::Format_ARGB32_Premultiplied);
        image.fill(QColor(0xf6, 0xf8, 0xfa));
        return image;
    }

    // The line as the general path draws it: shaped by a QTextLayout with the same formats.
    static QImage shaped(const QString &text, const QVector<QTextLayout::FormatRange> &formats, const QPointF &at)
    {
        QImage image = blank();
        // The layout line sits at the origin, so the only offset is the point passed to draw, the
        // same one given to glyphs.draw.
        QTextLayout layout(text, HighlightView::codeFont());
        layout.setFormats(formats);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        line.setPosition(QPointF(0, 0));
        layout.endLayout();
        QPainter painter(&image);
        layout.draw(&painter, at);
        return image;
    }

    static int inkPixels(const QImage &image)
    {
        int ink = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                ink += image.pixel(x, y) != blank().pixel(0, 0);
        }
        return ink;
    }

private Q_SLOTS:
    void drawsWhatShapingDraws_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QVector<Span>>("spans");
        const QColor text(0x24, 0x29, 0x2e), keyword(0xd7, 0x3a, 0x49), string(0x03, 0x2f, 0x62);
        const QString assignment = QStringLiteral("    total = count * 2 + offset; // sum");
        QTest::newRow("one colour") << assignment << QVector<Span>{{int(assignment.size()), text, false, false}};
        const QString call = QStringLiteral("if (x != \"quoted {text}\") return f(x[0], ~y);");
        QTest::newRow("colours") << call
                                 << QVector<Span>{{2, keyword, false, false}, {7, text, false, false},
                                                  {17, string, false, false}, {int(call.size()) - 26, text, false, false}};
        const QString styled = QStringLiteral("def name(self): pass  # comment");
        QTest::newRow("bold and italic") << styled
                                         << QVector<Span>{{3, keyword, true, false}, {13, text, false, false},
                                                          {4, keyword, true, false}, {2, text, false, false},
                                                          {int(styled.size()) - 22, text, false, true}};
        const QString neighbours = QStringLiteral("a_b-c");
        // Three spans of the same colour and weight check that split ranges draw the same as one
        // range.
        QTest::newRow("same colour in pieces") << neighbours
                                               << QVector<Span>{{1, text, false, false}, {2, text, false, false},
                                                                {2, text, false, false}};
        QTest::newRow("spaces only") << QStringLiteral("        ") << QVector<Span>{{8, text, false, false}};
    }

    void drawsWhatShapingDraws()
    {
        QFETCH(QString, text);
        QFETCH(QVector<Span>, spans);
        const QVector<QTextLayout::FormatRange> formats = formatsOf(spans);
        CodeLineGlyphs::Faces faces(HighlightView::codeFont());
        CodeLineGlyphs glyphs;
        // Every row here is plain ASCII without tabs, so build must accept it.
        QVERIFY(glyphs.build(text, formats, Qt::black, faces));
        // The y offset is fractional, so both paths must place the baseline at the same
        // non-integer position.
        const QPointF at(8, 5.5);
        QImage drawn = blank();
        {
            QPainter painter(&drawn);
            glyphs.draw(&painter, at);
        }
        const QImage expected = shaped(text, formats, at);
        QCOMPARE(drawn, expected);
        // Equal images alone would also pass if both paths drew nothing, so a line with visible
        // characters must leave some ink. A line of spaces is exempt.
        if (!text.trimmed().isEmpty())
            QVERIFY(inkPixels(drawn) > 0);
    }

    void refusesLinesThatNeedShaping_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("accented letter") << QStringLiteral("caf\u00e9 = 1");
        QTest::newRow("tab") << QStringLiteral("\tindented");
        QTest::newRow("ideographs") << QStringLiteral("x = \"\u4f60\u597d\"");
        QTest::newRow("emoji") << QStringLiteral("ok = \U0001F600");
        QTest::newRow("arabic") << QStringLiteral("s = \"\u0645\u0631\u062d\u0628\u0627\"");
    }

    void refusesLinesThatNeedShaping()
    {
        QFETCH(QString, text);
        CodeLineGlyphs::Faces faces(HighlightView::codeFont());
        CodeLineGlyphs glyphs;
        // The single range uses the UTF-16 length, so a surrogate pair such as the emoji counts as
        // two.
        QVERIFY(!glyphs.build(text, formatsOf({{int(text.size()), Qt::black, false, false}}), Qt::black, faces));
    }

    void refusesFormatsThatLeaveTextOut()
    {
        // Formats that do not cover the line in order (a gap, an overlap, too short) are not guessed at.
        CodeLineGlyphs::Faces faces(HighlightView::codeFont());
        CodeLineGlyphs glyphs;
        const QString text = QStringLiteral("abcdef");
        QVector<QTextLayout::FormatRange> formats = formatsOf({{2, Qt::black, false, false}, {4, Qt::red, false, false}});
        // Lengths 2 and 4 start at 0 and 2 and cover all six characters, so this build succeeds.
        // The failing builds below reuse the same object.
        QVERIFY(glyphs.build(text, formats, Qt::black, faces));
        // Starting at 3 leaves index 2 uncovered.
        formats[1].start = 3;
        QVERIFY(!glyphs.build(text, formats, Qt::black, faces));
        // Starting at 1 makes index 1 belong to both ranges.
        formats[1].start = 1;
        QVERIFY(!glyphs.build(text, formats, Qt::black, faces));
        // One range of 3 leaves the last three characters without a format.
        QVERIFY(!glyphs.build(text, formatsOf({{3, Qt::black, false, false}}), Qt::black, faces));
    }
};

QTEST_MAIN(TestCodeLineGlyphs)
#include "tst_code_line_glyphs.moc"
