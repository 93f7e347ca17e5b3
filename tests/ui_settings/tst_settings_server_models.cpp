// The settings page's server models and local servers, through the real QML against local test servers.
#include "LocalHttpServer.h"

#include "models/Constants.h"
#include "settings/ServerModelsState.h"
#include "settings/SettingsModule.h"
#include "settings/SettingsScreenState.h"
#include "store/PrefKeys.h"
#include "store/PreferencesStore.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <memory>

namespace {
// Host window for the page under test. openSettings pushes the real SettingsScreen.qml with no
// transition and returns the pushed item, which the fixture keeps as the page.
const char *hostQml = R"(
import QtQuick 2.15
import QtQuick.Controls 2.15
ApplicationWindow {
    width: 900
    height: 1600
    visible: true
    function openSettings() {
        return stack.push("qrc:/qml/settings/SettingsScreen.qml", {}, StackView.Immediate)
    }
    StackView {
        id: stack
        anchors.fill: parent
        initialItem: Item {}
    }
}
)";

// A model list with two ids. Tests expect the combo to grow by exactly two over the catalogue when
// this list is offered, so neither id may already be in Constants::models().
const QByteArray twoModels = R"({"object":"list","data":[{"id":"llama3:8b"},{"id":"qwen2.5:7b"}]})";

// Listening on port 0 lets the system pick a free local port. Closing it right away leaves a port
// with no listener, so requests to it fail to connect.
quint16 closedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}
} // namespace

// Each test gets a fresh temporary preferences store and a fresh QML engine from init, and cleanup
// tears them down. openSettings must run before find, because find searches only the opened page.
class TestSettingsServerModels : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void serverModelsOfferedWhenThePageOpens();
    void errorShownInlineAndRefreshRecovers();
    void noRequestForThePublicServiceOnOpen();
    void localServerFoundAndUsed();
    void noLocalServerSaysSo();

private:
    QQuickItem *openSettings();
    QQuickItem *find(const char *name) const;
    void click(QQuickItem *item);

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<PreferencesStore> m_store;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    // Both pointers point into objects owned by m_engine, so they are cleared whenever the engine
    // is reset.
    QQuickWindow *m_window = nullptr;
    QQuickItem *m_page = nullptr;
};

void TestSettingsServerModels::initTestCase()
{
    // The style and the QML type registration are set up once, before any engine loads QML that
    // needs them.
    QQuickStyle::setStyle(QStringLiteral("Material"));
    registerSettingsQmlTypes();
}

void TestSettingsServerModels::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // The store file lives in a per-test temporary directory, so values written by one test never
    // reach the next.
    m_store = std::make_unique<PreferencesStore>(m_dir->filePath(QStringLiteral("prefs.sqlite")));
    PreferencesStore::install(m_store.get());
    m_engine = std::make_unique<QQmlApplicationEngine>();
    m_engine->loadData(hostQml);
    // Loading the host QML must yield exactly one root object, the ApplicationWindow, before it is
    // cast.
    QCOMPARE(m_engine->rootObjects().size(), 1);
    m_window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().first());
    // Waiting for the window to be exposed lets the later mouse and key clicks reach a window that
    // is actually shown.
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    m_page = nullptr;
}

void TestSettingsServerModels::cleanup()
{
    // The engine goes first, so the QML page is destroyed while the store is still installed and
    // alive. Only then is the store uninstalled and deleted.
    m_engine.reset();
    m_window = nullptr;
    m_page = nullptr;
    // The probe ports are set through a static setter by the local-server tests. Restoring the
    // defaults keeps one test's ports from carrying over into later tests.
    ServerModelsState::setProbePorts(LocalServerProbe::defaultPorts());
    PreferencesStore::install(nullptr);
    m_store.reset();
    m_dir.reset();
}

QQuickItem *TestSettingsServerModels::openSettings()
{
    QVariant result;
    // A QML function returns var, so the result comes back as a QVariant holding the pushed item.
    QMetaObject::invokeMethod(m_window, "openSettings", Q_RETURN_ARG(QVariant, result));
    m_page = qobject_cast<QQuickItem *>(result.value<QObject *>());
    // Pending events are processed once, so the new page can handle its queued work before the
    // test inspects it.
    QCoreApplication::processEvents();
    return m_page;
}

// Walks the visual tree as well: a Repeater's entries are items without a QObject parent.
QQuickItem *findItem(QQuickItem *item, const QString &name)
{
    // A depth-first, pre-order search that returns the first match, starting with the item itself.
    // A null item yields null.
    if (!item)
        return nullptr;
    if (item->objectName() == name)
        return item;
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItem *found = findItem(child, name))
            return found;
    }
    return nullptr;
}

QQuickItem *TestSettingsServerModels::find(const char *name) const
{
    if (!m_page)
        return nullptr;
    // The cheap QObject child lookup runs first. If it fails, the search falls back to the visual
    // tree.
    if (auto *child = m_page->findChild<QQuickItem *>(QLatin1String(name)))
        return child;
    return findItem(m_page, QLatin1String(name));
}

void TestSettingsServerModels::click(QQuickItem *item)
{
    QVERIFY(item);
    // An invisible item fails the test with its object name as the message. Disabled items are
    // instead polled until they become enabled.
    QVERIFY2(item->isVisible(), qPrintable(item->objectName()));
    QTRY_VERIFY(item->isEnabled());
    // The click lands at the item's centre, mapped into window scene coordinates.
    const QPoint centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, centre);
}

void TestSettingsServerModels::serverModelsOfferedWhenThePageOpens()
{
    LocalHttpServer server;
    server.setHandler([](const RecordedRequest &) { return ScriptedResponse::json(200, twoModels); });
    // A random key lets the Authorization check prove that this exact stored key was sent.
    const QString key = QStringLiteral("test-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    // The stored URL already ends in /v1, so the expected request path is /v1/models.
    m_store->setString(PrefKeys::baseUrl, server.baseUrl() + QStringLiteral("/v1"));
    m_store->setString(PrefKeys::openaiApiKey, key);
    m_store->setString(PrefKeys::selectedModel, QStringLiteral("qwen2.5:7b")); // only the server offers it
    QVERIFY(openSettings());
    QQuickItem *combo = find("modelComboBox");
    QVERIFY(combo);
    QTRY_COMPARE(combo->property("count").toInt(), Constants::models().size() + 2);
    QCOMPARE(combo->property("displayText").toString(), QStringLiteral("qwen2.5:7b"));
    QCOMPARE(server.requestCount(), 1);
    QCOMPARE(server.requests().first().path(), QByteArray("/v1/models"));
    QCOMPARE(server.requests().first().header("Authorization"), "Bearer " + key.toUtf8());
    QVERIFY(!find("serverModelsError")->isVisible());

    // Picking a server model stores it like any other choice.
    combo->forceActiveFocus();
    // Key_Up moves the selection one entry back from qwen2.5:7b, and that entry must be llama3:8b.
    QTest::keyClick(m_window, Qt::Key_Up);
    QCOMPARE(combo->property("displayText").toString(), QStringLiteral("llama3:8b"));
    QCOMPARE(m_store->getString(PrefKeys::selectedModel), std::optional<QString>(QStringLiteral("llama3:8b")));
    // The catalogue itself is not changed by the server's list.
    QVERIFY(!m_store->containsKey(PrefKeys::models));
}

void TestSettingsServerModels::errorShownInlineAndRefreshRecovers()
{
    LocalHttpServer server;
    // Queued responses are served in order: the 401 answers the request made on open, and the 200
    // answers the first refresh.
    server.enqueue(ScriptedResponse::json(401, R"({"error":{"message":"Incorrect API key provided"}})"));
    server.enqueue(ScriptedResponse::json(200, twoModels));
    // No API key is stored here, so the first request must carry no Authorization header.
    m_store->setString(PrefKeys::baseUrl, server.baseUrl());
    QVERIFY(openSettings());
    QQuickItem *error = find("serverModelsError");
    QTRY_VERIFY(error->isVisible());
    QVERIFY2(error->property("text").toString().contains(QLatin1String("HTTP 401: Incorrect API key provided")),
             qPrintable(error->property("text").toString()));
    QCOMPARE(find("modelComboBox")->property("count").toInt(), Constants::models().size());
    QVERIFY(!server.requests().first().hasHeader("Authorization")); // no key typed

    click(find("refreshModelsButton"));
    QTRY_COMPARE(find("modelComboBox")->property("count").toInt(), Constants::models().size() + 2);
    QVERIFY(!error->isVisible());
    QCOMPARE(server.requestCount(), 2);

    // The server goes away: the refresh reports it and offers the catalogue alone again.
    const QString deadUrl = QStringLiteral("http://127.0.0.1:%1").arg(closedPort());
    // Setting the URL through the state object changes it without typing into the field. The
    // following refresh then targets a port with no listener.
    SettingsScreenState *state = m_page->findChild<SettingsScreenState *>(QStringLiteral("settingsScreenState"));
    state->setBaseUrl(deadUrl);
    click(find("refreshModelsButton"));
    QTRY_VERIFY(error->isVisible());
    // After a failed refresh, the previously loaded server models are dropped and only the
    // catalogue remains.
    QCOMPARE(find("modelComboBox")->property("count").toInt(), Constants::models().size());
}

void TestSettingsServerModels::noRequestForThePublicServiceOnOpen()
{
    // No base URL is stored in this test. The page must open without loading anything and without
    // showing an error.
    QVERIFY(openSettings());
    SettingsScreenState *state = m_page->findChild<SettingsScreenState *>(QStringLiteral("settingsScreenState"));
    QVERIFY(!state->server()->loading());
    QVERIFY(!find("serverModelsError")->isVisible());
}

void TestSettingsServerModels::localServerFoundAndUsed()
{
    LocalHttpServer server;
    server.setHandler([](const RecordedRequest &) { return ScriptedResponse::json(200, twoModels); });
    // Probing checks the closed port first and then the live server. Only the live one should
    // produce an entry, so exactly one entry, entry 0, is expected.
    ServerModelsState::setProbePorts({closedPort(), server.port()});
    QVERIFY(openSettings());
    // Opening the page does not probe; probing starts only when the button is clicked.
    QCOMPARE(server.requestCount(), 0);
    click(find("localServerButton"));
    QTRY_VERIFY(find("localServerEntry0"));
    QTRY_VERIFY(find("localServerEntry0")->isVisible());
    QVERIFY(!find("localServerEntry1"));
    QVERIFY(find("localServerEntry0")->property("text").toString().contains(server.baseUrl()));
    QVERIFY(!server.requests().first().hasHeader("Authorization"));

    click(find("localServerEntry0"));
    // Choosing the entry stores the server's URL as the base URL and the first model in its list,
    // llama3:8b, as the selected model.
    QTRY_COMPARE(find("baseUrlFieldInput")->property("text").toString(), server.baseUrl());
    QCOMPARE(m_store->getString(PrefKeys::baseUrl), std::optional<QString>(server.baseUrl()));
    QCOMPARE(m_store->getString(PrefKeys::selectedModel), std::optional<QString>(QStringLiteral("llama3:8b")));
    QCOMPARE(find("modelComboBox")->property("displayText").toString(), QStringLiteral("llama3:8b"));
    QCOMPARE(find("modelComboBox")->property("count").toInt(), Constants::models().size() + 2);
}

void TestSettingsServerModels::noLocalServerSaysSo()
{
    ServerModelsState::setProbePorts({closedPort()});
    QVERIFY(openSettings());
    // The "none" label stays hidden until a probe has run and found nothing.
    QVERIFY(!find("localServerNone")->isVisible());
    click(find("localServerButton"));
    QTRY_VERIFY(find("localServerNone")->isVisible());
    QVERIFY(!find("localServerEntry0"));
    // A probe that finds no server leaves the stored base URL untouched.
    QVERIFY(!m_store->containsKey(PrefKeys::baseUrl));
}

QTEST_MAIN(TestSettingsServerModels)
#include "tst_settings_server_models.moc"
