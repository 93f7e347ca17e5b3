#include "chat/ChatMessageListModel.h"
#include "chat/MessageContentHold.h"

#include <QPointer>
#include <QtTest>

#include <deque>
#include <memory>

// A row's MessageContent lives while a view row holds it: made when a view asks, released from the
// event loop once no row holds it, and made anew (reading the same record) when asked again.
class TestMessageRowObjects : public QObject
{
    Q_OBJECT

    /** @brief What a view does to show row @p row: ask for the "message" role. */
    static MessageContent *ask(ChatMessageListModel &model, int row)
    {
        return qobject_cast<MessageContent *>(
            model.data(model.index(row), ChatMessageListModel::MessageRole).value<QObject *>());
    }
    /** @brief Runs the event loop as the application does, deferred deletions included. */
    static void settle()
    {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private Q_SLOTS:
    void releasedOnlyWhenNoRowHoldsIt_data()
    {
        QTest::addColumn<QString>("flow");
        QTest::addColumn<bool>("released");
        QTest::newRow("the only row goes") << "one" << true;
        QTest::newRow("another row still holds it") << "two" << false;
        QTest::newRow("asked for again before the event loop") << "asked again" << false;
        QTest::newRow("asked for, never held") << "never held" << false;
        QTest::newRow("held again by a new row") << "held again" << false;
        QTest::newRow("reasoning opened by the reader") << "opened" << false;
        QTest::newRow("thinking") << "thinking" << false;
    }
    void releasedOnlyWhenNoRowHoldsIt()
    {
        QFETCH(QString, flow);
        QFETCH(bool, released);
        ChatMessageListModel model;
        const ChatMessagePtr record = ChatMessage::create(QStringLiteral("assistant"), QStringLiteral("text"));
        record->reasoning = QStringLiteral("why");
        model.setMessages({ChatMessage::create(QStringLiteral("user"), QStringLiteral("q")), record});
        const QPointer<MessageContent> content = ask(model, 1);
        QVERIFY(content);
        std::unique_ptr<MessageContentHold> first;
        if (flow != QLatin1String("never held")) {
            first = std::make_unique<MessageContentHold>();
            first->setContent(content);
        }
        std::unique_ptr<MessageContentHold> second;
        if (flow == QLatin1String("two")) {
            QCOMPARE(ask(model, 1), content.data());
            second = std::make_unique<MessageContentHold>();
            second->setContent(content);
        }
        if (flow == QLatin1String("opened"))
            content->setReasoningOpen(true);
        if (flow == QLatin1String("thinking"))
            model.setThinking(record, 1700000000000);
        first.reset(); // the row is destroyed
        if (flow == QLatin1String("asked again"))
            QCOMPARE(ask(model, 1), content.data()); // a row being made asks for it in the same turn
        if (flow == QLatin1String("held again")) {
            QCOMPARE(ask(model, 1), content.data());
            second = std::make_unique<MessageContentHold>();
            second->setContent(content);
        }
        settle();
        QCOMPARE(content.isNull(), released);

        // Whatever happened, a view asking for the row reads the record, with its view state.
        MessageContent *now = ask(model, 1);
        QVERIFY(now);
        QCOMPARE(now->text(), record->content.toString());
        QCOMPARE(now->hasReasoning(), true);
        QCOMPARE(now->reasoningOpen(), flow == QLatin1String("opened") || flow == QLatin1String("thinking"));
        QCOMPARE(now->thinking(), flow == QLatin1String("thinking"));
        // A released row's changes still reach the object made for it later.
        QSignalSpy changed(now, &MessageContent::changed);
        record->content += QStringLiteral(" more");
        QVERIFY(model.contentAppended(record));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(now->text(), QStringLiteral("text more"));
    }

    // A stored record is compact; its row reads it as a string of its own, and once the record
    // changes again (an edit, a retried reply) the row reads the record's own growing string
    // without sharing it, so appends do not copy it.
    void storedRecordIsReadThroughItsRow_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("compact");
        QTest::newRow("reply") << QStringLiteral("A stored 😀 reply\n\n- one") << true;
        QTest::newRow("NUL inside") << QString::fromUtf8("before\0after", 12) << true;
        QTest::newRow("lone surrogate: stays as it is") << QStringLiteral("x") + QChar(0xD800) << false;
    }
    void storedRecordIsReadThroughItsRow()
    {
        QFETCH(QString, stored);
        QFETCH(bool, compact);
        ChatMessageListModel model;
        const ChatMessagePtr record = ChatMessage::create(QStringLiteral("assistant"), stored);
        record->compact();
        QCOMPARE(record->content.isCompact(), compact);
        model.setMessages({record});
        MessageContent *row = ask(model, 0);
        QCOMPARE(row->text(), stored);
        QCOMPARE(&row->text(), &row->text()); // read once, not decoded per read

        QSignalSpy changed(row, &MessageContent::changed);
        record->content += QStringLiteral(" grown");
        QVERIFY(model.contentAppended(record));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(row->text(), stored + QStringLiteral(" grown"));
        QCOMPARE(&row->text(), record->content.plain());
        QVERIFY(record->content.plain()->isDetached());
        record->content = QStringLiteral("replaced");
        QVERIFY(model.contentChanged(record));
        QCOMPARE(row->text(), QStringLiteral("replaced"));
        record->compact();
        QCOMPARE(row->text(), QStringLiteral("replaced"));
    }

    // Rows scrolled through one after another: only the objects of held rows stay; rows removed or
    // a model reset while rows still hold their objects leave nothing behind and nothing dangling.
    void onlyHeldRowsKeepObjects()
    {
        ChatMessageListModel model;
        ChatMessageList records;
        for (int i = 0; i < 200; ++i)
            records << ChatMessage::create(QStringLiteral("user"), QStringLiteral("m%1").arg(i));
        model.setMessages(records);
        std::deque<std::unique_ptr<MessageContentHold>> window; // the 10 rows on screen
        for (int row = 0; row < 200; ++row) {
            window.push_back(std::make_unique<MessageContentHold>());
            window.back()->setContent(ask(model, row));
            if (window.size() > 10)
                window.pop_front();
            settle();
        }
        const auto live = model.findChildren<MessageContent *>(QString(), Qt::FindDirectChildrenOnly);
        QCOMPARE(live.size(), 10);
        for (const auto &hold : window)
            QVERIFY(hold->content());

        // A row removed while a view row still holds its object.
        const QPointer<MessageContent> held = qobject_cast<MessageContent *>(window.back()->content());
        QVERIFY(model.remove(held->message()));
        settle();
        QVERIFY(!held);
        window.pop_back(); // its row goes: it lets go of nothing
        // A reset while rows hold objects, which let go before the old objects are gone.
        model.setMessages(records.mid(0, 3));
        window.clear();
        const QPointer<MessageContent> fresh = ask(model, 0);
        settle();
        QVERIFY(fresh);
        QCOMPARE(fresh->text(), QStringLiteral("m0"));
        QCOMPARE(model.findChildren<MessageContent *>(QString(), Qt::FindDirectChildrenOnly).size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestMessageRowObjects)
#include "tst_message_row_objects.moc"
