/*
 * Tests WindowGeometryKeeper: the text form of a frame rectangle plus a maximized flag, how a
 * remembered rectangle is fitted onto the screens that exist now, and the round trip through a
 * PreferencesStore from quit to the next start. decode and fitted are tested as plain static
 * functions with data rows. The last two tests use real QWindows and a store in a temporary
 * directory, so each one starts with no preferences.
 */
#include "store/PrefKeys.h"
#include "store/PreferencesStore.h"
#include "window/WindowGeometryKeeper.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>

using Geometry = WindowGeometryKeeper::Geometry;
// Lets std::optional<Geometry> be a QTest data column; an empty optional stands for text that
// decode must reject.
Q_DECLARE_METATYPE(std::optional<Geometry>)

class TestWindowGeometry : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void decode_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<Geometry>>("expected");
        // The text holds x, y, width, height and a flag, with 1 meaning maximized, as the second
        // row shows.
        QTest::newRow("plain") << "10,20,800,600,0" << std::optional<Geometry>(Geometry{QRect(10, 20, 800, 600), false});
        QTest::newRow("maximized, negative place")
            << "-1200,-5,900,700,1" << std::optional<Geometry>(Geometry{QRect(-1200, -5, 900, 700), true});
        QTest::newRow("empty") << "" << std::optional<Geometry>();
        QTest::newRow("four numbers") << "1,2,3,4" << std::optional<Geometry>();
        // A zero width is rejected, as are four fields, a non-number or a flag other than 0 or 1.
        QTest::newRow("no size") << "1,2,0,4,0" << std::optional<Geometry>();
        QTest::newRow("not a number") << "1,2,x,4,0" << std::optional<Geometry>();
        QTest::newRow("flag not 0 or 1") << "1,2,3,4,7" << std::optional<Geometry>();
    }
    void decode()
    {
        QFETCH(QString, text);
        QFETCH(std::optional<Geometry>, expected);
        const auto decoded = WindowGeometryKeeper::decode(text);
        QCOMPARE(decoded.has_value(), expected.has_value());
        if (expected) {
            // A valid text must also encode back to exactly the same string, so encode and decode
            // agree on the format.
            QVERIFY(*decoded == *expected);
            QCOMPARE(WindowGeometryKeeper::encode(*decoded), text);
        }
    }

    // A window remembered on a monitor that is gone, or larger than the screen now, comes back whole
    // on a screen that exists.
    void fitted_data()
    {
        QTest::addColumn<QRect>("wanted");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("inside the first screen") << QRect(100, 100, 800, 600) << QRect(100, 100, 800, 600);
        QTest::newRow("inside the second screen") << QRect(2000, 100, 800, 600) << QRect(2000, 100, 800, 600);
        // The rectangle 1800..2600 overlaps the first screen by 120 pixels and the second by 680,
        // so it is moved wholly onto the second, starting at x 1920.
        QTest::newRow("mostly on the second screen") << QRect(1800, 100, 800, 600) << QRect(1920, 100, 800, 600);
        // The right edge 2300 and bottom edge 1500 overrun the first screen, so the rectangle is
        // pulled back to 1920-800 = 1120 and 1080-600 = 480.
        QTest::newRow("hanging off the bottom right") << QRect(1500, 900, 800, 600) << QRect(1120, 480, 800, 600);
        // No overlap with either screen, so the rectangle is centred on the first: (1920-800)/2 =
        // 560 and (1080-600)/2 = 240.
        QTest::newRow("on a monitor that is gone") << QRect(5000, 3000, 800, 600) << QRect(560, 240, 800, 600);
        QTest::newRow("larger than the screen") << QRect(0, 0, 3000, 2000) << QRect(0, 0, 1920, 1080);
        QTest::newRow("smaller than allowed") << QRect(10, 10, 100, 100) << QRect(10, 10, 720, 480);
    }
    void fitted()
    {
        QFETCH(QRect, wanted);
        QFETCH(QRect, expected);
        // Two screens side by side: 1920x1080 at the origin and 1280x1024 from x 1920. The minimum
        // size is 720x480.
        const QList<QRect> screens{QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)};
        QCOMPARE(WindowGeometryKeeper::fitted(wanted, screens, QSize(720, 480)), expected);
    }

    // Quitting stores the window's place and size; the next run's window opens there.
    void storedAtQuitAndRestored()
    {
        QTemporaryDir dir;
        PreferencesStore store(dir.filePath(QStringLiteral("prefs.sqlite")));
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        // Offset inside the available area so the window lands on a real screen.
        const QRect placed(available.topLeft() + QPoint(30, 40), QSize(760, 520));
        {
            QWindow window;
            window.setMinimumSize(QSize(720, 480));
            window.setGeometry(placed);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            WindowGeometryKeeper keeper(&window, store);
            // Emits the application's aboutToQuit signal by name without quitting, which is when
            // the keeper writes the geometry.
            QMetaObject::invokeMethod(qGuiApp, "aboutToQuit");
            const auto stored = store.getString(PrefKeys::windowGeometry);
            QVERIFY(stored);
            const auto geometry = WindowGeometryKeeper::decode(*stored);
            QVERIFY(geometry);
            // The size stored is the client size, but the position is the frame position including
            // decorations.
            QCOMPARE(geometry->frame.size(), placed.size());
            QCOMPARE(geometry->frame.topLeft(), window.framePosition());
        }
        QWindow next;
        next.setMinimumSize(QSize(720, 480));
        // A different starting size, so ending at 760x520 shows that restore took effect.
        next.resize(1000, 700);
        WindowGeometryKeeper keeper(&next, store);
        // restore runs before show, in the same order as at startup.
        keeper.restore();
        next.show();
        QVERIFY(QTest::qWaitForWindowExposed(&next));
        QCOMPARE(next.size(), placed.size());
        QCOMPARE(next.framePosition(), WindowGeometryKeeper::decode(*store.getString(PrefKeys::windowGeometry))->frame.topLeft());
    }

    void nothingStoredLeavesTheWindowAlone()
    {
        QTemporaryDir dir;
        PreferencesStore store(dir.filePath(QStringLiteral("prefs.sqlite")));
        // Text that decode rejects counts as nothing stored, so the window keeps its 1000x700.
        store.setString(PrefKeys::windowGeometry, QStringLiteral("garbage"));
        QWindow window;
        window.resize(1000, 700);
        WindowGeometryKeeper(&window, store).restore();
        QCOMPARE(window.size(), QSize(1000, 700));
    }
};

QTEST_MAIN(TestWindowGeometry)
#include "tst_window_geometry.moc"
