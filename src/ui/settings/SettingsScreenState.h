#pragma once

#include "models/SpeechLocale.h"
#include "settings/ServerModelsState.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <optional>

class AppFiles;
class PreferencesStore;

/**
 * @brief The logic of the settings page: one value per control, read from the store when the page
 *        opens, written back by a save, a check box, a choice or a reset.
 *
 * The QML page binds its controls to the properties and calls the invokables; the state tells the
 * page what to show through its signals. The text fields are the working copy until a save.
 * Secret field contents (API key, TIRMO key) are never logged.
 */
class SettingsScreenState : public QObject
{
    Q_OBJECT

    /** @brief "openai_api_key" field content (secret). */
    Q_PROPERTY(QString apiKey READ apiKey WRITE setApiKey NOTIFY textFieldsChanged)
    /** @brief "base_url" field content. */
    Q_PROPERTY(QString baseUrl READ baseUrl WRITE setBaseUrl NOTIFY textFieldsChanged)
    /** @brief Temperature field text ("1.0" form). */
    /** @brief Under the base URL field: where chat requests go with the typed base URL; empty when it is not a web address. */
    Q_PROPERTY(QString endpointHint READ endpointHint NOTIFY textFieldsChanged)
    /** @brief Under the base URL field: why the typed base URL cannot be used; empty when it can. */
    Q_PROPERTY(QString baseUrlError READ baseUrlError NOTIFY textFieldsChanged)
    Q_PROPERTY(QString temperatureText READ temperatureText WRITE setTemperatureText NOTIFY textFieldsChanged)
    /** @brief "tirmoKeyJson" field content (secret). */
    Q_PROPERTY(QString tirmoKeyJson READ tirmoKeyJson WRITE setTirmoKeyJson NOTIFY textFieldsChanged)
    /** @brief Why the last save stopped at the temperature; empty when the field is fine. */
    Q_PROPERTY(QString temperatureError READ temperatureError NOTIFY temperatureErrorChanged)

    /** @brief Check box values; change them with changeCheckBox(). */
    Q_PROPERTY(bool continueConversationEnable READ continueConversationEnable NOTIFY checkBoxesChanged)
    Q_PROPERTY(bool localCacheEnable READ localCacheEnable NOTIFY checkBoxesChanged)
    Q_PROPERTY(bool ttsEnable READ ttsEnable NOTIFY checkBoxesChanged)
    Q_PROPERTY(bool streamModeEnable READ streamModeEnable NOTIFY checkBoxesChanged)
    Q_PROPERTY(bool enableEnterKeyToSend READ enableEnterKeyToSend NOTIFY checkBoxesChanged)
    Q_PROPERTY(bool useOpenAI READ useOpenAI NOTIFY checkBoxesChanged)
    Q_PROPERTY(bool useTIRMO READ useTIRMO NOTIFY checkBoxesChanged)

    /** @brief What the drop-down offers: the stored catalogue, then the server's models not in it. */
    Q_PROPERTY(QStringList models READ models NOTIFY modelsChanged)
    /** @brief The server's model list and the local servers found (see ServerModelsState). */
    Q_PROPERTY(ServerModelsState *server READ server CONSTANT)
    /** @brief The model the drop-down shows. */
    Q_PROPERTY(QString selectedModel READ selectedModel NOTIFY modelsChanged)
    /** @brief Index of selectedModel in models; -1 when it is not listed. */
    Q_PROPERTY(int selectedModelIndex READ selectedModelIndex NOTIFY modelsChanged)

    /** @brief Distinct text-to-speech languages; empty means none available yet. */
    Q_PROPERTY(QStringList ttsLanguages READ ttsLanguages NOTIFY languagesChanged)
    /** @brief The picked spoken-reply language; empty when none is picked. */
    Q_PROPERTY(QString ttsSelectedLanguage READ ttsSelectedLanguage NOTIFY languagesChanged)
    /** @brief The text the spoken-reply drop-down shows (the picked language, else the first entry). */
    Q_PROPERTY(QString ttsShownLanguage READ ttsShownLanguage NOTIFY languagesChanged)
    /** @brief Index of ttsShownLanguage in ttsLanguages; -1 when it is not listed. */
    Q_PROPERTY(int ttsLanguageIndex READ ttsLanguageIndex NOTIFY languagesChanged)
    /** @brief Display names of the distinct recognizer locales; empty means none available yet. */
    Q_PROPERTY(QStringList speechLocaleNames READ speechLocaleNames NOTIFY languagesChanged)
    /** @brief Index of the shown recognizer locale (the picked one, else the first entry); -1 when none. */
    Q_PROPERTY(int sttLocaleIndex READ sttLocaleIndex NOTIFY languagesChanged)
    /** @brief Identifier of the picked recognizer locale; empty when none is picked. */
    Q_PROPERTY(QString sttSelectedLocaleId READ sttSelectedLocaleId NOTIFY languagesChanged)

    /** @brief Stored values that could not be read (wrong type) and show their defaults; empty normally. */
    Q_PROPERTY(QString loadProblem READ loadProblem CONSTANT)

public:
    /** @brief The seven check boxes of the page. */
    enum CheckBox {
        StreamMode,
        ContinueConversation,
        LocalCache,
        Tts,
        EnterKeyToSend,
        OpenAI,
        TIRMO,
    };
    Q_ENUM(CheckBox)

    using Clock = std::function<QDateTime()>;

    /** @brief For QML: works on the process-wide store and the AppFiles set with setAppFiles(). */
    explicit SettingsScreenState(QObject *parent = nullptr);
    /** @brief Works on @p store; reads its values at once (start-up). */
    SettingsScreenState(PreferencesStore *store, AppFiles *appFiles, QObject *parent = nullptr);

    /** @brief The application files every page created from QML uses (set once by the app; not owned). */
    static void setAppFiles(AppFiles *appFiles);
    static AppFiles *appFiles();

    /** @brief The temperature as the field shows it: shortest decimal form, ".0" for whole numbers. */
    static QString formatTemperature(double value);
    /** @brief Parses a temperature text (blanks around it ignored, "." as decimal point); nullopt if not a number. */
    static std::optional<double> parseTemperature(const QString &text);
    /** @brief Replaces every "{{ key }}" of @p text by the value of key. */
    static QString fillTemplate(QString text, const QVariantMap &values);

    QString apiKey() const { return _apiKeyController; }
    void setApiKey(const QString &text);
    QString baseUrl() const { return _baseUrlController; }
    void setBaseUrl(const QString &text);
    QString endpointHint() const;
    QString baseUrlError() const;
    QString temperatureText() const { return _temperatureValueController; }
    void setTemperatureText(const QString &text);
    QString tirmoKeyJson() const { return _tirmoKeyJson; }
    void setTirmoKeyJson(const QString &text);
    QString temperatureError() const { return m_temperatureError; }
    /** @brief The two stored texts without a visible field; written back unchanged by every save. */
    QString promptString() const { return _promptStringController; }
    QString proxyUrl() const { return _proxyUrlController; }

    bool continueConversationEnable() const { return _continueConversationEnable; }
    bool localCacheEnable() const { return _localCacheEnable; }
    bool ttsEnable() const { return _ttsEnable; }
    bool streamModeEnable() const { return _streamModeEnable; }
    bool enableEnterKeyToSend() const { return _enableEnterKeyToSend; }
    bool useOpenAI() const { return _useOpenAI; }
    bool useTIRMO() const { return _useTIRMO; }

    QStringList models() const;
    /** @brief The stored catalogue alone. */
    QStringList catalogue() const { return m_models; }
    QString selectedModel() const { return _selectedModel; }
    int selectedModelIndex() const { return models().indexOf(_selectedModel); }
    ServerModelsState *server() const { return m_server; }

    QStringList ttsLanguages() const { return m_ttsLanguages; }
    QString ttsSelectedLanguage() const { return _ttsSelectedLanguage.value_or(QString()); }
    QString ttsShownLanguage() const;
    int ttsLanguageIndex() const { return m_ttsLanguages.indexOf(ttsShownLanguage()); }
    QStringList speechLocaleNames() const;
    int sttLocaleIndex() const;
    QString sttSelectedLocaleId() const { return _sttSelectedLanguage ? _sttSelectedLanguage->localeId : QString(); }

    QString loadProblem() const { return m_loadProblem; }

    /** @brief Replaces the clock that gives the About page its year (tests). */
    void setClock(Clock clock) { m_clock = std::move(clock); }

    /** @brief Sets one check box (the OpenAI/TIRMO pair always opposite), then saves without closing. */
    Q_INVOKABLE void changeCheckBox(SettingsScreenState::CheckBox box, bool value);
    /** @brief Picks a model of the list and stores it under "selectedModel" at once. */
    Q_INVOKABLE void selectModel(int index);
    /** @brief Asks the server of the base URL field (with the key field's key) for its models. */
    Q_INVOKABLE void refreshServerModels();
    /** @brief The page opened: asks for the server's models when a base URL is set (the public service only on refresh). */
    Q_INVOKABLE void pageOpened();
    /**
     * @brief Takes the local server @p index of server()->localServers: fills the base URL, offers
     *        its models (choosing its first when the current one is not among them) and saves.
     */
    Q_INVOKABLE void useLocalServer(int index);
    /** @brief Appends @p name (as typed) to the models, stores the list and selects it. */
    Q_INVOKABLE void addModel(const QString &name);
    /** @brief Picks a spoken-reply language and stores it at once. */
    Q_INVOKABLE void selectTtsLanguage(int index);
    /** @brief Picks a recognizer locale and stores its identifier at once. */
    Q_INVOKABLE void selectSttLocale(int index);

    /**
     * @brief Writes every setting in the fixed order; true when the save completed.
     *
     * A temperature that is not a number stops it after the first two keys: the field shows the
     * error, no notice, no settingsChanged().
     */
    Q_INVOKABLE bool _saveSettings(bool close);
    /** @brief Removes the 15 settings keys and shows the starting values again. */
    Q_INVOKABLE void _resetSettings();
    /** @brief Resets, deletes the app's own temporary directory and asks to quit. */
    Q_INVOKABLE void _resetApp();
    /** @brief The values the About page shows, built anew at each call (version line, legal line …). */
    Q_INVOKABLE QVariantMap aboutPageValues() const;
    /** @brief The program's own text of @p key in the current locale. */
    Q_INVOKABLE QString loc(const QString &key) const;

Q_SIGNALS:
    void textFieldsChanged();
    void temperatureErrorChanged();
    void checkBoxesChanged();
    void modelsChanged();
    void languagesChanged();
    /** @brief A one-second notice for the bottom of the window. */
    void noticeRequested(const QString &text);
    /** @brief A save asked to close the page (emitted before settingsChanged()). */
    void closePageRequested();
    /** @brief After each completed save; the chat controller re-reads what it needs. */
    void settingsChanged();
    /** @brief "Reset Settings" finished: the application should close now. */
    void quitRequested();

private:
    void startUp();
    void serverModelsArrived();
    void setStartingValues();
    /** @brief Re-reads the language lists; true when they changed. */
    bool refreshLanguages();
    void setTemperatureError(const QString &error);
    bool storeReady() const;
    void storeString(const QString &key, const QString &value);
    void storeBool(const QString &key, bool value);
    void storeDouble(const QString &key, double value);
    void storeStringList(const QString &key, const QStringList &value);

    template<typename T>
    std::optional<T> read(const QString &key, std::optional<T> (PreferencesStore::*getter)(const QString &) const);

    PreferencesStore *m_store = nullptr;
    AppFiles *m_appFiles = nullptr;
    Clock m_clock;

    QString _apiKeyController;
    QString _promptStringController;
    QString _temperatureValueController;
    QString _proxyUrlController;
    QString _baseUrlController;
    QString _tirmoKeyJson;
    bool _continueConversationEnable = false;
    bool _localCacheEnable = true;
    bool _ttsEnable = false;
    bool _streamModeEnable = true;
    bool _enableEnterKeyToSend = true;
    bool _useOpenAI = true;
    bool _useTIRMO = false;
    std::optional<QString> _ttsSelectedLanguage;
    std::optional<SpeechLocale> _sttSelectedLanguage;
    QStringList m_models;
    QString _selectedModel;
    QString m_storedModel; ///< the stored choice, shown once the server lists it
    ServerModelsState *m_server = nullptr;

    QStringList m_ttsLanguages;
    QList<SpeechLocale> m_speechLocales;
    QString m_temperatureError;
    QStringList m_unreadableKeys;
    QString m_loadProblem;
};
