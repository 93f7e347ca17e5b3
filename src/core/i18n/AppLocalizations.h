#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

/**
 * @brief The texts of the program's own screens for one locale, by key.
 *
 * Sixteen sets: ar bn de en es fr hi it ja jv ko pt ru vi zh and zh-Hant. The texts live in Qt
 * Linguist files (translations/<locale>.ts), compiled into the program at build time; the source
 * text of each entry is the English text and its disambiguation is the key.
 */
class AppLocalizations
{
public:
    /**
     * @brief The set for @p locale (lookupAppLocalizations). Throws std::invalid_argument if unsupported.
     *
     * QLocale always carries a script (Qt derives it from the region: zh_TW is Hant), so a Chinese
     * QLocale in traditional script selects the traditional set. Use the name overload to look up
     * a locale name exactly as written.
     */
    static AppLocalizations lookupAppLocalizations(const QLocale &locale);
    /**
     * @brief The set for a locale name such as "pt_BR", "zh-Hant-TW" or "jw" (deprecated codes are
     *        replaced first; a name without script "Hant" is never traditional). Throws
     *        std::invalid_argument if unsupported.
     */
    static AppLocalizations lookupAppLocalizations(const QString &localeName);
    /** @brief True when the locale's language is one of the 15 supported language codes. */
    static bool isSupported(const QLocale &locale);
    /** @brief The same for a locale name ("jw" counts as jv). */
    static bool isSupported(const QString &localeName);
    /** @brief The 16 supported locales, in order (ar first; zh-Hant last). */
    static QList<QLocale> supportedLocales();
    /**
     * @brief The toolkit's standard resolution of the preferred locales (e.g. QLocale::uiLanguages())
     *        against the supported list; falls back to English when none is supported.
     */
    static QLocale resolve(const QStringList &preferredLocales);

    /** @brief The set of the resolved locale, used by the screens (set once at start). */
    static const AppLocalizations &current();
    /** @brief Makes the set of @p locale current; throws (and keeps the current set) if unsupported. */
    static void setCurrent(const QLocale &locale);

    /** @brief The locale this set was chosen for ("zh_Hant" style names for the traditional set). */
    QString localeName() const { return m_setName; }
    /** @brief The text of @p key (one of keys()); the key itself when unknown. */
    QString text(const QString &key) const;
    /** @brief "Prompt " + number in English; the number's place depends on the language. */
    QString prompt_number(const QString &number) const;
    /** @brief The keys of plain texts, for text(), sorted; prompt_number, which takes a number, is not among them. */
    static QStringList keys();

    QString about() const { return text(QStringLiteral("about")); }
    QString assistants() const { return text(QStringLiteral("assistants")); }
    QString cancel() const { return text(QStringLiteral("cancel")); }
    QString code_copied_to_clipboard() const { return text(QStringLiteral("code_copied_to_clipboard")); }
    QString content() const { return text(QStringLiteral("content")); }
    QString continueConversation() const { return text(QStringLiteral("continueConversation")); }
    QString conversationRecordsErased() const { return text(QStringLiteral("conversationRecordsErased")); }
    QString copied_to_clipboard() const { return text(QStringLiteral("copied_to_clipboard")); }
    QString copy() const { return text(QStringLiteral("copy")); }
    QString default_prompt_category() const { return text(QStringLiteral("default_prompt_category")); }
    QString delete_() const { return text(QStringLiteral("delete")); }
    QString delete_all_messages_confirmation() const { return text(QStringLiteral("delete_all_messages_confirmation")); }
    QString delete_prompt_confirmation() const { return text(QStringLiteral("delete_prompt_confirmation")); }
    QString edit_prompt() const { return text(QStringLiteral("edit_prompt")); }
    QString enableTts() const { return text(QStringLiteral("enableTts")); }
    QString enable_enterkey_to_send() const { return text(QStringLiteral("enable_enterkey_to_send")); }
    QString enable_stream_mode() const { return text(QStringLiteral("enable_stream_mode")); }
    QString failed_to_send_message() const { return text(QStringLiteral("failed_to_send_message")); }
    QString kindly_configure_openai_api_key() const { return text(QStringLiteral("kindly_configure_openai_api_key")); }
    QString localCache() const { return text(QStringLiteral("localCache")); }
    QString message_deleted() const { return text(QStringLiteral("message_deleted")); }
    QString noSttLanguagesAvailable() const { return text(QStringLiteral("noSttLanguagesAvailable")); }
    QString noTtsLanguagesAvailable() const { return text(QStringLiteral("noTtsLanguagesAvailable")); }
    QString ok() const { return text(QStringLiteral("ok")); }
    QString openAIApiKey() const { return text(QStringLiteral("openAIApiKey")); }
    QString openAIBaseUrl() const { return text(QStringLiteral("openAIBaseUrl")); }
    QString openai_api_key_not_set() const { return text(QStringLiteral("openai_api_key_not_set")); }
    QString paste_your_tirmo_key() const { return text(QStringLiteral("paste_your_tirmo_key")); }
    QString rephrase() const { return text(QStringLiteral("rephrase")); }
    QString retry() const { return text(QStringLiteral("retry")); }
    QString save() const { return text(QStringLiteral("save")); }
    QString selectModel() const { return text(QStringLiteral("selectModel")); }
    QString settings() const { return text(QStringLiteral("settings")); }
    QString settings_saved() const { return text(QStringLiteral("settings_saved")); }
    QString share() const { return text(QStringLiteral("share")); }
    QString sttLanguage() const { return text(QStringLiteral("sttLanguage")); }
    QString switch_between_openai_tirmo() const { return text(QStringLiteral("switch_between_openai_tirmo")); }
    QString temperatureValue() const { return text(QStringLiteral("temperatureValue")); }
    QString title() const { return text(QStringLiteral("title")); }
    QString translation() const { return text(QStringLiteral("translation")); }
    QString translation_review_title() const { return text(QStringLiteral("translation_review_title")); }
    QString ttsLanguage() const { return text(QStringLiteral("ttsLanguage")); }
    QString type_a_message() const { return text(QStringLiteral("type_a_message")); }
    QString word_class_engineer_title() const { return text(QStringLiteral("word_class_engineer_title")); }
    QString you_are_my_world_class_assistant() const { return text(QStringLiteral("you_are_my_world_class_assistant")); }

    // Notices, errors and labels; texts with %1 take an argument through QString::arg.
    QString reply_in_progress() const { return text(QStringLiteral("reply_in_progress")); }
    QString clipboard_copy_failed() const { return text(QStringLiteral("clipboard_copy_failed")); }
    QString keyring_unavailable_notice() const { return text(QStringLiteral("keyring_unavailable_notice")); }
    QString prompt_list_unreadable() const { return text(QStringLiteral("prompt_list_unreadable")); }
    QString preferences_store_unavailable() const { return text(QStringLiteral("preferences_store_unavailable")); }
    QString settings_wrong_type() const { return text(QStringLiteral("settings_wrong_type")); }
    QString temperature_not_a_number() const { return text(QStringLiteral("temperature_not_a_number")); }
    QString temporary_directory_unavailable() const { return text(QStringLiteral("temporary_directory_unavailable")); }
    QString temporary_directory_not_own() const { return text(QStringLiteral("temporary_directory_not_own")); }
    QString temporary_files_not_deleted() const { return text(QStringLiteral("temporary_files_not_deleted")); }
    QString changelog_unavailable() const { return text(QStringLiteral("changelog_unavailable")); }
    QString back() const { return text(QStringLiteral("back")); }
    QString about_application_name() const { return text(QStringLiteral("about_application_name")); }
    QString licenses() const { return text(QStringLiteral("licenses")); }
    QString share_send_by_email() const { return text(QStringLiteral("share_send_by_email")); }
    QString share_save_as() const { return text(QStringLiteral("share_save_as")); }
    QString no_email_program() const { return text(QStringLiteral("no_email_program")); }
    QString no_file_dialog() const { return text(QStringLiteral("no_file_dialog")); }
    QString file_saved() const { return text(QStringLiteral("file_saved")); }
    QString text_files_filter() const { return text(QStringLiteral("text_files_filter")); }
    QString all_files_filter() const { return text(QStringLiteral("all_files_filter")); }
    QString only_local_files() const { return text(QStringLiteral("only_local_files")); }
    QString speech_model_not_loaded() const { return text(QStringLiteral("speech_model_not_loaded")); }
    QString speech_recognition_not_started() const { return text(QStringLiteral("speech_recognition_not_started")); }
    QString speech_recognition_failed() const { return text(QStringLiteral("speech_recognition_failed")); }
    QString no_microphone() const { return text(QStringLiteral("no_microphone")); }
    QString microphone_no_usable_format() const { return text(QStringLiteral("microphone_no_usable_format")); }
    QString microphone_not_opened() const { return text(QStringLiteral("microphone_not_opened")); }
    QString microphone_stopped() const { return text(QStringLiteral("microphone_stopped")); }
    QString no_speech_model_installed() const { return text(QStringLiteral("no_speech_model_installed")); }
    QString send_message() const { return text(QStringLiteral("send_message")); }
    QString voice_input() const { return text(QStringLiteral("voice_input")); }
    QString new_prompt() const { return text(QStringLiteral("new_prompt")); }
    QString reset_settings_confirmation() const { return text(QStringLiteral("reset_settings_confirmation")); }
    QString requests_go_to() const { return text(QStringLiteral("requests_go_to")); }
    QString base_url_not_web_address() const { return text(QStringLiteral("base_url_not_web_address")); }

    // Command-line help and errors; texts with %1 take the program name or the argument.
    QString cli_usage() const { return text(QStringLiteral("cli_usage")); }
    QString cli_description() const { return text(QStringLiteral("cli_description")); }
    QString cli_options_heading() const { return text(QStringLiteral("cli_options_heading")); }
    QString cli_help_option() const { return text(QStringLiteral("cli_help_option")); }
    QString cli_version_option() const { return text(QStringLiteral("cli_version_option")); }
    QString cli_qt_options() const { return text(QStringLiteral("cli_qt_options")); }
    QString cli_unknown_option() const { return text(QStringLiteral("cli_unknown_option")); }
    QString cli_unexpected_argument() const { return text(QStringLiteral("cli_unexpected_argument")); }
    QString cli_missing_value() const { return text(QStringLiteral("cli_missing_value")); }
    QString cli_try_help() const { return text(QStringLiteral("cli_try_help")); }
    QString keyboard_shortcuts() const { return text(QStringLiteral("keyboard_shortcuts")); }
    QString shortcut_focus_input() const { return text(QStringLiteral("shortcut_focus_input")); }
    QString shortcut_previous_prompt() const { return text(QStringLiteral("shortcut_previous_prompt")); }
    QString shortcut_next_prompt() const { return text(QStringLiteral("shortcut_next_prompt")); }
    QString shortcut_copy_last_reply() const { return text(QStringLiteral("shortcut_copy_last_reply")); }
    QString shortcut_new_line() const { return text(QStringLiteral("shortcut_new_line")); }
    QString shortcut_close() const { return text(QStringLiteral("shortcut_close")); }
    QString shortcut_actions() const { return text(QStringLiteral("shortcut_actions")); }
    QString stop_reply() const { return text(QStringLiteral("stop_reply")); }
    QString reply_cut_at_limit() const { return text(QStringLiteral("reply_cut_at_limit")); }
    QString preferences_file_unusable() const { return text(QStringLiteral("preferences_file_unusable")); }
    QString preferences_file_path() const { return text(QStringLiteral("preferences_file_path")); }
    QString preferences_file_reason() const { return text(QStringLiteral("preferences_file_reason")); }
    QString preferences_file_quit() const { return text(QStringLiteral("preferences_file_quit")); }
    QString changes_not_saved() const { return text(QStringLiteral("changes_not_saved")); }
    QString refresh_models() const { return text(QStringLiteral("refresh_models")); }
    QString server_models_failed() const { return text(QStringLiteral("server_models_failed")); }
    QString local_server() const { return text(QStringLiteral("local_server")); }
    QString local_server_none() const { return text(QStringLiteral("local_server_none")); }
    QString local_server_entry() const { return text(QStringLiteral("local_server_entry")); }
    QString search_messages() const { return text(QStringLiteral("search_messages")); }
    QString search_no_results() const { return text(QStringLiteral("search_no_results")); }
    QString export_conversation() const { return text(QStringLiteral("export_conversation")); }
    QString export_markdown() const { return text(QStringLiteral("export_markdown")); }
    QString export_json() const { return text(QStringLiteral("export_json")); }
    QString copy_conversation() const { return text(QStringLiteral("copy_conversation")); }
    QString conversation_copied() const { return text(QStringLiteral("conversation_copied")); }
    QString export_role_user() const { return text(QStringLiteral("export_role_user")); }
    QString export_role_assistant() const { return text(QStringLiteral("export_role_assistant")); }
    QString export_thinking() const { return text(QStringLiteral("export_thinking")); }
    QString chat_model() const { return text(QStringLiteral("chat_model")); }
    QString jump_to_latest() const { return text(QStringLiteral("jump_to_latest")); }
    QString thinking() const { return text(QStringLiteral("thinking")); }
    QString thinking_for_seconds() const { return text(QStringLiteral("thinking_for_seconds")); }
    QString regenerate() const { return text(QStringLiteral("regenerate")); }
    QString shortcut_regenerate() const { return text(QStringLiteral("shortcut_regenerate")); }
    QString edit_and_resend() const { return text(QStringLiteral("edit_and_resend")); }
    QString editing_message() const { return text(QStringLiteral("editing_message")); }
    QString cancel_editing() const { return text(QStringLiteral("cancel_editing")); }
    QString replace_message_title() const { return text(QStringLiteral("replace_message_title")); }
    QString replace_message_confirmation() const { return text(QStringLiteral("replace_message_confirmation")); }
    QString replace_and_send() const { return text(QStringLiteral("replace_and_send")); }
    QString export_failed() const { return text(QStringLiteral("export_failed")); }
    QString appearance() const { return text(QStringLiteral("appearance")); }
    QString appearance_system() const { return text(QStringLiteral("appearance_system")); }
    QString appearance_light() const { return text(QStringLiteral("appearance_light")); }
    QString appearance_dark() const { return text(QStringLiteral("appearance_dark")); }

    /** @brief The English text of @p key (the source text of the translation files). */
    static QString englishText(const QString &key);

private:
    explicit AppLocalizations(QString setName) : m_setName(std::move(setName)) {}
    QString m_setName; // "en", "de", …, "zh_Hant"
};
