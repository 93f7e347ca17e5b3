/*
 * Qt Test cases that check AppLocalizations against its compiled translation files and its locale
 * matching. textSetIsComplete walks every key of every text set and compares the library's text,
 * the English source text and the entry read straight from the .qm resource, allowing only the
 * exceptions listed in kSameAsEnglish and kLeftToSimplified. accessorsReadTheirKeys uses the
 * kAccessors table of member-function pointers to tie each named accessor to its key and to prove
 * that the table covers keys() exactly. The remaining cases cover argument filling, per-key
 * fallback from traditional to simplified Chinese, lookup by name and by QLocale, the exception
 * for unsupported locales, resolve over a preferred list, and the process-wide current set, which
 * cleanup resets to English.
 */
#include "i18n/AppLocalizations.h"

#include <QSet>
#include <QTest>
#include <QTranslator>

#include <stdexcept>

namespace {
// Each text set in the order supportedLocales must return; supportedLocalesInOrder compares
// against this list exactly, so a new set has to be added here in the same position.
const QStringList kSetNames{QStringLiteral("ar"), QStringLiteral("bn"), QStringLiteral("de"), QStringLiteral("en"),
                            QStringLiteral("es"), QStringLiteral("fr"), QStringLiteral("hi"), QStringLiteral("it"),
                            QStringLiteral("ja"), QStringLiteral("jv"), QStringLiteral("ko"), QStringLiteral("pt"),
                            QStringLiteral("ru"), QStringLiteral("vi"), QStringLiteral("zh"), QStringLiteral("zh_Hant")};

// Texts that stay the English word because that word is what the language itself uses.
const QSet<QString> kSameAsEnglish{
    QStringLiteral("de/ok"), QStringLiteral("fr/ok"), QStringLiteral("it/ok"), QStringLiteral("pt/ok"),
    QStringLiteral("ja/ok"), QStringLiteral("fr/assistants"), QStringLiteral("de/prompt_number"),
    QStringLiteral("it/prompt_number"), QStringLiteral("pt/prompt_number")};

// Keys the traditional Chinese file leaves to the simplified one.
const QStringList kLeftToSimplified{QStringLiteral("assistants"), QStringLiteral("cancel"), QStringLiteral("share")};

// Names, literal values, placeholders and file patterns that no translation may change.
const QStringList kKeptVerbatim{QStringLiteral("TIRMO"), QStringLiteral("OpenAI"), QStringLiteral("key.json"),
                                QStringLiteral("0-1.0"),  QStringLiteral("%1"),     QStringLiteral("Zelvo"),
                                QStringLiteral("0.7"),    QStringLiteral("(*.txt)"), QStringLiteral("(*)")};

using Accessor = QString (AppLocalizations::*)() const;
// Pairs a key with the accessor that must read it; the key stays a C string so it can be used
// directly as a QVERIFY2 message.
struct KeyAccessor
{
    const char *key;
    Accessor accessor;
};

// Every named accessor with the key it must read.
const KeyAccessor kAccessors[] = {
    {"about", &AppLocalizations::about},
    {"assistants", &AppLocalizations::assistants},
    {"cancel", &AppLocalizations::cancel},
    {"code_copied_to_clipboard", &AppLocalizations::code_copied_to_clipboard},
    {"content", &AppLocalizations::content},
    {"continueConversation", &AppLocalizations::continueConversation},
    {"conversationRecordsErased", &AppLocalizations::conversationRecordsErased},
    {"copied_to_clipboard", &AppLocalizations::copied_to_clipboard},
    {"copy", &AppLocalizations::copy},
    {"default_prompt_category", &AppLocalizations::default_prompt_category},
    {"delete", &AppLocalizations::delete_},
    {"delete_all_messages_confirmation", &AppLocalizations::delete_all_messages_confirmation},
    {"delete_prompt_confirmation", &AppLocalizations::delete_prompt_confirmation},
    {"edit_prompt", &AppLocalizations::edit_prompt},
    {"enableTts", &AppLocalizations::enableTts},
    {"enable_enterkey_to_send", &AppLocalizations::enable_enterkey_to_send},
    {"enable_stream_mode", &AppLocalizations::enable_stream_mode},
    {"failed_to_send_message", &AppLocalizations::failed_to_send_message},
    {"kindly_configure_openai_api_key", &AppLocalizations::kindly_configure_openai_api_key},
    {"localCache", &AppLocalizations::localCache},
    {"message_deleted", &AppLocalizations::message_deleted},
    {"noSttLanguagesAvailable", &AppLocalizations::noSttLanguagesAvailable},
    {"noTtsLanguagesAvailable", &AppLocalizations::noTtsLanguagesAvailable},
    {"ok", &AppLocalizations::ok},
    {"openAIApiKey", &AppLocalizations::openAIApiKey},
    {"openAIBaseUrl", &AppLocalizations::openAIBaseUrl},
    {"openai_api_key_not_set", &AppLocalizations::openai_api_key_not_set},
    {"paste_your_tirmo_key", &AppLocalizations::paste_your_tirmo_key},
    {"rephrase", &AppLocalizations::rephrase},
    {"retry", &AppLocalizations::retry},
    {"save", &AppLocalizations::save},
    {"selectModel", &AppLocalizations::selectModel},
    {"settings", &AppLocalizations::settings},
    {"settings_saved", &AppLocalizations::settings_saved},
    {"share", &AppLocalizations::share},
    {"sttLanguage", &AppLocalizations::sttLanguage},
    {"switch_between_openai_tirmo", &AppLocalizations::switch_between_openai_tirmo},
    {"temperatureValue", &AppLocalizations::temperatureValue},
    {"title", &AppLocalizations::title},
    {"translation", &AppLocalizations::translation},
    {"translation_review_title", &AppLocalizations::translation_review_title},
    {"ttsLanguage", &AppLocalizations::ttsLanguage},
    {"type_a_message", &AppLocalizations::type_a_message},
    {"word_class_engineer_title", &AppLocalizations::word_class_engineer_title},
    {"you_are_my_world_class_assistant", &AppLocalizations::you_are_my_world_class_assistant},
    {"reply_in_progress", &AppLocalizations::reply_in_progress},
    {"clipboard_copy_failed", &AppLocalizations::clipboard_copy_failed},
    {"keyring_unavailable_notice", &AppLocalizations::keyring_unavailable_notice},
    {"prompt_list_unreadable", &AppLocalizations::prompt_list_unreadable},
    {"preferences_store_unavailable", &AppLocalizations::preferences_store_unavailable},
    {"settings_wrong_type", &AppLocalizations::settings_wrong_type},
    {"temperature_not_a_number", &AppLocalizations::temperature_not_a_number},
    {"temporary_directory_unavailable", &AppLocalizations::temporary_directory_unavailable},
    {"temporary_directory_not_own", &AppLocalizations::temporary_directory_not_own},
    {"temporary_files_not_deleted", &AppLocalizations::temporary_files_not_deleted},
    {"changelog_unavailable", &AppLocalizations::changelog_unavailable},
    {"back", &AppLocalizations::back},
    {"about_application_name", &AppLocalizations::about_application_name},
    {"licenses", &AppLocalizations::licenses},
    {"share_send_by_email", &AppLocalizations::share_send_by_email},
    {"share_save_as", &AppLocalizations::share_save_as},
    {"no_email_program", &AppLocalizations::no_email_program},
    {"no_file_dialog", &AppLocalizations::no_file_dialog},
    {"file_saved", &AppLocalizations::file_saved},
    {"text_files_filter", &AppLocalizations::text_files_filter},
    {"all_files_filter", &AppLocalizations::all_files_filter},
    {"only_local_files", &AppLocalizations::only_local_files},
    {"speech_model_not_loaded", &AppLocalizations::speech_model_not_loaded},
    {"speech_recognition_not_started", &AppLocalizations::speech_recognition_not_started},
    {"speech_recognition_failed", &AppLocalizations::speech_recognition_failed},
    {"no_microphone", &AppLocalizations::no_microphone},
    {"microphone_no_usable_format", &AppLocalizations::microphone_no_usable_format},
    {"microphone_not_opened", &AppLocalizations::microphone_not_opened},
    {"microphone_stopped", &AppLocalizations::microphone_stopped},
    {"no_speech_model_installed", &AppLocalizations::no_speech_model_installed},
    {"send_message", &AppLocalizations::send_message},
    {"voice_input", &AppLocalizations::voice_input},
    {"new_prompt", &AppLocalizations::new_prompt},
    {"reset_settings_confirmation", &AppLocalizations::reset_settings_confirmation},
    {"requests_go_to", &AppLocalizations::requests_go_to},
    {"base_url_not_web_address", &AppLocalizations::base_url_not_web_address},
    {"cli_usage", &AppLocalizations::cli_usage},
    {"cli_description", &AppLocalizations::cli_description},
    {"cli_options_heading", &AppLocalizations::cli_options_heading},
    {"cli_help_option", &AppLocalizations::cli_help_option},
    {"cli_version_option", &AppLocalizations::cli_version_option},
    {"cli_qt_options", &AppLocalizations::cli_qt_options},
    {"cli_unknown_option", &AppLocalizations::cli_unknown_option},
    {"cli_unexpected_argument", &AppLocalizations::cli_unexpected_argument},
    {"cli_missing_value", &AppLocalizations::cli_missing_value},
    {"cli_try_help", &AppLocalizations::cli_try_help},
    {"keyboard_shortcuts", &AppLocalizations::keyboard_shortcuts},
    {"shortcut_focus_input", &AppLocalizations::shortcut_focus_input},
    {"shortcut_previous_prompt", &AppLocalizations::shortcut_previous_prompt},
    {"shortcut_next_prompt", &AppLocalizations::shortcut_next_prompt},
    {"shortcut_copy_last_reply", &AppLocalizations::shortcut_copy_last_reply},
    {"shortcut_new_line", &AppLocalizations::shortcut_new_line},
    {"shortcut_close", &AppLocalizations::shortcut_close},
    {"shortcut_actions", &AppLocalizations::shortcut_actions},
    {"stop_reply", &AppLocalizations::stop_reply},
    {"reply_cut_at_limit", &AppLocalizations::reply_cut_at_limit},
    {"preferences_file_unusable", &AppLocalizations::preferences_file_unusable},
    {"preferences_file_path", &AppLocalizations::preferences_file_path},
    {"preferences_file_reason", &AppLocalizations::preferences_file_reason},
    {"preferences_file_quit", &AppLocalizations::preferences_file_quit},
    {"changes_not_saved", &AppLocalizations::changes_not_saved},
    {"refresh_models", &AppLocalizations::refresh_models},
    {"server_models_failed", &AppLocalizations::server_models_failed},
    {"local_server", &AppLocalizations::local_server},
    {"local_server_none", &AppLocalizations::local_server_none},
    {"local_server_entry", &AppLocalizations::local_server_entry},
    {"search_messages", &AppLocalizations::search_messages},
    {"search_no_results", &AppLocalizations::search_no_results},
    {"export_conversation", &AppLocalizations::export_conversation},
    {"export_markdown", &AppLocalizations::export_markdown},
    {"export_json", &AppLocalizations::export_json},
    {"copy_conversation", &AppLocalizations::copy_conversation},
    {"conversation_copied", &AppLocalizations::conversation_copied},
    {"export_role_user", &AppLocalizations::export_role_user},
    {"export_role_assistant", &AppLocalizations::export_role_assistant},
    {"export_thinking", &AppLocalizations::export_thinking},
    {"chat_model", &AppLocalizations::chat_model},
    {"jump_to_latest", &AppLocalizations::jump_to_latest},
    {"thinking", &AppLocalizations::thinking},
    {"thinking_for_seconds", &AppLocalizations::thinking_for_seconds},
    {"regenerate", &AppLocalizations::regenerate},
    {"shortcut_regenerate", &AppLocalizations::shortcut_regenerate},
    {"edit_and_resend", &AppLocalizations::edit_and_resend},
    {"editing_message", &AppLocalizations::editing_message},
    {"cancel_editing", &AppLocalizations::cancel_editing},
    {"replace_message_title", &AppLocalizations::replace_message_title},
    {"replace_message_confirmation", &AppLocalizations::replace_message_confirmation},
    {"replace_and_send", &AppLocalizations::replace_and_send},
    {"export_failed", &AppLocalizations::export_failed},
    {"appearance", &AppLocalizations::appearance},
    {"appearance_system", &AppLocalizations::appearance_system},
    {"appearance_light", &AppLocalizations::appearance_light},
    {"appearance_dark", &AppLocalizations::appearance_dark},
};

// English source text of prompt_number; a QTranslator entry is found only when this matches the
// source character for character.
const char *const kPromptSource = "Prompt %1";
} // namespace

class TstAppLocalizations : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Reads the compiled .qm files straight from the resource path ":/i18n/<set>.qm".
    void initTestCase()
    {
        // For reading the compiled files directly; the library registers them on its own too.
        Q_INIT_RESOURCE(zelvo_translations);
    }

    // setCurrent changes state for the whole process, so English is restored after each test;
    // currentFollowsSetCurrent expects "en" when it starts.
    void cleanup() { AppLocalizations::setCurrent(QLocale(QLocale::English)); }

    void textSetIsComplete_data()
    {
        QTest::addColumn<QString>("set");
        // One row per text set, named after the set.
        for (const QString &set : kSetNames)
            QTest::newRow(qPrintable(set)) << set;
    }

    void textSetIsComplete()
    {
        QFETCH(QString, set);
        const AppLocalizations loc = AppLocalizations::lookupAppLocalizations(set);
        // Looking a set up by its own name must return that same set.
        QCOMPARE(loc.localeName(), set);

        QTranslator compiled;
        QVERIFY(compiled.load(QStringLiteral(":/i18n/%1.qm").arg(set)));
        auto inFile = [&](const QString &key, const QString &english) {
            // Looks up context "AppLocalizations" with the English text as source and the key as
            // disambiguation; QTranslator returns an empty string when no entry matches all three.
            return compiled.translate("AppLocalizations", english.toUtf8().constData(), key.toUtf8().constData());
        };

        const QStringList keys = AppLocalizations::keys();
        // Guards against an empty keys() list, which would make the loop below check nothing.
        QVERIFY(keys.contains(QStringLiteral("about")) && keys.contains(QStringLiteral("you_are_my_world_class_assistant")));
        for (const QString &key : keys) {
            const QString english = AppLocalizations::englishText(key);
            const QString text = loc.text(key);
            const QByteArray where = (set + QLatin1Char('/') + key).toUtf8();
            QVERIFY2(!english.isEmpty(), where.constData());
            // A translation that is only whitespace counts as missing.
            QVERIFY2(!text.trimmed().isEmpty(), where.constData());

            // The file's entry must match source and key exactly, or the lookup silently misses it.
            const bool leftOut = set == QLatin1String("zh_Hant") && kLeftToSimplified.contains(key);
            // For example, zh_Hant with "cancel" must have no entry in the file, while zh_Hant
            // with "settings" and every key in every other set must have one.
            QVERIFY2(inFile(key, english).isEmpty() == leftOut, where.constData());

            // English must equal its source text exactly; any other set must differ from English
            // unless "set/key" is listed, such as "de/ok".
            if (set == QLatin1String("en"))
                QVERIFY2(text == english, where.constData());
            else if (!kSameAsEnglish.contains(set + QLatin1Char('/') + key))
                QVERIFY2(text != english, where.constData());
            // Every protected token that appears in the English text must survive in the
            // translation, for example the "%1" placeholder or "(*.txt)".
            for (const QString &token : kKeptVerbatim) {
                if (english.contains(token))
                    QVERIFY2(text.contains(token), QByteArray(where + " loses " + token.toUtf8()).constData());
            }
        }
        // Both accessors must give the same text in every set.
        QCOMPARE(loc.noTtsLanguagesAvailable(), loc.noSttLanguagesAvailable());

        // Checks the prompt_number entry under its own source text, which differs from the one
        // keys() provides.
        QVERIFY(!inFile(QStringLiteral("prompt_number"), QString::fromLatin1(kPromptSource)).isEmpty());
        const QString prompt = loc.prompt_number(QStringLiteral("7"));
        QVERIFY2(!prompt.contains(QLatin1Char('%')), qPrintable(prompt));
        // Word order differs by set: Japanese puts the number last with no blank, Korean puts it
        // first, and every other set ends with a blank and the number.
        if (set == QLatin1String("ja"))
            QVERIFY2(prompt.endsWith(QLatin1Char('7')) && !prompt.contains(QLatin1Char(' ')), qPrintable(prompt));
        else if (set == QLatin1String("ko"))
            QVERIFY2(prompt.startsWith(QLatin1Char('7')) && prompt.size() > 2, qPrintable(prompt));
        else
            QVERIFY2(prompt.endsWith(QLatin1String(" 7")) && prompt.size() > 2, qPrintable(prompt));
    }

    // A misspelt key in an accessor would show the key itself instead of the text.
    void accessorsReadTheirKeys_data()
    {
        QTest::addColumn<QString>("set");
        // These rows cover English, a set with non-Latin text and zh_Hant, where some keys fall
        // back to simplified Chinese.
        QTest::newRow("en") << "en";
        QTest::newRow("ja") << "ja";
        QTest::newRow("zh_Hant") << "zh_Hant";
    }

    void accessorsReadTheirKeys()
    {
        QFETCH(QString, set);
        const AppLocalizations loc = AppLocalizations::lookupAppLocalizations(set);
        QStringList covered;
        for (const KeyAccessor &entry : kAccessors) {
            const QString key = QString::fromLatin1(entry.key);
            // Calls the accessor through its member-function pointer on this set.
            const QString text = (loc.*entry.accessor)();
            QVERIFY2(!AppLocalizations::englishText(key).isEmpty(), entry.key);
            // The accessor must return the same text that text(key) returns for its own key, and
            // never the bare key.
            QVERIFY2(text == loc.text(key) && text != key, entry.key);
            covered << key;
        }
        covered.sort();
        // The sorted keys covered by the table must equal keys(), so every key has exactly one
        // accessor and no accessor reads a key outside keys().
        QCOMPARE(covered, AppLocalizations::keys());
    }

    void textsWithArguments_data()
    {
        QTest::addColumn<QString>("set");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        QTest::newRow("en about") << "en" << "about_application_name" << "About Zelvo";
        QTest::newRow("de about") << "de" << "about_application_name" << QStringLiteral("Über Zelvo");
        // Korean puts the "%1" name before the word, so the placeholder position comes from each
        // translation.
        QTest::newRow("ko about, name first") << "ko" << "about_application_name" << QStringLiteral("Zelvo 정보");
        QTest::newRow("en temporary directory")
            << "en" << "temporary_directory_not_own"
            << "The temporary files were not deleted: Zelvo is not the application's own directory";
        QTest::newRow("en changes not saved") << "en" << "changes_not_saved" << "Changes can't be saved: Zelvo";
        QTest::newRow("fr changes not saved")
            << "fr" << "changes_not_saved" << QStringLiteral("Impossible d'enregistrer les modifications : Zelvo");
        QTest::newRow("en wrong type") << "en" << "settings_wrong_type"
                                       << "These stored settings hold a value of the wrong type and show their "
                                          "defaults until you save: Zelvo";
    }

    void textsWithArguments()
    {
        QFETCH(QString, set);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        // text(key) returns the template still holding "%1", which arg then fills with "Zelvo".
        QCOMPARE(AppLocalizations::lookupAppLocalizations(set).text(key).arg(QStringLiteral("Zelvo")), expected);
    }

    void traditionalChineseFallsBackPerKey()
    {
        const AppLocalizations hant = AppLocalizations::lookupAppLocalizations(QStringLiteral("zh_Hant"));
        const AppLocalizations zh = AppLocalizations::lookupAppLocalizations(QStringLiteral("zh"));
        // Only the listed keys may share their text with simplified Chinese; every other key needs
        // its own traditional text.
        for (const QString &key : AppLocalizations::keys()) {
            if (kLeftToSimplified.contains(key))
                QVERIFY2(hant.text(key) == zh.text(key), qPrintable(key));
            else
                QVERIFY2(hant.text(key) != zh.text(key), qPrintable(key));
        }
        QCOMPARE(hant.settings(), QStringLiteral("設定"));
        QCOMPARE(zh.settings(), QStringLiteral("设置"));
        QCOMPARE(hant.share(), QStringLiteral("分享"));
        // prompt_number follows the same rule: traditional and simplified sets give different
        // words before the number.
        QCOMPARE(hant.prompt_number(QStringLiteral("3")), QStringLiteral("提示詞 3"));
        QCOMPARE(zh.prompt_number(QStringLiteral("3")), QStringLiteral("提示词 3"));
    }

    void promptNumber_data()
    {
        QTest::addColumn<QString>("set");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("expected");
        QTest::newRow("en") << "en" << "3" << "Prompt 3";
        QTest::newRow("en, two digits") << "en" << "12" << "Prompt 12";
        QTest::newRow("ja, no blank") << "ja" << "3" << QStringLiteral("プロンプト3");
        QTest::newRow("ko, number first") << "ko" << "3" << QStringLiteral("3번 프롬프트");
        // A percent sign inside the number must come out literally, not be treated as another
        // placeholder.
        QTest::newRow("number text with a percent sign") << "en" << "%2" << "Prompt %2";
    }

    void promptNumber()
    {
        QFETCH(QString, set);
        QFETCH(QString, number);
        QFETCH(QString, expected);
        QCOMPARE(AppLocalizations::lookupAppLocalizations(set).prompt_number(number), expected);
    }

    void lookupByName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("set");
        // Name matching drops a region ("pt_BR" to "pt"), maps the old code "jw" to "jv", picks
        // zh_Hant from a Hant script case-insensitively, sends zh_TW without script to simplified
        // "zh", and ignores POSIX codeset, "@" modifier and "-u-" extensions.
        QTest::newRow("region ignored") << "pt_BR" << "pt";
        QTest::newRow("en_GB") << "en_GB" << "en";
        QTest::newRow("deprecated jw") << "jw" << "jv";
        QTest::newRow("deprecated jw with region") << "jw-ID" << "jv";
        QTest::newRow("zh_Hant") << "zh_Hant" << "zh_Hant";
        QTest::newRow("zh-Hant-TW") << "zh-Hant-TW" << "zh_Hant";
        QTest::newRow("case-insensitive") << "ZH-hant-tw" << "zh_Hant";
        QTest::newRow("zh_TW without script") << "zh_TW" << "zh";
        QTest::newRow("zh-Hans-CN") << "zh-Hans-CN" << "zh";
        QTest::newRow("POSIX name") << "de_DE.UTF-8@euro" << "de";
        QTest::newRow("extension ignored") << "ar-u-nu-latn" << "ar";
    }

    void lookupByName()
    {
        QFETCH(QString, name);
        QFETCH(QString, set);
        // isSupported must agree with lookupAppLocalizations for every name it accepts.
        QVERIFY(AppLocalizations::isSupported(name));
        QCOMPARE(AppLocalizations::lookupAppLocalizations(name).localeName(), set);
    }

    void lookupByQLocale_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("set");
        QTest::newRow("pt_BR") << QLocale(QStringLiteral("pt_BR")) << "pt";
        QTest::newRow("en_GB") << QLocale(QStringLiteral("en_GB")) << "en";
        QTest::newRow("jv_ID") << QLocale(QStringLiteral("jv_ID")) << "jv";
        // QLocale lookup picks the Chinese set by script, so Traditional Han maps to zh_Hant
        // whether the region is Taiwan or Hong Kong.
        QTest::newRow("zh simplified")
            << QLocale(QLocale::Chinese, QLocale::SimplifiedHanScript, QLocale::China) << "zh";
        QTest::newRow("zh traditional")
            << QLocale(QLocale::Chinese, QLocale::TraditionalHanScript, QLocale::Taiwan) << "zh_Hant";
        QTest::newRow("zh traditional, Hong Kong")
            << QLocale(QLocale::Chinese, QLocale::TraditionalHanScript, QLocale::HongKong) << "zh_Hant";
    }

    void lookupByQLocale()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, set);
        QVERIFY(AppLocalizations::isSupported(locale));
        QCOMPARE(AppLocalizations::lookupAppLocalizations(locale).localeName(), set);
    }

    void unsupportedLocaleThrows_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("asQLocale");
        QTest::newRow("sv_SE") << "sv_SE" << false;
        // "iw" is the old code for Hebrew, which has no text set.
        QTest::newRow("deprecated iw is he, unsupported") << "iw" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("C") << "C" << false;
        QTest::newRow("QLocale sv_SE") << "sv_SE" << true;
        QTest::newRow("QLocale C") << "C" << true;
    }

    void unsupportedLocaleThrows()
    {
        QFETCH(QString, name);
        QFETCH(bool, asQLocale);
        // Built for every row, but only the rows with asQLocale use it.
        const QLocale locale(name);
        QVERIFY(asQLocale ? !AppLocalizations::isSupported(locale) : !AppLocalizations::isSupported(name));
        try {
            if (asQLocale)
                AppLocalizations::lookupAppLocalizations(locale);
            else
                AppLocalizations::lookupAppLocalizations(name);
            // Reaching this line means no exception was thrown.
            QFAIL("no exception");
        } catch (const std::invalid_argument &e) {
            const QString message = QString::fromUtf8(e.what());
            // The message must contain "unsupported locale" and the name in double quotes; for the
            // QLocale rows that name is the same text the locale was built from.
            QVERIFY2(message.contains(QLatin1String("unsupported locale")), e.what());
            QVERIFY2(message.contains(QLatin1Char('"') + name + QLatin1Char('"')), e.what());
        }
    }

    void supportedLocalesInOrder()
    {
        QStringList sets;
        // Maps each supported locale back to its set name so the order can be compared with
        // kSetNames.
        for (const QLocale &locale : AppLocalizations::supportedLocales())
            sets << AppLocalizations::lookupAppLocalizations(locale).localeName();
        QCOMPARE(sets, kSetNames);
    }

    void resolve_data()
    {
        QTest::addColumn<QStringList>("preferred");
        QTest::addColumn<QString>("set");
        // Any list with no supported entry, including an empty one, "C" or "POSIX", resolves to
        // English.
        QTest::newRow("only unsupported: English") << QStringList{"sv-SE"} << "en";
        QTest::newRow("none: English") << QStringList{} << "en";
        QTest::newRow("C locale: English") << QStringList{"C"} << "en";
        QTest::newRow("POSIX locale: English") << QStringList{"POSIX"} << "en";
        QTest::newRow("pt-BR by language") << QStringList{"pt-BR"} << "pt";
        QTest::newRow("zh-Hant-TW by script") << QStringList{"zh-Hant-TW"} << "zh_Hant";
        QTest::newRow("zh-TW has no script") << QStringList{"zh-TW"} << "zh";
        QTest::newRow("zh-Hans-CN") << QStringList{"zh-Hans-CN"} << "zh";
        // A language-only match on the first entry is taken at once: "fr-CA" then "en-US" gives
        // fr, and "en-US" then "zh-Hant-TW" gives en.
        QTest::newRow("first language wins at once") << QStringList{"fr-CA", "en-US"} << "fr";
        QTest::newRow("same language twice") << QStringList{"en-GB", "en-US"} << "en";
        QTest::newRow("later language match") << QStringList{"sv", "de-AT"} << "de";
        // "zh-TW" first does not settle the choice on its own: the following "zh-Hant" turns it
        // into zh_Hant.
        QTest::newRow("deferred match improved by next") << QStringList{"zh-TW", "zh-Hant"} << "zh_Hant";
        // A language-only match on a later entry is remembered and kept against a later
        // language-only match ("es-ES"), but a later script match ("zh-Hant-TW") or exact match
        // ("fr") replaces it.
        QTest::newRow("remembered match beats later language match")
            << QStringList{"sv", "de-AT", "es-ES"} << "de";
        QTest::newRow("later script match beats remembered language match")
            << QStringList{"sv", "de-AT", "zh-Hant-TW"} << "zh_Hant";
        QTest::newRow("later exact match beats remembered language match")
            << QStringList{"sv", "de-AT", "fr"} << "fr";
        QTest::newRow("first locale by language before a script match")
            << QStringList{"en-US", "zh-Hant-TW"} << "en";
        QTest::newRow("deprecated jw") << QStringList{"jw-ID"} << "jv";
        // An unsupported entry is skipped and the next supported one decides.
        QTest::newRow("deprecated iw skipped") << QStringList{"iw-IL", "ko-KR"} << "ko";
        QTest::newRow("POSIX name") << QStringList{"de_DE.UTF-8"} << "de";
    }

    void resolve()
    {
        QFETCH(QStringList, preferred);
        QFETCH(QString, set);
        const QLocale resolved = AppLocalizations::resolve(preferred);
        // resolve must return one of the supportedLocales entries, never the raw preferred locale.
        QVERIFY(AppLocalizations::supportedLocales().contains(resolved));
        QCOMPARE(AppLocalizations::lookupAppLocalizations(resolved).localeName(), set);
    }

    void currentFollowsSetCurrent()
    {
        QCOMPARE(AppLocalizations::current().localeName(), QStringLiteral("en"));
        // "de_AT" selects the "de" set; "Einstellungen" is its settings text.
        AppLocalizations::setCurrent(QLocale(QStringLiteral("de_AT")));
        QCOMPARE(AppLocalizations::current().settings(), QStringLiteral("Einstellungen"));
        // An unsupported locale makes setCurrent throw, and the previous set stays current.
        QVERIFY_EXCEPTION_THROWN(AppLocalizations::setCurrent(QLocale(QStringLiteral("sv_SE"))), std::invalid_argument);
        QCOMPARE(AppLocalizations::current().localeName(), QStringLiteral("de"));
    }
};

// Runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(TstAppLocalizations)
#include "tst_app_localizations.moc"
