/*
 * Tests PromptListState, the prompt list model, over a fresh PreferencesStore for each test
 * function. The cases cover starter prompts on an empty store, the order of stored and new
 * prompts, persistence through PromptStorage, refusal to touch a corrupt stored list, selection
 * signals, and deletion that clears a prompt's chat channel. Every state is watched by a
 * QAbstractItemModelTester. Most tests read the store back through a separate PromptStorage or a
 * new state to prove what was persisted.
 */
#include "models/ChatHistory.h"
#include "models/PromptStorage.h"
#include "prompts/PromptListState.h"
#include "store/PrefKeys.h"
#include "store/PreferencesStore.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QDateTime>
#include <QtTest>

#include <memory>

class TestPromptListState : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<PreferencesStore> m_store;
    int m_run = 0;

    // The tester is parented to the state, so model-consistency errors fail the running test and
    // the tester is destroyed together with the state.
    std::unique_ptr<PromptListState> makeState()
    {
        auto state = std::make_unique<PromptListState>(*m_store);
        new QAbstractItemModelTester(state.get(), QAbstractItemModelTester::FailureReportingMode::QtTest, state.get());
        return state;
    }
    static QStringList titles(const PromptListState &state)
    {
        QStringList result;
        for (const PromptPtr &prompt : state.prompts())
            result << prompt->title;
        return result;
    }
    // Returns the raw stored text of the prompt list, or empty when the key is absent; tests
    // compare it to prove nothing was rewritten.
    QString storedList() const { return m_store->getString(PrefKeys::promptList).value_or(QString()); }

private Q_SLOTS:
    void init()
    {
        QVERIFY(m_dir.isValid());
        // A new file name for each test function (prefs-1.db, prefs-2.db, …) inside the one
        // temporary directory keeps earlier tests' data out.
        m_store = std::make_unique<PreferencesStore>(m_dir.filePath(QStringLiteral("prefs-%1.db").arg(++m_run)));
    }
    // Resetting the store closes its file before the next init() opens another.
    void cleanup() { m_store.reset(); }

    void createsTheStarterPromptsOnAnEmptyStore()
    {
        auto state = makeState();
        // The list is parenthesised so that its commas do not split the macro's arguments.
        QCOMPARE(titles(*state), (QStringList{"Default", "Translation Review Expert", "World Class Engineer"}));
        const PromptList &prompts = state->prompts();
        QCOMPARE(prompts[0]->content, QStringLiteral("You are world-class personal assistant"));
        QCOMPARE(prompts[1]->content,
                 QStringLiteral("Play a role as word-class Mobile Strings Translations Reviewers \n 1. Review the "
                                "translations carefully as the NATIVE speaker. \n 2. You can translate by yourself "
                                "first and compare with the current translations. \n 3. English is the default "
                                "Language, review it carefully with the context, the context is like this `/* this is "
                                "context */` \n 4. ONLY output the inaccurate translations in the table, include "
                                "columns `the US English key`, `US English Label`, `Current Translation Label`, "
                                "`Expected Translation Label`, and `Context`."));
        QCOMPARE(prompts[2]->content, QStringLiteral("You are the world class software engineer."));
        QCOMPARE(state->selectedIndex(), 0);
        for (const PromptPtr &prompt : prompts)
            QCOMPARE(prompt->category, QStringLiteral("Default"));

        // Created within the same millisecond, they still get three distinct channel keys.
        const QSet<QString> ids{prompts[0]->id, prompts[1]->id, prompts[2]->id};
        QCOMPARE(ids.size(), 3);

        // A separate PromptStorage reads the store to show that the starters were saved, not only
        // kept in memory.
        const PromptList stored = PromptStorage(*m_store).loadPrompts();
        QCOMPARE(stored.size(), 3);
        QCOMPARE(PromptStorage(*m_store).getSelectedPrompt()->id, prompts[0]->id);
    }

    void keepsStoredPromptsAndTheirOrder()
    {
        // The prompts are saved in the order A, B, C with ids 100, 300 and 200. The state shows
        // them as B, C, A, highest id first, and B, saved as selected, sits at index 0.
        PromptStorage(*m_store).savePrompts({Prompt::create("A", "a", "c", "100"), Prompt::create("B", "b", "c", "300", true),
                                             Prompt::create("C", "c", "c", "200")});
        auto state = makeState();
        QCOMPARE(titles(*state), (QStringList{"B", "C", "A"}));
        QCOMPARE(state->selectedIndex(), 0);
    }

    void corruptStoredListIsReportedAndNeverOverwritten_data()
    {
        QTest::addColumn<QString>("stored");
        // There are three kinds of corrupt stored list: truncated JSON, a JSON object instead of
        // an array, and an array entry that lacks a title.
        QTest::newRow("not json") << QStringLiteral("[{\"id\":");
        QTest::newRow("not an array") << QStringLiteral("{\"id\":\"1\"}");
        QTest::newRow("entry without title") << QStringLiteral("[{\"id\":\"1\",\"content\":\"x\",\"category\":\"c\"}]");
    }
    void corruptStoredListIsReportedAndNeverOverwritten()
    {
        QFETCH(QString, stored);
        m_store->setString(PrefKeys::promptList, stored);
        auto state = makeState();
        QVERIFY(!state->errorText().isEmpty());
        QVERIFY(!state->editable());
        QCOMPARE(state->rowCount(), 0);

        QSignalSpy selected(state.get(), &PromptListState::promptSelected);
        // Each mutator is tried on the read-only state; none may emit promptSelected or rewrite
        // the stored text.
        state->savePrompt(QString(), QStringLiteral("New"), QStringLiteral("text"));
        state->select(0);
        state->deletePrompt(0);
        QCOMPARE(selected.count(), 0);
        QCOMPARE(storedList(), stored);
    }

    void newPromptDraftCountsThePrompts()
    {
        auto state = makeState();
        const QVariantMap draft = state->newPromptDraft();
        // Three starters exist, so the draft is numbered 4; its empty id is what savePrompt()
        // treats as a new prompt.
        QCOMPARE(draft.value("title").toString(), QStringLiteral("Prompt 4"));
        QCOMPARE(draft.value("content").toString(), QStringLiteral("You are world-class personal Assistant"));
        QVERIFY(draft.value("id").toString().isEmpty());
    }

    // What the panel shows is what it shows again after a restart: the starters and prompts added
    // within the same millisecond, and a prompt added under one whose id lies in the future.
    void orderSurvivesARestart()
    {
        // The stored list is empty, so the state still creates the three starters; the five new
        // prompts then go on top, newest first, for eight in all.
        PromptStorage(*m_store).savePrompts({});
        auto state = makeState();
        for (int i = 0; i < 5; ++i)
            state->savePrompt(QString(), QStringLiteral("new %1").arg(i), QStringLiteral("c"));
        const QStringList shown = titles(*state);
        QCOMPARE(shown.size(), 8);
        QCOMPARE(shown.first(), QStringLiteral("new 4"));
        QCOMPARE(shown.last(), QStringLiteral("World Class Engineer"));
        // A second state read from the store must show the same order, even though the starters
        // and new prompts may share one creation millisecond.
        QCOMPARE(titles(*makeState()), shown);

        // This id lies an hour ahead of the clock, yet a prompt added now must still land above
        // it, both in memory and after a reload.
        const QString future = QString::number(QDateTime::currentMSecsSinceEpoch() + 3600 * 1000);
        PromptStorage(*m_store).savePrompts({Prompt::create("F", "f", "c", future, true)});
        state = makeState();
        state->savePrompt(QString(), QStringLiteral("G"), QStringLiteral("g"));
        QCOMPARE(titles(*state), (QStringList{"G", "F"}));
        QCOMPARE(titles(*makeState()), (QStringList{"G", "F"}));
    }

    void savingANewPromptPutsItOnTopSelected()
    {
        auto state = makeState();
        QSignalSpy selected(state.get(), &PromptListState::promptSelected);
        // The empty title and the padded content are kept exactly as given.
        state->savePrompt(QString(), QString(), QStringLiteral("  untrimmed  "));

        QCOMPARE(state->rowCount(), 4);
        QCOMPARE(state->selectedIndex(), 0);
        const PromptPtr created = state->prompts().first();
        QCOMPARE(created->title, QString()); // taken as typed, empty included
        QCOMPARE(created->content, QStringLiteral("  untrimmed  "));
        QCOMPARE(selected.count(), 1);
        // The signal's first argument is a map describing the prompt; its id must name the new
        // one.
        QCOMPARE(selected.first().first().toMap().value("id").toString(), created->id);
        for (int i = 1; i < 4; ++i)
            QVERIFY(!state->prompts()[i]->selected);

        const PromptList stored = PromptStorage(*m_store).loadPrompts();
        QCOMPARE(stored.size(), 4);
        QCOMPARE(PromptStorage(*m_store).getSelectedPrompt()->id, created->id);
    }

    void editingKeepsIdPositionCategoryAndSelection()
    {
        auto state = makeState();
        const PromptPtr before = state->prompts()[1];
        QSignalSpy selected(state.get(), &PromptListState::promptSelected);
        // A non-empty id edits that prompt in place; editing an unselected prompt leaves the
        // selection alone and emits nothing.
        state->savePrompt(before->id, QStringLiteral("Reviewer"), QStringLiteral("Check it."));

        const PromptPtr after = state->prompts()[1];
        QCOMPARE(after->id, before->id);
        QCOMPARE(after->title, QStringLiteral("Reviewer"));
        QCOMPARE(after->content, QStringLiteral("Check it."));
        QCOMPARE(after->category, before->category);
        QVERIFY(!after->selected);
        QCOMPARE(state->selectedIndex(), 0);
        QCOMPARE(selected.count(), 0);
        // Checks that the raw stored text was rewritten with the new title.
        QVERIFY(storedList().contains(QLatin1String("\"title\":\"Reviewer\"")));
    }

    void selectingStoresAndAnnounces()
    {
        auto state = makeState();
        QSignalSpy selected(state.get(), &PromptListState::promptSelected);
        state->select(2);
        QCOMPARE(state->selectedIndex(), 2);
        QCOMPARE(selected.count(), 1);
        QCOMPARE(PromptStorage(*m_store).getSelectedPrompt()->id, state->prompts()[2]->id);
    }

    void deletingAnUnselectedPromptErasesOnlyItsChannel()
    {
        auto state = makeState();
        const QString deletedId = state->prompts()[2]->id;
        const QString keptId = state->prompts()[0]->id;
        ChatHistory history(*m_store);
        // Messages go on two channels keyed by prompt id. Deleting prompt 2 must empty only its
        // channel, stored as "[]" under that id, while the other channel keeps its message.
        history.addMessageWithPromptChannel(ChatMessage::create("user", "hi"), deletedId);
        history.addMessageWithPromptChannel(ChatMessage::create("user", "keep"), keptId);

        QSignalSpy selected(state.get(), &PromptListState::promptSelected);
        state->deletePrompt(2);
        QCOMPARE(state->rowCount(), 2);
        QCOMPARE(selected.count(), 0);
        QCOMPARE(state->selectedIndex(), 0);
        QCOMPARE(m_store->getString(deletedId).value_or(QString()), QStringLiteral("[]"));
        QCOMPARE(ChatHistory(*m_store).getMessagesForPromptChannel(keptId).size(), 1);
        QCOMPARE(PromptStorage(*m_store).loadPrompts().size(), 2);
    }

    void deletingTheSelectedPromptSelectsTheFirstOther()
    {
        auto state = makeState();
        const QString secondId = state->prompts()[1]->id;
        QSignalSpy selected(state.get(), &PromptListState::promptSelected);
        // Deleting the selected first prompt moves the selection to the former second prompt, now
        // at index 0, and announces it.
        state->deletePrompt(0);
        QCOMPARE(state->rowCount(), 2);
        QCOMPARE(state->selectedIndex(), 0);
        QCOMPARE(state->prompts()[0]->id, secondId);
        QCOMPARE(selected.count(), 1);
        QCOMPARE(selected.first().first().toMap().value("id").toString(), secondId);
        QCOMPARE(PromptStorage(*m_store).getSelectedPrompt()->id, secondId);
    }

    void deletingTheLastPromptBringsTheStartersBack()
    {
        // A single selected prompt with id 5; deleting it leaves the list empty, and the list is
        // refilled with the starters.
        PromptStorage(*m_store).savePrompts({Prompt::create("Only", "x", "c", "5", true)});
        auto state = makeState();
        QSignalSpy selected(state.get(), &PromptListState::promptSelected);
        state->deletePrompt(0);

        QCOMPARE(titles(*state), (QStringList{"Default", "Translation Review Expert", "World Class Engineer"}));
        QCOMPARE(state->selectedIndex(), 0);
        // The starters are made fresh and do not take the deleted prompt's id.
        QVERIFY(state->prompts()[0]->id != QLatin1String("5"));
        // The chat follows the new selection instead of staying on the deleted channel.
        QCOMPARE(selected.count(), 1);
        QCOMPARE(selected.first().first().toMap().value("id").toString(), state->prompts()[0]->id);
        QCOMPARE(PromptStorage(*m_store).loadPrompts().size(), 3);
    }

    void outOfRangeRowsChangeNothing()
    {
        auto state = makeState();
        const QString before = storedList();
        // Indexes 7 and -1 lie outside the list, and 3 is one past the last of three rows;
        // promptAt() returns an empty result there too.
        state->select(7);
        state->deletePrompt(-1);
        state->deletePrompt(3);
        QCOMPARE(state->rowCount(), 3);
        QCOMPARE(storedList(), before);
        QVERIFY(state->promptAt(3).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestPromptListState)
#include "tst_prompt_list_state.moc"
