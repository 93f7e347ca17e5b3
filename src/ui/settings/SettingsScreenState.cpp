/*
 * Holds the settings page's working values and moves them between a preferences store, the QML
 * page and the About page. Construction runs startUp(), which first puts back the starting values
 * and then overlays whatever the store holds. Keys of the wrong type are collected into
 * loadProblem, and loadProblem is only ever set there. After that, setters change only the
 * in-memory copy, while saves, check boxes, choices and resets write through the store* helpers.
 * The helpers replace a key whose stored type differs. Model lists merge the stored catalogue with
 * ServerModelsState's findings, and a file-wide AppFiles stands in whenever an instance was given
 * none.
 */
#include "settings/SettingsScreenState.h"

#include "i18n/AppLocalizations.h"
#include "log/LogUtils.h"
#include "models/Constants.h"
#include "models/GlobalData.h"
#include "platform/AppFiles.h"
#include "services/EndpointUrl.h"
#include "store/PrefKeys.h"
#include "store/PreferencesStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>

#include <cmath>

namespace {
// Set by setAppFiles() and read at call time, so it also reaches instances created earlier.
// _resetApp() and aboutPageValues() use it only when the instance's own AppFiles is null.
AppFiles *sharedAppFiles = nullptr;

const QString logTag = QStringLiteral("SettingsScreen");
// The selection when no stored model is listed; serverModelsArrived() swaps in the stored model
// only while the selection still equals this value.
const QString defaultModel = QStringLiteral("gpt-4");
// Shown at start, after a reset, and when the stored temperature is exactly 0.
const QString defaultTemperatureText = QStringLiteral("1.0");
// The leading notice of the About page's legal line; "{{ year }}" is filled at each press.
const QString legalTemplate = QStringLiteral("© The Zelvo developers, {{ year }}");
const QString aboutDescription = QStringLiteral(
    "The Zelvo application is a fun way to explore and unleash your potential, and it support "
    "Android/iOS/Mac/Linux/Web/Windows.");

// Read anew on every About call; an unopenable resource yields a localized notice rather than an
// empty changelog.
QString changelogText()
{
    QFile file(QStringLiteral(":/qml/settings/CHANGELOG.md"));
    if (!file.open(QIODevice::ReadOnly))
        return AppLocalizations::current().changelog_unavailable();
    return QString::fromUtf8(file.readAll());
}

QString boolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// canonicalFilePath() resolves links and ".." but is empty for a path that does not exist, so the
// absolute path is used then; cleanPath drops a trailing slash, so "/tmp/" and "/tmp" compare
// equal.
QString comparablePath(const QString &path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return QDir::cleanPath(canonical.isEmpty() ? info.absoluteFilePath() : canonical);
}

// Deleting one of these would wipe files that are not the app's own; refuse whatever AppFiles says.
bool isSharedLocation(const QString &path)
{
    // Only exact matches count: a subdirectory of the home directory is not refused here.
    const QString candidate = comparablePath(path);
    const QStringList shared{QDir::rootPath(), QDir::homePath(), QDir::tempPath(),
                             QStandardPaths::writableLocation(QStandardPaths::TempLocation)};
    for (const QString &location : shared) {
        // Empty entries are skipped so they can never match.
        if (!location.isEmpty() && comparablePath(location) == candidate)
            return true;
    }
    return false;
}
} // namespace

// Uses the process-wide store only if one exists; otherwise m_store stays null, every write path
// checks storeReady(), and loadProblem reports the missing store.
SettingsScreenState::SettingsScreenState(QObject *parent)
    : SettingsScreenState(PreferencesStore::hasInstance() ? &PreferencesStore::instance() : nullptr, nullptr, parent)
{
}

// m_server is parented to this object, so Qt deletes it with the state.
SettingsScreenState::SettingsScreenState(PreferencesStore *store, AppFiles *appFiles, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_appFiles(appFiles)
    , m_clock([] { return QDateTime::currentDateTime(); })
    , m_server(new ServerModelsState(this))
{
    connect(m_server, &ServerModelsState::modelsChanged, this, &SettingsScreenState::serverModelsArrived);
    startUp();
}

void SettingsScreenState::setAppFiles(AppFiles *appFiles)
{
    // Static: one value for every instance, not owned.
    sharedAppFiles = appFiles;
}

AppFiles *SettingsScreenState::appFiles()
{
    return sharedAppFiles;
}

// Examples: 1 gives "1" then "1.0", 0.7 stays "0.7", -2 gives "-2.0", 1e-7 takes the exponent
// branch and returns before any ".0" is added.
QString SettingsScreenState::formatTemperature(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    const double magnitude = std::fabs(value);
    // Outside [1e-6, 1e21) plain notation would write long runs of zeros, so exponent form is
    // used; 0 itself stays in plain form and becomes "0.0".
    if (magnitude >= 1e21 || (magnitude != 0 && magnitude < 1e-6))
        return QString::number(value, 'g', QLocale::FloatingPointShortest);
    QString text = QString::number(value, 'f', QLocale::FloatingPointShortest);
    if (!text.contains(QLatin1Char('.')))
        text += QStringLiteral(".0");
    return text;
}

std::optional<double> SettingsScreenState::parseTemperature(const QString &text)
{
    // The C locale fixes "." as the decimal point whatever the user's locale; RejectGroupSeparator
    // makes "1,000" fail instead of reading 1000. " 0.5 " parses to 0.5, and empty text is
    // rejected.
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double value = c.toDouble(text.trimmed(), &ok);
    // NaN or infinity would make every request body invalid JSON: they count as "not a number".
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Keys are applied in the map's sorted order, each placeholder needs exactly one space inside the
// braces, and unknown placeholders stay as they are. With {"a": "x"}, "{{ a }}-{{a}}" becomes
// "x-{{a}}".
QString SettingsScreenState::fillTemplate(QString text, const QVariantMap &values)
{
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        text.replace(QStringLiteral("{{ ") + it.key() + QStringLiteral(" }}"), it.value().toString());
    return text;
}

bool SettingsScreenState::storeReady() const
{
    return m_store != nullptr;
}

// Calls the given store getter through a member pointer; nullopt means absent or of another type.
// The caller must have checked storeReady() first.
template<typename T>
std::optional<T> SettingsScreenState::read(const QString &key,
                                           std::optional<T> (PreferencesStore::*getter)(const QString &) const)
{
    try {
        return (m_store->*getter)(key);
    } catch (const PreferenceTypeError &) {
        // A value of another type is left untouched in the store; the page shows the default and says so.
        m_unreadableKeys.append(key);
        return std::nullopt;
    }
}

// A key holding another type (reported by loadProblem) is replaced: the store refuses to change a
// key's type in place, and the user asked for the new value.
template<typename T, typename Setter>
static void replaceValue(PreferencesStore &store, const QString &key, const T &value, Setter setter)
{
    try {
        (store.*setter)(key, value);
    } catch (const PreferenceTypeError &) {
        // If the second write also throws, the exception leaves this function.
        store.remove(key);
        (store.*setter)(key, value);
    }
}

// These four helpers dereference m_store; every caller is reached only after storeReady()
// succeeded.
void SettingsScreenState::storeString(const QString &key, const QString &value)
{
    replaceValue(*m_store, key, value, &PreferencesStore::setString);
}

void SettingsScreenState::storeBool(const QString &key, bool value)
{
    replaceValue(*m_store, key, value, &PreferencesStore::setBool);
}

void SettingsScreenState::storeDouble(const QString &key, double value)
{
    replaceValue(*m_store, key, value, &PreferencesStore::setDouble);
}

void SettingsScreenState::storeStringList(const QString &key, const QStringList &value)
{
    replaceValue(*m_store, key, value, &PreferencesStore::setStringList);
}

// The starting values come first so any key the store lacks keeps its default. Languages are read
// before the speech-locale lookup, which matches against m_speechLocales.
void SettingsScreenState::startUp()
{
    setStartingValues();
    m_models = Constants::models();
    _selectedModel = defaultModel;
    refreshLanguages();
    if (!storeReady()) {
        m_loadProblem = AppLocalizations::current().preferences_store_unavailable();
        return;
    }

    const std::optional<double> temperature = read<double>(PrefKeys::temperature, &PreferencesStore::getDouble);
    // A stored 0 is treated as unset: 1.0 is written back and the field shows "1.0". A stored 0.5
    // shows "0.5"; an absent or unreadable value leaves "1.0".
    if (temperature && *temperature == 0) {
        storeDouble(PrefKeys::temperature, 1.0);
        _temperatureValueController = defaultTemperatureText;
    } else if (temperature) {
        _temperatureValueController = formatTemperature(*temperature);
    }

    // Absent or wrong-typed text keys give an empty field.
    auto text = [this](const QString &key) {
        return read<QString>(key, &PreferencesStore::getString).value_or(QString());
    };
    _apiKeyController = text(PrefKeys::openaiApiKey);
    _promptStringController = text(PrefKeys::promptString);
    _proxyUrlController = text(PrefKeys::proxyUrl);
    _baseUrlController = text(PrefKeys::baseUrl);
    _tirmoKeyJson = text(PrefKeys::tirmoKeyJson);

    // The fallbacks repeat the defaults of setStartingValues().
    auto flag = [this](const QString &key, bool fallback) {
        return read<bool>(key, &PreferencesStore::getBool).value_or(fallback);
    };
    _continueConversationEnable = flag(PrefKeys::continueConversationEnable, false);
    _localCacheEnable = flag(PrefKeys::localCacheEnable, true);
    _ttsEnable = flag(PrefKeys::ttsEnable, false);
    _streamModeEnable = flag(PrefKeys::streamModeEnable, true);
    _enableEnterKeyToSend = flag(PrefKeys::enableEnterKeyToSend, true);
    _useOpenAI = flag(PrefKeys::useOpenai, true);
    _useTIRMO = flag(PrefKeys::useTIRMO, false);

    const QString tts = text(PrefKeys::ttsSelectedLanguage);
    // An empty stored language counts as none picked, so ttsShownLanguage() falls back to the
    // first list entry.
    if (!tts.isEmpty())
        _ttsSelectedLanguage = tts;
    LogUtils::debug(logTag, _ttsSelectedLanguage.value_or(QStringLiteral("null")));

    // With locales available one is always picked: the stored id if it is listed, else the first
    // locale, whose id the next save then writes. With none available the stored id is left alone.
    if (!m_speechLocales.isEmpty()) {
        const std::optional<QString> stored = read<QString>(PrefKeys::sttSelectedLanguage, &PreferencesStore::getString);
        _sttSelectedLanguage = m_speechLocales.first();
        for (const SpeechLocale &locale : qAsConst(m_speechLocales)) {
            if (stored && locale.localeId == *stored) {
                _sttSelectedLanguage = locale;
                break;
            }
        }
        LogUtils::debug(logTag, QStringLiteral("selected: ") + _sttSelectedLanguage->localeId);
    }

    // A stored list replaces the built-in catalogue outright rather than merging with it.
    if (const std::optional<QStringList> stored = read<QStringList>(PrefKeys::models, &PreferencesStore::getStringList))
        m_models = *stored;
    const std::optional<QString> model = read<QString>(PrefKeys::selectedModel, &PreferencesStore::getString);
    // A stored model missing from the catalogue keeps defaultModel selected but is remembered, so
    // serverModelsArrived() can pick it later. Stored "x" not listed gives selected defaultModel,
    // m_storedModel "x".
    if (model && m_models.contains(*model))
        _selectedModel = *model;
    if (model)
        m_storedModel = *model;

    // Each unreadable key appears once, joined by ", ", in the order startUp read them.
    if (!m_unreadableKeys.isEmpty()) {
        m_loadProblem =
            AppLocalizations::current().settings_wrong_type().arg(m_unreadableKeys.join(QStringLiteral(", ")));
    }
}

// Shared by start-up and reset; the model list and the model choice are not touched, so a reset
// keeps them.
void SettingsScreenState::setStartingValues()
{
    _apiKeyController.clear();
    _promptStringController.clear();
    _temperatureValueController = defaultTemperatureText;
    _proxyUrlController.clear();
    _baseUrlController.clear();
    _tirmoKeyJson.clear();
    _continueConversationEnable = false;
    _localCacheEnable = true;
    _ttsEnable = false;
    _streamModeEnable = true;
    _enableEnterKeyToSend = true;
    _useOpenAI = true;
    _useTIRMO = false;
    _ttsSelectedLanguage.reset();
    _sttSelectedLanguage.reset();
}

// Callers emit languagesChanged() only on a true return. A picked locale that drops out of the new
// list stays picked, and sttLocaleIndex() then gives -1.
bool SettingsScreenState::refreshLanguages()
{
    const GlobalData &data = GlobalData::instance();
    const QStringList tts = data.distinctTtsLanguages();
    const QList<SpeechLocale> speech = data.distinctSpeechLocales();
    if (tts == m_ttsLanguages && speech == m_speechLocales)
        return false;
    m_ttsLanguages = tts;
    m_speechLocales = speech;
    return true;
}

// These setters change only the working copy; nothing reaches the store until a save. The equality
// check avoids emitting when a binding writes back the same text.
void SettingsScreenState::setApiKey(const QString &text)
{
    if (text == _apiKeyController)
        return;
    _apiKeyController = text;
    Q_EMIT textFieldsChanged();
}

void SettingsScreenState::setBaseUrl(const QString &text)
{
    if (text == _baseUrlController)
        return;
    _baseUrlController = text;
    Q_EMIT textFieldsChanged();
}

// Uses the same test as baseUrlError(), so the hint shows exactly when the error is empty.
QString SettingsScreenState::endpointHint() const
{
    const QString endpoint = EndpointUrl::chatCompletions(_baseUrlController);
    if (!EndpointUrl::isWebAddress(endpoint))
        return QString();
    return AppLocalizations::current().requests_go_to().arg(endpoint);
}

QString SettingsScreenState::baseUrlError() const
{
    if (EndpointUrl::isWebAddress(EndpointUrl::chatCompletions(_baseUrlController)))
        return QString();
    return AppLocalizations::current().base_url_not_web_address();
}

void SettingsScreenState::setTemperatureText(const QString &text)
{
    // Cleared before the equality check, so even retyping the same text hides an old error.
    setTemperatureError(QString());
    if (text == _temperatureValueController)
        return;
    _temperatureValueController = text;
    Q_EMIT textFieldsChanged();
}

void SettingsScreenState::setTirmoKeyJson(const QString &text)
{
    if (text == _tirmoKeyJson)
        return;
    _tirmoKeyJson = text;
    Q_EMIT textFieldsChanged();
}

void SettingsScreenState::setTemperatureError(const QString &error)
{
    if (error == m_temperatureError)
        return;
    m_temperatureError = error;
    Q_EMIT temperatureErrorChanged();
}

QString SettingsScreenState::ttsShownLanguage() const
{
    if (_ttsSelectedLanguage)
        return *_ttsSelectedLanguage;
    // Empty when no language is listed.
    return m_ttsLanguages.value(0);
}

QStringList SettingsScreenState::speechLocaleNames() const
{
    QStringList names;
    for (const SpeechLocale &locale : m_speechLocales)
        names.append(locale.name);
    return names;
}

// 0 when nothing is picked, matching startUp's choice of the first locale; indexOf relies on
// SpeechLocale equality.
int SettingsScreenState::sttLocaleIndex() const
{
    if (m_speechLocales.isEmpty())
        return -1;
    if (!_sttSelectedLanguage)
        return 0;
    return m_speechLocales.indexOf(*_sttSelectedLanguage);
}

void SettingsScreenState::changeCheckBox(CheckBox box, bool value)
{
    switch (box) {
    case StreamMode: _streamModeEnable = value; break;
    case ContinueConversation: _continueConversationEnable = value; break;
    case LocalCache: _localCacheEnable = value; break;
    case Tts: _ttsEnable = value; break;
    case EnterKeyToSend: _enableEnterKeyToSend = value; break;
    // The provider pair is kept opposite: unticking one ticks the other.
    case OpenAI:
        _useOpenAI = value;
        _useTIRMO = !value;
        break;
    case TIRMO:
        _useTIRMO = value;
        _useOpenAI = !value;
        break;
    }
    Q_EMIT checkBoxesChanged();
    // Every check box saves at once; a non-numeric temperature stops that save before any flag is
    // written, so the new value then lives only in memory.
    _saveSettings(false);
}

QStringList SettingsScreenState::models() const
{
    return m_server->addedTo(m_models);
}

// Swaps in only when a stored choice exists, the selection is still the default, and the merged
// list now holds it. Stored "x" plus a server list with "x" selects "x".
void SettingsScreenState::serverModelsArrived()
{
    // A stored model that only the server offers shows as soon as the server lists it.
    if (!m_storedModel.isEmpty() && _selectedModel == defaultModel && _selectedModel != m_storedModel
        && models().contains(m_storedModel))
        _selectedModel = m_storedModel;
    Q_EMIT modelsChanged();
}

void SettingsScreenState::refreshServerModels()
{
    // Uses the field texts as typed, even if unsaved.
    m_server->fetch(_baseUrlController, _apiKeyController);
}

void SettingsScreenState::pageOpened()
{
    // A base URL of blanks alone skips the request.
    if (!_baseUrlController.trimmed().isEmpty())
        refreshServerModels();
}

void SettingsScreenState::useLocalServer(int index)
{
    const QList<LocalServer> servers = m_server->foundServers();
    if (index < 0 || index >= servers.size())
        return;
    const LocalServer &server = servers.at(index);
    setBaseUrl(server.baseUrl);
    m_server->setModels(server.models);
    // The index is looked up in the merged list; selectModel() ignores -1.
    if (!server.models.isEmpty() && !server.models.contains(_selectedModel))
        selectModel(models().indexOf(server.models.first()));
    // The base URL written by setBaseUrl() is stored only if this save gets past the temperature
    // check.
    _saveSettings(false);
}

void SettingsScreenState::selectModel(int index)
{
    const QStringList choices = models();
    if (index < 0 || index >= choices.size())
        return;
    _selectedModel = choices.at(index);
    // Recording the pick as m_storedModel stops serverModelsArrived() from replacing it later.
    m_storedModel = _selectedModel;
    if (storeReady())
        storeString(PrefKeys::selectedModel, _selectedModel);
    Q_EMIT modelsChanged();
}

void SettingsScreenState::addModel(const QString &name)
{
    // Appended as given, even if already listed; selectedModelIndex then finds the first copy.
    m_models.append(name);
    _selectedModel = name;
    m_storedModel = name;
    if (storeReady()) {
        storeStringList(PrefKeys::models, m_models);
        storeString(PrefKeys::selectedModel, name);
    }
    Q_EMIT modelsChanged();
}

void SettingsScreenState::selectTtsLanguage(int index)
{
    // value() returns an empty string for an out-of-range index, so such picks are ignored.
    const QString language = m_ttsLanguages.value(index);
    if (language.isEmpty())
        return;
    _ttsSelectedLanguage = language;
    if (storeReady())
        storeString(PrefKeys::ttsSelectedLanguage, language);
    Q_EMIT languagesChanged();
}

void SettingsScreenState::selectSttLocale(int index)
{
    if (index < 0 || index >= m_speechLocales.size())
        return;
    _sttSelectedLanguage = m_speechLocales.at(index);
    LogUtils::debug(logTag, QStringLiteral("selected stt: ") + _sttSelectedLanguage->localeId);
    if (storeReady())
        storeString(PrefKeys::sttSelectedLanguage, _sttSelectedLanguage->localeId);
    Q_EMIT languagesChanged();
}

bool SettingsScreenState::_saveSettings(bool close)
{
    if (!storeReady()) {
        // Without a store, m_loadProblem holds the store-unavailable text set in startUp.
        Q_EMIT noticeRequested(m_loadProblem);
        return false;
    }
    storeString(PrefKeys::openaiApiKey, _apiKeyController);
    storeString(PrefKeys::promptString, _promptStringController);

    const std::optional<double> temperature = parseTemperature(_temperatureValueController);
    if (!temperature) {
        // The two keys above stay written; nothing after them is, and the save is not reported as done.
        setTemperatureError(AppLocalizations::current().temperature_not_a_number());
        return false;
    }
    setTemperatureError(QString());
    storeDouble(PrefKeys::temperature, *temperature);

    storeBool(PrefKeys::continueConversationEnable, _continueConversationEnable);
    storeBool(PrefKeys::localCacheEnable, _localCacheEnable);
    storeBool(PrefKeys::ttsEnable, _ttsEnable);
    storeBool(PrefKeys::streamModeEnable, _streamModeEnable);
    storeBool(PrefKeys::enableEnterKeyToSend, _enableEnterKeyToSend);
    storeString(PrefKeys::proxyUrl, _proxyUrlController);
    storeString(PrefKeys::baseUrl, _baseUrlController);
    storeString(PrefKeys::tirmoKeyJson, _tirmoKeyJson);
    // "None picked" is stored as an empty string, which startUp reads back as none.
    storeString(PrefKeys::ttsSelectedLanguage, _ttsSelectedLanguage.value_or(QString()));
    // With no locale picked, the stored id is left as it is.
    if (_sttSelectedLanguage)
        storeString(PrefKeys::sttSelectedLanguage, _sttSelectedLanguage->localeId);

    Q_EMIT noticeRequested(AppLocalizations::current().settings_saved());
    if (close)
        Q_EMIT closePageRequested();
    Q_EMIT settingsChanged();
    LogUtils::debug(logTag, QStringLiteral("useOpenAI: ") + boolText(_useOpenAI) + QStringLiteral(", useTIRMO: ")
                                + boolText(_useTIRMO));
    storeBool(PrefKeys::useOpenai, _useOpenAI);
    storeBool(PrefKeys::useTIRMO, _useTIRMO);

    // The speech set-up behind settingsChanged() may have found languages since the page opened.
    if (refreshLanguages())
        Q_EMIT languagesChanged();
    return true;
}

// Only these keys are removed; the model list and chosen model stay stored. Without a store just
// the in-memory values reset.
void SettingsScreenState::_resetSettings()
{
    if (storeReady()) {
        const QLatin1String keys[] = {
            PrefKeys::openaiApiKey, PrefKeys::promptString, PrefKeys::temperature,
            PrefKeys::continueConversationEnable, PrefKeys::localCacheEnable, PrefKeys::ttsEnable,
            PrefKeys::streamModeEnable, PrefKeys::enableEnterKeyToSend, PrefKeys::proxyUrl, PrefKeys::baseUrl,
            PrefKeys::tirmoKeyJson, PrefKeys::ttsSelectedLanguage, PrefKeys::sttSelectedLanguage,
            PrefKeys::useOpenai, PrefKeys::useTIRMO,
        };
        for (const QLatin1String &key : keys)
            m_store->remove(key);
    }
    setStartingValues();
    setTemperatureError(QString());
    refreshLanguages();
    Q_EMIT noticeRequested(QStringLiteral("Settings have been reset"));
    Q_EMIT textFieldsChanged();
    Q_EMIT checkBoxesChanged();
    // Emitted unconditionally because the picked languages were cleared even if the lists did not
    // change.
    Q_EMIT languagesChanged();
}

void SettingsScreenState::_resetApp()
{
    // Settings are reset first, so they are gone even when the directory step below refuses or
    // fails; none of those cases asks to quit.
    _resetSettings();
    AppFiles *files = m_appFiles ? m_appFiles : sharedAppFiles;
    const QString directory = files ? files->temporaryDirectory() : QString();
    if (directory.isEmpty()) {
        LogUtils::debug(logTag, QStringLiteral("Unable to get temporary directory"));
        Q_EMIT noticeRequested(AppLocalizations::current().temporary_directory_unavailable());
        return;
    }
    if (isSharedLocation(directory)) {
        LogUtils::debug(logTag, QStringLiteral("refusing to delete a shared directory: ") + directory);
        Q_EMIT noticeRequested(
            AppLocalizations::current().temporary_directory_not_own().arg(QDir::toNativeSeparators(directory)));
        return;
    }
    // files is non-null here, since an empty directory path returned above.
    if (!files->removeTemporaryDirectory()) {
        LogUtils::debug(logTag, QStringLiteral("could not delete the temporary directory"));
        Q_EMIT noticeRequested(AppLocalizations::current().temporary_files_not_deleted());
        return;
    }
    Q_EMIT quitRequested();
}

QVariantMap SettingsScreenState::aboutPageValues() const
{
    AppFiles *files = m_appFiles ? m_appFiles : sharedAppFiles;
    // Without an AppFiles the compile-time version and build number are used.
    const QString version = files ? files->version() : QStringLiteral(ZELVO_VERSION);
    const QString buildNumber = files ? files->buildNumber() : QStringLiteral(ZELVO_BUILD_NUMBER);
    // "version" joins version and build number with "+"; the year comes from m_clock, which tests
    // replace with setClock().
    const QVariantMap values{
        {QStringLiteral("version"), QString(version + QLatin1Char('+') + buildNumber)},
        {QStringLiteral("year"), QString::number(m_clock().date().year())},
    };
    return {
        {QStringLiteral("applicationName"), QStringLiteral("Zelvo")},
        {QStringLiteral("versionLine"), fillTemplate(QStringLiteral("Version {{ version }}"), values)},
        {QStringLiteral("legalLine"), fillTemplate(legalTemplate, values)},
        {QStringLiteral("description"), aboutDescription},
        {QStringLiteral("changelog"), changelogText()},
    };
}

QString SettingsScreenState::loc(const QString &key) const
{
    // The lookup is left to AppLocalizations for the current locale.
    return AppLocalizations::current().text(key);
}
