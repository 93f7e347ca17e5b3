/*
 * Checks the search window of the real chat window over a prepared store. Typing a text lists
 * matching messages from every channel, and opening a result switches to that result's channel,
 * scrolls to the message and tints it. prepare fills two channels with 30 long messages each, and
 * only three of them hold the word needle, so the hits are few and lie far above the end of the
 * opened conversation. Cases open the dialog with Ctrl+F through openSearch and type key by key.
 * They then read the dialog's results model through shownHits, or check the chat list's geometry
 * through rowIsInView.
 */
#include "UiTestApp.h"

#include "models/ChatHistory.h"
#include "models/PromptStorage.h"
#include "store/PrefKeys.h"

/** @brief The search window in the real window: results across channels, and opening one. */
class TestUiSearch : public QObject
{
    Q_OBJECT

    // Two channels of 30 messages each; a few of them hold the word the cases look for.
    static void prepare(PreferencesStore &store)
    {
        store.setString(PrefKeys::openaiApiKey, fakeApiKey());
        // The ids 42 and 41 are the channels the history below is stored in and the ids that
        // appear in hit strings; the titles Alpha and Beta are what resultsAsTyped expects as the
        // result title.
        PromptStorage(store).savePrompts({Prompt::create("Alpha", "a", "c", "42", true),
                                          Prompt::create("Beta", "b", "c", "41", false)});
        ChatHistory history(store);
        // Every ordinary row is long, so 30 rows overflow the view and an opened result has to be
        // scrolled to.
        const QString filler = QStringLiteral("A paragraph that fills the row. ").repeated(12);
        for (int i = 0; i < 30; ++i) {
            QString text = QStringLiteral("Alpha message %1\n\n").arg(i) + filler;
            if (i == 5)
                text = QStringLiteral("Where is the Needle in the first channel?");
            // Odd rows are assistant turns and even rows are user turns, so the hits fall on both
            // roles: 42:5 and 41:25 are assistant rows, and 41:20 is a user row.
            history.addMessageWithPromptChannel(ChatMessage::create(i % 2 ? "assistant" : "user", text), "42");
        }
        for (int i = 0; i < 30; ++i) {
            QString text = QStringLiteral("Beta message %1\n\n").arg(i) + filler;
            if (i == 20)
                text = QStringLiteral("needle in the second channel");
            // Row 25 holds the word in capitals inside a fenced code block, to check matching
            // inside code and regardless of case.
            if (i == 25)
                text = QStringLiteral("```\nNEEDLE = 1\n```");
            history.addMessageWithPromptChannel(ChatMessage::create(i % 2 ? "assistant" : "user", text), "41");
        }
    }

    static QObject *dialog(UiTestApp &app) { return app.window->findChild<QObject *>(QStringLiteral("searchDialog")); }
    // results is the model behind the dialog's list; shownHits reads it directly, so results count
    // even before their delegates are drawn.
    static QObject *results(UiTestApp &app) { return dialog(app)->property("results").value<QObject *>(); }

    /** @brief "channel:row" of every result shown, in order. */
    static QStringList shownHits(UiTestApp &app)
    {
        QStringList hits;
        auto *model = qobject_cast<QAbstractItemModel *>(results(app));
        const QHash<int, QByteArray> roles = model->roleNames();
        // Role numbers are found by name through roleNames; QHash::key returns 0 for a name that
        // is missing.
        const int channelRole = roles.key("channelId");
        const int rowRole = roles.key("messageRow");
        for (int i = 0; i < model->rowCount(); ++i) {
            const QModelIndex index = model->index(i, 0);
            hits << QStringLiteral("%1:%2").arg(index.data(channelRole).toString()).arg(index.data(rowRole).toInt());
        }
        return hits;
    }

    static void openSearch(UiTestApp &app)
    {
        QTest::keySequence(app.window, QKeySequence(QStringLiteral("Ctrl+F")));
        QTRY_VERIFY(dialog(app)->property("opened").toBool());
        // Typed keys reach the field only once it has focus, so cases wait for that before their
        // first key.
        QTRY_VERIFY(app.window->findChild<QQuickItem *>(QStringLiteral("searchField"))->hasActiveFocus());
    }

    /** @brief Message @p row of the chat list is built and lies inside the list's viewport. */
    static bool rowIsInView(UiTestApp &app, int row)
    {
        QQuickItem *list = app.item(QStringLiteral("messageList"));
        QQuickItem *entry = app.item(QStringLiteral("message%1").arg(row));
        if (!list || !entry || !entry->isVisible())
            return false;
        // The rectangle's height is capped at the list's height, so a message taller than the
        // viewport counts as in view when its top fills the viewport; the one-pixel slack on each
        // edge absorbs rounding. For example, a 900-high entry in a 600-high list is tested as 600
        // high, measured from its top.
        const QRectF inList = entry->mapRectToItem(list, QRectF(0, 0, entry->width(), qMin(entry->height(), list->height())));
        return inList.top() >= -1 && inList.bottom() <= list->height() + 1;
    }

private Q_SLOTS:
    void resultsAsTyped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("hits");
        // The order is compared exactly: the hit in channel 42 comes first, then 41's hits by row.
        QTest::newRow("across both channels, any case") << "needle" << QStringList{"42:5", "41:20", "41:25"};
        QTest::newRow("one channel only") << "second channel" << QStringList{"41:20"};
        // Blanks around the text are trimmed and case is ignored, so only row 5's "Needle in the
        // first" matches.
        QTest::newRow("blanks around the text ignored") << "  NeEdLe in the first  " << QStringList{"42:5"};
        QTest::newRow("inside a code block") << "needle = 1" << QStringList{"41:25"};
        QTest::newRow("nothing contains it") << "haystack" << QStringList{};
    }
    void resultsAsTyped()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, hits);
        UiTestApp app(UiTestApp::Service::Scripted, nullptr, prepare);
        QVERIFY(app.waitReady());
        openSearch(app);
        // toLatin1 is enough because every typed string here is plain ASCII; each character is
        // sent as its own key click.
        for (const QChar c : typed)
            QTest::keyClick(app.window, c.toLatin1());
        QCOMPARE(shownHits(app), hits);
        QQuickItem *nothing = app.window->findChild<QQuickItem *>(QStringLiteral("searchNothingFound"));
        // The nothing-found label is visible exactly when the hit list is empty.
        QCOMPARE(nothing->isVisible(), hits.isEmpty());
        if (!hits.isEmpty()) {
            // Each result names its prompt and marks the match in its snippet.
            QQuickItem *first = app.item(QStringLiteral("searchResult0"));
            QTRY_VERIFY(first);
            auto *model = qobject_cast<QAbstractItemModel *>(results(app));
            const QModelIndex top = model->index(0, 0);
            QCOMPARE(top.data(model->roleNames().key("title")).toString(),
                     hits.first().startsWith(QLatin1String("42")) ? QStringLiteral("Alpha") : QStringLiteral("Beta"));
            // The snippet is rich text in which the match is wrapped in bold, coloured markup;
            // only the opening of that markup is checked.
            QVERIFY(top.data(model->roleNames().key("snippet")).toString().contains(QLatin1String("<b><font color=")));
        }
        QTest::keyClick(app.window, Qt::Key_Escape);
        QTRY_VERIFY(!dialog(app)->property("visible").toBool());
    }

    void openingAResultShowsThatMessage_data()
    {
        QTest::addColumn<QString>("how");
        // downs is the number of Down presses, or for a click the index of the clicked result;
        // panelRow is the selected row expected in the prompt panel.
        QTest::addColumn<int>("downs");
        QTest::addColumn<QString>("channel");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("panelRow");
        QTest::newRow("Enter on the first") << "keys" << 0 << "42" << 5 << 0;
        QTest::newRow("Down, Enter: other channel") << "keys" << 1 << "41" << 20 << 1;
        // With three results, five Down presses stop on the third (41:25) rather than moving past
        // it.
        QTest::newRow("Down past the end stays on the last") << "keys" << 5 << "41" << 25 << 1;
        QTest::newRow("click on the second") << "click" << 1 << "41" << 20 << 1;
    }
    void openingAResultShowsThatMessage()
    {
        QFETCH(QString, how);
        QFETCH(int, downs);
        QFETCH(QString, channel);
        QFETCH(int, row);
        QFETCH(int, panelRow);
        UiTestApp app(UiTestApp::Service::Scripted, nullptr, prepare);
        QVERIFY(app.waitReady());
        // The conversation opens at its end: the sought rows are far above.
        QTRY_VERIFY_WITH_TIMEOUT(app.item(QStringLiteral("messageList"))->property("atYEnd").toBool(), 3000);
        openSearch(app);
        for (const QChar c : QStringLiteral("needle"))
            QTest::keyClick(app.window, c.toLatin1());
        QCOMPARE(shownHits(app).size(), 3);
        if (how == QLatin1String("keys")) {
            for (int i = 0; i < downs; ++i)
                QTest::keyClick(app.window, Qt::Key_Down);
            QTest::keyClick(app.window, Qt::Key_Return);
        } else {
            QQuickItem *entry = app.item(QStringLiteral("searchResult%1").arg(downs));
            // The result is clicked only once its delegate exists and has been given a height.
            QTRY_VERIFY(entry && entry->height() > 0);
            app.click(entry);
        }
        QTRY_VERIFY(!dialog(app)->property("visible").toBool());

        QObject *chat = app.chatScreen();
        // Opening the result switches the controller to the result's channel and selects that
        // channel's prompt in the panel.
        QTRY_COMPARE(app.controller()->property("currentPromptId").toString(), channel);
        QCOMPARE(app.item(QStringLiteral("promptPanel"))->property("promptState").value<QObject *>()->property("selectedIndex").toInt(),
                 panelRow);
        // highlightedRow holds the opened row while the highlight lasts and becomes -1 afterwards,
        // as checked below.
        QCOMPARE(chat->property("highlightedRow").toInt(), row);
        QTRY_VERIFY(rowIsInView(app, row));
        QQuickItem *tint = findItem(app.item(QStringLiteral("message%1").arg(row)), QStringLiteral("searchHighlight"));
        QVERIFY(tint && tint->opacity() > 0);
        // It stays in view after the list's delayed scrolls have had their turn, and the highlight goes.
        QTest::qWait(700);
        QVERIFY(rowIsInView(app, row));
        // The highlight ends on its own within four seconds, and the tint then fades to zero
        // opacity.
        QTRY_COMPARE_WITH_TIMEOUT(chat->property("highlightedRow").toInt(), -1, 4000);
        QTRY_COMPARE(tint->opacity(), 0.0);
    }
};

QTEST_MAIN(TestUiSearch)
#include "tst_ui_search.moc"
