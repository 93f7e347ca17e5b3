/*
 * Drives the chat screen of the real application window with synthetic keys, mouse clicks and
 * controlled event-loop turns, and checks what the service was sent, what the input field holds,
 * and how the message list scrolls, reuses rows and builds them relative to drawn frames. Cases
 * that only touch the input share one window, built lazily by shared(), which settles pending
 * replies and clears the field, the sent log and the reply list, so each case sees only its own
 * traffic. Cases that need their own stored history drop that window and build a local UiTestApp
 * with a seeding lambda that writes prompts and messages into its PreferencesStore. Replies are
 * driven by hand. A case takes the request id of the last PendingReply, publishes piece, stop or
 * error chunks for it on the service's reply stream, then resolves or rejects that reply. The
 * slots run in declaration order under QTEST_MAIN, so what one shared case leaves behind is what
 * shared() must clean up for the next.
 */
#include "UiTestApp.h"

#include "chat/ChatMessageListModel.h"
#include "chat/MessageContent.h"
#include "models/ChatHistory.h"
#include "models/PromptStorage.h"
#include "store/PrefKeys.h"

#include <QElapsedTimer>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickTextDocument>
#include <QAbstractTextDocumentLayout>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextLayout>

/** @brief The chat screen in the real window, driven with mouse and key events. */
class TestUiChat : public QObject
{
    Q_OBJECT

    std::unique_ptr<UiTestApp> m_app;

    // Writes fakeApiKey() under the OpenAI key preference. It also serves as the seeding callback
    // of the shared window, so shared cases start with a key configured and a send is not refused
    // for a missing key.
    static void setKey(PreferencesStore &store) { store.setString(PrefKeys::openaiApiKey, fakeApiKey()); }

    /** @brief One prompt whose channel holds 40 short messages of two paragraphs, more than a screen. */
    static void storeFortyMessages(PreferencesStore &store)
    {
        // The key comes first so that sends in cases using this history are not refused.
        setKey(store);
        // A single prompt carrying "42". The messages below are filed under the same "42", which
        // puts them in this prompt's conversation.
        PromptStorage(store).savePrompts({Prompt::create("Only", "x", "c", "42", true)});
        ChatHistory history(store);
        // Odd indices are the assistant's and even ones the user's, so row 0 is the user's
        // "Message 0" and row 39 an assistant's "Message 39".
        for (int i = 0; i < 40; ++i)
            history.addMessageWithPromptChannel(
                ChatMessage::create(i % 2 ? "assistant" : "user", QStringLiteral("Message %1\n\nwith a second paragraph").arg(i)), "42");
    }

    // Focuses the field and waits for the focus before setting anything, so key clicks sent to the
    // window afterwards reach the field. A failing QVERIFY here returns only from this helper, not
    // from the calling case.
    static void typeInto(UiTestApp &app, const QString &text, int cursor)
    {
        // Looked up by object name on every call, because the shared window outlives the
        // individual cases.
        QQuickItem *input = app.item(QStringLiteral("inputField"));
        QVERIFY(input);
        input->forceActiveFocus();
        QTRY_VERIFY(input->hasActiveFocus());
        // The text is set before the cursor, so the position refers to the new text: for example,
        // 5 for "hello" puts the cursor at its end.
        input->setProperty("text", text);
        input->setProperty("cursorPosition", cursor);
    }

    /**
     * @brief Lets the field's second clearing, due 10 ms after a send, run. qWait returns without
     *        handling events once it has overslept its end, as it does on a loaded machine, so the
     *        timer that is due by then is handled explicitly.
     */
    static void passSecondClearing()
    {
        // enterKey calls this after every key, whether it sends or not, so each data row checks
        // the field after any clearing has run rather than between the two clearings.
        QTest::qWait(30);
        QCoreApplication::processEvents();
    }

    /** @brief A key and one prompt whose conversation holds 20 short messages. */
    static void seedTwentyMessages(PreferencesStore &store) { seedMessages(store, 20); }

    /** @brief A key and one prompt whose conversation holds @p count short messages. */
    static void seedMessages(PreferencesStore &store, int count)
    {
        // Same seeding as storeFortyMessages, but the count is a parameter and each message is one
        // line.
        setKey(store);
        PromptStorage(store).savePrompts({Prompt::create("Only", "x", "c", "42", true)});
        ChatHistory history(store);
        // With count 20, the rows are message0 to message19. A send then adds message20 for the
        // question and message21 for the reply, and newRowsAreBuiltBeforeTheirFrame relies on this
        // when it works out the index of the last row.
        for (int i = 0; i < count; ++i)
            history.addMessageWithPromptChannel(
                ChatMessage::create(i % 2 ? "assistant" : "user", QStringLiteral("Message %1").arg(i)), "42");
    }

    /** @brief The shared window, idle, with an empty field, no notice and a fresh call log. */
    UiTestApp &shared()
    {
        // Built on first use and kept across cases. A case that resets m_app makes the next
        // shared() call build a fresh window seeded only with a key.
        if (!m_app) {
            // Scripted service, no recognizer, and setKey as the only seeding: no prompt or
            // history is stored for the shared window.
            m_app = std::make_unique<UiTestApp>(UiTestApp::Service::Scripted, nullptr, setKey);
            // A window that never gets ready only produces a warning. The calling case then fails
            // on its own checks instead of here.
            if (!m_app->waitReady())
                qWarning("the window did not get ready");
        }
        UiTestApp &app = *m_app;
        // Closes any notice left by an earlier case, such as the Retry notice of
        // failedSendOffersRetry, so notice checks start from a hidden bar.
        QObject *bar = app.window->findChild<QObject *>(QStringLiteral("noticeBar"));
        QMetaObject::invokeMethod(bar, "close");
        // enterKey may have switched enter-to-send off for one of its rows; it is turned back on
        // for every case.
        app.store().setBool(PrefKeys::enableEnterKeyToSend, true);
        // Whatever an earlier case left pending ends now.
        for (const QPointer<PendingReply> &reply : qAsConst(app.service()->replies)) {
            if (reply && !reply->isSettled()) {
                app.service()->replyStream()->publish(ReplyChunk::stop(reply->requestId()));
                reply->resolve(QString());
            }
        }
        // Waits up to 2 s for sending to drop. A reply that stays pending only produces a warning.
        if (!QTest::qWaitFor([&] { return !app.controller()->property("sending").toBool(); }, 2000))
            qWarning("a reply is still pending");
        // Gives timers started by the settling above one more short wait before the field and the
        // logs are reset.
        QTest::qWait(20);
        // The field mirrors the controller's inputText (enterKey compares the two), so emptying it
        // here empties the field.
        app.controller()->setProperty("inputText", QString());
        // With both lists emptied, sent comparisons and replies.last() in a case refer only to
        // that case's own sends.
        app.service()->sent.clear();
        app.service()->replies.clear();
        return app;
    }

private Q_SLOTS:
    // Releases the shared window at the end of the run. Cases that built their own UiTestApp
    // release theirs when they return.
    void cleanupTestCase() { m_app.reset(); }

    // Each row gives the field's text and cursor before the key, the enter-to-send preference, the
    // key and its modifiers, the list the service must have been sent, and the field's text and
    // cursor afterwards.
    void enterKey_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<bool>("enterToSend");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QStringList>("sent");
        QTest::addColumn<QString>("fieldAfter");
        QTest::addColumn<int>("cursorAfter");

        // Modifiers are stored as int in the table and turned back into Qt::KeyboardModifiers in
        // enterKey.
        const int none = Qt::NoModifier;
        const int shift = Qt::ShiftModifier;
        const int keypad = Qt::KeypadModifier;
        // A send empties the field and puts the cursor back at 0.
        QTest::newRow("enter sends") << "hello" << 5 << true << int(Qt::Key_Return) << none << QStringList{"hello"} << "" << 0;
        // Leading and trailing spaces and the final newline are sent as typed, so the text is not
        // trimmed before sending. Cursor 5 is the end of the five-character text.
        QTest::newRow("enter sends untrimmed") << " hi \n" << 5 << true << int(Qt::Key_Return) << none
                                               << QStringList{" hi \n"} << "" << 0;
        // Blank text sends nothing, and the Return adds no line either: the field keeps "   " with
        // the cursor at 3.
        QTest::newRow("enter with blanks changes nothing")
            << "   " << 3 << true << int(Qt::Key_Return) << none << QStringList{} << "   " << 3;
        // With the preference off, a plain Return inserts a newline at cursor 5, giving "hello\n"
        // with the cursor at 6.
        QTest::newRow("enter-to-send off adds a line")
            << "hello" << 5 << false << int(Qt::Key_Return) << none << QStringList{} << "hello\n" << 6;
        // Shift+Return adds a line even with the preference on: the cursor moves from 3 to 4.
        QTest::newRow("shift enter at end") << "abc" << 3 << true << int(Qt::Key_Return) << shift << QStringList{}
                                            << "abc\n" << 4;
        // The expected result is "abc\n" with the cursor at 2, not "a\nbc": the line break ends up
        // after the text while the cursor only moves one place on from 1.
        QTest::newRow("shift enter after first letter")
            << "abc" << 1 << true << int(Qt::Key_Return) << shift << QStringList{} << "abc\n" << 2;
        // Qt::Key_Enter with the keypad modifier is not taken as the sending key: it adds a line
        // exactly like Shift+Return.
        QTest::newRow("keypad enter is not enter")
            << "abc" << 3 << true << int(Qt::Key_Enter) << keypad << QStringList{} << "abc\n" << 4;
    }

    void enterKey()
    {
        QFETCH(QString, text);
        QFETCH(int, cursor);
        QFETCH(bool, enterToSend);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QStringList, sent);
        QFETCH(QString, fieldAfter);
        QFETCH(int, cursorAfter);

        // shared() turns enter-to-send on, so the row's preference is applied after it.
        UiTestApp &app = shared();
        app.store().setBool(PrefKeys::enableEnterKeyToSend, enterToSend);
        typeInto(app, text, cursor);
        QQuickItem *input = app.item(QStringLiteral("inputField"));

        // The key goes to the window, and the focused field set up by typeInto receives it.
        QTest::keyClick(app.window, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        passSecondClearing();
        // An exact comparison, so a row expecting an empty list fails on any send at all.
        QCOMPARE(app.service()->sent, sent);
        QCOMPARE(input->property("text").toString(), fieldAfter);
        QCOMPARE(input->property("cursorPosition").toInt(), cursorAfter);
        // The controller's inputText has to follow the field, both after a send and after an added
        // line.
        QCOMPARE(app.controller()->property("inputText").toString(), fieldAfter);
    }

    // An Enter that cannot send (a reply pending, no key configured) leaves the text as typed.
    void refusedEnterLeavesTheText()
    {
        UiTestApp &app = shared();
        QQuickItem *input = app.item(QStringLiteral("inputField"));
        typeInto(app, QStringLiteral("first"), 5);
        QTest::keyClick(app.window, Qt::Key_Return);
        // The first send goes out and the controller enters its sending state. The reply is
        // deliberately left pending.
        QTRY_COMPARE(app.service()->sent, QStringList{QStringLiteral("first")});
        QTRY_VERIFY(app.controller()->property("sending").toBool());
        // The delayed clearing of the first send has to run before "second" is typed, otherwise it
        // would empty the new text.
        passSecondClearing();
        typeInto(app, QStringLiteral("second"), 6);
        QTest::keyClick(app.window, Qt::Key_Return);
        QTest::qWait(30);
        QCOMPARE(input->property("text").toString(), QStringLiteral("second"));
        // Still a single send: the Enter during the pending reply was refused and the text stayed
        // whole.
        QCOMPARE(app.service()->sent.size(), 1);

        // The key is saved so it can be restored at the end, because later shared cases need it to
        // send.
        const QString key = app.store().getString(PrefKeys::openaiApiKey).value_or(QString());
        // Ends the pending reply with a stop chunk and an empty resolve, the same way shared()
        // does.
        app.service()->replyStream()->publish(ReplyChunk::stop(app.service()->replies.last()->requestId()));
        app.service()->replies.last()->resolve(QString());
        QTRY_VERIFY(!app.controller()->property("sending").toBool());
        // An empty key makes the next Enter open the key dialog instead of sending.
        app.store().setString(PrefKeys::openaiApiKey, QString());
        typeInto(app, QStringLiteral("third"), 5);
        QTest::keyClick(app.window, Qt::Key_Return);
        QObject *dialog = app.window->findChild<QObject *>(QStringLiteral("keyDialog"));
        QTRY_VERIFY(dialog->property("opened").toBool());
        // The refused text "third" is still in the field while the dialog is open.
        QCOMPARE(input->property("text").toString(), QStringLiteral("third"));
        QMetaObject::invokeMethod(dialog, "close");
        QTRY_VERIFY(!dialog->property("visible").toBool());
        // The key is restored only after the dialog has closed, so the shared window is left able
        // to send.
        app.store().setString(PrefKeys::openaiApiKey, key);
    }

    void heldEnterSendsOnceAndAddsOneLine()
    {
        UiTestApp &app = shared();
        QQuickItem *input = app.item(QStringLiteral("inputField"));

        // Builds the key event by hand so it can carry the auto-repeat flag of a held key.
        // sendEvent delivers it synchronously, so each press is handled before the next line runs.
        auto press = [&](Qt::KeyboardModifiers modifiers, bool autoRepeat) {
            QKeyEvent event(QEvent::KeyPress, Qt::Key_Return, modifiers, QStringLiteral("\r"), autoRepeat);
            QGuiApplication::sendEvent(app.window, &event);
        };
        auto release = [&](Qt::KeyboardModifiers modifiers) {
            QKeyEvent event(QEvent::KeyRelease, Qt::Key_Return, modifiers, QStringLiteral("\r"));
            QGuiApplication::sendEvent(app.window, &event);
        };

        typeInto(app, QStringLiteral("one"), 3);
        // The first Shift+Return press adds a line. The two auto-repeat presses after it must add
        // nothing, which leaves exactly "one\n".
        press(Qt::ShiftModifier, false);
        press(Qt::ShiftModifier, true);
        press(Qt::ShiftModifier, true);
        release(Qt::ShiftModifier);
        QCOMPARE(input->property("text").toString(), QStringLiteral("one\n"));

        typeInto(app, QStringLiteral("two"), 3);
        // A plain, non-repeated press sends "two".
        press(Qt::NoModifier, false);
        // 30 ms lets the send's second clearing run before "three" is put into the field.
        QTest::qWait(30);
        typeInto(app, QStringLiteral("three"), 5);
        // Auto-repeats of the same held Return neither send "three" nor add lines to it.
        press(Qt::NoModifier, true);
        press(Qt::NoModifier, true);
        release(Qt::NoModifier);
        // Only "two" was sent, and the field still holds "three" unchanged.
        QCOMPARE(app.service()->sent, QStringList{QStringLiteral("two")});
        QCOMPARE(input->property("text").toString(), QStringLiteral("three"));
    }

    void tapOutsideTheFieldUnfocusesIt()
    {
        UiTestApp &app = shared();
        // An empty channel, so that the list's middle is empty space rather than a message.
        QMetaObject::invokeMethod(app.controller(), "confirmDeleteAllMessage");
        QQuickItem *input = app.item(QStringLiteral("inputField"));
        // Three areas are tried in turn: the title, the list and the input row. The field gets
        // focus back before each tap, so each area is tested on its own.
        for (const QString target : {"chatTitle", "messageList", "inputRow"}) {
            input->forceActiveFocus();
            QTRY_VERIFY(input->hasActiveFocus());
            QQuickItem *area = app.item(target);
            // Left edge: clear of the input field inside the row.
            QTest::mouseClick(app.window, Qt::LeftButton, Qt::NoModifier,
                              area->mapToScene(QPointF(8, area->height() / 2)).toPoint());
            // On failure, the message names the area whose tap kept the focus.
            QTRY_VERIFY2(!input->hasActiveFocus(), qPrintable(target));
        }
    }

    // Where the reader is after moving half a screen up from where the list is now (the list's
    // positions may be negative: its origin moves as rows above are laid out).
    static double halfAScreenUp(QQuickItem *list)
    {
        // Half the view's height above contentY, but not above originY. For example, contentY 1000
        // with height 600 gives 700, while originY -50 with contentY 200 gives max(-50, -100) =
        // -50, the top of the content.
        return std::max(list->property("originY").toDouble(), list->property("contentY").toDouble() - list->height() / 2);
    }

    void listFollowsNewContentOnlyAtTheEnd()
    {
        // Drops the shared window, so the next shared() call builds a fresh one.
        m_app.reset();
        // Forty two-paragraph messages are taller than the view, so the list can be moved away
        // from its end.
        UiTestApp app(UiTestApp::Service::Scripted, nullptr, storeFortyMessages);
        QVERIFY(app.waitReady());
        QQuickItem *list = app.item(QStringLiteral("messageList"));
        QObject *controller = app.controller();
        // After start-up the list shows the latest messages.
        QTRY_VERIFY_WITH_TIMEOUT(list->property("atYEnd").toBool(), 3000);
        // Following the end is on at start-up.
        QVERIFY(controller->property("autoScroll").toBool());

        QQuickItem *jump = app.item(QStringLiteral("jumpToLatestButton"));
        QVERIFY(jump);
        // The jump button stays hidden while the list is at its end.
        QVERIFY(!jump->isVisible());

        // Sending brings the user's message into view, wherever the reader was.
        list->setProperty("contentY", halfAScreenUp(list));
        QTRY_VERIFY(!controller->property("autoScroll").toBool());
        typeInto(app, QStringLiteral("more"), 4);
        QTest::keyClick(app.window, Qt::Key_Return);
        QTRY_COMPARE(app.service()->sent.size(), 1);
        QTRY_VERIFY(list->property("atYEnd").toBool());
        // The request id that the reply chunks below are published for.
        const quint64 request = app.service()->replies.last()->requestId();

        // Reading further up while the reply streams: the list stays where the reader is, for
        // longer than any scroll delay, and offers the way back.
        const double middle = halfAScreenUp(list);
        list->setProperty("contentY", middle);
        QTRY_VERIFY(!controller->property("autoScroll").toBool());
        QTRY_VERIFY(jump->isVisible());
        // Eight pieces, 250 ms apart, two seconds in all. After each one, contentY must still be
        // within 2 px of where the reader left it.
        for (int i = 0; i < 8; ++i) {
            app.service()->replyStream()->publish(ReplyChunk::piece(QStringLiteral("A reply\n\ngrows "), request));
            QTest::qWait(250);
            QVERIFY2(qAbs(list->property("contentY").toDouble() - middle) < 2, "the list moved while the reader was reading");
        }

        // The button goes back to the end; from there the list follows the reply as it grows.
        app.click(jump);
        QTRY_VERIFY(list->property("atYEnd").toBool());
        QTRY_VERIFY(!jump->isVisible());
        // Each piece adds four paragraphs, and the list has to be at its end within 1 s after each
        // one.
        for (int i = 0; i < 4; ++i) {
            app.service()->replyStream()->publish(
                ReplyChunk::piece(QStringLiteral("\n\nthat grows\n\nby several\n\nparagraphs"), request));
            QTRY_VERIFY_WITH_TIMEOUT(list->property("atYEnd").toBool(), 1000);
        }
        // Ends the reply so the case does not finish with it still pending.
        app.service()->replyStream()->publish(ReplyChunk::stop(request));
        app.service()->replies.last()->resolve(QString());
    }

    // Rows scrolled far away let go of their message objects, and rows scrolled back to show their
    // text again: memory for a long conversation is its records, not an object per row ever shown.
    void rowsScrolledAwayLetGoOfTheirMessages()
    {
        m_app.reset();
        // 120 rows, so the limit checked below is count / 3 = 40 live message objects.
        const int count = 120;
        // The seeding lambda captures count by reference; count is a const local that lives
        // through the whole case.
        UiTestApp app(UiTestApp::Service::Scripted, nullptr, [&](PreferencesStore &store) {
            setKey(store);
            PromptStorage(store).savePrompts({Prompt::create("Only", "x", "c", "42", true)});
            ChatHistory history(store);
            for (int i = 0; i < count; ++i)
                history.addMessageWithPromptChannel(
                    ChatMessage::create(i % 2 ? "assistant" : "user", QStringLiteral("Message %1\n\nwith a second paragraph").arg(i)),
                    "42");
        });
        QVERIFY(app.waitReady());
        QQuickItem *list = app.item(QStringLiteral("messageList"));
        // The list model. Its direct MessageContent children are the message objects that live()
        // counts.
        auto *messages = app.controller()->property("messages").value<ChatMessageListModel *>();
        QVERIFY(messages);
        // The MessageContent behind the delegate named "message<row>", or null when that row
        // currently has no item.
        auto shown = [&](int row) -> MessageContent * {
            QQuickItem *entry = app.item(QStringLiteral("message%1").arg(row));
            return entry ? qobject_cast<MessageContent *>(entry->property("message").value<QObject *>()) : nullptr;
        };
        // Only direct children are counted, so nested objects are not included.
        auto live = [&] { return messages->findChildren<MessageContent *>(QString(), Qt::FindDirectChildrenOnly).size(); };
        QTRY_VERIFY_WITH_TIMEOUT(list->property("atYEnd").toBool() && shown(count - 1), 3000);
        // A QPointer becomes null once the object it watches is deleted, which is what the wait
        // below checks for the last row.
        const QPointer<MessageContent> last = shown(count - 1);

        QMetaObject::invokeMethod(list, "positionViewAtBeginning");
        // After jumping to the start, row 0 is shown and the last row's message object has been
        // deleted.
        QTRY_VERIFY_WITH_TIMEOUT(shown(0) && !last, 3000);
        QCOMPARE(shown(0)->text(), QStringLiteral("Message 0\n\nwith a second paragraph"));
        // Fewer than 40 of 120 message objects may remain. The count is printed on failure.
        QTRY_VERIFY2_WITH_TIMEOUT(live() < count / 3, qPrintable(QString::number(live())), 3000);

        QMetaObject::invokeMethod(list, "positionViewAtEnd");
        QTRY_VERIFY_WITH_TIMEOUT(shown(count - 1), 3000);
        // The object built again for the last row reads its text from the record once more.
        QCOMPARE(shown(count - 1)->text(), QStringLiteral("Message %1\n\nwith a second paragraph").arg(count - 1));
        QTRY_VERIFY_WITH_TIMEOUT(!shown(0), 3000);
        // At the end, the number of live objects drops below 40 again, now that row 0 is gone.
        QTRY_VERIFY2_WITH_TIMEOUT(live() < count / 3, qPrintable(QString::number(live())), 3000);
        // The row still reads the record's changes.
        const ChatMessagePtr record = messages->at(count - 1);
        // The record is changed directly, and contentChanged, which has to return true, tells the
        // model so the row shows the new text.
        record->content += QStringLiteral(" and more");
        QVERIFY(messages->contentChanged(record));
        QTRY_COMPARE(shown(count - 1)->text(), QStringLiteral("Message %1\n\nwith a second paragraph and more").arg(count - 1));
    }

    // Rows scrolled away are kept and given the messages that scroll in: every row shown draws its
    // own message's text, also where the new message has other kinds of blocks (a code block where
    // the old one had none, or the other way round).
    void reusedRowsShowTheirNewMessage()
    {
        m_app.reset();
        const int count = 90;
        // Every third message (0, 3, 6 and so on) has a code block between two paragraphs. The
        // others have one paragraph, so a reused row meets a different block structure.
        auto textOf = [](int i) {
            return i % 3 == 0 ? QStringLiteral("Message %1 with code\n\n```\nx = %1\n```\n\nafter the code").arg(i)
                              : QStringLiteral("Message %1 in one paragraph").arg(i);
        };
        UiTestApp app(UiTestApp::Service::Scripted, nullptr, [&](PreferencesStore &store) {
            setKey(store);
            PromptStorage(store).savePrompts({Prompt::create("Only", "x", "c", "42", true)});
            ChatHistory history(store);
            for (int i = 0; i < count; ++i)
                history.addMessageWithPromptChannel(ChatMessage::create(i % 2 ? "assistant" : "user", textOf(i)), "42");
        });
        QVERIFY(app.waitReady());
        QQuickItem *list = app.item(QStringLiteral("messageList"));
        // The children of the content item are the delegate rows.
        auto *content = list->property("contentItem").value<QQuickItem *>();
        QVERIFY(content);
        // Every visible row: its index and the text its documents show.
        auto shownRows = [&] {
            QMap<int, QString> rows;
            for (QQuickItem *row : content->childItems()) {
                if (!row->isVisible() || !row->objectName().startsWith(QLatin1String("message")))
                    continue;
                QString text;
                // Held in a std::function so that the lambda can call itself for the children.
                std::function<void(QQuickItem *)> collect = [&](QQuickItem *item) {
                    if (item->objectName() == QLatin1String("messageText"))
                        text += item->property("textDocument").value<QQuickTextDocument *>()->textDocument()->toPlainText()
                              + QLatin1Char('|');
                    for (QQuickItem *child : item->childItems())
                        collect(child);
                };
                collect(row);
                rows.insert(row->objectName().mid(7).toInt(), text);
            }
            return rows;
        };
        auto check = [&](const char *where) {
            const QMap<int, QString> rows = shownRows();
            // More than three rows have to be visible, so a check over an empty screen cannot
            // pass.
            QVERIFY2(rows.size() > 3, where);
            for (auto it = rows.cbegin(); it != rows.cend(); ++it) {
                // A code message shows "Message 3 with code|after the code|": its two paragraphs
                // appear in messageText items and the code block adds nothing to the string.
                const QString expected = it.key() % 3 == 0
                                             ? QStringLiteral("Message %1 with code|after the code|").arg(it.key())
                                             : QStringLiteral("Message %1 in one paragraph|").arg(it.key());
                QVERIFY2(it.value() == expected, qPrintable(QStringLiteral("%1: row %2 shows \"%3\"")
                                                                .arg(where).arg(it.key()).arg(it.value())));
            }
        };
        QTRY_VERIFY_WITH_TIMEOUT(list->property("atYEnd").toBool() && app.item(QStringLiteral("message%1").arg(count - 1)), 3000);
        QTest::qWait(100);
        check("at the end");
        // QVERIFY2 inside check only returns from the lambda, so the case stops here after the
        // first place that failed.
        if (QTest::currentTestFailed())
            return;
        QMetaObject::invokeMethod(list, "positionViewAtBeginning");
        QTRY_VERIFY_WITH_TIMEOUT(app.item(QStringLiteral("message0")), 3000);
        QTest::qWait(100);
        check("at the beginning");
        if (QTest::currentTestFailed())
            return;
        // Down in steps of a few rows: rows leave at the top and are taken for the rows below.
        for (int row = 4; row < count; row += 5) {
            QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, row), Q_ARG(int, 1 /* ListView.Center */));
            QTRY_VERIFY_WITH_TIMEOUT(app.item(QStringLiteral("message%1").arg(row)), 3000);
            // Lets the updates of reused rows run before their text is read.
            QCoreApplication::processEvents();
            check(qPrintable(QStringLiteral("around row %1").arg(row)));
            if (QTest::currentTestFailed())
                return;
        }
    }

    // A layout whose end moves again with every move to it (here: the content's height changed
    // over and over within one turn of the event loop) does not keep the following list chasing it
    // in that turn, where nothing is drawn and nothing deleted later is deleted; the list is at the
    // end of its content after the turn.
    void endThatKeepsMovingIsReachedInTheNextTurn()
    {
        m_app.reset();
        UiTestApp app(UiTestApp::Service::Scripted, nullptr, storeFortyMessages);
        QVERIFY(app.waitReady());
        QQuickItem *list = app.item(QStringLiteral("messageList"));
        QTRY_VERIFY_WITH_TIMEOUT(list->property("atYEnd").toBool(), 3000);
        QTest::qWait(100);

        // Counts every contentY change, and those made inside the loop below happen synchronously
        // within this one turn.
        QSignalSpy moves(list, SIGNAL(contentYChanged()));
        const double height = list->property("contentHeight").toDouble();
        // 500 heights alternating between height + 80 and height + 40, without returning to the
        // event loop between them.
        for (int i = 0; i < 500; ++i)
            list->setProperty("contentHeight", height + (i % 2 ? 40 : 80));
        list->setProperty("contentHeight", height); // the layout settles
        // Fewer than 100 moves shows that the list stopped chasing the end within this turn.
        QVERIFY2(moves.count() < 100, qPrintable(QStringLiteral("the list moved %1 times in one turn").arg(moves.count())));
        QVERIFY(moves.count() > 0); // it did follow for a while

        auto atEnd = [list] {
            // The end is originY + contentHeight - height; for example, origin 0, content 3000 and
            // height 600 give 2400.
            const double end = list->property("originY").toDouble() + list->property("contentHeight").toDouble() - list->height();
            return qAbs(list->property("contentY").toDouble() - end) < 1;
        };
        // The end is reached after the turn and is still held 100 ms later.
        QTRY_VERIFY(atEnd());
        QTest::qWait(100);
        QVERIFY(atEnd());
    }

    // While the list follows a growing reply, every frame drawn shows the end: the view moves in the
    // same frame as the content grows, never a frame later (a frame with the new lines below the
    // view, then a jump).
    void everyFrameShowsTheEndWhileFollowing()
    {
        m_app.reset();
        UiTestApp app(UiTestApp::Service::Scripted, nullptr, seedTwentyMessages);
        QVERIFY(app.waitReady());
        QQuickItem *list = app.item(QStringLiteral("messageList"));
        // Sends straight through the controller, bypassing the field.
        QVERIFY(QMetaObject::invokeMethod(app.controller(), "_sendMessage", Q_ARG(QString, QStringLiteral("Go on"))));
        QTRY_COMPARE(app.service()->replies.size(), 1);
        const quint64 request = app.service()->replies.last()->requestId();
        QTRY_VERIFY(list->property("atYEnd").toBool());
        QTest::qWait(600); // past the scroll animation after sending

        // How far contentY is from the end, with the end raised to originY when the content is
        // shorter than the view: origin 0, content 400 and height 600 give -200, which is raised
        // to 0.
        auto endOffset = [list] {
            const double end = list->property("originY").toDouble() + list->property("contentHeight").toDouble()
                             - list->height();
            return list->property("contentY").toDouble() - std::max(end, list->property("originY").toDouble());
        };
        int frames = 0;
        double worst = 0;
        // Connected with the list as context, so the connection ends with the list. Each swapped
        // frame adds to the count and records the largest offset seen.
        QObject::connect(app.window, &QQuickWindow::frameSwapped, list, [&] {
            ++frames;
            worst = std::max(worst, std::abs(endOffset()));
        });
        const double heightBefore = list->property("contentHeight").toDouble();
        // Twelve pieces, each followed by a wait for at least one more frame, so each growth is
        // actually drawn.
        for (int i = 0; i < 12; ++i) {
            const int before = frames;
            app.service()->replyStream()->publish(
                ReplyChunk::piece(QStringLiteral("Paragraph %1 of a reply that grows.\n\n").arg(i), request));
            QTRY_VERIFY(frames > before);
        }
        // The content grew by more than 100 px in total, so the frames recorded covered real
        // growth.
        QTRY_VERIFY(list->property("contentHeight").toDouble() > heightBefore + 100);
        QTest::qWait(100);
        // No drawn frame may have been off the end by 1 px or more.
        QVERIFY2(worst < 1, qPrintable(QStringLiteral("a frame showed the view %1 px off the end").arg(worst)));
        app.service()->replyStream()->publish(ReplyChunk::stop(request));
        app.service()->replies.last()->resolve(QString());
    }

    // The rows of a new exchange are built and laid out before the frame that shows them, never in
    // that frame's layout (polish): items made or resized there change after the frame began, and
    // the window draws a second frame right after it. Whether the reply comes in the same turn as the
    // question or later, and whether the rows are new or rows scrolled away taken again (a longer
    // conversation, where every exchange pushes rows out at the top).
    void newRowsAreBuiltBeforeTheirFrame_data()
    {
        QTest::addColumn<bool>("replyLater");
        QTest::addColumn<int>("messages");
        QTest::addColumn<int>("exchanges");
        // Rows: the reply resolved straight after the send, the reply resolved after a frame
        // showing the question, and three exchanges over 80 messages, where rows pushed out at the
        // top are reused.
        QTest::newRow("reply with the question") << false << 20 << 1;
        QTest::newRow("reply after the question was drawn") << true << 20 << 1;
        QTest::newRow("rows taken again") << false << 80 << 3;
    }
    void newRowsAreBuiltBeforeTheirFrame()
    {
        QFETCH(bool, replyLater);
        QFETCH(int, messages);
        QFETCH(int, exchanges);
        m_app.reset();
        // Captures by value, because the lambda only needs the two numbers.
        UiTestApp app(UiTestApp::Service::Scripted, nullptr, [messages, exchanges](PreferencesStore &store) {
            seedMessages(store, messages);
            if (exchanges > 1)
                store.setBool(PrefKeys::streamModeEnable, false); // a reply arrives whole and ends its exchange
        });
        QVERIFY(app.waitReady());
        QQuickItem *list = app.item(QStringLiteral("messageList"));
        auto *content = list->property("contentItem").value<QQuickItem *>();
        QVERIFY(content);
        QTRY_VERIFY(list->property("atYEnd").toBool());
        QTest::qWait(600); // past the start-up scrolls

        // A frame runs from its update request to the end of its layout (afterAnimating).
        struct FrameStart : QObject
        {
            bool inFrame = false;
            bool eventFilter(QObject *, QEvent *event) override
            {
                if (event->type() == QEvent::UpdateRequest)
                    inFrame = true;
                return false;
            }
        } frameStart;
        QSet<QQuickItem *> known;
        QStringList builtInFrame;
        int frames = 0;
        QObject watch; // goes first: no connection outlives what it writes to
        app.window->installEventFilter(&frameStart);
        // The frame's layout ends at afterAnimating, so anything made or resized later in it is
        // not flagged.
        QObject::connect(app.window, &QQuickWindow::afterAnimating, &watch, [&] { frameStart.inFrame = false; });
        // Marks a row as known and flags any height change it makes inside a frame while visible,
        // adding " (resized)" to its name.
        auto follow = [&](QQuickItem *row) {
            known.insert(row);
            QObject::connect(row, &QQuickItem::heightChanged, &watch, [&, row] {
                if (frameStart.inFrame && row->isVisible())
                    builtInFrame << row->objectName() + QStringLiteral(" (resized)");
            });
        };
        // Rows already present are known from the start, so only rows made from here on can be
        // flagged as new.
        for (QQuickItem *child : content->childItems())
            follow(child);
        // A child that is not yet known and appears inside a frame is flagged by its object name,
        // then followed for later resizes.
        QObject::connect(content, &QQuickItem::childrenChanged, &watch, [&] {
            for (QQuickItem *child : content->childItems()) {
                if (known.contains(child))
                    continue;
                if (frameStart.inFrame)
                    builtInFrame << child->objectName();
                follow(child);
            }
        });
        QObject::connect(app.window, &QQuickWindow::frameSwapped, &watch, [&] { ++frames; });

        for (int exchange = 0; exchange < exchanges; ++exchange) {
            // Index of the reply row: with 20 messages, exchange 0 gives 21; with 80 messages,
            // exchange 2 gives 85.
            const int last = messages + 2 * exchange + 1;
            const int asked = app.service()->replies.size();
            bool sent = false;
            // Q_RETURN_ARG receives whether the controller accepted the send.
            QVERIFY(QMetaObject::invokeMethod(app.controller(), "_sendMessage", Q_RETURN_ARG(bool, sent),
                                              Q_ARG(QString, QStringLiteral("Go on %1").arg(exchange))));
            QVERIFY2(sent, qPrintable(QStringLiteral("exchange %1").arg(exchange)));
            QTRY_COMPARE(app.service()->replies.size(), asked + 1);
            // For the later-reply row, at least one frame is drawn with the question alone before
            // the reply arrives.
            if (replyLater) {
                const int before = frames;
                QTRY_VERIFY(frames > before);
            }
            // A reply with a paragraph and a list, so its row holds more than one block.
            app.service()->replies.last()->resolve(QStringLiteral("A reply\n\n- with\n- a list"));
            // Waits for the reply's row, then for a frame after it, then for the list to reach its
            // end.
            QTRY_COMPARE(app.item(QStringLiteral("message%1").arg(last)) != nullptr, true);
            const int before = frames;
            QTRY_VERIFY(frames > before);
            QTRY_VERIFY(list->property("atYEnd").toBool());
            // Before the next exchange, the whole reply has ended sending (streaming is off here)
            // and the scroll after it has finished.
            if (exchange + 1 < exchanges) {
                QTRY_VERIFY(!app.controller()->property("sending").toBool());
                QTest::qWait(600); // past the scroll after the reply
            }
        }
        // On failure, the message lists the names of the rows that were built or resized inside a
        // frame.
        QVERIFY2(builtInFrame.isEmpty(), qPrintable(QStringLiteral("built inside a frame: ") + builtInFrame.join(QLatin1Char(' '))));
    }

    // Switching away and back, many times, always shows the end of a conversation of tall messages,
    // never an empty area past it.
    void switchingShowsTheLastMessages()
    {
        m_app.reset();
        // A heading, a paragraph repeated 40 times so that it wraps, a 30-line code block and a
        // table, so each reply row is much taller than a question.
        const QString tall = QStringLiteral("# Title\n\n") + QStringLiteral("A paragraph of text that wraps. ").repeated(40)
                           + QStringLiteral("\n\n```python\n") + QStringLiteral("print('line')\n").repeated(30)
                           + QStringLiteral("```\n\n| a | b |\n|---|---|\n| 1 | 2 |\n");
        UiTestApp app(UiTestApp::Service::Scripted, nullptr, [&](PreferencesStore &store) {
            setKey(store);
            // Two prompts: "Long" holds the conversation under "42", and "Short" holds a single
            // message under "41".
            PromptStorage(store).savePrompts({Prompt::create("Long", "x", "c", "42", true),
                                              Prompt::create("Short", "y", "c", "41", false)});
            ChatHistory history(store);
            // Thirty messages, with the odd ones the tall reply.
            for (int i = 0; i < 30; ++i)
                history.addMessageWithPromptChannel(ChatMessage::create(i % 2 ? "assistant" : "user",
                                                                        i % 2 ? tall : QStringLiteral("Question %1").arg(i)),
                                                    "42");
            history.addMessageWithPromptChannel(ChatMessage::create("user", "only one"), "41");
        });
        QVERIFY(app.waitReady());
        QQuickItem *list = app.item(QStringLiteral("messageList"));
        // At the end means atYEnd is set, contentY is within 1 px of the clamped end, and the
        // delegate of the last row exists.
        auto showsTheEnd = [&] {
            const double contentY = list->property("contentY").toDouble();
            const double end = list->property("originY").toDouble() + list->property("contentHeight").toDouble()
                             - list->height();
            return list->property("atYEnd").toBool() && qAbs(contentY - std::max(end, list->property("originY").toDouble())) < 1
                && app.item(QStringLiteral("message%1").arg(list->property("count").toInt() - 1)) != nullptr;
        };
        QTRY_VERIFY_WITH_TIMEOUT(showsTheEnd(), 3000);
        for (int round = 0; round < 20; ++round) {
            // Even rounds click promptRow1 and odd rounds click promptRow0, so every round
            // switches conversations.
            app.click(QStringLiteral("promptRow%1").arg(round % 2 ? 0 : 1));
            // Rounds 0, 3, 6 and so on check straight away; the others wait 60 ms first, which
            // varies the time between the switch and the check.
            QTest::qWait(round % 3 == 0 ? 0 : 60);
            QTRY_VERIFY_WITH_TIMEOUT(showsTheEnd(), 2000);
            // Laid out for a while longer (delegates above settle), it still shows the end.
            QTest::qWait(100);
            QVERIFY2(showsTheEnd(), qPrintable(QStringLiteral("round %1").arg(round)));
        }
    }

    void sendIsRefusedWhileAReplyIsPending()
    {
        UiTestApp &app = shared();
        QQuickItem *send = app.item(QStringLiteral("sendButton"));
        QQuickItem *stop = app.item(QStringLiteral("stopButton"));
        QQuickItem *busy = app.item(QStringLiteral("busyBox"));
        // Idle: neither the busy box nor the stop button is shown.
        QVERIFY(!busy->isVisible());
        QVERIFY(!stop->isVisible());
        // Evaluates "icon.color" in the send button's QML context, a grouped property that
        // property() on the item does not reach.
        auto iconColor = [&] {
            QQmlExpression expression(qmlContext(send), send, QStringLiteral("icon.color"));
            return expression.evaluate().value<QColor>();
        };
        // The idle colour. The same value is checked again once sending has ended.
        QCOMPARE(iconColor(), QColor(0x8B, 0x5F, 0xBF));

        typeInto(app, QStringLiteral("first"), 5);
        app.click(send);
        QTRY_COMPARE(app.service()->sent, QStringList{QStringLiteral("first")});
        passSecondClearing();
        // The busy box appears once the send has gone out and the clearing has run.
        QTRY_VERIFY(busy->isVisible());
        QCOMPARE(busy->width(), 20.0);
        QCOMPARE(busy->height(), 20.0);
        // The ring turns while the reply is pending, a step at a time.
        QQuickItem *ring = app.item(QStringLiteral("busyIndicator"));
        QVERIFY(ring->property("running").toBool());
        const qreal angle = ring->rotation();
        QTRY_VERIFY(ring->rotation() != angle);
        // Each step is 360 / 24 = 15 degrees. A rotation of 45 leaves a remainder of 0, while 52.5
        // leaves -7.5 and fails.
        const qreal step = 360.0 / 24;
        QVERIFY2(std::abs(std::remainder(ring->rotation(), step)) < 1e-6, qPrintable(QString::number(ring->rotation())));
        QVERIFY(app.controller()->property("sending").toBool());
        // The stop button stands in the send button's place; Enter sends nothing.
        QVERIFY(!send->isVisible());
        QVERIFY(stop->isVisible());

        typeInto(app, QStringLiteral("second"), 6);
        QTest::keyClick(app.window, Qt::Key_Return);
        // 30 ms covers the clearing timer, so a send that wrongly cleared the field would show
        // here.
        QTest::qWait(30);
        QCOMPARE(app.service()->sent, QStringList{QStringLiteral("first")});
        // Only the start of the field is checked to be "second".
        QVERIFY(app.item(QStringLiteral("inputField"))->property("text").toString().startsWith(QLatin1String("second")));

        // The pending reply ends: sending works again.
        app.service()->replyStream()->publish(ReplyChunk::piece(QStringLiteral("Hi"), app.service()->replies.last()->requestId()));
        app.service()->replyStream()->publish(ReplyChunk::stop(app.service()->replies.last()->requestId()));
        app.service()->replies.last()->resolve(QString());
        QTRY_VERIFY(!busy->isVisible());
        QVERIFY(!ring->property("running").toBool()); // a hidden ring asks for no more frames
        QVERIFY(!app.controller()->property("sending").toBool());
        QVERIFY(send->isVisible());
        QVERIFY(!stop->isVisible());
        QCOMPARE(iconColor(), QColor(0x8B, 0x5F, 0xBF));
    }

    void noticeDisappearsAfterOneSecond()
    {
        UiTestApp &app = shared();
        // Shows a one-line notice through the window's showToast function.
        QMetaObject::invokeMethod(app.window, "showToast", Q_ARG(QVariant, QStringLiteral("Copied to clipboard")));
        QObject *bar = app.window->findChild<QObject *>(QStringLiteral("noticeBar"));
        QVERIFY(bar);
        QTRY_VERIFY(bar->property("visible").toBool());
        QTest::qWait(800);
        // Still visible at 800 ms.
        QVERIFY(bar->property("visible").toBool());
        // Hidden within a further 700 ms, so by 1.5 s after it was shown.
        QTRY_VERIFY_WITH_TIMEOUT(!bar->property("visible").toBool(), 700);
    }

    void failedSendOffersRetry()
    {
        UiTestApp &app = shared();
        typeInto(app, QStringLiteral("question"), 8);
        QTest::keyClick(app.window, Qt::Key_Return);
        QTRY_COMPARE(app.service()->sent.size(), 1);
        // Rejecting the pending reply is what makes the send fail.
        app.service()->replies.last()->reject(QStringLiteral("Failed to load response"));

        QObject *bar = app.window->findChild<QObject *>(QStringLiteral("noticeBar"));
        QTRY_VERIFY(bar->property("visible").toBool());
        // Two lines: the fixed heading and then the rejection text.
        QCOMPARE(bar->property("text").toString(), QStringLiteral("Failed to send message\nFailed to load response"));
        QCOMPARE(bar->property("actionText").toString(), QStringLiteral("Retry"));
        // Longer than a one-line notice.
        QTest::qWait(1300);
        // Still visible at 1.3 s, longer than the one-second notice of
        // noticeDisappearsAfterOneSecond.
        QVERIFY(bar->property("visible").toBool());

        app.click(QStringLiteral("noticeAction"));
        // Retry sends the same text again, so "question" appears twice in the log.
        QTRY_COMPARE(app.service()->sent, (QStringList{QStringLiteral("question"), QStringLiteral("question")}));
        QTRY_VERIFY(!bar->property("visible").toBool());
    }

    void microphoneOnlyWithSpeech_data()
    {
        QTest::addColumn<bool>("speech");
        QTest::newRow("no recognizer") << false;
        QTest::newRow("recognizer available") << true;
    }

    void microphoneOnlyWithSpeech()
    {
        QFETCH(bool, speech);
        m_app.reset();
        // Declared before app, so it is destroyed after the window that may hold its address.
        AvailableRecognizer recognizer;
        // The second argument is the recognizer, or nullptr for none.
        UiTestApp app(UiTestApp::Service::Scripted, speech ? &recognizer : nullptr);
        QVERIFY(app.waitReady());
        QQuickItem *mic = app.item(QStringLiteral("micButton"));
        QVERIFY(mic);
        if (speech)
            QTRY_VERIFY(mic->isVisible());
        else {
            // Without a recognizer, the case waits 100 ms before checking, because a retrying
            // check of "hidden" could pass before the button had settled.
            QTest::qWait(100);
            QVERIFY(!mic->isVisible());
        }
    }

    void missingKeyDialogOpensSettings()
    {
        m_app.reset();
        // Built with defaults and no seeding; the case expects no key to be stored, so a send is
        // refused.
        UiTestApp app;
        QVERIFY(app.waitReady());
        typeInto(app, QStringLiteral("hello"), 5);
        app.click(QStringLiteral("sendButton"));
        QObject *dialog = app.window->findChild<QObject *>(QStringLiteral("keyDialog"));
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->property("opened").toBool());
        QCOMPARE(dialog->property("title").toString(), QStringLiteral("OpenAI API key not set"));
        // The refused send reached nothing.
        QVERIFY(app.service()->sent.isEmpty());

        QObject *stack = app.item(QStringLiteral("stackView"));
        // One page on the stack before the OK button, and a second page pushed after it.
        QCOMPARE(stack->property("depth").toInt(), 1);
        app.click(QStringLiteral("keyDialogOk"));
        QTRY_COMPARE(stack->property("depth").toInt(), 2);
        QTRY_VERIFY(!dialog->property("visible").toBool());
    }

    void erasingTheChannelAsksFirst()
    {
        m_app.reset();
        UiTestApp app(UiTestApp::Service::Scripted, nullptr, [&](PreferencesStore &store) {
            const PromptPtr prompt = Prompt::create("Only", "x", "c", "42", true);
            PromptStorage(store).savePrompts({prompt});
            ChatHistory history(store);
            history.addMessageWithPromptChannel(ChatMessage::create("user", "hello"), "42");
            history.addMessageWithPromptChannel(ChatMessage::create("assistant", "hi"), "42");
        });
        QVERIFY(app.waitReady());
        // The list model, read through its count property.
        QObject *messages = app.controller()->property("messages").value<QObject *>();
        QTRY_COMPARE(messages->property("count").toInt(), 2);

        QObject *dialog = app.window->findChild<QObject *>(QStringLiteral("eraseDialog"));
        app.click(QStringLiteral("eraseButton"));
        QTRY_VERIFY(dialog->property("opened").toBool());
        app.click(QStringLiteral("eraseCancel"));
        QTRY_VERIFY(!dialog->property("visible").toBool());
        // Cancelling closes the dialog and keeps both messages.
        QCOMPARE(messages->property("count").toInt(), 2);

        app.click(QStringLiteral("eraseButton"));
        QTRY_VERIFY(dialog->property("opened").toBool());
        app.click(QStringLiteral("eraseConfirm"));
        QTRY_COMPARE(messages->property("count").toInt(), 0);
        // The channel's record under "42" is stored as an empty list "[]".
        QCOMPARE(app.store().getString("42").value_or(QString()), QStringLiteral("[]"));
        QObject *bar = app.window->findChild<QObject *>(QStringLiteral("noticeBar"));
        QTRY_COMPARE(bar->property("text").toString(),
                     QStringLiteral("Conversation records erased, you may restart the App."));
    }

    // A user's message shows the line breaks typed with Shift+Enter; a reply stays Markdown,
    // where a single line break joins the lines.
    void lineBreaksByRole()
    {
        m_app.reset();
        UiTestApp app(UiTestApp::Service::Scripted, nullptr, [&](PreferencesStore &store) {
            setKey(store);
            PromptStorage(store).savePrompts({Prompt::create("Only", "x", "c", "42", true)});
            // A reply containing a single line break, which Markdown joins into one line.
            ChatHistory(store).addMessageWithPromptChannel(ChatMessage::create("assistant", "joined\nreply"), "42");
        });
        QVERIFY(app.waitReady());
        QTRY_VERIFY(app.item(QStringLiteral("message0")));

        QQuickItem *input = app.item(QStringLiteral("inputField"));
        input->forceActiveFocus();
        QTRY_VERIFY(input->hasActiveFocus());
        // One key click per character, so the text goes through the field's own key handling,
        // unlike typeInto.
        auto type = [&](const char *text) {
            for (const char *c = text; *c; ++c)
                QTest::keyClick(app.window, *c);
        };
        type("one");
        // Shift+Return puts a line break between "one" and "two", and the plain Return that
        // follows sends the two lines as "one\ntwo".
        QTest::keyClick(app.window, Qt::Key_Return, Qt::ShiftModifier);
        type("two");
        QTest::keyClick(app.window, Qt::Key_Return);
        QTRY_COMPARE(app.service()->sent, QStringList{QStringLiteral("one\ntwo")});
        QTRY_VERIFY(app.item(QStringLiteral("message1")));

        // The document's plain text: a kept line break is a line separator, a joined one a space.
        auto shownLines = [&](const QString &entryName) {
            QQuickItem *text = findItem(app.item(entryName), QStringLiteral("messageText"));
            if (!text)
                return QString();
            // Reads the whole text through the item's getText, from 0 to its length.
            const int length = text->property("length").toInt();
            QString plain;
            QMetaObject::invokeMethod(text, "getText", Q_RETURN_ARG(QString, plain), Q_ARG(int, 0), Q_ARG(int, length));
            return plain;
        };
        // The user's kept break shows as U+2028, the line separator.
        QTRY_COMPARE(shownLines(QStringLiteral("message1")), QStringLiteral("one") + QChar(0x2028) + QStringLiteral("two"));
        // The reply's single break is joined into a space.
        QCOMPARE(shownLines(QStringLiteral("message0")), QStringLiteral("joined reply"));
        QQuickItem *userText = findItem(app.item(QStringLiteral("message1")), QStringLiteral("messageText"));
        // The user's message is laid out on two lines.
        QCOMPARE(userText->property("lineCount").toInt(), 2);
    }

    // An error in place of a reply is drawn as an error in the reply's place, and its sheet offers
    // Retry, which sends the message again without showing it twice.
    void errorRowOffersRetry()
    {
        m_app.reset();
        UiTestApp app(UiTestApp::Service::Scripted, nullptr, [&](PreferencesStore &store) {
            setKey(store);
            // Streaming on, so the piece and the error below arrive as chunks.
            store.setBool(PrefKeys::streamModeEnable, true);
        });
        QVERIFY(app.waitReady());
        typeInto(app, QStringLiteral("question"), 8);
        QTest::keyClick(app.window, Qt::Key_Return);
        QTRY_COMPARE(app.service()->sent.size(), 1);
        const quint64 id = app.service()->replies.last()->requestId();
        app.service()->replyStream()->publish(ReplyChunk::piece(QStringLiteral("Part"), id));
        // An error for the same request, after part of the reply has already arrived.
        app.service()->replyStream()->publish(ReplyChunk::error(QStringLiteral("An error occurred: reset"), id));
        QTRY_VERIFY(!app.controller()->property("sending").toBool());

        QQuickItem *reply = app.item(QStringLiteral("message1"));
        QQuickItem *question = app.item(QStringLiteral("message0"));
        QTRY_COMPARE(reply->property("role").toString(), QStringLiteral("error"));
        // The row shows only the error text, not the "Part" that came before it.
        QCOMPARE(shownText(reply), QStringLiteral("An error occurred: reset"));
        QQuickItem *errorBubble = findItem(reply, QStringLiteral("bubble"));
        QQuickItem *questionBubble = findItem(question, QStringLiteral("bubble"));
        QCOMPARE(errorBubble->property("color").value<QColor>(), QColor(QStringLiteral("#FBE7E6")));
        QVERIFY(errorBubble->property("warning").toBool());
        QVERIFY(!questionBubble->property("warning").toBool());
        // Same layout as a reply: the bubble where a reply's bubble is.
        QCOMPARE(errorBubble->x(), questionBubble->x());
        QCOMPARE(errorBubble->width(), questionBubble->width());

        // The question's sheet has no Retry; the error's has it first.
        QObject *sheet = app.window->findChild<QObject *>(QStringLiteral("messageActionSheet"));
        app.click(QStringLiteral("message0"));
        QTRY_VERIFY(sheet->property("opened").toBool());
        QVERIFY(!app.item(QStringLiteral("actionRetry"))->isVisible());
        // A tap near the top of the window, outside the sheet, closes it.
        QTest::mouseClick(app.window, Qt::LeftButton, Qt::NoModifier, QPoint(app.window->width() / 2, 20));
        QTRY_VERIFY(!sheet->property("visible").toBool());

        app.click(QStringLiteral("message1"));
        QTRY_VERIFY(sheet->property("opened").toBool());
        QQuickItem *retry = app.item(QStringLiteral("actionRetry"));
        QVERIFY(retry->isVisible());
        QCOMPARE(retry->property("text").toString(), QStringLiteral("Retry"));
        // Retry sits above Copy in scene coordinates.
        QVERIFY(retry->mapToScene(QPointF(0, 0)).y() < app.item(QStringLiteral("actionCopy"))->mapToScene(QPointF(0, 0)).y());
        app.click(retry);
        QTRY_COMPARE(app.service()->sent, (QStringList{QStringLiteral("question"), QStringLiteral("question")}));
        QObject *messages = app.controller()->property("messages").value<QObject *>();
        // Still two rows after the retry, so the question was not added a second time.
        QTRY_COMPARE(messages->property("count").toInt(), 2);
        auto roleOf = [&](const QString &entry) {
            QQuickItem *item = app.item(entry);
            return item ? item->property("role").toString() : QString();
        };
        // The reply row goes back to the assistant role once the retry is under way.
        QTRY_COMPARE(roleOf(QStringLiteral("message1")), QStringLiteral("assistant"));
        QCOMPARE(roleOf(QStringLiteral("message0")), QStringLiteral("user"));
        QCOMPARE(shownText(app.item(QStringLiteral("message0"))), QStringLiteral("question"));
    }

    // Message text is drawn in the window's font family whatever the language around it; only
    // characters that family lacks (Arabic, Japanese) come from a fallback font.
    void messageFontAcrossLanguages_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("English") << QStringLiteral("Plain words 123");
        QTest::newRow("Arabic with Latin") << QStringLiteral("مرحبا بالعالم Hello 123");
        QTest::newRow("Japanese with Latin") << QStringLiteral("日本語のテキスト Hello 123");
    }
    void messageFontAcrossLanguages()
    {
        QFETCH(QString, text);
        m_app.reset();
        UiTestApp app(UiTestApp::Service::Scripted, nullptr, [&](PreferencesStore &store) {
            PromptStorage(store).savePrompts({Prompt::create("Only", "x", "c", "42", true)});
            ChatHistory history(store);
            history.addMessageWithPromptChannel(ChatMessage::create("user", text), "42");
            history.addMessageWithPromptChannel(ChatMessage::create("assistant", text), "42");
        });
        QVERIFY(app.waitReady());
        // The font file the window's font resolves to, told by its name table (engines report the
        // family list they were asked for, not the family they found).
        const QRawFont windowFont = QRawFont::fromFont(app.window->property("font").value<QFont>());
        // The font's name table is used as the identity of the font file, and runs are compared
        // against it below.
        const QByteArray windowFontName = windowFont.fontTable("name");
        QVERIFY(!windowFontName.isEmpty());
        for (const QString &entry : {QStringLiteral("message0"), QStringLiteral("message1")}) {
            QQuickItem *textItem = nullptr;
            // The assignment inside the retrying check repeats the lookup until the text item
            // exists.
            QTRY_VERIFY((textItem = findItem(app.item(entry), QStringLiteral("messageText"))));
            auto *document = textItem->property("textDocument").value<QQuickTextDocument *>()->textDocument();
            // Waits until the document has been laid out with some height before shaping its text.
            QTRY_VERIFY(document->documentLayout()->documentSize().height() > 0);
            // Shaped again with the fonts the document gives its text (its own layout keeps no glyphs).
            QStringList latinFamilies;
            for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
                for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
                    const QTextFragment fragment = it.fragment();
                    // Shapes each fragment on a single line with its own font, resolved against
                    // the document's default font.
                    QTextLayout layout(fragment.text(), fragment.charFormat().font().resolve(document->defaultFont()));
                    layout.beginLayout();
                    layout.createLine();
                    layout.endLayout();
                    for (const QGlyphRun &run : layout.glyphRuns()) {
                        // A run holding Latin letters or digits: "H" or "1" looked up in its own font.
                        const QVector<quint32> latin = run.rawFont().glyphIndexesForString(QStringLiteral("Hello 123"));
                        if (run.glyphIndexes().contains(latin.value(0)) || run.glyphIndexes().contains(latin.value(6)))
                            latinFamilies << (run.rawFont().fontTable("name") == windowFontName
                                                  ? QStringLiteral("window font")
                                                  : run.rawFont().familyName());
                    }
                }
            }
            // Each message has to have at least one run holding Latin letters or digits.
            QVERIFY2(!latinFamilies.isEmpty(), qPrintable(entry));
            for (const QString &used : qAsConst(latinFamilies))
                QVERIFY2(used == QLatin1String("window font"),
                         qPrintable(entry + QStringLiteral(": ") + latinFamilies.join(QLatin1Char('|'))
                                    + QStringLiteral(" instead of ") + windowFont.familyName()));
        }
    }

    void messageActionSheet()
    {
        m_app.reset();
        UiTestApp app(UiTestApp::Service::Scripted, nullptr, [&](PreferencesStore &store) {
            PromptStorage(store).savePrompts({Prompt::create("Only", "x", "c", "42", true)});
            ChatHistory(store).addMessageWithPromptChannel(ChatMessage::create("user", "**bold** text"), "42");
        });
        QVERIFY(app.waitReady());
        QObject *sheet = app.window->findChild<QObject *>(QStringLiteral("messageActionSheet"));
        QVERIFY(sheet);
        QTRY_VERIFY(app.item(QStringLiteral("message0")));

        app.click(QStringLiteral("message0"));
        QTRY_VERIFY(sheet->property("opened").toBool());
        // Five entries in this order, where "actionTranslate" is labelled "Translation".
        const QStringList entries{"actionCopy", "actionShare", "actionTranslate", "actionRephrase", "actionDelete"};
        const QStringList texts{"Copy", "Share", "Translation", "Rephrase", "Delete"};
        double lastY = -1;
        for (int i = 0; i < entries.size(); ++i) {
            QQuickItem *entry = app.item(entries[i]);
            QVERIFY2(entry, qPrintable(entries[i]));
            QCOMPARE(entry->property("text").toString(), texts[i]);
            const double y = entry->mapToScene(QPointF(0, 0)).y();
            // Each entry lies strictly below the one before it, so the sheet lists them from top
            // to bottom.
            QVERIFY(y > lastY);
            lastY = y;
        }
        // The sheet rises from the bottom edge.
        QQuickItem *last = app.item(entries.last());
        // The bottom of the last entry is within 40 px of the bottom of the window.
        QVERIFY(last->mapToScene(QPointF(0, last->height())).y() > app.window->height() - 40);

        // A tap outside closes the sheet and does nothing else.
        QTest::mouseClick(app.window, Qt::LeftButton, Qt::NoModifier, QPoint(app.window->width() / 2, 20));
        QTRY_VERIFY(!sheet->property("visible").toBool());
        // The tap outside left the clipboard empty.
        QVERIFY(app.clipboard.text().isEmpty());

        app.click(QStringLiteral("message0"));
        QTRY_VERIFY(sheet->property("opened").toBool());
        app.click(QStringLiteral("actionCopy"));
        QTRY_VERIFY(!sheet->property("visible").toBool());
        // Copy puts the stored Markdown on the clipboard as written, "**bold** text".
        QCOMPARE(app.clipboard.text(), QStringLiteral("**bold** text"));
        QObject *bar = app.window->findChild<QObject *>(QStringLiteral("noticeBar"));
        QTRY_COMPARE(bar->property("text").toString(), QStringLiteral("Copied to clipboard"));
    }
};

// Creates the application, runs the private slots in declaration order and returns the result. The
// .moc include is needed because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TestUiChat)
#include "tst_ui_chat.moc"
