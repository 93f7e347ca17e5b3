#include "CodeBlockHandle.h"
#include "HighlightView.h"
#include "HighlightedCode.h"
#include "RenderModule.h"

#include <QPainter>
#include <QQuickView>
#include <QScreen>
#include <QtTest>

// The code view draws in tiles that are painted again only where lines changed and only near the
// visible area: what the window shows must still be every line as it is now.
class TestHighlightView : public QObject
{
    Q_OBJECT

    std::unique_ptr<QQuickView> m_window;
    HighlightView *m_view = nullptr;
    CodeBlockHandle m_handle;
    std::shared_ptr<HighlightedCode> m_code;

    void open(int height, int width = 400)
    {
        m_window = std::make_unique<QQuickView>();
        m_window->resize(width, height);
        m_view = new HighlightView(m_window->contentItem());
        m_view->setBlock(&m_handle);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void setLines(const QStringList &lines)
    {
        if (!m_code)
            m_code = std::make_shared<HighlightedCode>(QString());
        m_code->setSource(lines.join(QLatin1Char('\n')) + QLatin1Char('\n'), false);
        m_handle.setCode(m_code);
        m_view->setSize(QSizeF(m_view->implicitWidth(), m_view->implicitHeight()));
    }

    QImage frame()
    {
        // Two frames: tiles that come into view during one are drawn by the end of the next.
        for (int i = 0; i < 2; ++i) {
            QSignalSpy swapped(m_window.get(), &QQuickWindow::frameSwapped);
            m_window->update();
            if (!swapped.wait(2000))
                return QImage();
        }
        return m_window->screen()->grabWindow(m_window->winId()).toImage();
    }

    qreal lineHeight() const { return QFontMetricsF(HighlightView::codeFont()).lineSpacing(); }

    // Dark pixels (text on the light table's background) of line @p line, in view coordinates.
    int inkOnLine(const QImage &image, int line)
    {
        const QPointF origin = m_view->mapToScene(QPointF(0, 0));
        const int top = int(origin.y() + HighlightView::kPadding + line * lineHeight());
        int ink = 0;
        for (int y = top + 2; y < top + int(lineHeight()) - 2 && y < image.height(); ++y) {
            for (int x = int(origin.x()); x < std::min(image.width(), int(origin.x() + m_view->width())); ++x) {
                if (y >= 0 && qGray(image.pixel(x, y)) < 150)
                    ++ink;
            }
        }
        return ink;
    }

    // The first pixel where the window differs from the whole view painted at once (x = -1: none).
    QPoint firstDifference(const QImage &window)
    {
        QImage expected(m_view->size().toSize(), QImage::Format_ARGB32_Premultiplied);
        {
            QPainter painter(&expected);
            m_view->paint(&painter);
        }
        const QPoint origin = m_view->mapToScene(QPointF(0, 0)).toPoint();
        for (int y = 0; y < expected.height(); ++y) {
            for (int x = 0; x < expected.width(); ++x) {
                if (qRgb(qRed(window.pixel(origin.x() + x, origin.y() + y)), qGreen(window.pixel(origin.x() + x, origin.y() + y)),
                         qBlue(window.pixel(origin.x() + x, origin.y() + y)))
                    != (expected.pixel(x, y) | 0xff000000))
                    return QPoint(x, y);
            }
        }
        return QPoint(-1, -1);
    }

    static QStringList numbered(int count, const QString &word)
    {
        QStringList lines;
        for (int i = 0; i < count; ++i)
            lines << QStringLiteral("%1_%2 = %2").arg(word).arg(i);
        return lines;
    }

private Q_SLOTS:
    void initTestCase()
    {
        registerRenderQmlTypes();
    }

    void cleanup()
    {
        m_window.reset();
        m_view = nullptr;
        m_code.reset();
    }

    // A block that grows across tile boundaries: the new lines show, earlier ones stay, also when
    // the view moved in between (a chat list following a growing reply).
    void growingBlockShowsEveryLine_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("grown");
        QTest::addColumn<int>("moveBy");
        QTest::newRow("within the first tile") << 2 << 4 << 0;
        QTest::newRow("into the next tile") << 4 << 12 << 0;
        QTest::newRow("several tiles at once") << 1 << 30 << 0;
        QTest::newRow("into the next tile after a move") << 4 << 12 << -40;
        QTest::newRow("several tiles after a move") << 3 << 30 << 60;
    }
    void growingBlockShowsEveryLine()
    {
        QFETCH(int, first);
        QFETCH(int, grown);
        QFETCH(int, moveBy);
        open(800);
        m_view->setY(50);
        setLines(numbered(first, QStringLiteral("value")));
        QImage image = frame();
        QVERIFY(!image.isNull());
        QVERIFY(inkOnLine(image, first - 1) > 0);
        if (moveBy) {
            m_view->setY(m_view->y() + moveBy);
            image = frame();
            QVERIFY(inkOnLine(image, first - 1) > 0);
        }

        setLines(numbered(grown, QStringLiteral("value")));
        image = frame();
        for (int line = 0; line < grown; ++line)
            QVERIFY2(inkOnLine(image, line) > 0, qPrintable(QStringLiteral("line %1 is blank").arg(line)));
    }

    // A changed line in a tile painted before is painted again: a line that becomes empty is blank.
    void changedLineIsPaintedAgain()
    {
        open(600);
        QStringList lines = numbered(20, QStringLiteral("item"));
        setLines(lines);
        QImage image = frame();
        QVERIFY(inkOnLine(image, 3) > 0);
        lines[3].clear();
        m_code = std::make_shared<HighlightedCode>(QString()); // a replaced block, as after an edit
        setLines(lines);
        image = frame();
        QCOMPARE(inkOnLine(image, 3), 0);
        QVERIFY(inkOnLine(image, 4) > 0);
    }

    // Tiles are only as wide as their lines, over a background as wide as the view: the window shows
    // what painting the whole view at once shows, also after lines became shorter or longer.
    void windowShowsWhatTheViewPaints_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("after");
        const QStringList shortLines = numbered(30, QStringLiteral("v"));
        QStringList oneLong = shortLines;
        oneLong[20] = QStringLiteral("a_much_longer_line = compute(first, second, third) + another_term");
        QTest::newRow("short lines") << QStringList() << shortLines;
        QTest::newRow("a long line in a later tile") << QStringList() << oneLong;
        QTest::newRow("a long line becomes short") << oneLong << shortLines;
        QTest::newRow("a short line becomes long") << shortLines << oneLong;
    }
    void windowShowsWhatTheViewPaints()
    {
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        open(700);
        m_view->setPosition(QPointF(5, 10));
        if (!before.isEmpty()) {
            setLines(before);
            m_view->setWidth(390);
            QVERIFY(!frame().isNull());
            m_code = std::make_shared<HighlightedCode>(QString()); // a replaced block, as after an edit
        }
        setLines(after);
        m_view->setWidth(390); // wider than the lines
        const QImage image = frame();
        QVERIFY(!image.isNull());
        QCOMPARE(firstDifference(image), QPoint(-1, -1));
    }

    // A block still being written keeps painting only its changed lines into its last tile: after
    // every update the window shows what painting the whole view at once shows, as lines grow,
    // widen past earlier ones, cross into the next tile and take the colours of their language.
    void openBlockShowsWhatTheViewPaints_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("step");
        QTest::addColumn<bool>("asWideAsText");
        const QStringList narrowThenWide{QStringLiteral("a = 1"), QStringLiteral("b = 2"),
                                         QStringLiteral("total = compute(a, b) + offset * 3  # wide")};
        QTest::newRow("a line written a few characters at a time")
            << QString() << QStringList{QStringLiteral("result = first_value + second_value - third")} << 3 << false;
        QTest::newRow("a wide line after narrow ones") << QString() << narrowThenWide << 4 << false;
        QTest::newRow("a view as wide as its widening text") << QString() << narrowThenWide << 4 << true;
        QTest::newRow("lines growing into the next tile")
            << QString() << numbered(12, QStringLiteral("value")) << 5 << false;
        QTest::newRow("lines growing into the next tile, as wide as their text")
            << QString() << numbered(12, QStringLiteral("value")) << 5 << true;
        QTest::newRow("coloured lines growing into the next tile")
            << QStringLiteral("python")
            << QStringList{QStringLiteral("def total(values):"), QStringLiteral("    # the sum of them"),
                           QStringLiteral("    result = 0"), QStringLiteral("    for v in values:"),
                           QStringLiteral("        result += v * 2"), QStringLiteral("    return \"done\""),
                           QStringLiteral("print(total([1, 2]))"), QStringLiteral("x = 'text'"),
                           QStringLiteral("y = None"), QStringLiteral("z = True")}
            << 6 << false;
    }
    void openBlockShowsWhatTheViewPaints()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, lines);
        QFETCH(int, step);
        QFETCH(bool, asWideAsText);
        open(700, 600); // wider than every line
        m_view->setPosition(QPointF(5, 10));
        m_code = std::make_shared<HighlightedCode>(language);
        const QString text = lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
        for (int end = step; end < text.size() + step; end += step) {
            const QString written = text.left(end);
            m_code->setSource(written, false, !written.endsWith(QLatin1Char('\n')));
            m_handle.setCode(m_code);
            // Wider than the lines, as a block of a named language; or as wide as its text.
            m_view->setSize(QSizeF(asWideAsText ? m_view->implicitWidth() : 390, m_view->implicitHeight()));
            const QImage image = frame();
            QVERIFY(!image.isNull());
            const QPoint difference = firstDifference(image);
            QVERIFY2(difference == QPoint(-1, -1), qPrintable(QStringLiteral("after %1 characters: differs at %2,%3")
                                                                  .arg(written.size()).arg(difference.x()).arg(difference.y())));
        }
        // The closing fence: the block is finished as it is.
        m_code->setSource(text, true);
        m_handle.setCode(m_code);
        m_view->setSize(QSizeF(asWideAsText ? m_view->implicitWidth() : 390, m_view->implicitHeight()));
        const QImage image = frame();
        QVERIFY(!image.isNull());
        QCOMPARE(firstDifference(image), QPoint(-1, -1));
        QVERIFY(inkOnLine(image, lines.size() - 1) > 0);
    }

    // A block taller than the window: lines scrolled into view are painted when they arrive.
    void linesScrolledIntoViewAreDrawn()
    {
        open(300);
        const int count = 200;
        setLines(numbered(count, QStringLiteral("row")));
        QImage image = frame();
        QVERIFY(inkOnLine(image, 0) > 0);
        const int target = count - 5;
        m_view->setY(-(HighlightView::kPadding + target * lineHeight()) + 100);
        image = frame();
        QVERIFY(inkOnLine(image, target) > 0);
        QVERIFY(inkOnLine(image, target + 2) > 0);
    }

    // Following a long block to its end holds only the tiles near the view; going back to the top
    // paints the lines there again.
    void tilesFarFromTheViewAreLetGo()
    {
        open(300);
        const int count = 400; // about 50 tiles
        setLines(numbered(count, QStringLiteral("row")));
        QVERIFY(!frame().isNull());
        // A window's height beyond the painted area (the view and 256 pixels around it) on each side.
        const int bound = int(std::ceil((300 + 2 * 256 + 2 * 300) / double(HighlightView::kTileHeight))) + 2;
        for (int line = 0; line < count; line += 40) {
            m_view->setY(-(HighlightView::kPadding + line * lineHeight()));
            QVERIFY(!frame().isNull());
            QVERIFY2(m_view->heldTiles() <= bound, qPrintable(QStringLiteral("%1 tiles held").arg(m_view->heldTiles())));
        }
        QVERIFY(m_view->heldTiles() > 0);
        m_view->setY(0);
        const QImage image = frame();
        QVERIFY(inkOnLine(image, 0) > 0);
        QVERIFY(inkOnLine(image, 5) > 0);
    }

    // A line that changes while its tile is out of view (kept, not painted) shows as it is now when
    // it comes back.
    void lineChangedOutOfViewIsCurrentWhenBack()
    {
        open(300);
        QStringList lines = numbered(200, QStringLiteral("row"));
        setLines(lines);
        QImage image = frame();
        QVERIFY(inkOnLine(image, 2) > 0);
        // The first tile just beyond the painted area (256 pixels above the window), not far.
        m_view->setY(-(HighlightView::kTileHeight + 256 + 20));
        QVERIFY(!frame().isNull());
        QVERIFY(m_view->heldTiles() > 0);
        lines[2].clear();
        m_code = std::make_shared<HighlightedCode>(QString()); // a replaced block, as after an edit
        setLines(lines);
        QVERIFY(!frame().isNull());
        m_view->setY(0);
        image = frame();
        QCOMPARE(inkOnLine(image, 2), 0);
        QVERIFY(inkOnLine(image, 3) > 0);
    }
};

QTEST_MAIN(TestHighlightView)
#include "tst_highlight_view.moc"
