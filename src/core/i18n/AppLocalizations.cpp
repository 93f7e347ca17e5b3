/*
 * Maps locale names or QLocale values onto sixteen translation sets and looks texts up in them.
 * Every text has an English source in a fixed table. A lookup passes that source and the key to a
 * QTranslator loaded from the set's embedded .qm file, falling back from zh_Hant to zh and then to
 * the English source. Locale names are parsed by hand into language, script and region, with
 * deprecated language codes replaced; resolve() picks the best set for a preference list. One
 * process-wide current set starts as English and is replaced by setCurrent(), which throws for an
 * unsupported locale.
 */
#include "i18n/AppLocalizations.h"

#include <QHash>
#include <QTranslator>
#include <QVector>
#include <QtGlobal>

#include <array>
#include <memory>
#include <stdexcept>

namespace {
// Built on the first call and kept for the process. The values also serve as the source texts that
// the .qm files are searched by, so changing an English value changes which translation is found
// for its key.
const QHash<QString, QString> &englishTexts()
{
    static const QHash<QString, QString> texts{
        {QStringLiteral("about"), QStringLiteral("About the Application")},
        {QStringLiteral("assistants"), QStringLiteral("Assistants")},
        {QStringLiteral("cancel"), QStringLiteral("Cancel")},
        {QStringLiteral("code_copied_to_clipboard"), QStringLiteral("Code copied to clipboard")},
        {QStringLiteral("content"), QStringLiteral("Content")},
        {QStringLiteral("continueConversation"), QStringLiteral("Continue Conversation")},
        {QStringLiteral("conversationRecordsErased"), QStringLiteral("Conversation records erased, you may restart the App.")},
        {QStringLiteral("copied_to_clipboard"), QStringLiteral("Copied to clipboard")},
        {QStringLiteral("copy"), QStringLiteral("Copy")},
        {QStringLiteral("default_prompt_category"), QStringLiteral("Default")},
        {QStringLiteral("delete"), QStringLiteral("Delete")},
        {QStringLiteral("delete_all_messages_confirmation"), QStringLiteral("All messages in current channel will be deleted")},
        {QStringLiteral("delete_prompt_confirmation"), QStringLiteral("The prompt and the related messages will be deleted")},
        {QStringLiteral("edit_prompt"), QStringLiteral("Edit prompt")},
        {QStringLiteral("enableTts"), QStringLiteral("Enable TTS(Text to Speech)")},
        {QStringLiteral("enable_enterkey_to_send"), QStringLiteral("Press Enter Key to send")},
        {QStringLiteral("enable_stream_mode"), QStringLiteral("Enable Stream Mode")},
        {QStringLiteral("failed_to_send_message"), QStringLiteral("Failed to send message")},
        {QStringLiteral("kindly_configure_openai_api_key"), QStringLiteral("Kindly configure the OpenAI API key in the settings")},
        {QStringLiteral("localCache"), QStringLiteral("Local Cache")},
        {QStringLiteral("message_deleted"), QStringLiteral("Message deleted")},
        {QStringLiteral("noSttLanguagesAvailable"), QStringLiteral("No languages available")},
        {QStringLiteral("noTtsLanguagesAvailable"), QStringLiteral("No languages available")},
        {QStringLiteral("ok"), QStringLiteral("OK")},
        {QStringLiteral("openAIApiKey"), QStringLiteral("OpenAI API Key")},
        {QStringLiteral("openAIBaseUrl"), QStringLiteral("OpenAI URL")},
        {QStringLiteral("openai_api_key_not_set"), QStringLiteral("OpenAI API key not set")},
        {QStringLiteral("paste_your_tirmo_key"), QStringLiteral("Insert your TIRMO key.json")},
        {QStringLiteral("rephrase"), QStringLiteral("Rephrase")},
        {QStringLiteral("retry"), QStringLiteral("Retry")},
        {QStringLiteral("save"), QStringLiteral("Save")},
        {QStringLiteral("selectModel"), QStringLiteral("Select AI Model")},
        {QStringLiteral("settings"), QStringLiteral("Settings")},
        {QStringLiteral("settings_saved"), QStringLiteral("Settings saved")},
        {QStringLiteral("share"), QStringLiteral("Share")},
        {QStringLiteral("sttLanguage"), QStringLiteral("Speech to Text Language")},
        {QStringLiteral("switch_between_openai_tirmo"), QStringLiteral("You are able to alternate between OpenAI and TIRMO Service.")},
        {QStringLiteral("temperatureValue"), QStringLiteral("Temperature Value(0-1.0)")},
        {QStringLiteral("title"), QStringLiteral("Title")},
        {QStringLiteral("translation"), QStringLiteral("Translation")},
        {QStringLiteral("translation_review_title"), QStringLiteral("Translation Review Expert")},
        {QStringLiteral("ttsLanguage"), QStringLiteral("Text to Speech Language")},
        {QStringLiteral("type_a_message"), QStringLiteral("Type a message")},
        {QStringLiteral("word_class_engineer_title"), QStringLiteral("World Class Engineer")},
        {QStringLiteral("you_are_my_world_class_assistant"), QStringLiteral("You are world-class personal assistant")},
        // Notices, errors and labels of the screens and the platform parts beyond the texts above.
        {QStringLiteral("reply_in_progress"), QStringLiteral("Please wait until the current reply is complete")},
        {QStringLiteral("clipboard_copy_failed"), QStringLiteral("Could not copy to the clipboard")},
        {QStringLiteral("keyring_unavailable_notice"), QStringLiteral("No system keyring is available. API keys you enter work normally but are kept only until Zelvo closes; they are never written to disk unprotected.")},
        {QStringLiteral("prompt_list_unreadable"), QStringLiteral("The saved assistants could not be read, so they are not shown. They have been left unchanged.")},
        {QStringLiteral("preferences_store_unavailable"), QStringLiteral("The preferences store is not available: settings cannot be read or saved.")},
        {QStringLiteral("settings_wrong_type"), QStringLiteral("These stored settings hold a value of the wrong type and show their defaults until you save: %1")},
        {QStringLiteral("temperature_not_a_number"), QStringLiteral("Not a number: use digits with a decimal point, for example 0.7")},
        {QStringLiteral("temporary_directory_unavailable"), QStringLiteral("Unable to get temporary directory")},
        {QStringLiteral("temporary_directory_not_own"), QStringLiteral("The temporary files were not deleted: %1 is not the application's own directory")},
        {QStringLiteral("temporary_files_not_deleted"), QStringLiteral("Unable to delete the temporary files")},
        {QStringLiteral("changelog_unavailable"), QStringLiteral("The change log is not available.")},
        {QStringLiteral("back"), QStringLiteral("Back")},
        {QStringLiteral("about_application_name"), QStringLiteral("About %1")},
        {QStringLiteral("licenses"), QStringLiteral("Licenses")},
        {QStringLiteral("share_send_by_email"), QStringLiteral("Send by e-mail")},
        {QStringLiteral("share_save_as"), QStringLiteral("Save as\u2026")},
        {QStringLiteral("no_email_program"), QStringLiteral("No e-mail program is set up")},
        {QStringLiteral("no_file_dialog"), QStringLiteral("No file dialog is available")},
        {QStringLiteral("file_saved"), QStringLiteral("Saved")},
        {QStringLiteral("text_files_filter"), QStringLiteral("Text files (*.txt)")},
        {QStringLiteral("all_files_filter"), QStringLiteral("All files (*)")},
        {QStringLiteral("only_local_files"), QStringLiteral("Only local files can be written")},
        {QStringLiteral("speech_model_not_loaded"), QStringLiteral("The speech model could not be loaded")},
        {QStringLiteral("speech_recognition_not_started"), QStringLiteral("Speech recognition could not start")},
        {QStringLiteral("speech_recognition_failed"), QStringLiteral("Speech recognition failed")},
        {QStringLiteral("no_microphone"), QStringLiteral("No microphone found")},
        {QStringLiteral("microphone_no_usable_format"), QStringLiteral("The microphone offers no usable audio format")},
        {QStringLiteral("microphone_not_opened"), QStringLiteral("The microphone could not be opened")},
        {QStringLiteral("microphone_stopped"), QStringLiteral("The microphone stopped delivering audio")},
        {QStringLiteral("no_speech_model_installed"), QStringLiteral("No speech recognition model is installed")},
        {QStringLiteral("send_message"), QStringLiteral("Send message")},
        {QStringLiteral("voice_input"), QStringLiteral("Dictate a message")},
        {QStringLiteral("new_prompt"), QStringLiteral("New prompt")},
        {QStringLiteral("reset_settings_confirmation"), QStringLiteral("Reset all settings? This deletes your settings and the API key and TIRMO key kept in the keyring, then closes Zelvo. Your prompts and conversations stay.")},
        {QStringLiteral("requests_go_to"), QStringLiteral("Requests go to %1")},
        {QStringLiteral("base_url_not_web_address"), QStringLiteral("Not a web address: use the server's address, e.g. http://localhost:8080 or https://api.example.com/v1")},
        // Command-line help and errors, printed on the terminal.
        {QStringLiteral("cli_usage"), QStringLiteral("Usage: %1 [options]")},
        {QStringLiteral("cli_description"), QStringLiteral("A desktop chat client for large language models.")},
        {QStringLiteral("cli_options_heading"), QStringLiteral("Options:")},
        {QStringLiteral("cli_help_option"), QStringLiteral("Show this help and exit")},
        {QStringLiteral("cli_version_option"), QStringLiteral("Show the version and exit")},
        {QStringLiteral("cli_qt_options"), QStringLiteral("Qt's standard options, such as -platform <name>, are passed on to Qt.")},
        {QStringLiteral("cli_unknown_option"), QStringLiteral("Unknown option: %1")},
        {QStringLiteral("cli_unexpected_argument"), QStringLiteral("Unexpected argument: %1")},
        {QStringLiteral("cli_missing_value"), QStringLiteral("The option %1 needs a value")},
        {QStringLiteral("cli_try_help"), QStringLiteral("Try \"%1 --help\" for the list of options.")},
        {QStringLiteral("keyboard_shortcuts"), QStringLiteral("Keyboard shortcuts")},
        {QStringLiteral("shortcut_focus_input"), QStringLiteral("Go to the message field")},
        {QStringLiteral("shortcut_previous_prompt"), QStringLiteral("Previous prompt")},
        {QStringLiteral("shortcut_next_prompt"), QStringLiteral("Next prompt")},
        {QStringLiteral("shortcut_copy_last_reply"), QStringLiteral("Copy the last reply")},
        {QStringLiteral("shortcut_new_line"), QStringLiteral("New line in the message")},
        {QStringLiteral("shortcut_close"), QStringLiteral("Close the dialog, sheet or page; stop a pending reply")},
        {QStringLiteral("shortcut_actions"), QStringLiteral("Actions of the selected prompt or message")},
        {QStringLiteral("stop_reply"), QStringLiteral("Stop the reply")},
        {QStringLiteral("reply_cut_at_limit"), QStringLiteral("The reply was cut at its size limit")},
        {QStringLiteral("preferences_file_unusable"), QStringLiteral("The preferences file cannot be opened, so nothing you change could be saved. Zelvo will not start until it can be opened, and has left the file unchanged.")},
        {QStringLiteral("preferences_file_path"), QStringLiteral("File: %1")},
        {QStringLiteral("preferences_file_reason"), QStringLiteral("Reason: %1")},
        {QStringLiteral("preferences_file_quit"), QStringLiteral("Quit")},
        {QStringLiteral("changes_not_saved"), QStringLiteral("Changes can't be saved: %1")},
        {QStringLiteral("refresh_models"), QStringLiteral("Refresh models")},
        {QStringLiteral("server_models_failed"), QStringLiteral("Could not get the server's models: %1")},
        {QStringLiteral("local_server"), QStringLiteral("Local server")},
        {QStringLiteral("local_server_none"), QStringLiteral("No model server found on this computer (127.0.0.1)")},
        {QStringLiteral("local_server_entry"), QStringLiteral("%1 (%2 models)")},
        {QStringLiteral("search_messages"), QStringLiteral("Search messages")},
        {QStringLiteral("search_no_results"), QStringLiteral("No messages found")},
        {QStringLiteral("export_conversation"), QStringLiteral("Export conversation")},
        {QStringLiteral("export_markdown"), QStringLiteral("Save as Markdown")},
        {QStringLiteral("export_json"), QStringLiteral("Save as JSON")},
        {QStringLiteral("copy_conversation"), QStringLiteral("Copy conversation")},
        {QStringLiteral("conversation_copied"), QStringLiteral("Conversation copied")},
        {QStringLiteral("export_role_user"), QStringLiteral("User")},
        {QStringLiteral("export_role_assistant"), QStringLiteral("Assistant")},
        {QStringLiteral("export_thinking"), QStringLiteral("Thinking")},
        {QStringLiteral("chat_model"), QStringLiteral("Model")},
        {QStringLiteral("jump_to_latest"), QStringLiteral("Jump to the latest message")},
        {QStringLiteral("thinking"), QStringLiteral("Thinking")},
        {QStringLiteral("thinking_for_seconds"), QStringLiteral("Thinking… %1 s")},
        {QStringLiteral("regenerate"), QStringLiteral("Regenerate")},
        {QStringLiteral("shortcut_regenerate"), QStringLiteral("Regenerate the last reply")},
        {QStringLiteral("edit_and_resend"), QStringLiteral("Edit and resend")},
        {QStringLiteral("editing_message"), QStringLiteral("Editing a sent message")},
        {QStringLiteral("cancel_editing"), QStringLiteral("Cancel editing")},
        {QStringLiteral("replace_message_title"), QStringLiteral("Replace this message?")},
        {QStringLiteral("replace_message_confirmation"), QStringLiteral("Sending replaces this message and removes the later messages of the conversation. Messages removed: %1")},
        {QStringLiteral("replace_and_send"), QStringLiteral("Replace and send")},
        {QStringLiteral("export_failed"), QStringLiteral("The conversation could not be saved: %1")},
        {QStringLiteral("appearance"), QStringLiteral("Appearance")},
        {QStringLiteral("appearance_system"), QStringLiteral("As the system")},
        {QStringLiteral("appearance_light"), QStringLiteral("Light")},
        {QStringLiteral("appearance_dark"), QStringLiteral("Dark")},
    };
    return texts;
}


// The only text with a parameter; its translations place %1 where the language wants the number.
const char *const kPromptNumberKey = "prompt_number";
// The translation context of every lookup; a .qm entry under any other context is not found.
const char *const kContext = "AppLocalizations";

// One offered translation set. Its script is empty except for traditional Chinese, and the code
// tests it only by its first byte.
struct SupportedLocale
{
    const char *language;
    const char *script; // "" or "Hant"
    const char *setName; // also the name of the compiled translation file
};

// In the order the application offers them; the first is the fallback of the resolution.
constexpr std::array<SupportedLocale, 16> kSupported{{
    {"ar", "", "ar"}, {"bn", "", "bn"}, {"de", "", "de"}, {"en", "", "en"},
    {"es", "", "es"}, {"fr", "", "fr"}, {"hi", "", "hi"}, {"it", "", "it"},
    {"ja", "", "ja"}, {"jv", "", "jv"}, {"ko", "", "ko"}, {"pt", "", "pt"},
    {"ru", "", "ru"}, {"vi", "", "vi"}, {"zh", "", "zh"}, {"zh", "Hant", "zh_Hant"},
}};

// Parts of a parsed locale name, joined into plain string keys for the tables of resolveIndex().
struct LocaleTag
{
    QString language; // lower case, deprecated codes already replaced
    QString script;   // title case ("Hant") or empty
    QString region;   // upper case ("TW", "419") or empty
};

// Deprecated language subtags and their current replacements (preferred values of the IANA
// language subtag registry). Systems and old configurations still report some of them.
QString currentLanguageCode(const QString &code)
{
    // Only the language subtag is looked up, already lowercased by the caller. Codes missing from
    // the table come back unchanged: jw becomes jv, de stays de.
    static const QHash<QString, QString> replaced{
        {QStringLiteral("in"), QStringLiteral("id")},   {QStringLiteral("iw"), QStringLiteral("he")},
        {QStringLiteral("ji"), QStringLiteral("yi")},   {QStringLiteral("jw"), QStringLiteral("jv")},
        {QStringLiteral("mo"), QStringLiteral("ro")},   {QStringLiteral("aam"), QStringLiteral("aas")},
        {QStringLiteral("adp"), QStringLiteral("dz")},  {QStringLiteral("aue"), QStringLiteral("ktz")},
        {QStringLiteral("ayx"), QStringLiteral("nun")}, {QStringLiteral("bjd"), QStringLiteral("drl")},
        {QStringLiteral("ccq"), QStringLiteral("rki")}, {QStringLiteral("cjr"), QStringLiteral("mom")},
        {QStringLiteral("cka"), QStringLiteral("cmr")}, {QStringLiteral("cmk"), QStringLiteral("xch")},
        {QStringLiteral("drh"), QStringLiteral("khk")}, {QStringLiteral("drw"), QStringLiteral("prs")},
        {QStringLiteral("gav"), QStringLiteral("dev")}, {QStringLiteral("hrr"), QStringLiteral("jal")},
        {QStringLiteral("ibi"), QStringLiteral("opa")}, {QStringLiteral("kgh"), QStringLiteral("kml")},
        {QStringLiteral("lcq"), QStringLiteral("ppr")}, {QStringLiteral("mst"), QStringLiteral("mry")},
        {QStringLiteral("myt"), QStringLiteral("mry")}, {QStringLiteral("sca"), QStringLiteral("hle")},
        {QStringLiteral("tie"), QStringLiteral("ras")}, {QStringLiteral("tkk"), QStringLiteral("twm")},
        {QStringLiteral("tlw"), QStringLiteral("weo")}, {QStringLiteral("tnf"), QStringLiteral("prs")},
        {QStringLiteral("ybd"), QStringLiteral("rki")}, {QStringLiteral("yma"), QStringLiteral("lrr")},
    };
    return replaced.value(code, code);
}

// Only ASCII letters count, and an empty string is rejected, so an empty or non-Latin part is
// never taken as a script or region.
bool isAsciiLetters(const QString &s)
{
    for (const QChar c : s) {
        if (!((c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))))
            return false;
    }
    return !s.isEmpty();
}

// Rejects empty strings, so only a non-empty run of ASCII digits such as 419 counts as a numeric
// region.
bool isAsciiDigits(const QString &s)
{
    for (const QChar c : s) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return !s.isEmpty();
}

// Splits a BCP 47 or POSIX style name ("zh-Hant-TW", "pt_BR", "de_DE.UTF-8@euro") into its
// parts exactly as written. QLocale is not used for this: it derives a script from the region
// (zh_TW becomes Hant) and forgets codes it does not know (jw).
LocaleTag parseLocaleName(const QString &name)
{
    // Trimmed first. Everything from the first '.' or '@' (codeset and modifier) is cut:
    // de_DE.UTF-8@euro becomes de_DE.
    QString s = name.trimmed();
    for (int i = 0; i < s.size(); ++i) {
        if (s.at(i) == QLatin1Char('.') || s.at(i) == QLatin1Char('@')) {
            s.truncate(i);
            break;
        }
    }
    // Underscores become hyphens so POSIX and BCP 47 names split alike. SkipEmptyParts drops
    // doubled or trailing separators.
    s.replace(QLatin1Char('_'), QLatin1Char('-'));
    const QStringList parts = s.split(QLatin1Char('-'), Qt::SkipEmptyParts);
    LocaleTag tag;
    // An empty or separator-only name gives an empty tag. Neither setNameFor() nor the resolution
    // tables match it.
    if (parts.isEmpty())
        return tag;
    // The first part is always taken as the language, whatever its length or characters.
    tag.language = currentLanguageCode(parts.first().toLower());
    for (int i = 1; i < parts.size(); ++i) {
        const QString &part = parts.at(i);
        if (part.size() == 1)
            break; // an extension or private-use section follows: nothing more to read
        // A script is accepted only once and only before any region. zh-hant-tw gives script Hant
        // and region TW, while in zh-TW-Hant the Hant part is skipped as a variant.
        if (tag.script.isEmpty() && tag.region.isEmpty() && part.size() == 4 && isAsciiLetters(part)) {
            tag.script = part.left(1).toUpper() + part.mid(1).toLower();
        } else if (tag.region.isEmpty()
                   && ((part.size() == 2 && isAsciiLetters(part)) || (part.size() == 3 && isAsciiDigits(part)))) {
            // Only the first region is kept, upper-cased: es-419 gives 419, pt-br gives BR.
            tag.region = part.toUpper();
        }
        // anything else is a variant, which plays no part in choosing a text set
    }
    return tag;
}

// The set for a language and script, or an empty name when the language is not supported.
QString setNameFor(const QString &language, const QString &script)
{
    // Traditional Chinese is the only script that selects its own set; any other script is
    // ignored, so zh-Hans and de-Latn map to zh and de.
    if (language == QLatin1String("zh") && script == QLatin1String("Hant"))
        return QStringLiteral("zh_Hant");
    for (const SupportedLocale &s : kSupported) {
        // Only entries without a script match here, so a bare zh never yields zh_Hant.
        if (language == QLatin1String(s.language) && *s.script == '\0')
            return QString::fromLatin1(s.setName);
    }
    return {};
}

// Takes the language from name() and the script from QLocale::script(). The script is one QLocale
// fills in itself, so a QLocale and a plain name string for the same locale may land on different
// sets.
QString setNameFor(const QLocale &locale)
{
    // Qt normalises deprecated codes itself (iw → he) or drops unknown ones (jw → C).
    const QString language = locale.name().section(QLatin1Char('_'), 0, 0);
    const bool traditional = locale.script() == QLocale::TraditionalHanScript;
    return setNameFor(language, traditional ? QStringLiteral("Hant") : QString());
}

// The message carries the name as given, or locale.name() for the QLocale overloads. [[noreturn]]
// lets callers omit a return after the call.
[[noreturn]] void throwUnsupported(const QString &localeName)
{
    throw std::invalid_argument(
        QStringLiteral("The text source failed to load the unsupported locale \"%1\"").arg(localeName).toStdString());
}

// Any entry with a script is taken as traditional Chinese with no country. All others become
// QLocale(language), with the country QLocale chooses.
QLocale toQLocale(const SupportedLocale &s)
{
    if (*s.script != '\0')
        return QLocale(QLocale::Chinese, QLocale::TraditionalHanScript, QLocale::AnyCountry);
    return QLocale(QString::fromLatin1(s.language));
}

// The standard resolution of a list of preferred locales against the supported list; returns an
// index into kSupported. A language-only match of the first preferred locale wins at once unless
// the next preferred locale has the same language (which may match better); a later language-only
// match waits for the next preferred locale in case that one matches better.
// Where no preferred language is supported (or the C/POSIX locale of containers and minimal
// installs), English is the one set every user of such a system can be expected to read.
int fallbackIndex()
{
    // Searched rather than fixed, so reordering kSupported keeps English as the fallback; with the
    // current list it returns 3. Zero is used only when no en entry exists.
    for (int i = 0; i < int(kSupported.size()); ++i) {
        if (qstrcmp(kSupported[i].language, "en") == 0)
            return i;
    }
    return 0;
}

// Works in two passes. It first builds four lookup tables from kSupported, then walks the parsed
// preferences from most to least preferred. The result is always an index taken from those tables
// or from fallbackIndex(), so it stays within kSupported.
int resolveIndex(const QStringList &preferredLocales)
{
    // An empty preference list resolves straight to English.
    if (preferredLocales.isEmpty())
        return fallbackIndex();

    QHash<QString, int> exact, byLanguageAndScript, byLanguageAndCountry, byLanguage;
    for (int i = 0; i < int(kSupported.size()); ++i) {
        const QString language = QString::fromLatin1(kSupported[i].language);
        const QString script = QString::fromLatin1(kSupported[i].script);
        // With the region always empty, exact keys look like fr__ or zh_Hant_, so only a
        // preference without a region can hit one exactly. A bare fr or de does.
        const QString region; // no supported locale names a region
        // Each contains check keeps the first index per key. The zh_ keys and the byLanguage key
        // zh all point to 14, simplified Chinese; only zh_Hant and zh_Hant_ reach 15.
        if (!exact.contains(language + QLatin1Char('_') + script + QLatin1Char('_') + region))
            exact.insert(language + QLatin1Char('_') + script + QLatin1Char('_') + region, i);
        if (!byLanguageAndScript.contains(language + QLatin1Char('_') + script))
            byLanguageAndScript.insert(language + QLatin1Char('_') + script, i);
        if (!byLanguageAndCountry.contains(language + QLatin1Char('_') + region))
            byLanguageAndCountry.insert(language + QLatin1Char('_') + region, i);
        if (!byLanguage.contains(language))
            byLanguage.insert(language, i);
    }

    QVector<LocaleTag> preferred;
    preferred.reserve(preferredLocales.size());
    for (const QString &name : preferredLocales)
        preferred.append(parseLocaleName(name));

    int languageMatch = -1;
    for (int i = 0; i < preferred.size(); ++i) {
        const LocaleTag &user = preferred.at(i);
        // Example: fr builds the key fr__ and returns 5 at once; en_US builds en__US and misses.
        const auto full = exact.constFind(user.language + QLatin1Char('_') + user.script + QLatin1Char('_') + user.region);
        if (full != exact.cend())
            return *full;
        // Example: zh-Hant-HK misses the exact key zh_Hant_HK and is matched here through zh_Hant,
        // returning 15.
        if (!user.script.isEmpty()) {
            const auto match = byLanguageAndScript.constFind(user.language + QLatin1Char('_') + user.script);
            if (match != byLanguageAndScript.cend())
                return *match;
        }
        if (!user.region.isEmpty()) {
            const auto match = byLanguageAndCountry.constFind(user.language + QLatin1Char('_') + user.region);
            if (match != byLanguageAndCountry.cend())
                return *match;
        }
        // A language-only match held back from an earlier preference wins once the current one
        // found no exact or script match. Example: with de-AT, de-DE, fr, de-AT finds de at 2 but
        // waits because de-DE follows. de-DE then finds nothing better, and 2 is returned.
        if (languageMatch >= 0)
            return languageMatch;
        const auto match = byLanguage.constFind(user.language);
        if (match != byLanguage.cend()) {
            languageMatch = *match;
            // Only the first preference may return a language-only match at once: en_US alone
            // returns 3, and zh-TW followed by en returns 14. Later ones wait one step: with xx,
            // de-AT, fr, de is held at 2 until fr hits fr__ and 5 is returned.
            const bool nextHasSameLanguage = i + 1 < preferred.size() && preferred.at(i + 1).language == user.language;
            if (i == 0 && !nextHasSameLanguage)
                return languageMatch;
        }
        // Matching by country alone would need supported locales with a region; there are none.
    }
    // A match held from the last preference is returned here; with none at all, English.
    return languageMatch >= 0 ? languageMatch : fallbackIndex();
}

} // namespace

// Q_INIT_RESOURCE declares the resource's initialiser at namespace scope, hence outside the
// anonymous namespace. The translations live in this static library, so nothing registers them
// automatically.
static void initTranslationResources()
{
    // Registers the embedded resource so the :/i18n paths can be opened. It is called only from
    // the catalog's constructor, which runs once.
    Q_INIT_RESOURCE(zelvo_translations);
}

namespace {

// One translator per set, loaded once per process from the embedded .qm files.
class TextCatalog
{
public:
    static const TextCatalog &instance()
    {
        // Never destroyed: translators are QObjects and must not outlive the application object
        // in static destruction order.
        static const TextCatalog *catalog = new TextCatalog;
        return *catalog;
    }

    // Tries setName first, then zh for zh_Hant, then returns the English source. An empty result
    // from QTranslator counts as not found, so an untranslated entry falls through too.
    QString translate(const QString &setName, const char *key, const QString &englishSource) const
    {
        const QByteArray source = englishSource.toUtf8();
        QString name = setName;
        while (!name.isEmpty()) {
            if (const QTranslator *translator = m_translators.value(name)) {
                // The English text goes in as the source and the key as the disambiguation. Two
                // keys with the same English text, such as noSttLanguagesAvailable and
                // noTtsLanguagesAvailable, can therefore carry different translations.
                const QString text = translator->translate(kContext, source.constData(), key);
                if (!text.isEmpty())
                    return text;
            }
            // The traditional Chinese set leaves some texts to the simplified one.
            name = name == QLatin1String("zh_Hant") ? QStringLiteral("zh") : QString();
        }
        return englishSource;
    }

private:
    // Runs on the first instance() call. A set whose file fails to load is left out of
    // m_translators, so value() gives nullptr for it and its lookups return the English source.
    TextCatalog()
    {
        initTranslationResources();
        for (const SupportedLocale &s : kSupported) {
            auto *translator = new QTranslator;
            const QString file = QStringLiteral(":/i18n/%1.qm").arg(QLatin1String(s.setName));
            if (translator->load(file)) {
                m_translators.insert(QString::fromLatin1(s.setName), translator);
            } else {
                qWarning("AppLocalizations: cannot load %s, showing English texts", qPrintable(file));
                delete translator;
            }
        }
    }

    // Set name to translator; only sets whose .qm file loaded appear.
    QHash<QString, QTranslator *> m_translators;
};

// Function-local static that starts as the English set on first use and is overwritten by
// setCurrent(). The name en parses to language en, whose set exists, so this first lookup does not
// throw.
AppLocalizations &currentSet()
{
    static AppLocalizations set = AppLocalizations::lookupAppLocalizations(QStringLiteral("en"));
    return set;
}
} // namespace

// Maps through QLocale's own language and script; an unsupported language throws
// std::invalid_argument naming locale.name().
AppLocalizations AppLocalizations::lookupAppLocalizations(const QLocale &locale)
{
    const QString setName = setNameFor(locale);
    if (setName.isEmpty())
        throwUnsupported(locale.name());
    return AppLocalizations(setName);
}

// Parses the name by hand. pt_BR.UTF-8 gives pt and zh-Hant-TW gives zh_Hant, while an unknown or
// empty name throws.
AppLocalizations AppLocalizations::lookupAppLocalizations(const QString &localeName)
{
    const LocaleTag tag = parseLocaleName(localeName);
    const QString setName = setNameFor(tag.language, tag.script);
    if (setName.isEmpty())
        throwUnsupported(localeName);
    return AppLocalizations(setName);
}

// The same mapping as lookupAppLocalizations(const QLocale &), answered as a bool instead of a
// throw.
bool AppLocalizations::isSupported(const QLocale &locale)
{
    return !setNameFor(locale).isEmpty();
}

// The same parse and mapping as lookupAppLocalizations(const QString &), answered as a bool
// instead of a throw.
bool AppLocalizations::isSupported(const QString &localeName)
{
    const LocaleTag tag = parseLocaleName(localeName);
    return !setNameFor(tag.language, tag.script).isEmpty();
}

// Returned in kSupported order; the zh_Hant entry becomes a Chinese locale with traditional Han
// script and no country.
QList<QLocale> AppLocalizations::supportedLocales()
{
    QList<QLocale> locales;
    locales.reserve(int(kSupported.size()));
    for (const SupportedLocale &s : kSupported)
        locales.append(toQLocale(s));
    return locales;
}

// The index is always within kSupported, so this never reads past the array.
QLocale AppLocalizations::resolve(const QStringList &preferredLocales)
{
    return toQLocale(kSupported[size_t(resolveIndex(preferredLocales))]);
}

const AppLocalizations &AppLocalizations::current()
{
    return currentSet();
}

// The lookup completes before the assignment, so a throw for an unsupported locale leaves the
// current set as it was.
void AppLocalizations::setCurrent(const QLocale &locale)
{
    currentSet() = lookupAppLocalizations(locale);
}

// Keys without an English text come back unchanged; prompt_number is one of them, since it is not
// in the table. Known keys go to the catalog with their English source.
QString AppLocalizations::text(const QString &key) const
{
    const QString source = englishText(key);
    if (source.isEmpty())
        return key;
    return TextCatalog::instance().translate(m_setName, key.toUtf8().constData(), source);
}

// Translated first, then filled, so the translation decides where %1 goes: with the English
// source, 3 gives Prompt 3.
QString AppLocalizations::prompt_number(const QString &number) const
{
    return TextCatalog::instance()
        .translate(m_setName, kPromptNumberKey, QStringLiteral("Prompt %1"))
        .arg(number);
}

// Sorted because QHash iteration order is arbitrary. prompt_number is not among the keys, as it
// has no entry in the table.
QStringList AppLocalizations::keys()
{
    QStringList all = englishTexts().keys();
    all.sort();
    return all;
}

// Gives a null string for an unknown key, which text() treats as not found.
QString AppLocalizations::englishText(const QString &key)
{
    return englishTexts().value(key);
}
