#include "UiTestApp.h"

#include "models/ChatHistory.h"
#include "models/PromptStorage.h"
#include "store/PrefKeys.h"

#include <QQmlProperty>

/** @brief Calls a function when its slot is invoked (for signals declared in QML). */
class CallProbe : public QObject
{
    Q_OBJECT
public:
    explicit CallProbe(std::function<void()> function) : m_function(std::move(function)) {}
public Q_SLOTS:
    void call() { m_function(); }

private:
    std::function<void()> m_function;
};

/** @brief The window used from the keyboard alone: focus, Tab order, shortcuts and notices. */
class TestUiKeyboard : public QObject
{
    Q_OBJECT

    static void prepare(PreferencesStore &store)
    {
        store.setString(PrefKeys::openaiApiKey, fakeApiKey());
        PromptStorage(store).savePrompts({Prompt::create("Third", "c", "c", "300", false),
                                          Prompt::create("Second", "b", "c", "200", true),
                                          Prompt::create("First", "a", "c", "100", false)});
        ChatHistory history(store);
        history.addMessageWithPromptChannel(ChatMessage::create("user", "question"), "200");
        history.addMessageWithPromptChannel(ChatMessage::create("assistant", "the **reply**"), "200");
    }

    static void typeText(QWindow *window, const QString &text)
    {
        for (const QChar c : text)
            QTest::keyClick(window, c.toLatin1());
    }
    static QQuickItem *input(UiTestApp &app) { return app.item(QStringLiteral("inputField")); }
    static int selectedRow(UiTestApp &app)
    {
        return app.item(QStringLiteral("promptPanel"))->property("promptState").value<QObject *>()->property("selectedIndex").toInt();
    }
    static QObject *popup(UiTestApp &app, const char *name)
    {
        return app.window->findChild<QObject *>(QLatin1String(name));
    }
    static int stackDepth(UiTestApp &app) { return app.item(QStringLiteral("stackView"))->property("depth").toInt(); }

private Q_SLOTS:
    void inputHasFocusAtStart()
    {
        UiTestApp app(UiTestApp::Service::Scripted, nullptr, prepare);
        QVERIFY(app.waitReady());
        QTRY_VERIFY(input(app)->hasActiveFocus());
        typeText(app.window, QStringLiteral("typed"));
        QCOMPARE(input(app)->property("text").toString(), QStringLiteral("typed"));
    }

    // Tab leaves the message field instead of typing a tab, and reaches the prompt list, where the
    // arrows move and Enter selects.
    void tabLeavesTheFieldAndReachesThePromptList()
    {
        UiTestApp app(UiTestApp::Service::Scripted, nullptr, prepare);
        QVERIFY(app.waitReady());
        QTRY_VERIFY(input(app)->hasActiveFocus());
        QQuickItem *list = app.item(QStringLiteral("promptList"));
        bool reached = false;
        for (int i = 0; i < 12 && !reached; ++i) {
            QTest::keyClick(app.window, Qt::Key_Tab);
            QVERIFY(!input(app)->property("text").toString().contains(QLatin1Char('\t')));
            reached = list->hasActiveFocus();
        }
        QVERIFY2(reached, "Tab never reached the prompt list");
        QCOMPARE(list->property("currentIndex").toInt(), 1); // the selected prompt
        QTest::keyClick(app.window, Qt::Key_Down);
        QTest::keyClick(app.window, Qt::Key_Return);
        QTRY_COMPARE(selectedRow(app), 2);
        QTRY_COMPARE(app.item(QStringLiteral("chatTitle"))->property("text").toString(), QStringLiteral("Zelvo(First)"));

        // Shift+Tab goes back the same way.
        bool back = false;
        for (int i = 0; i < 12 && !back; ++i) {
            QTest::keyClick(app.window, Qt::Key_Backtab, Qt::ShiftModifier);
            back = input(app)->hasActiveFocus();
        }
        QVERIFY2(back, "Shift+Tab never came back to the message field");

        // The Menu key offers the current row's actions.
        list->forceActiveFocus();
        QTest::keyClick(app.window, Qt::Key_Menu);
        QTRY_VERIFY(popup(app, "promptSheet")->property("opened").toBool());
        QTest::keyClick(app.window, Qt::Key_Escape);
        QTRY_VERIFY(!popup(app, "promptSheet")->property("visible").toBool());
    }

    void shortcutTable_data()
    {
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<QString>("effect");
        QTest::newRow("Ctrl+N: new prompt dialog") << QKeySequence(QStringLiteral("Ctrl+N")) << "promptDialog";
        QTest::newRow("Ctrl+,: settings page") << QKeySequence(QStringLiteral("Ctrl+,")) << "settings";
        QTest::newRow("Alt+Up: previous prompt") << QKeySequence(QStringLiteral("Alt+Up")) << "select 0";
        QTest::newRow("Alt+Down: next prompt") << QKeySequence(QStringLiteral("Alt+Down")) << "select 2";
        QTest::newRow("Ctrl+L: message field") << QKeySequence(QStringLiteral("Ctrl+L")) << "input";
        QTest::newRow("Ctrl+Shift+C: last reply copied") << QKeySequence(QStringLiteral("Ctrl+Shift+C")) << "copy";
        QTest::newRow("Ctrl+F: search window") << QKeySequence(QStringLiteral("Ctrl+F")) << "searchDialog";
        QTest::newRow("F1: shortcut list") << QKeySequence(QStringLiteral("F1")) << "shortcutsDialog";
    }
    void shortcutTable()
    {
        QFETCH(QKeySequence, keys);
        QFETCH(QString, effect);
        UiTestApp app(UiTestApp::Service::Scripted, nullptr, prepare);
        QVERIFY(app.waitReady());
        QTRY_VERIFY(input(app)->hasActiveFocus());
        if (effect == QLatin1String("input"))
            app.item(QStringLiteral("promptList"))->forceActiveFocus();
        QTest::keySequence(app.window, keys);

        if (effect == QLatin1String("settings")) {
            QTRY_COMPARE(stackDepth(app), 2);
            // Escape closes the page; the field has the focus again, so a typed space is text.
            QTest::qWait(400);
            QTest::keyClick(app.window, Qt::Key_Escape);
            QTRY_COMPARE(stackDepth(app), 1);
            QTRY_VERIFY(input(app)->hasActiveFocus());
            QTest::keyClick(app.window, Qt::Key_Space);
            QCOMPARE(stackDepth(app), 1);
        } else if (effect.startsWith(QLatin1String("select "))) {
            QTRY_COMPARE(selectedRow(app), effect.mid(7).toInt());
        } else if (effect == QLatin1String("input")) {
            QTRY_VERIFY(input(app)->hasActiveFocus());
        } else if (effect == QLatin1String("copy")) {
            QTRY_COMPARE(app.clipboard.text(), QStringLiteral("the **reply**"));
        } else {
            QObject *dialog = popup(app, qPrintable(effect));
            QVERIFY(dialog);
            QTRY_VERIFY(dialog->property("opened").toBool());
            QTest::keyClick(app.window, Qt::Key_Escape);
            QTRY_VERIFY(!dialog->property("visible").toBool());
            QTRY_VERIFY(input(app)->hasActiveFocus());
        }
    }

    // The first frame shows only the home screen's progress; the rest of the window is made during
    // the wait. When the wait ends, the shortcuts, the notice bar, the share sheet and both panels
    // must all be there at once: the user can type from that frame on.
    void everythingIsMadeWhenTheWaitEnds()
    {
        UiTestApp app(UiTestApp::Service::Scripted, nullptr, prepare);
        QObject *home = app.home();
        QVERIFY(!home->property("ready").toBool());
        QStringList missing;
        bool ended = false;
        CallProbe probe([&] {
            if (ended || !home->property("ready").toBool())
                return;
            ended = true;
            for (const char *name : {"appShortcuts", "noticeBar", "appShareSheet", "searchDialog"}) {
                if (!app.window->findChild<QObject *>(QLatin1String(name)))
                    missing << QLatin1String(name);
            }
            for (const char *name : {"promptPanel", "chatScreen", "inputField"}) {
                if (!app.item(QLatin1String(name)))
                    missing << QLatin1String(name);
            }
            auto *search = app.window->findChild<QObject *>(QStringLiteral("shortcutSearch"));
            if (!search || !search->property("enabled").toBool())
                missing << QStringLiteral("shortcutSearch enabled");
        });
        QVERIFY(QQmlProperty(home, QStringLiteral("ready")).connectNotifySignal(&probe, SLOT(call())));
        QVERIFY(app.waitReady());
        QVERIFY(ended);
        QCOMPARE(missing.join(QLatin1Char(',')), QString());
        // And the first key typed after the wait is a shortcut.
        QTest::keySequence(app.window, QKeySequence(QStringLiteral("Ctrl+F")));
        QTRY_VERIFY(popup(app, "searchDialog")->property("opened").toBool());
    }

    // The wait ending while the window's parts are still being compiled (a first start, a slow
    // machine) completes them at once, wired as when they load in time.
    void waitEndingBeforeThePartsAreCompiled()
    {
        UiTestApp app(UiTestApp::Service::Scripted, nullptr, prepare, {}, [](QQuickWindow *window) {
            QObject *home = findItem(window->contentItem(), QStringLiteral("home"));
            QVERIFY(home);
            home->setProperty("ready", true);
        });
        QVERIFY(app.waitReady());
        QObject *shortcuts = app.window->findChild<QObject *>(QStringLiteral("appShortcuts"));
        QVERIFY(shortcuts);
        QVERIFY(shortcuts->property("stack").value<QObject *>());
        QObject *sheet = app.window->findChild<QObject *>(QStringLiteral("appShareSheet"));
        QVERIFY(sheet);
        QCOMPARE(sheet->property("accent").value<QColor>(), QColor(0x8B, 0x5F, 0xBF));
        QVERIFY(app.item(QStringLiteral("promptPanel"))->property("promptState").value<QObject *>());
        QCOMPARE(selectedRow(app), 1);
        QTRY_VERIFY(input(app)->hasActiveFocus());
        QTest::keySequence(app.window, QKeySequence(QStringLiteral("Alt+Down")));
        QTRY_COMPARE(selectedRow(app), 2);
        QTRY_COMPARE(app.item(QStringLiteral("chatTitle"))->property("text").toString(), QStringLiteral("Zelvo(First)"));
    }

    // A notice asked for during the start-up wait (a store or keyring problem) shows at once.
    void noticeDuringTheWaitShows()
    {
        UiTestApp app(UiTestApp::Service::Scripted, nullptr, prepare);
        QVERIFY(!app.home()->property("ready").toBool());
        QMetaObject::invokeMethod(app.window, "showNotice", Q_ARG(QVariant, QStringLiteral("Early news")),
                                  Q_ARG(QVariant, 4000));
        QObject *bar = app.window->findChild<QObject *>(QStringLiteral("noticeBar"));
        QVERIFY(bar);
        QVERIFY(bar->property("opened").toBool());
        QCOMPARE(bar->property("text").toString(), QStringLiteral("Early news"));
        QVERIFY(app.waitReady());
        QTRY_VERIFY(bar->property("visible").toBool());
    }

    // A notice shows above the input row, and clicks and typing go through to the field meanwhile.
    void noticesLeaveTheInputFree()
    {
        UiTestApp app(UiTestApp::Service::Scripted, nullptr, prepare);
        QVERIFY(app.waitReady());
        QMetaObject::invokeMethod(app.window, "showNotice", Q_ARG(QVariant, QStringLiteral("Something happened")),
                                  Q_ARG(QVariant, 4000));
        QObject *bar = app.window->findChild<QObject *>(QStringLiteral("noticeBar"));
        QTRY_VERIFY(bar->property("visible").toBool());
        auto *barItem = qobject_cast<QQuickItem *>(bar);
        QQuickItem *row = app.item(QStringLiteral("inputRow"));
        const double barBottom = barItem->mapToScene(QPointF(0, barItem->height())).y();
        QVERIFY2(barBottom <= row->mapToScene(QPointF(0, 0)).y(), "the notice covers the input row");

        // A click on the notice's own text reaches what lies under it.
        app.item(QStringLiteral("promptList"))->forceActiveFocus();
        app.click(input(app));
        QTRY_VERIFY(input(app)->hasActiveFocus());
        typeText(app.window, QStringLiteral("abc"));
        QCOMPARE(input(app)->property("text").toString(), QStringLiteral("abc"));
        QVERIFY(bar->property("visible").toBool());
    }
};

QTEST_MAIN(TestUiKeyboard)
#include "tst_ui_keyboard.moc"
