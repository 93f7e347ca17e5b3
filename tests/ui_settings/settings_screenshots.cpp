// Renders the settings page, the Add New Model dialog and the About pages to PNG files for review.
//   settings_screenshots <output directory>      (run it under xvfb-run for faithful Material rendering)

#include "i18n/AppLocalizations.h"
#include "models/GlobalData.h"
#include "platform/AppFiles.h"
#include "settings/SettingsModule.h"
#include "settings/SettingsScreenState.h"
#include "store/PrefKeys.h"
#include "store/PreferencesStore.h"

#include <QDir>
#include <QEventLoop>
#include <QGuiApplication>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <QUuid>

#include <cstdio>
#include <memory>

namespace {

// Stands in for AppFiles with no temporary directory and no service key file: temporaryDirectory()
// answers an empty path and removeTemporaryDirectory() reports failure. The version and build
// number come from the ZELVO_VERSION and ZELVO_BUILD_NUMBER macros, which must be string literals
// defined at build time, so the About page in the screenshots shows the build's own numbers.
class SampleAppFiles : public AppFiles
{
public:
    QString temporaryDirectory() override { return {}; }
    bool removeTemporaryDirectory() override { return false; }
    QString serviceKeyFile() const override { return {}; }
    QString version() const override { return QStringLiteral(ZELVO_VERSION); }
    QString buildNumber() const override { return QStringLiteral(ZELVO_BUILD_NUMBER); }
};

// Host window for the pages. The Material theme, accent and colours are bound to the Appearance
// singleton, so a colour scheme written to the store before the page opens reaches the whole
// window. openSettings() pushes with StackView.Immediate, so no push transition has to finish.
// LayoutMirroring follows the application's layout direction, which main() sets for right-to-left
// locales. The empty initialItem puts the settings page at depth 2, above a blank page.
const char *hostQml = R"(
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import Zelvo.Settings 1.0
ApplicationWindow {
    width: 900
    height: 1120
    visible: true
    Material.theme: Appearance.dark ? Material.Dark : Material.Light
    Material.primary: Material.Purple
    Material.accent: Appearance.palette.accent
    Material.background: Appearance.palette.windowBackground
    Material.foreground: Appearance.palette.primaryText
    font.family: "Noto Sans"
    function openSettings() {
        return stack.push("qrc:/qml/settings/SettingsScreen.qml", {}, StackView.Immediate)
    }
    function current() { return stack.currentItem }
    StackView {
        id: stack
        anchors.fill: parent
        LayoutMirroring.enabled: Qt.application.layoutDirection === Qt.RightToLeft
        LayoutMirroring.childrenInherit: true
        initialItem: Item {}
    }
}
)";

// Runs a local event loop for ms milliseconds instead of sleeping, so timers, bindings, animations
// and image loads keep being processed while the program waits. The loop is the timer's context
// object, so quit() only reaches this loop.
void pause(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// open() must come before page(), current() or shoot(). close() destroys the engine and, with it,
// the window and page, so m_window and m_page dangle until the next open(). Each open() builds a
// fresh engine, so the page reads the store again.
class Shooter
{
public:
    explicit Shooter(QString directory) : m_directory(std::move(directory)) {}

    // Answers false when the host QML did not load or openSettings() returned no page. The 400 ms
    // pause lets the freshly pushed page lay itself out before the first shot.
    bool open()
    {
        m_engine = std::make_unique<QQmlApplicationEngine>();
        m_engine->loadData(hostQml);
        if (m_engine->rootObjects().isEmpty())
            return false;
        m_window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().first());
        QVariant page;
        // QML functions return var, so the result is collected as a QVariant and unwrapped to a
        // QObject pointer.
        QMetaObject::invokeMethod(m_window, "openSettings", Q_RETURN_ARG(QVariant, page));
        m_page = page.value<QObject *>();
        pause(400);
        return m_page != nullptr;
    }
    // Used between scenarios: values written to the store after close() are only seen by the page
    // created at the next open().
    void close() { m_engine.reset(); }

    QObject *page() const { return m_page; }
    // Answers the top of the stack, which becomes an About, changelog or licences page once those
    // are pushed. page() keeps answering the settings page.
    QObject *current() const
    {
        QVariant item;
        QMetaObject::invokeMethod(m_window, "current", Q_RETURN_ARG(QVariant, item));
        return item.value<QObject *>();
    }

    // Grabs the window after a settle pause and saves it as <directory>/<name>.png. For example,
    // out "shots" and name "about" give "shots/about.png". The path goes to stdout on success and
    // to stderr on failure. The method answers false if the grab is null or the save fails.
    bool shoot(const QString &name)
    {
        pause(700); // transitions and ripples settle
        const QImage image = m_window->grabWindow();
        const QString file = m_directory + QLatin1Char('/') + name + QStringLiteral(".png");
        if (image.isNull() || !image.save(file)) {
            std::fprintf(stderr, "could not write %s\n", qPrintable(file));
            return false;
        }
        std::printf("%s\n", qPrintable(file));
        return true;
    }

private:
    QString m_directory;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow *m_window = nullptr;
    QObject *m_page = nullptr;
};

} // namespace

// Arguments: argv[1] is the output directory, optional argv[2] a locale name, and optional argv[3]
// a colour scheme. Exits with 2 on a usage error, 1 if any shot failed and 0 otherwise.
int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: settings_screenshots <output directory> [locale] [light|dark]\n");
        return 2;
    }
    if (argc > 2) { // the window in another language, mirrored for right-to-left ones as in the app
        // A locale such as "ar" reports Qt::RightToLeft from textDirection(), which mirrors the
        // StackView through the binding in hostQml.
        const QLocale locale(QString::fromLatin1(argv[2]));
        AppLocalizations::setCurrent(locale);
        QGuiApplication::setLayoutDirection(locale.textDirection());
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    // The mkpath result is not checked; an unusable directory shows up later as a failed save in
    // shoot().
    QDir().mkpath(out);
    // The style and the QML type registration must both be in place before the first loadData() in
    // Shooter::open().
    QQuickStyle::setStyle(QStringLiteral("Material"));
    registerSettingsQmlTypes();
    SampleAppFiles files;
    // Only a pointer to the local files object is handed over. It is cleared again before main()
    // returns, while files still exists.
    SettingsScreenState::setAppFiles(&files);

    // The preferences live in a temporary directory that is removed when dir goes out of scope, so
    // each run starts from an empty store.
    QTemporaryDir dir;
    PreferencesStore store(dir.filePath(QStringLiteral("prefs.sqlite")));
    PreferencesStore::install(&store);
    // The colour scheme as the Appearance setting stores it (the page applies it when it opens).
    if (argc > 3)
        store.setString(PrefKeys::colorScheme, QString::fromLatin1(argv[3]));
    Shooter shooter(out);
    // Each step is written as "open && shoot && ok", so a shot is still attempted after an earlier
    // one failed. The only exception is a failed open(), which skips that shoot().
    bool ok = true;

    // An empty store, before speech has been set up.
    ok = shooter.open() && shooter.shoot(QStringLiteral("settings-empty")) && ok;
    shooter.close();

    // Stored values and both language lists; a temperature that is not a number after Save.
    store.setString(PrefKeys::openaiApiKey, QUuid::createUuid().toString(QUuid::WithoutBraces));
    store.setString(PrefKeys::baseUrl, QStringLiteral("http://127.0.0.1:11434"));
    store.setDouble(PrefKeys::temperature, 0.7);
    store.setBool(PrefKeys::continueConversationEnable, true);
    store.setString(PrefKeys::selectedModel, QStringLiteral("gpt-4-turbo-preview"));
    // Both language lists are filled before this open(), so the page shows its language combo
    // boxes rather than the "no languages" notices.
    GlobalData::instance().addTtsLanguages({QStringLiteral("en-US"), QStringLiteral("de-DE")});
    GlobalData::instance().addSpeechLocales({{QStringLiteral("en_US"), QStringLiteral("English (United States)")},
                                             {QStringLiteral("fr_FR"), QStringLiteral("French (France)")}});
    ok = shooter.open() && shooter.shoot(QStringLiteral("settings-languages")) && ok;
    auto *state = shooter.page()->findChild<SettingsScreenState *>(QStringLiteral("settingsScreenState"));
    // "0,7" uses a decimal comma, which the temperature parser rejects, so the save leaves the
    // field's error visible for the next shot.
    state->setTemperatureText(QStringLiteral("0,7"));
    state->_saveSettings(true);
    ok = shooter.shoot(QStringLiteral("settings-temperature-error")) && ok;

    // Each dialog is opened through its QML open() and closed again after its shot, so the next
    // screenshot shows only its own dialog.
    QMetaObject::invokeMethod(shooter.page()->findChild<QObject *>(QStringLiteral("addModelDialog")), "open");
    ok = shooter.shoot(QStringLiteral("add-model-dialog")) && ok;
    QMetaObject::invokeMethod(shooter.page()->findChild<QObject *>(QStringLiteral("addModelDialog")), "close");

    QMetaObject::invokeMethod(shooter.page()->findChild<QObject *>(QStringLiteral("resetSettingsDialog")), "open");
    ok = shooter.shoot(QStringLiteral("reset-settings-dialog")) && ok;
    QMetaObject::invokeMethod(shooter.page()->findChild<QObject *>(QStringLiteral("resetSettingsDialog")), "close");

    // From here on the About page is on top, so later lookups go through current() rather than
    // page().
    QMetaObject::invokeMethod(shooter.page(), "_showAbout");
    ok = shooter.shoot(QStringLiteral("about")) && ok;
    // Invoking a signal by name through invokeMethod emits it, just as a real click would.
    QMetaObject::invokeMethod(shooter.current()->findChild<QObject *>(QStringLiteral("changelogEntry")), "clicked");
    ok = shooter.shoot(QStringLiteral("about-changelog")) && ok;
    QMetaObject::invokeMethod(shooter.current()->findChild<QObject *>(QStringLiteral("backButton")), "clicked");
    // Gives the pop back to the About page time to finish, so current() answers that page when
    // licensesEntry is looked up.
    pause(500);
    QMetaObject::invokeMethod(shooter.current()->findChild<QObject *>(QStringLiteral("licensesEntry")), "clicked");
    ok = shooter.shoot(QStringLiteral("about-licenses")) && ok;
    shooter.close();

    // The store and the files object are locals of main(), so both are unregistered before they
    // are destroyed.
    PreferencesStore::install(nullptr);
    SettingsScreenState::setAppFiles(nullptr);
    return ok ? 0 : 1;
}
