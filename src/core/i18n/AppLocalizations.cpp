#include "i18n/AppLocalizations.h"

#include <QHash>

#include <stdexcept>

namespace {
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
    };
    return texts;
}

AppLocalizations &currentSet()
{
    static AppLocalizations set = AppLocalizations::lookupAppLocalizations(QLocale(QLocale::English));
    return set;
}
} // namespace

// Placeholder until the translation files land: English for every supported locale.
AppLocalizations AppLocalizations::lookupAppLocalizations(const QLocale &locale)
{
    if (!isSupported(locale))
        throw std::invalid_argument("unsupported locale " + locale.name().toStdString());
    return AppLocalizations(QLocale::languageToString(locale.language()));
}

bool AppLocalizations::isSupported(const QLocale &locale)
{
    static const QStringList codes{QStringLiteral("ar"), QStringLiteral("bn"), QStringLiteral("de"),
                                   QStringLiteral("en"), QStringLiteral("es"), QStringLiteral("fr"),
                                   QStringLiteral("hi"), QStringLiteral("it"), QStringLiteral("ja"),
                                   QStringLiteral("jv"), QStringLiteral("ko"), QStringLiteral("pt"),
                                   QStringLiteral("ru"), QStringLiteral("vi"), QStringLiteral("zh")};
    return codes.contains(locale.name().section(QLatin1Char('_'), 0, 0));
}

QList<QLocale> AppLocalizations::supportedLocales()
{
    return {};
}

QLocale AppLocalizations::resolve(const QStringList &)
{
    return QLocale(QLocale::English);
}

const AppLocalizations &AppLocalizations::current()
{
    return currentSet();
}

void AppLocalizations::setCurrent(const QLocale &locale)
{
    currentSet() = lookupAppLocalizations(locale);
}

QString AppLocalizations::text(const QString &key) const
{
    return englishTexts().value(key, key);
}

QString AppLocalizations::prompt_number(const QString &number) const
{
    return QStringLiteral("Prompt ") + number;
}

QStringList AppLocalizations::keys()
{
    QStringList all = englishTexts().keys();
    all.sort();
    return all;
}

QString AppLocalizations::englishText(const QString &key)
{
    return englishTexts().value(key);
}
