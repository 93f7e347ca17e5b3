/*
 * Keeps the prompt panel's prompts as a flat list model over PromptStorage, and uses ChatHistory
 * to erase a deleted prompt's conversation. load() reads the list once, from the constructor. Each
 * add, edit or delete changes the in-memory list of shared records, tells the views, then writes
 * the whole list back. New ids are chosen above every numeric id in use, so the order read back
 * matches the order shown. An empty store is refilled with three starter prompts, both at load and
 * after the last delete, and every selection goes through the storage and is announced with
 * promptSelected.
 */
#include "prompts/PromptListState.h"

#include <algorithm>
#include <iterator>

#include "i18n/AppLocalizations.h"
#include "models/DataFormatError.h"
#include "store/PreferencesStore.h"

#include <QSet>

namespace {
// The same text in every language: it asks for a review of English UI strings.
const char *const translationReviewText =
    "Play a role as word-class Mobile Strings Translations Reviewers \n"
    " 1. Review the translations carefully as the NATIVE speaker. \n"
    " 2. You can translate by yourself first and compare with the current translations. \n"
    " 3. English is the default Language, review it carefully with the context, the context is like this "
    "`/* this is context */` \n"
    " 4. ONLY output the inaccurate translations in the table, include columns `the US English key`, "
    "`US English Label`, `Current Translation Label`, `Expected Translation Label`, and `Context`.";
const char *const engineerText = "You are the world class software engineer.";
// Starting system text of the draft that newPromptDraft hands out.
const char *const newPromptContent = "You are world-class personal Assistant";
} // namespace

PromptListState::PromptListState(QObject *parent) : PromptListState(PreferencesStore::instance(), parent) {}

PromptListState::PromptListState(PreferencesStore &store, QObject *parent)
    : QAbstractListModel(parent), m_store(store), promptStorage(store), chatHistory(store)
{
    load();
}

void PromptListState::load()
{
    // The starters are added inside the try, so a read error raised by their check is caught as
    // well and leaves the list empty and locked.
    try {
        _prompts = promptStorage.loadPrompts();
        _addDefaultPrompt();
    } catch (const DataFormatError &error) {
        _prompts.clear();
        // No errorTextChanged is sent here: load() is only called from the constructor, before
        // anything can be bound to the property.
        m_errorText = AppLocalizations::current().prompt_list_unreadable() + QLatin1Char('\n') + error.message();
    }
}

int PromptListState::rowCount(const QModelIndex &parent) const
{
    // A flat list: any valid parent has no children.
    return parent.isValid() ? 0 : _prompts.size();
}

QVariant PromptListState::data(const QModelIndex &index, int role) const
{
    // Indexes of other models, rows out of range and child indexes are turned away before a row is
    // read.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Prompt &prompt = *_prompts.at(index.row());
    switch (role) {
    case IdRole:
        return prompt.id;
    // DisplayRole falls through to the title, so plain views show titles.
    case Qt::DisplayRole:
    case TitleRole:
        return prompt.title;
    case ContentRole:
        return prompt.content;
    case CategoryRole:
        return prompt.category;
    case SelectedRole:
        return prompt.selected;
    default:
        return {};
    }
}

QHash<int, QByteArray> PromptListState::roleNames() const
{
    return {{IdRole, "promptId"},
            {TitleRole, "title"},
            {ContentRole, "content"},
            {CategoryRole, "category"},
            {SelectedRole, "selected"}};
}

int PromptListState::selectedIndex() const
{
    // The first flagged row wins if more than one carries the flag.
    for (int i = 0; i < _prompts.size(); ++i) {
        if (_prompts.at(i)->selected)
            return i;
    }
    return -1;
}

QVariantMap PromptListState::toMap(const Prompt &prompt)
{
    return {{QStringLiteral("id"), prompt.id},
            {QStringLiteral("title"), prompt.title},
            {QStringLiteral("content"), prompt.content},
            {QStringLiteral("category"), prompt.category},
            {QStringLiteral("selected"), prompt.selected}};
}

QVariantMap PromptListState::promptAt(int row) const
{
    if (row < 0 || row >= _prompts.size())
        return {};
    return toMap(*_prompts.at(row));
}

QVariantMap PromptListState::newPromptDraft() const
{
    const AppLocalizations &loc = AppLocalizations::current();
    // The empty id makes savePrompt create a new prompt rather than update one. The title numbers
    // one past the count: with 3 prompts it is prompt_number("4").
    return {{QStringLiteral("id"), QString()},
            {QStringLiteral("title"), loc.prompt_number(QString::number(_prompts.size() + 1))},
            {QStringLiteral("content"), QString::fromLatin1(newPromptContent)},
            {QStringLiteral("category"), loc.default_prompt_category()},
            {QStringLiteral("selected"), false}};
}

QString PromptListState::_generatePromptId() const
{
    // Ids are channel keys: a collision would merge two conversations, so never reuse a taken one.
    QSet<QString> taken;
    // Only ids that parse as whole numbers count towards highest, and -1 means none did.
    qint64 highest = -1;
    for (const PromptPtr &prompt : _prompts) {
        taken.insert(prompt->id);
        bool numeric = false;
        const qint64 value = prompt->id.toLongLong(&numeric);
        if (numeric)
            highest = std::max(highest, value);
    }
    // A generated id that is not a number reads as 0 below, so it is replaced whenever any numeric
    // id exists. Example: ids 5, 9 and "abc" give highest 9, so a generated 7 becomes "10" while a
    // generated 12 is kept.
    const QString id = Prompt::_generateId(taken);
    // A new prompt goes on top, and the stored list is read back sorted by id, newest (largest)
    // first: an id below one already shown would move the prompt down after a restart.
    if (highest >= 0 && id.toLongLong() <= highest)
        return QString::number(highest + 1);
    return id;
}

bool PromptListState::_addDefaultPrompt()
{
    // Checks the store rather than the working list. After the last delete the emptied list has
    // already been saved, so both are empty.
    if (!promptStorage.loadPrompts().isEmpty())
        return false;
    const AppLocalizations &loc = AppLocalizations::current();
    const QString category = loc.default_prompt_category();
    struct Starter {
        QString title;
        QString content;
        bool selected;
    };
    const Starter starters[] = {
        {loc.default_prompt_category(), loc.you_are_my_world_class_assistant(), true},
        {loc.translation_review_title(), QString::fromUtf8(translationReviewText), false},
        {loc.word_class_engineer_title(), QString::fromLatin1(engineerText), false},
    };
    // Descending ids in list order: the order shown now is the order read back after a restart.
    qint64 next = _generatePromptId().toLongLong() + qint64(std::size(starters)) - 1;
    // The three starters take ids g+2, g+1 and g, where g is the generated id. With g = 100 the
    // default prompt gets 102, is first and is selected.
    beginInsertRows(QModelIndex(), _prompts.size(), _prompts.size() + 2);
    for (const Starter &starter : starters)
        _prompts.append(Prompt::create(starter.title, starter.content, category, QString::number(next--), starter.selected));
    endInsertRows();
    promptStorage.savePrompts(_prompts);
    Q_EMIT countChanged();
    // The first starter arrives selected, so selectedIndex moves from -1 to 0.
    Q_EMIT selectionChanged();
    return true;
}

void PromptListState::emitRowsChanged()
{
    // index(0) would be invalid on an empty list, hence the guard. selectionChanged is sent either
    // way.
    if (!_prompts.isEmpty())
        Q_EMIT dataChanged(index(0), index(_prompts.size() - 1));
    Q_EMIT selectionChanged();
}

void PromptListState::select(int row)
{
    if (!editable() || row < 0 || row >= _prompts.size())
        return;
    _onSelect(_prompts.at(row));
}

void PromptListState::_onSelect(const PromptPtr &prompt)
{
    // The store records the selection over the whole list. The record's flag is also set here, so
    // data() and the emitted map report it at once.
    promptStorage.selectPrompt(_prompts, prompt->id);
    prompt->selected = true;
    // Every row is refreshed, not just this one, because a new selection also changes the flag of
    // the row that held it before.
    emitRowsChanged();
    Q_EMIT promptSelected(toMap(*prompt));
}

void PromptListState::_updatePrompt(const PromptPtr &prompt)
{
    for (int i = 0; i < _prompts.size(); ++i) {
        // Matched by id: an edit replaces the record in place and keeps its row.
        if (_prompts.at(i)->id == prompt->id) {
            _prompts[i] = prompt;
            Q_EMIT dataChanged(index(i), index(i));
            promptStorage.savePrompts(_prompts);
            return;
        }
    }
    // An unknown id is a new prompt and goes on top, matching the newest-first order the store
    // reads back.
    beginInsertRows(QModelIndex(), 0, 0);
    _prompts.prepend(prompt);
    endInsertRows();
    Q_EMIT countChanged();
    promptStorage.savePrompts(_prompts);
}

void PromptListState::savePrompt(const QString &id, const QString &title, const QString &content)
{
    if (!editable())
        return;
    PromptPtr existing;
    for (const PromptPtr &prompt : qAsConst(_prompts)) {
        // An empty id never matches, so it always creates a new prompt.
        if (!id.isEmpty() && prompt->id == id) {
            existing = prompt;
            break;
        }
    }
    if (existing) {
        // A fresh record replaces the old one rather than changing it in place, and carries over
        // its id, category and selection.
        _updatePrompt(Prompt::create(title, content, existing->category, existing->id, existing->selected));
        return;
    }
    const PromptPtr created = Prompt::create(title, content, AppLocalizations::current().default_prompt_category(),
                                             _generatePromptId(), false);
    // The prompt is inserted and saved unselected first. _onSelect then stores the selection and
    // announces the prompt, so the chat moves to the new channel.
    _updatePrompt(created);
    created->selected = true;
    _onSelect(created);
}

void PromptListState::deletePrompt(int row)
{
    if (!editable() || row < 0 || row >= _prompts.size())
        return;
    const PromptPtr deleted = _prompts.at(row);
    PromptPtr successor;
    // The successor is the first other prompt in list order: the top one, unless the deleted
    // prompt is on top. Its selection is stored while the deleted prompt is still in the list.
    if (deleted->selected) {
        for (const PromptPtr &prompt : qAsConst(_prompts)) {
            if (prompt != deleted) {
                successor = prompt;
                break;
            }
        }
        if (successor)
            promptStorage.selectPrompt(_prompts, successor->id);
    }
    // The conversation is erased before the row is removed, keyed by the deleted prompt's id,
    // which is its channel key.
    chatHistory.deleteMessageForPromptChannel(deleted->id);
    beginRemoveRows(QModelIndex(), row, row);
    _prompts.removeAt(row);
    endRemoveRows();
    promptStorage.savePrompts(_prompts);
    Q_EMIT countChanged();
    emitRowsChanged();
    // Announced only after the row is gone and the list is saved.
    if (successor)
        Q_EMIT promptSelected(toMap(*successor));

    // The last prompt is gone: the starters come back, and the chat follows the new selection so
    // that nothing is typed into the channel of a prompt that no longer exists.
    if (_addDefaultPrompt()) {
        // With no successor (the only prompt was deleted), the chat is switched here instead, to
        // the starter that is marked selected.
        const int selected = selectedIndex();
        if (selected >= 0)
            Q_EMIT promptSelected(toMap(*_prompts.at(selected)));
    }
}
