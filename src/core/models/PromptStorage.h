#pragma once

#include "models/Prompt.h"

class PreferencesStore;

/**
 * @brief All prompts, stored under "prompt_list" as a compact JSON array. Keeps no list of its own:
 *        every read decodes the stored text anew, so all instances see the latest save at once.
 */
class PromptStorage
{
public:
    explicit PromptStorage(PreferencesStore &store) : m_store(store) {}

    /** @brief Stored prompts as new records, ids in descending text order. Throws DataFormatError. */
    PromptList loadPrompts() const;
    /** @brief Replaces the stored list with @p prompts in their given order. */
    void savePrompts(const PromptList &prompts);
    /** @brief Marks exactly the prompts with @p id as selected (in place) and saves the list. */
    void selectPrompt(const PromptList &prompts, const QString &id);
    /** @brief The first selected stored prompt, or the built-in default prompt. Throws DataFormatError. */
    PromptPtr getSelectedPrompt() const;

    /** @brief Sorts by id, descending, comparing UTF-16 code units. */
    static void sortByIdDescending(PromptList &prompts);

private:
    PreferencesStore &m_store;
};
