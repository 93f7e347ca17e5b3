#pragma once

#include <QString>

class PreferencesStore;

/**
 * @brief Typed read access to the preferences store with the program's defaults.
 *
 * A cheap view: holds only the store and never caches, so every getter reflects the latest write.
 * An absent key yields the default; a stored empty text is returned as it is.
 */
class Settings
{
public:
    explicit Settings(PreferencesStore &store) : m_store(store) {}

    PreferencesStore &store() const { return m_store; }

    QString selectedModel() const;             ///< "selectedModel", default "gpt-4"
    QString baseUrl() const;                   ///< "base_url", default "" (the public endpoint root)
    QString proxyUrl() const;                  ///< "proxy_url", default ""
    double temperatureValue() const;           ///< "1.0", default 1.0
    bool useTIRMO() const;                     ///< "use_TIRMO", default false
    bool continueConversationEnable() const;   ///< "continue_conversation_enable", default false
    /** @brief False whenever "use_TIRMO" is true; otherwise "stream_mode_enable", default true. */
    bool streamModeEnable() const;
    QString tirmoKeyJson() const;              ///< "tirmoKeyJson", default ""
    QString openaiApiKey() const;              ///< "openai_api_key", default ""
    bool ttsEnable() const;                    ///< "tts_enable", default false
    bool enableEnterKeyToSend() const;         ///< "enable_enter_key_to_send", default true

private:
    PreferencesStore &m_store;
};
