#include "AppServices.h"
#include "CommandLine.h"
#include "PlatformQml.h"
#include "RenderModule.h"
#include "StoreFailureDialog.h"
#include "TerminationSignals.h"
#include "UiModule.h"
#include "files/DesktopAppFiles.h"
#include "i18n/AppLocalizations.h"
#include "keychain/KeychainCredentialStore.h"
#include "services/ChatService.h"
#include "services/ReplyStream.h"
#include "settings/SettingsScreenState.h"
#include "share/DesktopShareSheet.h"
#include "share/QtClipboard.h"
#include "speech/PocketSphinxRecognizer.h"
#include "speech/QtTextToSpeechEngine.h"
#include "store/PreferencesStore.h"
#include "window/WindowGeometryKeeper.h"

#include <QGuiApplication>
#include <QIcon>
#include <QLocale>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTimer>

namespace {
// Shown once per run when secrets cannot go to the keyring: the keys still work, until exit.
QString keyringNoticeText()
{
    return AppLocalizations::current().keyring_unavailable_notice();
}
constexpr int KeyringNoticeMs = 8000;
} // namespace

int main(int argc, char *argv[])
{
    // --help, --version and wrong options answer on the terminal, before any window or display.
    if (const std::optional<int> exitCode = CommandLine::handle(argc, argv))
        return *exitCode;

    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QGuiApplication app(argc, argv);
    // Logout (SIGTERM), Ctrl+C and a closed terminal quit through the event loop: the store flushes.
    TerminationSignals terminationSignals;
    QObject::connect(&terminationSignals, &TerminationSignals::received, &app, &QCoreApplication::quit);
    QGuiApplication::setApplicationName(QStringLiteral("Zelvo"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Zelvo"));
    QGuiApplication::setOrganizationName(QStringLiteral("Zelvo"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.zelvo.Zelvo"));
    QQuickStyle::setStyle(QStringLiteral("Material"));

    const QLocale uiLocale = AppLocalizations::resolve(QLocale().uiLanguages());
    AppLocalizations::setCurrent(uiLocale);
    // Right-to-left texts (Arabic) get a mirrored window, as their readers expect.
    QGuiApplication::setLayoutDirection(uiLocale.textDirection());

    // The process-wide store, with secrets in the desktop keyring where there is one.
    std::unique_ptr<CredentialStore> credentials = createSystemCredentialStore();
    PreferencesStore store(PreferencesStore::defaultDatabaseFile(), credentials.get());
    PreferencesStore::install(&store);

    // Platform backends; they live until the QML engine is gone.
    QtClipboard clipboard;
    DesktopShareSheet shareSheet(&clipboard);
    QtTextToSpeechEngine tts;
    PocketSphinxRecognizer recognizer;
    DesktopAppFiles appFiles;
    SettingsScreenState::setAppFiles(&appFiles);

    AppServices::Backends backends;
    backends.chatServiceFactory = [](ReplyStream *stream) { return new ChatService(stream); };
    backends.tts = &tts;
    backends.speech = &recognizer;
    backends.clipboard = &clipboard;
    backends.shareSheet = &shareSheet;
    // Translations name the locale of the platform window: the system's.
    backends.windowLocale = [] { return QLocale::system(); };
    AppServices::setBackends(backends);

    registerRenderQmlTypes();
    scheduleRenderWarmUp(); // runs during the home screen's start-up wait
    registerPlatformQmlTypes(&shareSheet);
    registerZelvoQmlTypes();
    QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/zelvo.svg")));

    // A preferences file that cannot be opened stops here: running on would only pretend to save.
    if (const std::optional<int> refused =
            StoreFailureDialog::runIfUnusable(store, PreferencesStore::defaultDatabaseFile()))
        return *refused;

    int code = 1;
    {
        QQmlApplicationEngine engine;
        engine.load(QUrl(QStringLiteral("qrc:/qml/MyApp.qml")));
        if (engine.rootObjects().isEmpty())
            return 1;
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
        WindowGeometryKeeper geometryKeeper(window, store);
        geometryKeeper.restore();

        bool keyringNoticeShown = false;
        auto showKeyringNotice = [&keyringNoticeShown, window] {
            if (keyringNoticeShown || !window)
                return;
            keyringNoticeShown = true;
            QMetaObject::invokeMethod(window, "showNotice", Q_ARG(QVariant, keyringNoticeText()),
                                      Q_ARG(QVariant, KeyringNoticeMs));
        };
        QObject::connect(&store, &PreferencesStore::secretStorageUnavailable, window, showKeyringNotice);
        if (!store.secretsPersistent())
            QTimer::singleShot(1500, window, showKeyringNotice);

        code = app.exec();
    }
    AppServices::setBackends({});
    store.flush();
    return code;
}
