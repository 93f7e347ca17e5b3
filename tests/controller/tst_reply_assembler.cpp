/*
 * Drives a ReplyAssembler, which turns a sent text into a user record plus a placeholder reply in
 * the shown list model, grows that reply from the chunks of its own request and stores both
 * records in the channel's history once the reply ends. Each test builds an AssemblerFixture: a
 * temporary store with settings, history and prompts over it, a FakeChatService publishing into a
 * ReplyStream whose chunkPublished feeds processChunk, and notices whose failure requests collect
 * retry ids. Tests script the request through the fake service (piece, stop, error, fail, resolve)
 * and compare "role:content" strings of the shown list and of each channel's stored history.
 */
#include "chat/ChatMessageListModel.h"
#include "chat/ChatNotices.h"
#include "chat/MessageContent.h"
#include "chat/ReplyAssembler.h"
#include "chat/SpokenReplies.h"
#include "fakes/FakeChatService.h"
#include "fakes/FakePlatform.h"
#include "fakes/TempStore.h"
#include "models/ChatHistory.h"
#include "models/PromptStorage.h"
#include "store/PrefKeys.h"
#include "store/Settings.h"

#include <QSignalSpy>
#include <QtTest>

using Phase = ReplyAssembler::Phase;

namespace {
// Flattens records into "role:content" strings so a whole list is checked by one QCOMPARE; content
// is read through toString because a record's content may be held compact.
QStringList describe(const ChatMessageList &messages)
{
    QStringList out;
    for (const ChatMessagePtr &message : messages)
        out << message->role + QLatin1Char(':') + message->content.toString();
    return out;
}
} // namespace

/** @brief A reply assembler over a fresh store and a scripted service, showing channel "A". */
struct AssemblerFixture {
    // Members are built in declaration order, so assembler comes after every collaborator it is
    // handed, and streaming is set after assembler; the resend lambda reads this->streaming only
    // when it runs, never during construction.
    explicit AssemblerFixture(bool streaming = true)
        : settings(*store.prefs)
        , history(*store.prefs)
        , prompts(*store.prefs)
        , stream(new ReplyStream)
        , service(new FakeChatService(stream.get()))
        , spoken(settings, &tts)
        , assembler(&messages, history, settings, prompts, service.get(), spoken, notices,
                    [this] { return context; },
                    [this](const QString &text, const ChatMessagePtr &shown) {
                        // The resend callback records the text and sends it again through the same
                        // assembler with the record already shown, so a retry can reuse that
                        // record instead of adding a copy.
                        resent << text;
                        assembler.send(text, this->streaming, shown);
                    })
        , streaming(streaming)
    {
        // This connection is the only route from the stream to the assembler; chunks the fake
        // service publishes reach processChunk through it.
        QObject::connect(stream.get(), &ReplyStream::chunkPublished, &assembler, &ReplyAssembler::processChunk);
        // The third argument is the id later handed to notices.retry; collecting ids both counts
        // failure notices and lets a test retry a chosen one.
        QObject::connect(&notices, &ChatNotices::failureNoticeRequested, &notices,
                         [this](const QString &, const QString &, int id) { retryIds << id; });
        // Channel "A" is shown before any send, so every record a test sends belongs to "A" unless
        // the test switches channel.
        assembler.setShownChannel(QStringLiteral("A"));
    }

    /**
     * @brief Ends request @p id as @p ending says: "stop" (the stream's end marker), "cancel" (the
     *        user stops it; false when nothing was pending), "truncated" (cut at a size bound),
     *        "error" (an error in place of the reply), anything else (the request failed).
     */
    bool end(const QString &ending, quint64 id)
    {
        // Only the "cancel" branch can return false, by passing on the result of assembler.stop();
        // every other ending returns true, so QVERIFY(f.end(...)) fails only for a cancel with
        // nothing pending.
        if (ending == QLatin1String("stop"))
            service->stop();
        else if (ending == QLatin1String("cancel"))
            return assembler.stop();
        else if (ending == QLatin1String("truncated"))
            stream->publish(ReplyChunk::truncated(QStringLiteral("bound"), id));
        else if (ending == QLatin1String("error"))
            service->error(QStringLiteral("boom"));
        else
            service->fail(QStringLiteral("no route"));
        return true;
    }

    QStringList shown() const { return describe(messages.messages()); }
    QStringList stored(const QString &channel) { return describe(history.getMessagesForPromptChannel(channel)); }

    TempStore store;
    Settings settings;
    ChatHistory history;
    PromptStorage prompts;
    std::unique_ptr<ReplyStream> stream;
    std::unique_ptr<FakeChatService> service;
    FakeTextToSpeech tts;
    SpokenReplies spoken;
    ChatNotices notices;
    ChatMessageListModel messages;
    ChatMessageList context;
    QStringList resent;
    QList<int> retryIds;
    // Declared after every member it references, so its constructor receives fully built objects.
    ReplyAssembler assembler;
    bool streaming = true;
};

class TestReplyAssembler : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void streamedPiecesGrowOneRecordStoredOnce();
    void chunksOfOtherRequestsAreIgnored_data();
    void chunksOfOtherRequestsAreIgnored();
    void endings_data();
    void endings();
    void endingsWhileThinking_data();
    void endingsWhileThinking();
    void replyOfChannelNoLongerShownIsStoredThere();
    void pendingRecordsComeBackWithTheirChannel();
    void deletedAndErasedRecordsAreNeverStored_data();
    void deletedAndErasedRecordsAreNeverStored();
    void retrySendsTheShownMessageWithoutCopy();
    void translationRefusedWhilePendingAndStoredOnlyWithText();
};

void TestReplyAssembler::streamedPiecesGrowOneRecordStoredOnce()
{
    AssemblerFixture f;
    QSignalSpy phases(&f.assembler, &ReplyAssembler::phaseChanged);
    // A streamed send shows the user record and the placeholder "..." at once, before any chunk
    // arrives.
    f.assembler.send(QStringLiteral("hello"), true);
    QCOMPARE(f.assembler.phase(), Phase::Streaming);
    QCOMPARE(f.shown(), QStringList({"user:hello", "assistant:..."}));
    const ChatMessagePtr reply = f.messages.last();

    f.service->piece(QStringLiteral("Hi"));
    f.service->piece(QStringLiteral(" there"));
    QCOMPARE(f.messages.last(), reply); // the very record grows, nothing is appended
    QCOMPARE(f.shown(), QStringList({"user:hello", "assistant:Hi there"}));
    // Nothing reaches history while the reply is still streaming.
    QCOMPARE(f.stored(QStringLiteral("A")), QStringList());

    f.service->stop();
    f.service->stop(); // a second stop marker changes nothing
    QCOMPARE(f.assembler.phase(), Phase::Idle);
    QCOMPARE(f.stored(QStringLiteral("A")), QStringList({"user:hello", "assistant:Hi there"}));
    // Two phase changes: into Streaming on send and back to Idle on the first stop marker; the
    // repeated marker emits none.
    QCOMPARE(phases.count(), 2);
    // Kept for as long as the channel is shown: compact once stored, without the room left from
    // growing (appends double it).
    QVERIFY(reply->content.isCompact());
    QCOMPARE(reply->content.toString(), QStringLiteral("Hi there"));
}

// The id column is an offset from the sent request's id; an untagged chunk carries id 0. Expected
// "assistant:..." means the placeholder was left as it was.
void TestReplyAssembler::chunksOfOtherRequestsAreIgnored_data()
{
    QTest::addColumn<int>("idOffset");
    QTest::addColumn<bool>("untagged");
    QTest::addColumn<QString>("expected");
    QTest::newRow("same request") << 0 << false << "assistant:x";
    QTest::newRow("untagged publisher") << 0 << true << "assistant:x";
    QTest::newRow("an earlier request") << -1 << false << "assistant:...";
    QTest::newRow("a later request") << 1 << false << "assistant:...";
}

void TestReplyAssembler::chunksOfOtherRequestsAreIgnored()
{
    QFETCH(int, idOffset);
    QFETCH(bool, untagged);
    QFETCH(QString, expected);
    AssemblerFixture f;
    f.assembler.send(QStringLiteral("q"), true);
    // The id goes through qint64 so an offset of -1 subtracts rather than wrapping an unsigned
    // value before the sum.
    const quint64 id = untagged ? 0 : quint64(qint64(f.service->last().requestId) + idOffset);
    f.stream->publish(ReplyChunk::piece(QStringLiteral("x"), id));
    QCOMPARE(f.shown().last(), expected);
}

// Each row gives the pieces received, how the request ends, the shown and stored lists expected
// afterwards and the number of retry notices.
void TestReplyAssembler::endings_data()
{
    QTest::addColumn<QStringList>("pieces");
    QTest::addColumn<QString>("ending"); // stop, cancel, truncated, error, fail
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<int>("failures");

    QTest::newRow("stop marker") << QStringList{"a", "b"} << "stop" << QStringList{"user:q", "assistant:ab"}
                                 << QStringList{"user:q", "assistant:ab"} << 0;
    QTest::newRow("stopped by the user with text")
        << QStringList{"a"} << "cancel" << QStringList{"user:q", "assistant:a"} << QStringList{"user:q", "assistant:a"} << 0;
    // Cancelled before any text: the placeholder goes, yet the user message is still stored.
    QTest::newRow("stopped by the user before any text")
        << QStringList{} << "cancel" << QStringList{"user:q"} << QStringList{"user:q"} << 0;
    QTest::newRow("cut at a size bound") << QStringList{"a"} << "truncated" << QStringList{"user:q", "assistant:a"}
                                         << QStringList{"user:q", "assistant:a"} << 0;
    // An error record replaces the reply on screen and nothing is stored.
    QTest::newRow("error in place of the reply")
        << QStringList{"a"} << "error" << QStringList{"user:q", "error:boom"} << QStringList{} << 0;
    // A failed request removes the placeholder, stores nothing and raises exactly one retry
    // notice.
    QTest::newRow("request failed") << QStringList{"a"} << "fail" << QStringList{"user:q"} << QStringList{} << 1;
}

void TestReplyAssembler::endings()
{
    QFETCH(QStringList, pieces);
    QFETCH(QString, ending);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, stored);
    QFETCH(int, failures);
    AssemblerFixture f;
    f.assembler.send(QStringLiteral("q"), true);
    for (const QString &piece : pieces)
        f.service->piece(piece);
    const quint64 id = f.service->last().requestId;
    QVERIFY(f.end(ending, id));
    // QTRY_COMPARE runs the event loop while waiting, so endings that complete only once posted
    // events run still reach Idle before the checks.
    QTRY_COMPARE(f.assembler.phase(), Phase::Idle);
    QCOMPARE(f.shown(), shown);
    QCOMPARE(f.stored(QStringLiteral("A")), stored);
    QCOMPARE(f.retryIds.size(), failures);
    QVERIFY(!f.assembler.stop()); // nothing pending any more
}

// Only reasoning has arrived when the reply ends: what arrived is kept as a reply with an empty
// answer (never the placeholder), except for an error, which replaces it and its reasoning.
void TestReplyAssembler::endingsWhileThinking_data()
{
    QTest::addColumn<QString>("ending");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QString>("reasoning"); // of the last shown record

    QTest::newRow("stop marker") << "stop" << QStringList{"user:q", "assistant:"} << QStringList{"user:q", "assistant:"}
                                 << "r1 r2";
    QTest::newRow("stopped by the user") << "cancel" << QStringList{"user:q", "assistant:"}
                                         << QStringList{"user:q", "assistant:"} << "r1 r2";
    QTest::newRow("cut at a size bound") << "truncated" << QStringList{"user:q", "assistant:"}
                                         << QStringList{"user:q", "assistant:"} << "r1 r2";
    QTest::newRow("error in place of the reply") << "error" << QStringList{"user:q", "error:boom"} << QStringList{}
                                                 << "";
    QTest::newRow("request failed") << "fail" << QStringList{"user:q"} << QStringList{} << "";
}

// Only reasoning chunks arrive before the ending is applied.
void TestReplyAssembler::endingsWhileThinking()
{
    QFETCH(QString, ending);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, stored);
    QFETCH(QString, reasoning);
    AssemblerFixture f;
    f.assembler.send(QStringLiteral("q"), true);
    const quint64 id = f.service->last().requestId;
    // Held through QPointer so that if the reply row leaves the list with its view object, the
    // last check sees null instead of a dangling pointer.
    const QPointer<MessageContent> view = f.messages.contentObject(1);
    f.stream->publish(ReplyChunk::reasoning(QStringLiteral("r1"), id));
    f.stream->publish(ReplyChunk::piece(QString(), id)); // an empty piece is no answer: still thinking
    f.stream->publish(ReplyChunk::reasoning(QStringLiteral(" r2"), id));
    // While only reasoning has arrived, the row shows it as thinking with reasoning open, and the
    // record still reads the placeholder.
    QVERIFY(view->thinking());
    QVERIFY(view->reasoningOpen());
    QVERIFY(view->hasReasoning());
    QCOMPARE(f.shown(), (QStringList{"user:q", "assistant:..."}));
    QVERIFY(f.end(ending, id));
    QTRY_COMPARE(f.assembler.phase(), Phase::Idle);
    QCOMPARE(f.shown(), shown);
    QCOMPARE(f.stored(QStringLiteral("A")), stored);
    // Runs for the error case too, where the last record is the error, expected to carry empty
    // reasoning.
    if (f.messages.count() > 1)
        QCOMPARE(f.messages.last()->reasoning, reasoning);
    // The stored reply keeps the same reasoning as the shown one.
    if (!stored.isEmpty())
        QCOMPARE(f.history.getMessagesForPromptChannel(QStringLiteral("A")).last()->reasoning, reasoning);
    QVERIFY(!view || !view->thinking()); // a row that left the list takes its view object along
}

void TestReplyAssembler::replyOfChannelNoLongerShownIsStoredThere()
{
    // A non-streamed send waits in the Waiting phase until the fake service resolves it.
    AssemblerFixture f(false);
    f.assembler.send(QStringLiteral("q"), false);
    QCOMPARE(f.assembler.phase(), Phase::Waiting);
    // Switching channel and clearing the list before the answer arrives: the reply must still be
    // stored under "A", where it was sent, and must show nowhere.
    f.assembler.setShownChannel(QStringLiteral("B"));
    f.messages.clear();
    f.service->resolve(QStringLiteral("answer"));
    QTRY_COMPARE(f.assembler.phase(), Phase::Idle);
    QCOMPARE(f.shown(), QStringList());
    QCOMPARE(f.stored(QStringLiteral("A")), QStringList({"user:q", "assistant:answer"}));
    QCOMPARE(f.stored(QStringLiteral("B")), QStringList());
}

void TestReplyAssembler::pendingRecordsComeBackWithTheirChannel()
{
    AssemblerFixture f;
    f.assembler.send(QStringLiteral("q"), true);
    f.service->piece(QStringLiteral("part"));
    // Pending records are only returned for the channel they were sent in, and erasing that
    // channel drops them.
    QCOMPARE(describe(f.assembler.pendingRecordsFor(QStringLiteral("B"))), QStringList());
    QCOMPARE(describe(f.assembler.pendingRecordsFor(QStringLiteral("A"))), QStringList({"user:q", "assistant:part"}));
    f.assembler.channelErased(QStringLiteral("A"));
    QCOMPARE(describe(f.assembler.pendingRecordsFor(QStringLiteral("A"))), QStringList());
}

void TestReplyAssembler::deletedAndErasedRecordsAreNeverStored_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QStringList>("stored");
    QTest::newRow("user message deleted") << "user" << QStringList{"assistant:r"};
    QTest::newRow("reply deleted") << "reply" << QStringList{"user:q"};
    QTest::newRow("channel erased") << "erase" << QStringList{};
    QTest::newRow("another channel erased") << "eraseOther" << QStringList{"user:q", "assistant:r"};
}

// The edit happens while the reply is still streaming; the stop afterwards must store only records
// that were neither deleted nor erased, and erasing another channel leaves "A" untouched.
void TestReplyAssembler::deletedAndErasedRecordsAreNeverStored()
{
    QFETCH(QString, edit);
    QFETCH(QStringList, stored);
    AssemblerFixture f;
    f.assembler.send(QStringLiteral("q"), true);
    f.service->piece(QStringLiteral("r"));
    if (edit == QLatin1String("user"))
        f.assembler.messageDeleted(f.messages.at(0));
    else if (edit == QLatin1String("reply"))
        f.assembler.messageDeleted(f.messages.at(1));
    else
        f.assembler.channelErased(edit == QLatin1String("erase") ? QStringLiteral("A") : QStringLiteral("B"));
    f.service->stop();
    QCOMPARE(f.stored(QStringLiteral("A")), stored);
}

void TestReplyAssembler::retrySendsTheShownMessageWithoutCopy()
{
    AssemblerFixture f;
    f.assembler.send(QStringLiteral("q"), true);
    f.service->fail(QStringLiteral("refused"));
    QTRY_COMPARE(f.retryIds.size(), 1);
    QCOMPARE(f.shown(), QStringList({"user:q"}));

    // The retry passes the shown text to the resend callback: the placeholder returns under the
    // existing user record, which is not shown twice, and the service gets a second call.
    f.notices.retry(f.retryIds.first());
    QCOMPARE(f.resent, QStringList({"q"}));
    QCOMPARE(f.shown(), QStringList({"user:q", "assistant:..."}));
    QCOMPARE(f.service->calls.size(), 2);
    f.service->piece(QStringLiteral("r"));
    f.service->stop();
    QCOMPARE(f.stored(QStringLiteral("A")), QStringList({"user:q", "assistant:r"}));

    // Once the failed message is no longer the last one shown, a retry shows it again.
    f.assembler.send(QStringLiteral("second"), true);
    f.service->fail(QStringLiteral("refused"));
    QTRY_COMPARE(f.retryIds.size(), 2);
    // A message appended after the failure makes the failed one no longer last.
    f.messages.append(ChatMessage::create(QStringLiteral("user"), QStringLiteral("typed meanwhile")));
    f.notices.retry(f.retryIds.last());
    // mid(2) skips the first exchange; the retried text is shown again after the new message,
    // followed by a fresh placeholder.
    QCOMPARE(f.shown().mid(2), QStringList({"user:second", "user:typed meanwhile", "user:second", "assistant:..."}));
}

void TestReplyAssembler::translationRefusedWhilePendingAndStoredOnlyWithText()
{
    AssemblerFixture f;
    QSignalSpy toasts(&f.notices, &ChatNotices::toastRequested);
    f.messages.append(ChatMessage::create(QStringLiteral("assistant"), QStringLiteral("Hallo")));
    // The second argument is a template whose CONTENT is replaced by the text, as the request text
    // "Into en_US: Hallo" shows.
    QVERIFY(f.assembler.translate(QStringLiteral("Hallo"), QStringLiteral("Into en_US: CONTENT")));
    QCOMPARE(f.assembler.phase(), Phase::Translating);
    QCOMPARE(f.service->last().text, QStringLiteral("Into en_US: Hallo"));
    // A second translation while one is pending is refused with a single toast and sends no
    // request.
    QVERIFY(!f.assembler.translate(QStringLiteral("again"), QStringLiteral("CONTENT")));
    QCOMPARE(toasts.count(), 1);
    QCOMPARE(f.service->calls.size(), 1);

    // Stopped before any text: nothing shown, nothing stored.
    QVERIFY(f.assembler.stop());
    QCOMPARE(f.shown(), QStringList({"assistant:Hallo"}));
    QCOMPARE(f.stored(QStringLiteral("A")), QStringList());

    // A completed translation is shown and stored after the text it translates.
    QVERIFY(f.assembler.translate(QStringLiteral("Hallo"), QStringLiteral("CONTENT")));
    f.service->piece(QStringLiteral("Hello"));
    f.service->stop();
    QCOMPARE(f.shown(), QStringList({"assistant:Hallo", "assistant:Hello"}));
    QCOMPARE(f.stored(QStringLiteral("A")), QStringList({"assistant:Hallo", "assistant:Hello"}));
}

QTEST_GUILESS_MAIN(TestReplyAssembler)
#include "tst_reply_assembler.moc"
