/*
 * Checks the home screen and the prompt panel through mouse, key and property events on a
 * UiTestApp, seeding the store only where a test needs it. promptTitles reads the panel's rows by
 * their object names, and every list comparison here relies on it. The tests cover the timed
 * progress wait, the panel's fixed 270-pixel width, adding prompts through the dialog, editing and
 * deleting through a row's sheet, selecting a row, and how a stored prompt list whose title is a
 * number is shown.
 */
#include "UiTestApp.h"

#include "models/ChatHistory.h"
#include "models/PromptStorage.h"
#include "store/PrefKeys.h"

#include <QElapsedTimer>
#include <QQmlContext>
#include <QQmlExpression>

/** @brief The home screen and the prompt panel, driven with mouse and key events. */
class TestUiHome : public QObject
{
    Q_OBJECT

    static QStringList promptTitles(UiTestApp &app)
    {
        // Walks promptRow0, promptRow1, … and stops at the first row, or row title, that app.item
        // cannot find. The result is in on-screen row order and holds only the rows before the
        // first gap.
        QStringList titles;
        for (int row = 0;; ++row) {
            QQuickItem *title = nullptr;
            if (QQuickItem *rowItem = app.item(QStringLiteral("promptRow%1").arg(row)))
                title = findItem(rowItem, QStringLiteral("promptRowTitle"));
            if (!title)
                return titles;
            titles << title->property("text").toString();
        }
    }

private Q_SLOTS:
    void showsProgressForTheFirstSecond()
    {
        // The clock starts before the app is built, so the measured wait includes start-up.
        QElapsedTimer clock;
        clock.start();
        UiTestApp app;
        QQuickItem *progress = app.item(QStringLiteral("homeProgress"));
        QVERIFY(progress);
        // The store is ready from the start, yet the panels wait a full second.
        while (clock.elapsed() < 850) {
            QVERIFY(progress->isVisible());
            QVERIFY(!app.item(QStringLiteral("promptPanel")));
            QTest::qWait(50);
        }
        QVERIFY(app.waitReady());
        QVERIFY(!progress->isVisible());
        // After waitReady the progress is gone and at least 1000 ms have passed. The chat title
        // then reads the app name with the default prompt's title in brackets.
        QVERIFY(clock.elapsed() >= 1000);
        QTRY_COMPARE(app.item(QStringLiteral("chatTitle"))->property("text").toString(), QStringLiteral("Zelvo(Default)"));
    }

    void promptPanelKeepsItsWidth()
    {
        UiTestApp app;
        QVERIFY(app.waitReady());
        QQuickItem *panel = app.item(QStringLiteral("promptPanel"));
        QQuickItem *chat = app.item(QStringLiteral("chatScreen"));
        // Nothing makes the window smaller than room for the panel and a usable chat.
        QVERIFY(app.window->minimumWidth() >= 270 + 400);
        for (int width : {1100, 720, 1800, 900}) {
            app.window->resize(width, 700);
            QTRY_COMPARE(app.window->width(), width);
            QTRY_COMPARE(panel->width(), 270.0);
            QTRY_COMPARE(chat->width(), width - 270.0);
            QCOMPARE(chat->mapToScene(QPointF(0, 0)).x(), 270.0);
        }
    }

    void addingAPromptThroughTheDialog()
    {
        UiTestApp app;
        QVERIFY(app.waitReady());
        // The three starter prompts, in the order the panel shows them.
        const QStringList starters{"Default", "Translation Review Expert", "World Class Engineer"};
        QTRY_COMPARE(promptTitles(app), starters);
        QObject *dialog = app.window->findChild<QObject *>(QStringLiteral("promptDialog"));

        // Cancel, Escape and Save, in this order, on the same list.
        for (const QString how : {"cancel", "escape", "save"}) {
            app.click(QStringLiteral("addPromptButton"));
            QTRY_VERIFY(dialog->property("opened").toBool());
            QQuickItem *title = app.item(QStringLiteral("promptTitleField"));
            QQuickItem *content = app.item(QStringLiteral("promptContentField"));
            QCOMPARE(title->property("text").toString(), QStringLiteral("Prompt 4"));
            QCOMPARE(content->property("text").toString(), QStringLiteral("You are world-class personal Assistant"));
            QQuickItem *box = app.item(QStringLiteral("promptDialogContent"));
            QCOMPARE(box->width(), 640.0);
            QCOMPARE(box->height(), 480.0);
            // Twenty lines at 14 pixels each is 280.
            QVERIFY(content->height() >= 20 * 14); // at least twenty lines

            // The title is set through its property rather than typed, and only Save keeps it.
            title->setProperty("text", QStringLiteral("Poet"));
            if (how == QLatin1String("save"))
                app.click(QStringLiteral("promptSave"));
            else if (how == QLatin1String("cancel"))
                app.click(QStringLiteral("promptCancel"));
            else
                QTest::keyClick(app.window, Qt::Key_Escape);
            QTRY_VERIFY(!dialog->property("visible").toBool());
            if (how != QLatin1String("save")) {
                QCOMPARE(promptTitles(app), starters);
                QCOMPARE(PromptStorage(app.store()).loadPrompts().size(), 3);
            }
        }
        // The saved prompt becomes the first row and the selected prompt, with four rows in all,
        // and the chat title follows it.
        QTRY_COMPARE(promptTitles(app).value(0), QStringLiteral("Poet"));
        QCOMPARE(promptTitles(app).size(), 4);
        QTRY_COMPARE(app.item(QStringLiteral("chatTitle"))->property("text").toString(), QStringLiteral("Zelvo(Poet)"));
        QCOMPARE(PromptStorage(app.store()).getSelectedPrompt()->title, QStringLiteral("Poet"));
    }

    void editingAndDeletingThroughTheRowSheet()
    {
        UiTestApp app;
        QVERIFY(app.waitReady());
        QTRY_COMPARE(promptTitles(app).size(), 3);
        QObject *sheet = app.window->findChild<QObject *>(QStringLiteral("promptSheet"));
        QObject *dialog = app.window->findChild<QObject *>(QStringLiteral("promptDialog"));

        // A long press on a row opens its sheet.
        QQuickItem *row = app.item(QStringLiteral("promptRow2"));
        // Press at the row's centre, hold 1.5 s, then release. This counts as a long press, which
        // opens the sheet and leaves the selection on Default.
        const QPoint at = row->mapToScene(QPointF(row->width() / 2, row->height() / 2)).toPoint();
        QTest::mousePress(app.window, Qt::LeftButton, Qt::NoModifier, at);
        QTest::qWait(1500);
        QTest::mouseRelease(app.window, Qt::LeftButton, Qt::NoModifier, at);
        QTRY_VERIFY(sheet->property("opened").toBool());
        // A long press does not select the row.
        QCOMPARE(PromptStorage(app.store()).getSelectedPrompt()->title, QStringLiteral("Default"));
        app.click(QStringLiteral("promptSheetEdit"));
        QTRY_VERIFY(dialog->property("opened").toBool());
        // Row 2 is the third starter. Renaming it keeps its position in the list.
        QCOMPARE(app.item(QStringLiteral("promptTitleField"))->property("text").toString(),
                 QStringLiteral("World Class Engineer"));
        app.item(QStringLiteral("promptTitleField"))->setProperty("text", QStringLiteral("Engineer"));
        app.click(QStringLiteral("promptSave"));
        QTRY_COMPARE(promptTitles(app), (QStringList{"Default", "Translation Review Expert", "Engineer"}));
        QTRY_VERIFY(!dialog->property("visible").toBool());
        // Editing does not move the selection.
        QCOMPARE(PromptStorage(app.store()).getSelectedPrompt()->title, QStringLiteral("Default"));

        // Delete the selected first row: Cancel keeps it, Delete removes it and selects the next.
        QObject *confirm = app.window->findChild<QObject *>(QStringLiteral("deletePromptDialog"));
        // A right click also opens a row's sheet. Delete asks for confirmation first, and Cancel
        // leaves all three rows.
        app.click(QStringLiteral("promptRow0"), Qt::RightButton);
        QTRY_VERIFY(sheet->property("opened").toBool());
        app.click(QStringLiteral("promptSheetDelete"));
        QTRY_VERIFY(confirm->property("opened").toBool());
        app.click(QStringLiteral("deletePromptCancel"));
        QTRY_VERIFY(!confirm->property("visible").toBool());
        QCOMPARE(promptTitles(app).size(), 3);

        app.click(QStringLiteral("promptRow0"), Qt::RightButton);
        QTRY_VERIFY(sheet->property("opened").toBool());
        app.click(QStringLiteral("promptSheetDelete"));
        QTRY_VERIFY(confirm->property("opened").toBool());
        app.click(QStringLiteral("deletePromptConfirm"));
        // Deleting the selected first row leaves two rows, and the selection and chat title move
        // to the row that followed it.
        QTRY_COMPARE(promptTitles(app), (QStringList{"Translation Review Expert", "Engineer"}));
        QTRY_COMPARE(app.item(QStringLiteral("chatTitle"))->property("text").toString(),
                     QStringLiteral("Zelvo(Translation Review Expert)"));
    }

    void selectingARowSwitchesTheChat()
    {
        UiTestApp app;
        QVERIFY(app.waitReady());
        QTRY_COMPARE(promptTitles(app).size(), 3);
        // A plain click on row 2 selects it, updating both the chat title and the stored
        // selection.
        app.click(QStringLiteral("promptRow2"));
        QTRY_COMPARE(app.item(QStringLiteral("chatTitle"))->property("text").toString(),
                     QStringLiteral("Zelvo(World Class Engineer)"));
        QCOMPARE(PromptStorage(app.store()).getSelectedPrompt()->title, QStringLiteral("World Class Engineer"));
    }

    void corruptPromptListIsShownAsAnError()
    {
        // Valid JSON, but the title is a number rather than text.
        const QString corrupt = QStringLiteral("[{\"title\": 3}]");
        UiTestApp app(UiTestApp::Service::Scripted, nullptr,
                      [&](PreferencesStore &store) { store.setString(PrefKeys::promptList, corrupt); });
        QVERIFY(app.waitReady());
        QQuickItem *error = app.item(QStringLiteral("promptError"));
        QTRY_VERIFY(error->isVisible());
        // The error is visible with some text, adding prompts is disabled, and the stored string
        // is left exactly as it was, not overwritten.
        QVERIFY(!error->property("text").toString().isEmpty());
        QVERIFY(!app.item(QStringLiteral("addPromptButton"))->isEnabled());
        QCOMPARE(app.store().getString(PrefKeys::promptList).value_or(QString()), corrupt);
    }
};

// QTEST_MAIN supplies main() and runs the private slots. The .moc include serves the Q_OBJECT
// class in this file.
QTEST_MAIN(TestUiHome)
#include "tst_ui_home.moc"
