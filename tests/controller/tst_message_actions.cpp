/*
 * Tests MessageActions, which copies, shares, translates and rephrases rows of a
 * ChatMessageListModel. The fixture fills the model from "role:content" texts and routes
 * translation and rephrasing through a ReplyAssembler whose FakeChatService records each request's
 * text and translation flag. Copy and share go to a fake clipboard and share sheet, or to nulls
 * when no platform support is simulated. One spy counts every toast from ChatNotices, and the
 * window-language supplier returns "ja_JP", so the tests can check that translation prompts name
 * it and rephrase prompts do not.
 */
#include "chat/ChatMessageListModel.h"
#include "chat/ChatNotices.h"
#include "chat/MessageActions.h"
#include "chat/ReplyAssembler.h"
#include "chat/SpokenReplies.h"
#include "fakes/FakeChatService.h"
#include "fakes/FakePlatform.h"
#include "fakes/TempStore.h"
#include "models/ChatHistory.h"
#include "models/PromptStorage.h"
#include "store/Settings.h"

#include <QSignalSpy>
#include <QtTest>

/** @brief Message actions over a list given as "role:content" texts. */
struct ActionsFixture {
    // Each row is split at its first colon only, so "assistant:a: b" gives role "assistant" and
    // content "a: b".
    explicit ActionsFixture(const QStringList &rows, bool withPlatform = true)
        : settings(*store.prefs)
        , history(*store.prefs)
        , prompts(*store.prefs)
        , stream(new ReplyStream)
        , service(new FakeChatService(stream.get()))
        , spoken(settings, nullptr)
        , replies(&messages, history, settings, prompts, service.get(), spoken, notices, {}, {})
        , actions(&messages, withPlatform ? &clipboard : nullptr, withPlatform ? &share : nullptr, replies, notices,
                  [] { return QStringLiteral("ja_JP"); })
        , toasts(&notices, &ChatNotices::toastRequested)
    {
        ChatMessageList list;
        for (const QString &row : rows)
            list << ChatMessage::create(row.section(QLatin1Char(':'), 0, 0), row.section(QLatin1Char(':'), 1));
        messages.setMessages(list);
    }

    TempStore store;
    Settings settings;
    ChatHistory history;
    PromptStorage prompts;
    std::unique_ptr<ReplyStream> stream;
    std::unique_ptr<FakeChatService> service;
    SpokenReplies spoken;
    ChatNotices notices;
    ChatMessageListModel messages;
    FakeClipboard clipboard;
    FakeShareSheet share;
    ReplyAssembler replies;
    MessageActions actions;
    QSignalSpy toasts;
};

class TestMessageActions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void copyLastReply_data();
    void copyLastReply();
    void copyAndShareByRow_data();
    void copyAndShareByRow();
    void clipboardFailureIsReported();
    void translationGoesIntoTheWindowLanguage();
    void rephraseKeepsTheLanguage();
};

void TestMessageActions::copyLastReply_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<bool>("copied");
    QTest::addColumn<QString>("clipboard");
    QTest::newRow("empty conversation") << QStringList{} << false << QString();
    QTest::newRow("only user messages") << QStringList{"user:a", "user:b"} << false << QString();
    // The newest assistant row wins even when a user message follows it, so "new" is copied, not
    // "next".
    QTest::newRow("the latest reply, not the latest message")
        << QStringList{"assistant:old", "user:q", "assistant:new", "user:next"} << true << "new";
    QTest::newRow("a reply holding a colon") << QStringList{"assistant:a: b"} << true << "a: b";
}

void TestMessageActions::copyLastReply()
{
    QFETCH(QStringList, rows);
    QFETCH(bool, copied);
    QFETCH(QString, clipboard);
    ActionsFixture f(rows);
    QCOMPARE(f.actions.copyLastReply(), copied);
    QCOMPARE(f.clipboard.content, clipboard);
    QCOMPARE(f.toasts.count(), copied ? 1 : 0);
}

void TestMessageActions::copyAndShareByRow_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("done");
    QTest::newRow("first") << 0 << true;
    QTest::newRow("last") << 1 << true;
    QTest::newRow("past the end") << 2 << false;
    QTest::newRow("negative") << -1 << false;
}

void TestMessageActions::copyAndShareByRow()
{
    QFETCH(int, row);
    QFETCH(bool, done);
    ActionsFixture f({"user:question", "assistant:answer"});
    // Content is read only for valid rows, because at(2) or at(-1) would be out of range on this
    // two-row list.
    const QString expected = done ? f.messages.at(row)->content.toString() : QString();
    QCOMPARE(f.actions.copyMessage(row), done);
    QCOMPARE(f.clipboard.content, expected);
    QCOMPARE(f.actions.shareMessage(row), done);
    QCOMPARE(f.share.shared, done ? QStringList{expected} : QStringList{});
    // Translation is gated by the same row range as copy and share.
    QCOMPARE(f.actions.translateMessage(row), done);
}

void TestMessageActions::clipboardFailureIsReported()
{
    {
        ActionsFixture f({"assistant:answer"});
        // A failing clipboard makes the copy return false and raise one toast with a non-empty
        // text.
        f.clipboard.works = false;
        QVERIFY(!f.actions.copyMessage(0));
        QCOMPARE(f.toasts.count(), 1);
        QVERIFY(!f.toasts.last().at(0).toString().isEmpty());
    }
    {
        ActionsFixture f({"assistant:answer"}, false); // no clipboard, no share sheet on this platform
        QVERIFY(!f.actions.copyMessage(0));
        QCOMPARE(f.toasts.count(), 1);
        QVERIFY(!f.actions.shareMessage(0));
    }
}

void TestMessageActions::translationGoesIntoTheWindowLanguage()
{
    ActionsFixture f({"user:Hallo Welt"});
    QVERIFY(f.actions.translateMessage(0));
    QCOMPARE(f.service->calls.size(), 1);
    const QString sent = f.service->last().text;
    QVERIFY(f.service->last().translation);
    // The template's LOCALE_ID placeholder must be replaced by the window language, and the
    // message follows after a blank line.
    QVERIFY2(sent.contains(QStringLiteral("ja_JP")) && !sent.contains(QStringLiteral("LOCALE_ID")), qPrintable(sent));
    QVERIFY(sent.endsWith(QStringLiteral("\n\nHallo Welt")));
    QVERIFY(!f.actions.translateMessage(0)); // one at a time
}

void TestMessageActions::rephraseKeepsTheLanguage()
{
    ActionsFixture f({"user:me want food"});
    QVERIFY(f.actions.rephraseMessage(0));
    // Rephrasing uses no target language, so "ja_JP" must not appear, yet the text is still
    // appended after a blank line.
    QVERIFY(!f.service->last().text.contains(QStringLiteral("ja_JP")));
    QVERIFY(f.service->last().text.endsWith(QStringLiteral("\n\nme want food")));
}

QTEST_GUILESS_MAIN(TestMessageActions)
#include "tst_message_actions.moc"
