// The settings page and the About page, loaded from their real QML and driven with mouse and keys.

#include "Appearance.h"
#include "RenderModule.h"
#include "log/LogUtils.h"
#include "models/Constants.h"
#include "models/GlobalData.h"
#include "platform/AppFiles.h"
#include "settings/SettingsModule.h"
#include "settings/SettingsScreenState.h"
#include "store/PrefKeys.h"
#include "store/PreferencesStore.h"

#include <QDir>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickTextDocument>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QUuid>

#include <algorithm>

#include <memory>

namespace {

/** Application files on a test directory; records what the page asked for. */
class FakeAppFiles : public AppFiles
{
public:
    // temporaryDirectory() answers this path; an empty string means there is no temporary
    // directory.
    QString directory;          // what temporaryDirectory() answers
    bool removeSucceeds = true; // what removeTemporaryDirectory() answers
    // Counted on every call, including calls made to fail, so a test can prove whether the page
    // tried at all.
    int removeCalls = 0;
    // aboutPage expects these two to show as "Version 2.0.1+15".
    QString versionText = QStringLiteral("2.0.1");
    QString buildText = QStringLiteral("15");

    QString temporaryDirectory() override { return directory; }
    // Either fails on demand, leaving the directory on disk, or really deletes it recursively.
    // That lets resetApp check both the call count and what is left on disk.
    bool removeTemporaryDirectory() override
    {
        ++removeCalls;
        if (!removeSucceeds)
            return false;
        return QDir(directory).removeRecursively();
    }
    QString serviceKeyFile() const override { return {}; }
    QString version() const override { return versionText; }
    QString buildNumber() const override { return buildText; }
};

// The empty transitions make push and pop instant, so stackDepth() can be checked straight after a
// click. The stack's objectName lets stack() find it. The homeStandIn item keeps the settings page
// at depth 2, so a Save that pops it returns the depth to 1. pageAt() exposes StackView.get() for
// reading pages below the top.
const char *hostQml = R"(
import QtQuick 2.15
import QtQuick.Controls 2.15
ApplicationWindow {
    width: 900
    height: 1400
    visible: true
    function openSettings() {
        return stack.push("qrc:/qml/settings/SettingsScreen.qml", {}, StackView.Immediate)
    }
    function pageAt(index) {
        return stack.get(index)
    }
    StackView {
        id: stack
        objectName: "stack"
        anchors.fill: parent
        initialItem: Item { objectName: "homeStandIn" }
        pushEnter: Transition {}
        pushExit: Transition {}
        popEnter: Transition {}
        popExit: Transition {}
    }
}
)";

// The 15 keys that a save writes and a reset removes. The order matters: saveTemperature takes
// mid(3) as the keys a failed save must not write, relying on the API key, the prompt and the
// temperature coming first.
const QStringList resetKeys{
    PrefKeys::openaiApiKey, PrefKeys::promptString, PrefKeys::temperature,
    PrefKeys::continueConversationEnable, PrefKeys::localCacheEnable, PrefKeys::ttsEnable,
    PrefKeys::streamModeEnable, PrefKeys::enableEnterKeyToSend, PrefKeys::proxyUrl, PrefKeys::baseUrl,
    PrefKeys::tirmoKeyJson, PrefKeys::ttsSelectedLanguage, PrefKeys::sttSelectedLanguage,
    PrefKeys::useOpenai, PrefKeys::useTIRMO,
};

// Unique on every call, so a match found in the log can only come from this value. The "canary-"
// prefix makes it easy to spot in a failure message.
QString canarySecret()
{
    return QStringLiteral("canary-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

} // namespace

// init() gives each test, and each data row, a fresh temporary directory, store, app files and
// host window. Tests seed the store first and only then call openSettings(), because the page
// reads the store when it opens. cleanup() tears everything down in the reverse order.
class TestSettingsScreen : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    // QtTest runs init() before and cleanup() after every test function and every data row.
    void init();
    void cleanup();

    // Each slot ending in _data supplies the rows for the test of the same name without the
    // suffix.
    void startupFromEmptyStore();
    void startupFromStoredValues();
    void startupTemperature_data();
    void startupTemperature();
    void wrongTypeIsReportedNotFatal();
    void tirmoAndOpenAIStayOpposite();
    void typedKeyStoredByCheckBox();
    void saveTemperature_data();
    void saveTemperature();
    void temperatureErrorClearsWhenEdited();
    void addModel();
    void addModelCancelled();
    void selectedModelNotListedShowsDefault();
    void pickModel();
    void resetKeepsModelsPromptsConversations();
    void resetApp_data();
    void resetApp();
    void resetDeclined_data();
    void resetDeclined();
    void baseUrlHint_data();
    void baseUrlHint();
    void noLanguagesAvailable_data();
    void noLanguagesAvailable();
    void languageChoices();
    void aboutPage();
    void aboutYearTakenAtEachPress();
    void changelogAndLicences();
    void appearanceBesideTheChatWindows();
    void raisedBackgroundsDrawnBySoftware();

private:
    QQuickItem *openSettings();
    QQuickItem *find(const char *name) const;
    SettingsScreenState *screenState() const;
    void click(QQuickItem *item);
    void typeText(const QString &text);
    void typeInto(const char *fieldName, const QString &text);
    QQuickItem *stack() const;
    // Depth 1 is the home item alone, 2 adds the settings page, and 3 or more means About-related
    // pages are stacked on top.
    int stackDepth() const { return stack()->property("depth").toInt(); }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<PreferencesStore> m_store;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    // Assigned afresh in init(), and handed to SettingsScreenState by pointer, so it must outlive
    // the page; cleanup() clears that pointer.
    FakeAppFiles m_files;
    QQuickWindow *m_window = nullptr;
    QQuickItem *m_page = nullptr;
    // Filled by the log sink installed in initTestCase() and emptied in init(), so each test sees
    // only its own lines.
    QStringList m_logLines;
};

// The style must be set before any engine exists. The sink captures this, so it appends to
// m_logLines for the whole run; tests use those lines to check that secrets stay out of the log
// and that particular messages were written.
void TestSettingsScreen::initTestCase()
{
    QQuickStyle::setStyle(QStringLiteral("Material"));
    registerSettingsQmlTypes();
    LogUtils::setSink([this](const QString &line) { m_logLines.append(line); });
}

// The store is installed before the engine loads, so the page finds it on opening. GlobalData is a
// process-wide singleton, so its language lists are cleared here or they would carry over from the
// previous test. The fake temporary directory gets a "cache" subfolder, so a real removal has
// content to delete.
void TestSettingsScreen::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_store = std::make_unique<PreferencesStore>(m_dir->filePath(QStringLiteral("prefs.sqlite")));
    PreferencesStore::install(m_store.get());
    GlobalData::instance().speechLocales.clear();
    GlobalData::instance().ttsLanguages.clear();
    // Reassigning restores removeSucceeds, removeCalls and the version texts changed by an earlier
    // test.
    m_files = FakeAppFiles();
    m_files.directory = m_dir->filePath(QStringLiteral("app-tmp"));
    QVERIFY(QDir().mkpath(m_files.directory + QStringLiteral("/cache")));
    SettingsScreenState::setAppFiles(&m_files);
    m_logLines.clear();

    m_engine = std::make_unique<QQmlApplicationEngine>();
    m_engine->loadData(hostQml);
    // More or fewer than one root object means the host QML failed to load.
    QCOMPARE(m_engine->rootObjects().size(), 1);
    m_window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().first());
    QVERIFY(m_window);
    // Key clicks go to the active window, and mouse input needs the window exposed, so both are
    // waited for before any test drives the page.
    m_window->requestActivate();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    m_page = nullptr;
}

// The engine goes first, so the page and its state are destroyed while the app files and store
// they point at still exist. Only after that are the pointers cleared and the store and directory
// deleted.
void TestSettingsScreen::cleanup()
{
    m_engine.reset();
    m_window = nullptr;
    m_page = nullptr;
    SettingsScreenState::setAppFiles(nullptr);
    PreferencesStore::install(nullptr);
    m_store.reset();
    m_dir.reset();
}

// Answers the pushed page, or null if the push failed. One round of event processing after the
// immediate push lets the page's bindings and initial loading run before a test reads it.
QQuickItem *TestSettingsScreen::openSettings()
{
    QVariant result;
    QMetaObject::invokeMethod(m_window, "openSettings", Q_RETURN_ARG(QVariant, result));
    m_page = qobject_cast<QQuickItem *>(result.value<QObject *>());
    if (m_page)
        QCoreApplication::processEvents();
    return m_page;
}

QQuickItem *TestSettingsScreen::stack() const
{
    return m_window->findChild<QQuickItem *>(QStringLiteral("stack"));
}

// Searches the page's QObject children recursively by objectName and answers null before
// openSettings() or when nothing matches.
QQuickItem *TestSettingsScreen::find(const char *name) const
{
    return m_page ? m_page->findChild<QQuickItem *>(QLatin1String(name)) : nullptr;
}

SettingsScreenState *TestSettingsScreen::screenState() const
{
    return m_page ? m_page->findChild<SettingsScreenState *>(QStringLiteral("settingsScreenState")) : nullptr;
}

// Clicks the centre of the item in scene coordinates. The test fails if the item is missing,
// hidden, or centred outside the window; the host is 1400 pixels tall, so a control lower down
// could not be clicked. A QVERIFY in a helper only returns from the helper, but the failure is
// still recorded.
void TestSettingsScreen::click(QQuickItem *item)
{
    QVERIFY(item);
    QVERIFY2(item->isVisible(), qPrintable(item->objectName()));
    const QPoint centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    QVERIFY2(m_window->contentItem()->contains(centre), "item lies outside the window");
    QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, centre);
}

// Sends one key click per character through toLatin1(), so only Latin-1 text can be typed this
// way.
void TestSettingsScreen::typeText(const QString &text)
{
    for (const QChar c : text)
        QTest::keyClick(m_window, c.toLatin1());
}

// Focuses the field by clicking it, clears it with Ctrl+A and Delete, types the text, and then
// checks the field's text. A lost keystroke therefore fails here and not in a later assertion.
// With empty text the field is cleared, but no edit is typed.
void TestSettingsScreen::typeInto(const char *fieldName, const QString &text)
{
    QQuickItem *input = find(fieldName);
    QVERIFY(input);
    click(input);
    QTRY_VERIFY(input->hasActiveFocus());
    QTest::keyClick(m_window, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(m_window, Qt::Key_Delete);
    typeText(text);
    QCOMPARE(input->property("text").toString(), text);
}

// Checks the defaults on an empty store: empty key and URL fields, temperature "1.0", and the
// check boxes at their default values, for example streaming on and continuing conversations off.
// It also checks gpt-4 shown from the full built-in model list, no load problem, and no key
// written by simply opening the page.
void TestSettingsScreen::startupFromEmptyStore()
{
    QVERIFY(openSettings());
    for (const char *field : {"apiKeyFieldInput", "baseUrlFieldInput", "tirmoKeyFieldInput"})
        QCOMPARE(find(field)->property("text").toString(), QString());
    QCOMPARE(find("temperatureFieldInput")->property("text").toString(), QStringLiteral("1.0"));
    QCOMPARE(find("streamModeCheckBox")->property("checked").toBool(), true);
    QCOMPARE(find("continueConversationCheckBox")->property("checked").toBool(), false);
    QCOMPARE(find("localCacheCheckBox")->property("checked").toBool(), true);
    QCOMPARE(find("ttsCheckBox")->property("checked").toBool(), false);
    QCOMPARE(find("enterKeyCheckBox")->property("checked").toBool(), true);
    QCOMPARE(find("openAICheckBox")->property("checked").toBool(), true);
    QCOMPARE(find("tirmoCheckBox")->property("checked").toBool(), false);
    QCOMPARE(find("modelComboBox")->property("displayText").toString(), QStringLiteral("gpt-4"));
    QCOMPARE(find("modelComboBox")->property("count").toInt(), Constants::models().size());
    QVERIFY(!find("loadProblemLabel")->isVisible());
    // Opening writes nothing when there is no zero temperature to mend.
    QVERIFY(m_store->keys().isEmpty());

    // Both secret fields mask every character with a bullet.
    for (const char *field : {"apiKeyFieldInput", "tirmoKeyFieldInput"}) {
        QCOMPARE(find(field)->property("echoMode").toInt(), 2 /* TextInput.Password */);
        QCOMPARE(find(field)->property("passwordCharacter").toString(), QStringLiteral("•"));
    }
    // 0 is TextInput.Normal, so the base URL stays readable.
    QCOMPARE(find("baseUrlFieldInput")->property("echoMode").toInt(), 0);
}

// Every stored value, each differing from its default, must show on the page. "phi" appears at
// index 1 of the built-in list. Prompt and proxy have no field, yet a save must write them back
// unchanged.
void TestSettingsScreen::startupFromStoredValues()
{
    const QString apiKey = canarySecret();
    const QString tirmoKey = canarySecret();
    m_store->setString(PrefKeys::openaiApiKey, apiKey);
    m_store->setString(PrefKeys::tirmoKeyJson, tirmoKey);
    m_store->setString(PrefKeys::baseUrl, QStringLiteral("http://127.0.0.1:8080"));
    m_store->setString(PrefKeys::promptString, QStringLiteral("kept prompt"));
    m_store->setString(PrefKeys::proxyUrl, QStringLiteral("127.0.0.1:3128"));
    m_store->setBool(PrefKeys::streamModeEnable, false);
    m_store->setBool(PrefKeys::continueConversationEnable, true);
    m_store->setBool(PrefKeys::localCacheEnable, false);
    m_store->setBool(PrefKeys::ttsEnable, true);
    m_store->setBool(PrefKeys::enableEnterKeyToSend, false);
    m_store->setBool(PrefKeys::useOpenai, false);
    m_store->setBool(PrefKeys::useTIRMO, true);
    m_store->setString(PrefKeys::selectedModel, QStringLiteral("phi"));

    QVERIFY(openSettings());
    QCOMPARE(find("apiKeyFieldInput")->property("text").toString(), apiKey);
    QCOMPARE(find("tirmoKeyFieldInput")->property("text").toString(), tirmoKey);
    QCOMPARE(find("baseUrlFieldInput")->property("text").toString(), QStringLiteral("http://127.0.0.1:8080"));
    QCOMPARE(find("streamModeCheckBox")->property("checked").toBool(), false);
    QCOMPARE(find("continueConversationCheckBox")->property("checked").toBool(), true);
    QCOMPARE(find("localCacheCheckBox")->property("checked").toBool(), false);
    QCOMPARE(find("ttsCheckBox")->property("checked").toBool(), true);
    QCOMPARE(find("enterKeyCheckBox")->property("checked").toBool(), false);
    QCOMPARE(find("openAICheckBox")->property("checked").toBool(), false);
    QCOMPARE(find("tirmoCheckBox")->property("checked").toBool(), true);
    QCOMPARE(find("modelComboBox")->property("displayText").toString(), QStringLiteral("phi"));
    QCOMPARE(find("modelComboBox")->property("currentIndex").toInt(), 1);

    // The two texts without a field go back unchanged with a save.
    QVERIFY(screenState()->_saveSettings(false));
    QCOMPARE(m_store->getString(PrefKeys::promptString).value(), QStringLiteral("kept prompt"));
    QCOMPARE(m_store->getString(PrefKeys::proxyUrl).value(), QStringLiteral("127.0.0.1:3128"));
    // Secrets never reach the log.
    for (const QString &line : qAsConst(m_logLines)) {
        QVERIFY(!line.contains(apiKey));
        QVERIFY(!line.contains(tirmoKey));
    }
}

// An invalid QVariant in "stored" means the key is absent and must stay absent after opening. Zero
// and negative zero are shown as "1.0" and written back as 1.0. Whole numbers keep a ".0". Other
// values use the shortest text that reads back as the same double, so 0.1 + 0.2 shows as
// "0.30000000000000004".
void TestSettingsScreen::startupTemperature_data()
{
    QTest::addColumn<QVariant>("stored");  // invalid: key absent
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QVariant>("storedAfterOpening");

    QTest::newRow("absent") << QVariant() << "1.0" << QVariant();
    QTest::newRow("zero becomes one") << QVariant(0.0) << "1.0" << QVariant(1.0);
    QTest::newRow("negative zero becomes one") << QVariant(-0.0) << "1.0" << QVariant(1.0);
    QTest::newRow("whole number") << QVariant(1.0) << "1.0" << QVariant(1.0);
    QTest::newRow("seven tenths") << QVariant(0.7) << "0.7" << QVariant(0.7);
    QTest::newRow("shortest form") << QVariant(0.1 + 0.2) << "0.30000000000000004" << QVariant(0.1 + 0.2);
    QTest::newRow("two") << QVariant(2.0) << "2.0" << QVariant(2.0);
}

void TestSettingsScreen::startupTemperature()
{
    QFETCH(QVariant, stored);
    QFETCH(QString, shown);
    QFETCH(QVariant, storedAfterOpening);
    if (stored.isValid())
        m_store->setDouble(PrefKeys::temperature, stored.toDouble());

    QVERIFY(openSettings());
    QCOMPARE(find("temperatureFieldInput")->property("text").toString(), shown);
    // The zero is mended in the store at once, without any save.
    const std::optional<double> after = m_store->getDouble(PrefKeys::temperature);
    // Comparing presence first keeps the "absent" row from passing with a value written by the
    // page.
    QCOMPARE(after.has_value(), storedAfterOpening.isValid());
    if (after)
        QCOMPARE(*after, storedAfterOpening.toDouble());
}

// A string under a bool key and a bool under a string key are both reported by name in the load
// problem label, and the page falls back to the defaults. The wrong values stay in the store until
// a save rewrites the TIRMO… no, the TTS flag as a bool; picking a model with Down rewrites
// selectedModel as a string.
void TestSettingsScreen::wrongTypeIsReportedNotFatal()
{
    m_store->setString(PrefKeys::ttsEnable, QStringLiteral("yes"));
    m_store->setBool(PrefKeys::selectedModel, true);
    QVERIFY(openSettings());
    QQuickItem *problem = find("loadProblemLabel");
    QVERIFY(problem->isVisible());
    QVERIFY(problem->property("text").toString().contains(QStringLiteral("tts_enable")));
    QVERIFY(problem->property("text").toString().contains(QStringLiteral("selectedModel")));
    QCOMPARE(find("ttsCheckBox")->property("checked").toBool(), false);
    QCOMPARE(find("modelComboBox")->property("displayText").toString(), QStringLiteral("gpt-4"));
    // Left untouched until the user saves; a save then stores the shown value in its proper type.
    QCOMPARE(m_store->getString(PrefKeys::ttsEnable).value(), QStringLiteral("yes"));
    QVERIFY(screenState()->_saveSettings(false));
    QCOMPARE(m_store->getBool(PrefKeys::ttsEnable), std::optional<bool>(false));
    find("modelComboBox")->forceActiveFocus();
    QTest::keyClick(m_window, Qt::Key_Down);
    QCOMPARE(m_store->getString(PrefKeys::selectedModel),
             std::optional<QString>(QStringLiteral("gpt-4-0125-preview")));
}

// Ticking the TIRMO box unticks OpenAI and saves every setting without closing the page. The
// speech-to-text locale is skipped because none was picked. One "Settings saved" notice is
// expected per save, and three clicks give three settingsChanged emissions.
void TestSettingsScreen::tirmoAndOpenAIStayOpposite()
{
    QVERIFY(openSettings());
    SettingsScreenState *state = screenState();
    QVERIFY(state);
    QSignalSpy changed(m_page, SIGNAL(settingsChanged()));
    QSignalSpy notices(m_page, SIGNAL(noticeRequested(QString)));
    // When the callback runs, the settings are in the store and the back-end flags are not yet.
    bool ttsStoredAtCallback = false;
    // Starts opposite to the expected value, as ttsStoredAtCallback does, so the checks fail if
    // the callback never runs.
    bool flagsStoredAtCallback = true;
    connect(state, &SettingsScreenState::settingsChanged, this, [&] {
        ttsStoredAtCallback = m_store->containsKey(PrefKeys::ttsEnable);
        flagsStoredAtCallback = m_store->containsKey(PrefKeys::useTIRMO) || m_store->containsKey(PrefKeys::useOpenai);
    });

    click(find("tirmoCheckBox"));
    QCOMPARE(find("tirmoCheckBox")->property("checked").toBool(), true);
    QCOMPARE(find("openAICheckBox")->property("checked").toBool(), false);
    QCOMPARE(m_store->getBool(PrefKeys::useTIRMO), std::optional<bool>(true));
    QCOMPARE(m_store->getBool(PrefKeys::useOpenai), std::optional<bool>(false));
    // Every other setting went with it.
    for (const QString &key : resetKeys) {
        if (key != PrefKeys::sttSelectedLanguage) // no recognizer locale picked: left alone
            QVERIFY2(m_store->containsKey(key), qPrintable(key));
    }
    // With nothing typed, the save stores the defaults: temperature 1.0 and empty strings for the
    // base URL and the text-to-speech language.
    QCOMPARE(m_store->getDouble(PrefKeys::temperature), std::optional<double>(1.0));
    QCOMPARE(m_store->getString(PrefKeys::baseUrl), std::optional<QString>(QString()));
    QCOMPARE(m_store->getString(PrefKeys::ttsSelectedLanguage), std::optional<QString>(QString()));
    QVERIFY(!m_store->containsKey(PrefKeys::sttSelectedLanguage));
    QCOMPARE(changed.count(), 1);
    QVERIFY(ttsStoredAtCallback);
    QVERIFY(!flagsStoredAtCallback);
    QCOMPARE(notices.count(), 1);
    QCOMPARE(notices.first().first().toString(), QStringLiteral("Settings saved"));
    QCOMPARE(stackDepth(), 2); // a check box never closes the page

    // Unticking TIRMO ticks OpenAI; ticking OpenAI off ticks TIRMO (the text toggles too).
    click(find("tirmoCheckBox"));
    QCOMPARE(find("openAICheckBox")->property("checked").toBool(), true);
    QCOMPARE(m_store->getBool(PrefKeys::useOpenai), std::optional<bool>(true));
    QCOMPARE(m_store->getBool(PrefKeys::useTIRMO), std::optional<bool>(false));
    click(find("openAICheckBox"));
    QCOMPARE(find("tirmoCheckBox")->property("checked").toBool(), true);
    QCOMPARE(m_store->getBool(PrefKeys::useTIRMO), std::optional<bool>(true));
    QCOMPARE(changed.count(), 3);
}

// Typing only changes the field, and any check box save writes the whole form, the typed key
// included. The local cache box goes from its default true to false.
void TestSettingsScreen::typedKeyStoredByCheckBox()
{
    QVERIFY(openSettings());
    const QString key = canarySecret();
    typeInto("apiKeyFieldInput", key);
    QVERIFY(!m_store->containsKey(PrefKeys::openaiApiKey)); // typing alone stores nothing

    click(find("localCacheCheckBox"));
    QCOMPARE(m_store->getString(PrefKeys::openaiApiKey), std::optional<QString>(key));
    QCOMPARE(m_store->getBool(PrefKeys::localCacheEnable), std::optional<bool>(false));
    for (const QString &line : qAsConst(m_logLines))
        QVERIFY2(!line.contains(key), "the API key reached the log");
}

// Accepted texts are C-locale numbers, with blanks around them, a leading point or an exponent, so
// " 0.7 " and "7e-1" both store 0.7. A decimal comma, a group separator, empty text, NaN and
// infinity are rejected. The stored column is unused for rejected rows.
void TestSettingsScreen::saveTemperature_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<double>("stored");

    QTest::newRow("two") << "2" << true << 2.0;
    QTest::newRow("blanks around") << " 0.7 " << true << 0.7;
    QTest::newRow("leading point") << ".5" << true << 0.5;
    QTest::newRow("exponent") << "7e-1" << true << 0.7;
    QTest::newRow("letters") << "abc" << false << 0.0;
    QTest::newRow("decimal comma") << "0,7" << false << 0.0;
    QTest::newRow("group separator") << "1,000" << false << 0.0;
    QTest::newRow("empty") << "" << false << 0.0;
    QTest::newRow("not a number") << "NaN" << false << 0.0;
    QTest::newRow("infinity") << "inf" << false << 0.0;
}

// The store starts at 0.3, so a rejected value can be seen to leave it alone. On success the page
// pops back to depth 1 after one change signal and one notice. On failure, no key from the
// conversation flag onwards is written, no signal or notice fires, and the error appears on the
// field.
void TestSettingsScreen::saveTemperature()
{
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    QFETCH(double, stored);

    m_store->setDouble(PrefKeys::temperature, 0.3);
    QVERIFY(openSettings());
    QSignalSpy changed(m_page, SIGNAL(settingsChanged()));
    QSignalSpy notices(m_page, SIGNAL(noticeRequested(QString)));
    const QString key = canarySecret();
    typeInto("apiKeyFieldInput", key);
    typeInto("temperatureFieldInput", typed);
    click(find("saveButton"));

    // The two keys ahead of the temperature are written either way.
    QCOMPARE(m_store->getString(PrefKeys::openaiApiKey), std::optional<QString>(key));
    // The prompt has no field and nothing stored, yet the save writes it as an empty string.
    QCOMPARE(m_store->getString(PrefKeys::promptString), std::optional<QString>(QString()));
    QQuickItem *error = find("temperatureFieldError");
    if (accepted) {
        QCOMPARE(m_store->getDouble(PrefKeys::temperature), std::optional<double>(stored));
        QVERIFY(m_store->containsKey(PrefKeys::useOpenai));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(notices.count(), 1);
        QVERIFY(!error->isVisible());
        QTRY_COMPARE(stackDepth(), 1); // Save closes the page
    } else {
        QCOMPARE(m_store->getDouble(PrefKeys::temperature), std::optional<double>(0.3));
        for (const QString &untouched : resetKeys.mid(3))
            QVERIFY2(!m_store->containsKey(untouched), qPrintable(untouched));
        QCOMPARE(changed.count(), 0);
        QCOMPARE(notices.count(), 0);
        // The failure is shown on the field instead of passing silently, and the page stays.
        QVERIFY(error->isVisible());
        QVERIFY(!error->property("text").toString().isEmpty());
        // Gives a pop the time to show in the depth, had the failed save requested one.
        QTest::qWait(50);
        QCOMPARE(stackDepth(), 2);
    }
}

// Traced: the first click turns TTS on, but the save fails on "abc", so no TTS key is written.
// Retyping "0.5" hides the error before any save. The second click turns TTS back off and saves,
// storing 0.5 and false.
void TestSettingsScreen::temperatureErrorClearsWhenEdited()
{
    QVERIFY(openSettings());
    typeInto("temperatureFieldInput", QStringLiteral("abc"));
    // A check box saves too, and fails the same way.
    click(find("ttsCheckBox"));
    QVERIFY(find("temperatureFieldError")->isVisible());
    QVERIFY(!m_store->containsKey(PrefKeys::ttsEnable));

    typeInto("temperatureFieldInput", QStringLiteral("0.5"));
    QVERIFY(!find("temperatureFieldError")->isVisible());
    click(find("ttsCheckBox"));
    QCOMPARE(m_store->getDouble(PrefKeys::temperature), std::optional<double>(0.5));
    QCOMPARE(m_store->getBool(PrefKeys::ttsEnable), std::optional<bool>(false));
}

// Each add appends the name even when it is already listed, starting from the built-in list when
// the store holds none. The new name becomes the selected model. The index stays 9 in both rounds
// because the combo box selects the first "m1". Adding a model emits neither settingsChanged nor a
// notice.
void TestSettingsScreen::addModel()
{
    QVERIFY(openSettings());
    QSignalSpy changed(m_page, SIGNAL(settingsChanged()));
    QSignalSpy notices(m_page, SIGNAL(noticeRequested(QString)));
    QObject *dialog = m_page->findChild<QObject *>(QStringLiteral("addModelDialog"));
    QVERIFY(dialog);

    for (int round = 1; round <= 2; ++round) {
        click(find("addModelButton"));
        QTRY_VERIFY(dialog->property("opened").toBool());
        QQuickItem *name = find("addModelNameField");
        QCOMPARE(name->property("text").toString(), QString()); // empty each time
        QCOMPARE(name->property("placeholderText").toString(), QStringLiteral("Enter model name"));
        QTRY_VERIFY(name->hasActiveFocus());
        typeText(QStringLiteral("m1"));
        click(find("addModelAddButton"));
        QTRY_VERIFY(!dialog->property("visible").toBool());

        QStringList expected = Constants::models();
        for (int i = 0; i < round; ++i)
            expected.append(QStringLiteral("m1"));
        QCOMPARE(m_store->getStringList(PrefKeys::models), std::optional<QStringList>(expected));
        QCOMPARE(m_store->getString(PrefKeys::selectedModel), std::optional<QString>(QStringLiteral("m1")));
        QQuickItem *combo = find("modelComboBox");
        QCOMPARE(combo->property("count").toInt(), expected.size());
        QCOMPARE(combo->property("displayText").toString(), QStringLiteral("m1"));
        QCOMPARE(combo->property("currentIndex").toInt(), 9);
    }
    QCOMPARE(changed.count(), 0);
    QCOMPARE(notices.count(), 0);
}

// Cancel and Escape both discard the typed name, and neither the models key nor the selected model
// is written.
void TestSettingsScreen::addModelCancelled()
{
    QVERIFY(openSettings());
    QObject *dialog = m_page->findChild<QObject *>(QStringLiteral("addModelDialog"));
    click(find("addModelButton"));
    QTRY_VERIFY(dialog->property("opened").toBool());
    QTRY_VERIFY(find("addModelNameField")->hasActiveFocus());
    typeText(QStringLiteral("x"));
    click(find("addModelCancelButton"));
    QTRY_VERIFY(!dialog->property("visible").toBool());

    // Escape dismisses it the same way.
    click(find("addModelButton"));
    QTRY_VERIFY(dialog->property("opened").toBool());
    QTRY_VERIFY(find("addModelNameField")->hasActiveFocus());
    typeText(QStringLiteral("y"));
    QTest::keyClick(m_window, Qt::Key_Escape);
    QTRY_VERIFY(!dialog->property("visible").toBool());

    QVERIFY(!m_store->containsKey(PrefKeys::models));
    QVERIFY(!m_store->containsKey(PrefKeys::selectedModel));
    QCOMPARE(find("modelComboBox")->property("count").toInt(), Constants::models().size());
}

// A stored list replaces the built-in one, making the count 3. A stored selection missing from
// that list shows gpt-4, at index 1 of the stored list, and the store keeps the old name.
void TestSettingsScreen::selectedModelNotListedShowsDefault()
{
    m_store->setString(PrefKeys::selectedModel, QStringLiteral("retired-model"));
    m_store->setStringList(PrefKeys::models, {QStringLiteral("a"), QStringLiteral("gpt-4"), QStringLiteral("b")});
    QVERIFY(openSettings());
    QQuickItem *combo = find("modelComboBox");
    QCOMPARE(combo->property("displayText").toString(), QStringLiteral("gpt-4"));
    QCOMPARE(combo->property("currentIndex").toInt(), 1);
    QCOMPARE(combo->property("count").toInt(), 3); // the stored list alone
    QCOMPARE(m_store->getString(PrefKeys::selectedModel), std::optional<QString>(QStringLiteral("retired-model")));
}

// A pick writes the selected model alone, so keys() holds exactly that one key, and no full save
// or signal follows.
void TestSettingsScreen::pickModel()
{
    QVERIFY(openSettings());
    QSignalSpy changed(m_page, SIGNAL(settingsChanged()));
    QQuickItem *combo = find("modelComboBox");
    combo->forceActiveFocus();
    QTest::keyClick(m_window, Qt::Key_Down); // gpt-4 → gpt-4-0125-preview
    QCOMPARE(combo->property("displayText").toString(), QStringLiteral("gpt-4-0125-preview"));
    QCOMPARE(m_store->getString(PrefKeys::selectedModel),
             std::optional<QString>(QStringLiteral("gpt-4-0125-preview")));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(m_store->keys(), QStringList{PrefKeys::selectedModel});
}

// Every reset key is filled, with each flag stored opposite to its default, together with six keys
// outside the reset set. Reset must then remove exactly the reset keys, clear the unsaved typing
// and the temperature error, show the defaults again, and keep showing "m1", because the selected
// model survives.
void TestSettingsScreen::resetKeepsModelsPromptsConversations()
{
    for (const QLatin1String key : {PrefKeys::openaiApiKey, PrefKeys::promptString, PrefKeys::proxyUrl,
                                    PrefKeys::baseUrl, PrefKeys::tirmoKeyJson, PrefKeys::ttsSelectedLanguage,
                                    PrefKeys::sttSelectedLanguage})
        m_store->setString(key, QStringLiteral("x"));
    m_store->setDouble(PrefKeys::temperature, 0.4);
    for (const QLatin1String key : {PrefKeys::continueConversationEnable, PrefKeys::localCacheEnable,
                                    PrefKeys::ttsEnable, PrefKeys::streamModeEnable,
                                    PrefKeys::enableEnterKeyToSend, PrefKeys::useOpenai})
        m_store->setBool(key, key == PrefKeys::continueConversationEnable || key == PrefKeys::ttsEnable);
    m_store->setBool(PrefKeys::useTIRMO, true);
    // The store now holds every reset key and nothing else.
    QCOMPARE(m_store->keys().size(), resetKeys.size());
    const QStringList models{QStringLiteral("gpt-4"), QStringLiteral("m1")};
    m_store->setStringList(PrefKeys::models, models);
    m_store->setString(PrefKeys::selectedModel, QStringLiteral("m1"));
    m_store->setString(PrefKeys::promptList, QStringLiteral("[]"));
    m_store->setString(QStringLiteral("-1"), QStringLiteral("[]"));
    m_store->setString(PrefKeys::tirmoToken, QStringLiteral("{}"));
    m_store->setInt(PrefKeys::tokenSavedTime, 42);
    const QStringList kept{PrefKeys::models, PrefKeys::selectedModel, PrefKeys::promptList, QStringLiteral("-1"),
                           PrefKeys::tirmoToken, PrefKeys::tokenSavedTime};

    QVERIFY(openSettings());
    typeInto("baseUrlFieldInput", QStringLiteral("typed, not saved"));
    typeInto("temperatureFieldInput", QStringLiteral("abc"));
    click(find("saveButton"));
    // The spies are created after this failed save, so they count only what the reset emits.
    QVERIFY(find("temperatureFieldError")->isVisible());
    QSignalSpy changed(m_page, SIGNAL(settingsChanged()));
    QSignalSpy notices(m_page, SIGNAL(noticeRequested(QString)));
    screenState()->_resetSettings();

    QStringList remaining = m_store->keys();
    remaining.sort();
    QStringList expected = kept;
    expected.sort();
    QCOMPARE(remaining, expected);
    QCOMPARE(notices.count(), 1);
    QCOMPARE(notices.first().first().toString(), QStringLiteral("Settings have been reset"));
    QCOMPARE(changed.count(), 0);
    // The page shows the starting values again.
    QCOMPARE(find("apiKeyFieldInput")->property("text").toString(), QString());
    QCOMPARE(find("baseUrlFieldInput")->property("text").toString(), QString());
    QCOMPARE(find("temperatureFieldInput")->property("text").toString(), QStringLiteral("1.0"));
    QVERIFY(!find("temperatureFieldError")->isVisible());
    QCOMPARE(find("continueConversationCheckBox")->property("checked").toBool(), false);
    QCOMPARE(find("localCacheCheckBox")->property("checked").toBool(), true);
    QCOMPARE(find("ttsCheckBox")->property("checked").toBool(), false);
    QCOMPARE(find("openAICheckBox")->property("checked").toBool(), true);
    QCOMPARE(find("tirmoCheckBox")->property("checked").toBool(), false);
    QCOMPARE(find("modelComboBox")->property("displayText").toString(), QStringLiteral("m1"));
}

// "own" is the test's app-tmp directory, "none" an empty path, "shared" the system temp root and
// "home" the home directory. A removeCalls of 0 means the page refuses before calling
// removeTemporaryDirectory().
void TestSettingsScreen::resetApp_data()
{
    QTest::addColumn<QString>("directoryKind"); // own, none, shared
    QTest::addColumn<bool>("removeSucceeds");
    QTest::addColumn<int>("removeCalls");
    QTest::addColumn<bool>("quits");

    QTest::newRow("own directory deleted, then quit") << "own" << true << 1 << true;
    QTest::newRow("no temporary directory") << "none" << true << 0 << false;
    QTest::newRow("deletion fails") << "own" << false << 1 << false;
    QTest::newRow("shared temp root refused") << "shared" << true << 0 << false;
    QTest::newRow("home refused") << "home" << true << 0 << false;
}

// A confirmed reset always clears the reset keys and keeps the models. The page asks to quit only
// after a successful removal, and the sibling "neighbour" directory must survive every row. When
// the application stays open, a second notice explains why.
void TestSettingsScreen::resetApp()
{
    QFETCH(QString, directoryKind);
    QFETCH(bool, removeSucceeds);
    QFETCH(int, removeCalls);
    QFETCH(bool, quits);

    const QString own = m_files.directory;
    const QString neighbour = m_dir->filePath(QStringLiteral("neighbour"));
    QVERIFY(QDir().mkpath(neighbour));
    if (directoryKind == QLatin1String("none"))
        m_files.directory.clear();
    else if (directoryKind == QLatin1String("shared"))
        m_files.directory = QDir::tempPath() + QStringLiteral("/");
    else if (directoryKind == QLatin1String("home"))
        m_files.directory = QDir::homePath();
    m_files.removeSucceeds = removeSucceeds;
    m_store->setString(PrefKeys::openaiApiKey, canarySecret());
    m_store->setStringList(PrefKeys::models, Constants::models());

    QVERIFY(openSettings());
    QSignalSpy quit(m_page, SIGNAL(quitRequested()));
    QSignalSpy notices(m_page, SIGNAL(noticeRequested(QString)));
    QObject *dialog = m_page->findChild<QObject *>(QStringLiteral("resetSettingsDialog"));
    QVERIFY(dialog);
    click(find("resetSettingsButton"));
    QTRY_VERIFY(dialog->property("opened").toBool());
    QVERIFY(m_store->containsKey(PrefKeys::openaiApiKey)); // nothing happens before the answer
    click(find("resetSettingsConfirmButton"));
    QTRY_VERIFY(!dialog->property("visible").toBool());

    // The settings are reset whatever happens to the files.
    QVERIFY(!m_store->containsKey(PrefKeys::openaiApiKey));
    QVERIFY(m_store->containsKey(PrefKeys::models));
    QVERIFY(notices.count() >= 1);
    QCOMPARE(notices.first().first().toString(), QStringLiteral("Settings have been reset"));
    QCOMPARE(m_files.removeCalls, removeCalls);
    QCOMPARE(quit.count(), quits ? 1 : 0);
    // Own is gone only after a real, successful removal. In the failing, empty, shared and home
    // rows it is still there.
    QCOMPARE(QDir(own).exists(), !(quits));
    QVERIFY(QDir(neighbour).exists());
    if (!quits) // the user is told why the application stays open
        QCOMPARE(notices.count(), 2);
}

// The confirmation names what goes and what stays; declining it (button, Escape, Enter on the
// focused Cancel) changes nothing.
void TestSettingsScreen::resetDeclined_data()
{
    // 0 clicks Cancel, 1 presses Escape, and 2 sends a key press to the Cancel button that holds
    // focus.
    QTest::addColumn<int>("how");
    QTest::newRow("Cancel button") << 0;
    QTest::newRow("Escape") << 1;
    QTest::newRow("Enter on the focused Cancel") << 2;
}

// The dialog text must name the API key and say that conversations stay. Cancel has focus as soon
// as the dialog opens, so a key press acts on it. Whichever way the dialog is declined, the key
// stays, nothing is removed and no quit is requested.
void TestSettingsScreen::resetDeclined()
{
    QFETCH(int, how);
    m_store->setString(PrefKeys::openaiApiKey, canarySecret());
    QVERIFY(openSettings());
    QSignalSpy quit(m_page, SIGNAL(quitRequested()));
    QObject *dialog = m_page->findChild<QObject *>(QStringLiteral("resetSettingsDialog"));
    click(find("resetSettingsButton"));
    QTRY_VERIFY(dialog->property("opened").toBool());
    const QString text = find("resetSettingsDialogText")->property("text").toString();
    QVERIFY2(text.contains(QLatin1String("API key")) && text.contains(QLatin1String("conversations stay")),
             qPrintable(text));
    QTRY_VERIFY(find("resetSettingsCancelButton")->hasActiveFocus());
    if (how == 0)
        click(find("resetSettingsCancelButton"));
    else
        QTest::keyClick(m_window, how == 1 ? Qt::Key_Escape : Qt::Key_Space);
    QTRY_VERIFY(!dialog->property("visible").toBool());
    QVERIFY(m_store->containsKey(PrefKeys::openaiApiKey));
    QCOMPARE(m_files.removeCalls, 0);
    QCOMPARE(quit.count(), 0);
}

// Under the base URL field the user sees where requests will go, or why they cannot.
void TestSettingsScreen::baseUrlHint_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<bool>("error");
    QTest::newRow("server root") << "http://host:8080" << "Requests go to http://host:8080/v1/chat/completions" << false;
    QTest::newRow("API root") << "http://host:8080/v1/" << "Requests go to http://host:8080/v1/chat/completions" << false;
    QTest::newRow("empty: public service") << "" << "Requests go to https://api.openai.com/v1/chat/completions" << false;
    QTest::newRow("no scheme") << "host:8080" << "Not a web address" << true;
}

void TestSettingsScreen::baseUrlHint()
{
    QFETCH(QString, typed);
    QFETCH(QString, hint);
    QFETCH(bool, error);
    QVERIFY(openSettings());
    if (typed.isEmpty()) {
        // typeInto() with empty text types nothing, so an "x" is typed and then erased, letting
        // the field see an edit that ends empty.
        typeInto("baseUrlFieldInput", QStringLiteral("x"));
        QTest::keyClick(m_window, Qt::Key_Backspace);
    } else {
        typeInto("baseUrlFieldInput", typed);
    }
    QQuickItem *note = find(error ? "baseUrlFieldError" : "baseUrlFieldHint");
    QVERIFY(note);
    QVERIFY(note->isVisible());
    QVERIFY2(note->property("text").toString().startsWith(hint), qPrintable(note->property("text").toString()));
}

// Each language half is independent: the notice shows exactly when its list is empty, and the
// combo box exactly when it is filled.
void TestSettingsScreen::noLanguagesAvailable_data()
{
    QTest::addColumn<bool>("ttsFilled");
    QTest::addColumn<bool>("sttFilled");
    QTest::newRow("neither list") << false << false;
    QTest::newRow("speech-to-text languages only") << false << true;
    QTest::newRow("text-to-speech languages only") << true << false;
}

void TestSettingsScreen::noLanguagesAvailable()
{
    QFETCH(bool, ttsFilled);
    QFETCH(bool, sttFilled);
    if (ttsFilled)
        GlobalData::instance().ttsLanguages = QStringList{QStringLiteral("en-US")};
    if (sttFilled)
        GlobalData::instance().speechLocales = {{QStringLiteral("en_US"), QStringLiteral("English")}};

    QVERIFY(openSettings());
    const struct {
        const char *notice;
        const char *choice;
        bool filled;
    } halves[] = {{"noTtsLanguagesLabel", "ttsLanguageComboBox", ttsFilled},
                  {"noSttLanguagesLabel", "sttLanguageComboBox", sttFilled}};
    for (const auto &half : halves) {
        QCOMPARE(find(half.notice)->isVisible(), !half.filled);
        QCOMPARE(find(half.choice)->isVisible(), half.filled);
        QCOMPARE(find(half.notice)->property("text").toString(), QStringLiteral("No languages available"));
    }
    // Nothing to pick: a save stores no language for speech and leaves the locale key alone.
    QVERIFY(screenState()->_saveSettings(false));
    QCOMPARE(m_store->getString(PrefKeys::ttsSelectedLanguage), std::optional<QString>(QString()));
    // The locale key is written only when there were locales to pick from.
    QCOMPARE(m_store->containsKey(PrefKeys::sttSelectedLanguage), sttFilled);

    // The speech set-up that a save sets off may find languages: the page offers them at once.
    connect(screenState(), &SettingsScreenState::settingsChanged, this, [] {
        GlobalData::instance().addTtsLanguages({QStringLiteral("en-GB")});
        GlobalData::instance().addSpeechLocales({{QStringLiteral("de_DE"), QStringLiteral("German")}});
    });
    QVERIFY(screenState()->_saveSettings(false));
    QVERIFY(find("ttsLanguageComboBox")->isVisible());
    QVERIFY(find("sttLanguageComboBox")->isVisible());
    QVERIFY(!find("noTtsLanguagesLabel")->isVisible());
}

// Duplicate entries collapse, so 3 entries give a count of 2. An empty stored language counts as
// none, and the first entry is shown. A stored locale code such as fr_FR shows its display name,
// while a pick stores the code and logs it. After a reset no locale is picked, so a save no longer
// writes one.
void TestSettingsScreen::languageChoices()
{
    GlobalData &data = GlobalData::instance();
    data.ttsLanguages = QStringList{QStringLiteral("en-US"), QStringLiteral("de-DE"), QStringLiteral("en-US")};
    data.speechLocales = {{QStringLiteral("en_US"), QStringLiteral("English (United States)")},
                          {QStringLiteral("fr_FR"), QStringLiteral("French (France)")},
                          {QStringLiteral("en_US"), QStringLiteral("English (United States)")}};
    m_store->setString(PrefKeys::sttSelectedLanguage, QStringLiteral("fr_FR"));
    m_store->setString(PrefKeys::ttsSelectedLanguage, QString()); // empty counts as none

    QVERIFY(openSettings());
    QQuickItem *tts = find("ttsLanguageComboBox");
    QQuickItem *stt = find("sttLanguageComboBox");
    QVERIFY(tts->isVisible());
    QVERIFY(stt->isVisible());
    QVERIFY(!find("noTtsLanguagesLabel")->isVisible());
    QCOMPARE(tts->property("count").toInt(), 2); // each entry once
    QCOMPARE(stt->property("count").toInt(), 2);
    QCOMPARE(tts->property("displayText").toString(), QStringLiteral("en-US")); // none picked: the first
    QCOMPARE(stt->property("displayText").toString(), QStringLiteral("French (France)"));

    // A save without a picked language stores ""; the picked locale goes with it.
    QVERIFY(screenState()->_saveSettings(false));
    QCOMPARE(m_store->getString(PrefKeys::ttsSelectedLanguage), std::optional<QString>(QString()));
    QCOMPARE(m_store->getString(PrefKeys::sttSelectedLanguage), std::optional<QString>(QStringLiteral("fr_FR")));

    // Picking stores at once.
    tts->forceActiveFocus();
    QTest::keyClick(m_window, Qt::Key_Down);
    QCOMPARE(tts->property("displayText").toString(), QStringLiteral("de-DE"));
    QCOMPARE(m_store->getString(PrefKeys::ttsSelectedLanguage), std::optional<QString>(QStringLiteral("de-DE")));
    stt->forceActiveFocus();
    QTest::keyClick(m_window, Qt::Key_Up);
    QCOMPARE(stt->property("displayText").toString(), QStringLiteral("English (United States)"));
    QCOMPARE(m_store->getString(PrefKeys::sttSelectedLanguage), std::optional<QString>(QStringLiteral("en_US")));
    QVERIFY(std::any_of(m_logLines.cbegin(), m_logLines.cend(),
                        [](const QString &line) { return line.endsWith(QStringLiteral("SettingsScreen:selected stt: en_US")); }));

    // Reset: nothing picked any more, and a save leaves the recognizer locale alone.
    screenState()->_resetSettings();
    QVERIFY(!m_store->containsKey(PrefKeys::sttSelectedLanguage));
    QCOMPARE(tts->property("displayText").toString(), QStringLiteral("en-US"));
    QVERIFY(screenState()->_saveSettings(false));
    QVERIFY(!m_store->containsKey(PrefKeys::sttSelectedLanguage));
}

// A click followed by a direct _showAbout() pushes two About pages, giving a depth of 4. The
// version line joins version and build with "+". The legal line ends with the current year and
// keeps no "{{" from its template. Back pops one page, giving a depth of 3.
void TestSettingsScreen::aboutPage()
{
    QVERIFY(openSettings());
    click(find("aboutButton"));
    // A second press before the first page has covered the button opens a second page.
    QVERIFY(QMetaObject::invokeMethod(m_page, "_showAbout"));
    QTRY_COMPARE(stackDepth(), 4);

    QQuickItem *about = qobject_cast<QQuickItem *>(
        stack()->property("currentItem").value<QObject *>());
    QVERIFY(about);
    QCOMPARE(about->objectName(), QStringLiteral("aboutPage"));
    auto item = [about](const char *name) { return about->findChild<QQuickItem *>(QLatin1String(name)); };
    QCOMPARE(item("aboutTitle")->property("text").toString(), QStringLiteral("Zelvo"));
    QCOMPARE(item("aboutVersion")->property("text").toString(), QStringLiteral("Version 2.0.1+15"));
    QVERIFY(item("aboutLegal")->property("text").toString().endsWith(
        QStringLiteral(", ") + QString::number(QDate::currentDate().year())));
    QVERIFY(!item("aboutLegal")->property("text").toString().contains(QStringLiteral("{{")));
    QCOMPARE(item("aboutDescription")->property("text").toString(),
             QStringLiteral("The Zelvo application is a fun way to explore and unleash your potential, and it "
                            "support Android/iOS/Mac/Linux/Web/Windows."));
    QQuickItem *icon = item("aboutIcon");
    QCOMPARE(icon->width(), 100.0);
    QCOMPARE(icon->height(), 100.0);
    QTRY_COMPARE(icon->property("status").toInt(), 1 /* Image.Ready */);

    // Back returns to the About page below, then to the settings page.
    click(item("backButton"));
    QTRY_COMPARE(stackDepth(), 3);
}

// The injected clock captures now by reference, so changing now changes what the next read sees.
// Each About page keeps the year read when it was pushed: the page at index 2 shows 2025 and the
// one at index 3 shows 2026.
void TestSettingsScreen::aboutYearTakenAtEachPress()
{
    QVERIFY(openSettings());
    QDateTime now(QDate(2025, 12, 31), QTime(23, 59, 59));
    screenState()->setClock([&now] { return now; });
    QCOMPARE(screenState()->aboutPageValues().value(QStringLiteral("legalLine")).toString(),
             QStringLiteral("© The Zelvo developers, 2025"));
    click(find("aboutButton"));
    QTRY_COMPARE(stackDepth(), 3);
    now = QDateTime(QDate(2026, 1, 1), QTime(0, 0, 1));
    // Pressed again from the settings page below: the new page shows the new year.
    QVERIFY(QMetaObject::invokeMethod(m_page, "_showAbout"));
    QTRY_COMPARE(stackDepth(), 4);
    QList<QQuickItem *> legal;
    for (int index : {2, 3}) {
        QVariant page;
        QMetaObject::invokeMethod(m_window, "pageAt", Q_RETURN_ARG(QVariant, page), Q_ARG(QVariant, index));
        QVERIFY(page.value<QObject *>());
        legal.append(page.value<QObject *>()->findChild<QQuickItem *>(QStringLiteral("aboutLegal")));
    }
    QVERIFY(legal.at(0)->property("text").toString().endsWith(QStringLiteral(", 2025")));
    QVERIFY(legal.at(1)->property("text").toString().endsWith(QStringLiteral(", 2026")));
}

void TestSettingsScreen::changelogAndLicences()
{
    QVERIFY(openSettings());
    click(find("aboutButton"));
    QTRY_COMPARE(stackDepth(), 3);
    // Reads currentItem afresh on each call, because every push and pop changes the top page.
    auto current = [this] {
        return qobject_cast<QQuickItem *>(stack()->property("currentItem").value<QObject *>());
    };
    click(current()->findChild<QQuickItem *>(QStringLiteral("changelogEntry")));
    QTRY_COMPARE(current()->objectName(), QStringLiteral("changelogPage"));
    QQuickItem *text = current()->findChild<QQuickItem *>(QStringLiteral("changelogText"));
    auto *document = text->property("textDocument").value<QQuickTextDocument *>();
    QVERIFY(document);
    const QString shown = document->textDocument()->toPlainText();
    // Rendered as Markdown: the heading is there, its "#" marks are not.
    QVERIFY(shown.startsWith(QStringLiteral("Changelog")));
    QVERIFY(!shown.contains(QStringLiteral("# ")));

    click(current()->findChild<QQuickItem *>(QStringLiteral("backButton")));
    QTRY_COMPARE(current()->objectName(), QStringLiteral("aboutPage"));
    click(current()->findChild<QQuickItem *>(QStringLiteral("licensesEntry")));
    QTRY_COMPARE(current()->objectName(), QStringLiteral("licensesPage"));
    QQuickItem *list = current()->findChild<QQuickItem *>(QStringLiteral("licensesList"));
    // The licences list must hold at least five entries.
    QVERIFY(list->property("count").toInt() >= 5);
}

// In the app both modules are loaded, the chat window's Appearance first: the settings pages' own
// singleton gives the same scheme and colours, follows a change of scheme, and makes QML warn of
// nothing (one object as the singleton of two modules has "already a QQmlContext").
void TestSettingsScreen::appearanceBesideTheChatWindows()
{
    // The settings types were registered in initTestCase(); registering the render types as well
    // puts both Appearance singletons in one engine.
    registerRenderQmlTypes();
    static QStringList warnings;
    warnings.clear();
    // A handler must be a plain function pointer, so the lambda captures nothing and collects
    // non-debug messages in a static list.
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
        if (type != QtDebugMsg)
            warnings.append(text);
    });
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick 2.15\n"
                      "import Zelvo.Render 1.0 as Render\n"
                      "import Zelvo.Settings 1.0 as Settings\n"
                      "QtObject {\n"
                      "    property bool windowDark: Render.Appearance.dark\n"
                      "    property bool pagesDark: Settings.Appearance.dark\n"
                      "    property string pagesText: Settings.Appearance.palette.promptText\n"
                      "}\n",
                      QUrl());
    std::unique_ptr<QObject> object(component.create());
    Appearance *appearance = Appearance::instance();
    // The previous override is saved and restored before any check runs, so a failing test leaves
    // neither the scheme nor the message handler changed.
    const QString scheme = appearance->overrideScheme();
    appearance->setOverrideScheme(QStringLiteral("dark"));
    // Without an object the fallbacks are false for dark and true for light, so the later checks
    // fail instead of passing by default.
    const bool darkAfterChange = object ? object->property("pagesDark").toBool() : false;
    const QString darkText = object ? object->property("pagesText").toString() : QString();
    appearance->setOverrideScheme(QStringLiteral("light"));
    const bool lightAfterChange = object ? object->property("pagesDark").toBool() : true;
    const QString lightText = object ? object->property("pagesText").toString() : QString();
    appearance->setOverrideScheme(scheme);
    qInstallMessageHandler(previous);

    QVERIFY2(object, qPrintable(component.errorString()));
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
    QVERIFY(darkAfterChange);
    QVERIFY(!lightAfterChange);
    QCOMPARE(darkText, Appearance::colour(QStringLiteral("promptText"), true));
    QCOMPARE(lightText, Appearance::colour(QStringLiteral("promptText"), false));
    QCOMPARE(object->property("windowDark").toBool(), appearance->isDark());
}

// The software scene graph draws no shader effects, and Material draws a raised control's or a
// dialog's background as a layer under one: there the layer is off, so the background itself shows.
void TestSettingsScreen::raisedBackgroundsDrawnBySoftware()
{
    // Skipped unless the software scene graph is in use.
    if (QQuickWindow::sceneGraphBackend() != QLatin1String("software"))
        QSKIP("runs with the software scene graph (QT_QUICK_BACKEND=software, as the suite does)");
    QVERIFY(openSettings());
    QObject *dialog = m_page->findChild<QObject *>(QStringLiteral("addModelDialog"));
    QVERIFY(dialog);
    // For each control, a push button, a combo box and a dialog, the background must exist with
    // layer.enabled off, and the dialog's background must be visible once the dialog opens.
    const QList<QObject *> controls{find("addModelButton"), find("colorSchemeComboBox"), dialog};
    for (QObject *control : controls) {
        QVERIFY(control);
        auto *background = control->property("background").value<QQuickItem *>();
        QVERIFY2(background, qPrintable(control->objectName()));
        QVERIFY2(!QQmlProperty::read(background, QStringLiteral("layer.enabled")).toBool(), qPrintable(control->objectName()));
    }
    click(find("addModelButton"));
    QTRY_VERIFY(dialog->property("opened").toBool());
    QVERIFY(dialog->property("background").value<QQuickItem *>()->isVisible());
}

QTEST_MAIN(TestSettingsScreen)
#include "tst_settings_screen.moc"
