#pragma once

#include "models/ChatHistory.h"
#include "models/Prompt.h"
#include "models/PromptStorage.h"

#include <QAbstractListModel>
#include <QVariantMap>

class PreferencesStore;

/**
 * @brief The logic of the prompt panel: the working list of prompts as a list model, the starter
 *        prompts, and adding, editing, deleting and selecting prompts.
 *
 * The working list is loaded once and written back whole after every change. A stored list that
 * cannot be read is reported in errorText and is never overwritten: every change is refused then.
 */
class PromptListState : public QAbstractListModel
{
    Q_OBJECT
    /** @brief Why the stored prompts cannot be shown; empty when they loaded. */
    Q_PROPERTY(QString errorText READ errorText NOTIFY errorTextChanged)
    /** @brief False while the stored list is unreadable: adding, editing and deleting are refused. */
    Q_PROPERTY(bool editable READ editable NOTIFY errorTextChanged)
    /** @brief Number of prompts in the working list. */
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
    /** @brief Row of the selected prompt, -1 when none is selected. */
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectionChanged)

public:
    enum Roles {
        IdRole = Qt::UserRole + 1, ///< the prompt's id (its channel key)
        TitleRole,                 ///< the prompt's title
        ContentRole,               ///< the prompt's system text
        CategoryRole,              ///< the prompt's category
        SelectedRole,              ///< whether the prompt is the selected one
    };
    Q_ENUM(Roles)

    /** @brief A panel over the process-wide preferences store; loads at once. */
    explicit PromptListState(QObject *parent = nullptr);
    /** @brief A panel over @p store; loads at once. */
    explicit PromptListState(PreferencesStore &store, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    QString errorText() const { return m_errorText; }
    bool editable() const { return m_errorText.isEmpty(); }
    int selectedIndex() const;
    /** @brief The working list (shared records). */
    const PromptList &prompts() const { return _prompts; }

    /** @brief The prompt at @p row as {id, title, content, category, selected}; empty when out of range. */
    Q_INVOKABLE QVariantMap promptAt(int row) const;
    /** @brief The values a new prompt starts with (no id yet). */
    Q_INVOKABLE QVariantMap newPromptDraft() const;
    /**
     * @brief Saves the dialog's texts as typed. An empty or unknown @p id makes a new prompt, put at the
     *        top and selected; a known id keeps the prompt's id, position, category and selection.
     */
    Q_INVOKABLE void savePrompt(const QString &id, const QString &title, const QString &content);
    /** @brief Selects the prompt at @p row, stores the selection and announces it. */
    Q_INVOKABLE void select(int row);
    /**
     * @brief Deletes the prompt at @p row and erases its conversation. A deleted selected prompt hands
     *        the selection to the first other prompt; deleting the last one brings the starters back.
     */
    Q_INVOKABLE void deletePrompt(int row);

    /** @brief Convert a prompt to the map form QML gets. */
    static QVariantMap toMap(const Prompt &prompt);

Q_SIGNALS:
    void errorTextChanged();
    void countChanged();
    void selectionChanged();
    /** @brief A prompt was selected and the selection stored; the chat switches to its channel. */
    void promptSelected(const QVariantMap &prompt);

private:
    void load();
    /** @brief Creates the three starter prompts when the store holds none; true when it did. */
    bool _addDefaultPrompt();
    QString _generatePromptId() const;
    void _onSelect(const PromptPtr &prompt);
    void _updatePrompt(const PromptPtr &prompt);
    void emitRowsChanged();

    PreferencesStore &m_store;
    PromptStorage promptStorage;
    ChatHistory chatHistory;
    PromptList _prompts;
    QString m_errorText;
};
