/*
 * Drives the real application window through four ways of reaching a colour scheme and checks that
 * the home page, the prompt and search dialogs, the settings and the About page are all drawn in
 * it. Each row of schemeOnEveryPage starts a UiTestApp whose store prepare fills with a key, two
 * prompts and a short chat, and optionally a stored scheme. checkPages visits the pages by
 * keyboard, measures them with drawnLightness and compares a few item colours with
 * Appearance::paletteOf. chooseScheme or setPortalScheme then switches the scheme while the window
 * runs, so checkPages runs again afterwards.
 */
#include "UiTestApp.h"

#include "Appearance.h"
#include "models/ChatHistory.h"
#include "models/PromptStorage.h"
#include "store/PrefKeys.h"

#include <QScreen>

/**
 * @brief Light and dark: the scheme chosen in the settings, or the desktop's, drawn on every page of
 *        the real window, and changed live.
 */
class TestUiTheme : public QObject
{
    Q_OBJECT

    static void prepare(PreferencesStore &store)
    {
        store.setString(PrefKeys::openaiApiKey, fakeApiKey());
        // Both chat messages below go to channel "42", the id given to Alpha; the second one, an
        // assistant reply, is the message1 whose bubble colour checkPages compares with
        // bubbleAssistant.
        PromptStorage(store).savePrompts({Prompt::create("Alpha", "a", "c", "42", true),
                                          Prompt::create("Beta", "b", "c", "41", false)});
        ChatHistory history(store);
        history.addMessageWithPromptChannel(ChatMessage::create("user", "A question about [links](http://127.0.0.1/)"), "42");
        history.addMessageWithPromptChannel(ChatMessage::create("assistant", "> a quote\n\nand an answer"), "42");
    }

    /** @brief The mean lightness (0 … 255) of what the window shows under @p item. */
    static int drawnLightness(UiTestApp &app, QQuickItem *item)
    {
        // Grabs the screen pixels of the window itself, so the result is what is really shown
        // rather than the colour properties the items claim.
        const QImage shot = app.window->screen()->grabWindow(app.window->winId()).toImage();
        // The item's rectangle in scene coordinates, clipped to the grab in logical pixels (size
        // divided by the device pixel ratio); for example, a 2200x1440 grab at ratio 2 clips to
        // 1100x720.
        const QRect area = item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).toRect()
                               .intersected(QRect(QPoint(0, 0), shot.size() / shot.devicePixelRatio()));
        // An off-window or zero-size item gives -1, which checkPages rejects for both schemes:
        // dark needs at least 0 and light needs more than 170.
        if (area.isEmpty())
            return -1;
        qint64 sum = 0;
        qint64 count = 0;
        // Samples every third pixel in each direction, so a 300x300 area gives 100 x 100 = 10,000
        // samples.
        for (int y = area.top(); y <= area.bottom(); y += 3) {
            for (int x = area.left(); x <= area.right(); x += 3) {
                sum += QColor(shot.pixel(x, y)).lightness();
                ++count;
            }
        }
        return count ? int(sum / count) : -1;
    }

    /** @brief Every page and popup a user meets is drawn in the scheme (@p dark), text included. */
    static void checkPages(UiTestApp &app, bool dark)
    {
        // Returns an empty string when the item looks right, and otherwise a message naming the
        // item and its measured lightness for the failure report.
        auto drawnAs = [&](const QString &name) {
            QQuickItem *item = app.item(name);
            if (!item)
                return QStringLiteral("%1 missing").arg(name);
            const int lightness = drawnLightness(app, item);
            // Dark means a mean lightness below 90 and light means above 170; any value in between
            // fails both, so a half-applied scheme is caught.
            const bool ok = dark ? lightness >= 0 && lightness < 90 : lightness > 170;
            return ok ? QString() : QStringLiteral("%1 drawn with lightness %2").arg(name).arg(lightness);
        };
        // QTRY_VERIFY2 repeats the check until it passes or times out, so a scheme change that is
        // still being applied is waited for; the second drawnAs call only builds the failure text.
        auto expectDrawn = [&](const QStringList &names) {
            for (const QString &name : names)
                QTRY_VERIFY2(drawnAs(name).isEmpty(), qPrintable(drawnAs(name)));
        };
        // The expected colours come from the same palette Appearance gives the window, so the test
        // checks which palette is used rather than the colour values themselves.
        const QVariantMap palette = Appearance::paletteOf(dark);
        expectDrawn({QStringLiteral("promptPanel"), QStringLiteral("messageList"), QStringLiteral("inputRow")});
        // Message text and bubbles take the scheme's colours (light text on a dark bubble).
        QQuickItem *message = app.item(QStringLiteral("message1"));
        QVERIFY(message);
        QCOMPARE(findItem(message, QStringLiteral("bubble"))->property("color").value<QColor>(),
                 QColor(palette.value("bubbleAssistant").toString()));
        QCOMPARE(findItem(message, QStringLiteral("messageText"))->property("color").value<QColor>(),
                 QColor(palette.value("messageText").toString()));
        QCOMPARE(app.item(QStringLiteral("chatTitle"))->property("color").value<QColor>(),
                 QColor(palette.value("promptText").toString()));

        // Dialogs and the search window.
        QTest::keySequence(app.window, QKeySequence(QStringLiteral("Ctrl+N")));
        // Ctrl+N opens the prompt dialog. Waiting for it to become invisible after Escape keeps
        // the next shortcut from reaching the dialog.
        expectDrawn({QStringLiteral("promptDialogContent")});
        QTest::keyClick(app.window, Qt::Key_Escape);
        QTRY_VERIFY(!app.window->findChild<QObject *>(QStringLiteral("promptDialog"))->property("visible").toBool());
        // The search window gets the same treatment: open, measure, close, and wait until it is
        // hidden.
        QTest::keySequence(app.window, QKeySequence(QStringLiteral("Ctrl+F")));
        expectDrawn({QStringLiteral("searchContent")});
        QTest::keyClick(app.window, Qt::Key_Escape);
        QTRY_VERIFY(!app.window->findChild<QObject *>(QStringLiteral("searchDialog"))->property("visible").toBool());

        // The settings and About pages.
        QTest::keySequence(app.window, QKeySequence(QStringLiteral("Ctrl+,")));
        // Ctrl+, pushes the settings page; QTRY waits until the page is created before it is
        // measured.
        QTRY_VERIFY(app.item(QStringLiteral("settingsScreen")));
        expectDrawn({QStringLiteral("settingsScreen")});
        QQuickItem *flick = app.item(QStringLiteral("settingsFlickable"));
        QQuickItem *about = app.item(QStringLiteral("aboutButton"));
        // Scrolls to the bottom, clamped at 0 when the content fits; for example, contentHeight
        // 1500 in a 700-high view gives contentY 800.
        flick->setProperty("contentY", qMax(0.0, flick->property("contentHeight").toDouble() - flick->height()));
        QTRY_VERIFY(about->isVisible());
        // The About button is pressed from the keyboard: give it focus, wait until it has focus,
        // then press Space.
        about->forceActiveFocus(Qt::TabFocusReason);
        QTRY_VERIFY(about->hasActiveFocus());
        QTest::keyClick(app.window, Qt::Key_Space);
        QTRY_VERIFY(app.item(QStringLiteral("aboutPage")));
        expectDrawn({QStringLiteral("aboutPage")});
        QCOMPARE(app.item(QStringLiteral("aboutVersion"))->property("color").value<QColor>(),
                 QColor(palette.value("promptText").toString()));
        // Escape pops one page at a time until only the home page is left; the 300 ms pause lets
        // each pop finish before the next key.
        while (app.item(QStringLiteral("stackView"))->property("depth").toInt() > 1) {
            QTest::keyClick(app.window, Qt::Key_Escape);
            QTest::qWait(300);
        }
    }

    // Opens the settings, scrolls the colour-scheme drop-down into view, steps it to index with
    // Down and leaves with Escape. In the data rows, 1 stores "light" and 2 stores "dark".
    static void chooseScheme(UiTestApp &app, int index)
    {
        QTest::keySequence(app.window, QKeySequence(QStringLiteral("Ctrl+,")));
        QTRY_VERIFY(app.item(QStringLiteral("colorSchemeComboBox")));
        QQuickItem *box = app.item(QStringLiteral("colorSchemeComboBox"));
        QQuickItem *flick = app.item(QStringLiteral("settingsFlickable"));
        // The box's position inside the scrolled content, so the view is scrolled to leave it 100
        // pixels below the top; a box at y 640 gives contentY 540, and one at y 60 gives 0.
        const double boxY = box->mapToItem(flick->property("contentItem").value<QQuickItem *>(), QPointF(0, 0)).y();
        flick->setProperty("contentY", qMax(0.0, boxY - 100));
        // From the keyboard: the drop-down steps through its entries with Down.
        box->forceActiveFocus(Qt::TabFocusReason);
        QTRY_VERIFY(box->hasActiveFocus());
        // The drop-down must start at entry 0 so that i presses of Down land on index i.
        QCOMPARE(box->property("currentIndex").toInt(), 0);
        for (int i = 0; i < index; ++i)
            QTest::keyClick(app.window, Qt::Key_Down);
        QTRY_COMPARE(box->property("currentIndex").toInt(), index);
        // Depth 1 confirms the home page is back before checkPages measures it.
        QTest::keyClick(app.window, Qt::Key_Escape);
        QTRY_COMPARE(app.item(QStringLiteral("stackView"))->property("depth").toInt(), 1);
    }

private Q_SLOTS:
    // Runs before every data row. Appearance is one shared instance, so without this a dark
    // desktop from one row would carry into the next.
    void init() { Appearance::instance()->setPortalScheme(2); } // the desktop prefers light

    // how is a small script read by schemeOnEveryPage: "desktop dark" switches the portal, "choose
    // N" picks entry N in the settings and "stored dark" writes the setting before start. stored
    // is the colorScheme value expected afterwards, empty when nothing is written.
    void schemeOnEveryPage_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("dark");
        QTest::newRow("Dark chosen in the settings") << "choose 2" << "dark" << true;
        QTest::newRow("Light chosen over a dark desktop") << "desktop dark, choose 1" << "light" << false;
        QTest::newRow("As the system: the desktop turns dark") << "desktop dark" << "" << true;
        QTest::newRow("Dark stored before start") << "stored dark" << "dark" << true;
    }
    void schemeOnEveryPage()
    {
        QFETCH(QString, how);
        QFETCH(QString, stored);
        QFETCH(bool, dark);
        // The lambda fills the store before the window loads, so a stored scheme is already there
        // at start.
        UiTestApp app(UiTestApp::Service::Scripted, nullptr, [&](PreferencesStore &store) {
            prepare(store);
            if (how == QLatin1String("stored dark"))
                store.setString(PrefKeys::colorScheme, QStringLiteral("dark"));
        });
        QVERIFY(app.waitReady());
        QTRY_VERIFY(app.item(QStringLiteral("message1")));
        // With dark stored before start there is no light phase to check.
        if (how != QLatin1String("stored dark"))
            checkPages(app, false); // the desktop's light scheme at first

        if (how.startsWith(QLatin1String("desktop dark")))
            Appearance::instance()->setPortalScheme(1); // as the portal announces a change
        if (how.contains(QLatin1String("choose ")))
            chooseScheme(app, how.section(QLatin1Char(' '), -1).toInt());

        QCOMPARE(Appearance::instance()->isDark(), dark);
        // Choosing in the settings stores the scheme. Following the desktop stores nothing, which
        // reads here as an empty string.
        QCOMPARE(app.store().getString(PrefKeys::colorScheme).value_or(QString()), stored);
        checkPages(app, dark);
    }
};

QTEST_MAIN(TestUiTheme)
#include "tst_ui_theme.moc"
