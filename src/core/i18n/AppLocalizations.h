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
     *        against the supported list; falls back to the first supported locale, ar.
     */
    static QLocale resolve(const QStringList &preferredLocales);

    /** @brief The set of the resolved locale, used by the screens (set once at start). */
    static const AppLocalizations &current();
    /** @brief Makes the set of @p locale current; throws (and keeps the current set) if unsupported. */
    static void setCurrent(const QLocale &locale);

    /** @brief The locale this set was chosen for ("zh_Hant" style names for the traditional set). */
    QString localeName() const { return m_setName; }
    /** @brief The text of @p key (one of the 46 keys); the key itself when unknown. */
    QString text(const QString &key) const;
    /** @brief "Prompt " + number in English; the number's place depends on the language. */
    QString prompt_number(const QString &number) const;
    /** @brief The 45 keys of plain texts, for text(); the 46th, prompt_number, takes a number. */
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

    /** @brief The English text of @p key (the source text of the translation files). */
    static QString englishText(const QString &key);

private:
    explicit AppLocalizations(QString setName) : m_setName(std::move(setName)) {}
    QString m_setName; // "en", "de", …, "zh_Hant"
};
