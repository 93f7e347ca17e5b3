// start_ms_5000: process start -> chat screen painted with a 5,000-message channel, minus the fixed
// 1-second wait of the home screen. The parent prepares the store, then starts this program again
// as a child that wires the application like main.cpp does (same attributes, store class, platform
// backends, QML, registration and warm-up; the keyring is left out, as a machine without a desktop
// session has none, and the clipboard is a null one) and reports when the frame
// that first shows the chat screen with its list filled has been drawn ("painted": the window's
// frameSwapped after the list holds all messages and has its delegates). Median of 5 starts.
// Where the time goes is printed too (medians): process start -> the home screen made (its 1 s wait
// starts as the root QML finishes loading), how late the wait ends (the event loop busy when it is
// due), the end of the wait -> painted.
#include "BenchSupport.h"

#include "AppServices.h"
#include "PlatformQml.h"
#include "RenderModule.h"
#include "UiModule.h"
#include "models/PromptStorage.h"
#include "platform/Clipboard.h"
#include "services/ChatService.h"
#include "services/ReplyStream.h"
#include "share/DesktopShareSheet.h"
#include "speech/PocketSphinxRecognizer.h"
#include "speech/QtTextToSpeechEngine.h"
#include "store/PreferencesStore.h"
#include "store/PrefKeys.h"

#include <QGuiApplication>
#include <QIcon>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>

namespace {

class NullClipboard : public Clipboard
{
public:
    bool setText(const QString &) override { return true; }
    QString text() const override { return {}; }
};

QQuickItem *findItem(QQuickItem *root, const QString &name)
{
    if (!root)
        return nullptr;
    if (root->objectName() == name)
        return root;
    const auto children = root->childItems();
    for (QQuickItem *child : children) {
        if (QQuickItem *found = findItem(child, name))
            return found;
    }
    return nullptr;
}

// The list has made the delegates of at least one message ("message" + row).
bool hasEntries(QQuickItem *list)
{
    auto *content = list->property("contentItem").value<QQuickItem *>();
    const auto children = content ? content->childItems() : QList<QQuickItem *>();
    for (QQuickItem *child : children) {
        const QString name = child->objectName();
        if (name.startsWith(QLatin1String("message")) && name.size() > 7 && name.at(7).isDigit())
            return true;
    }
    return false;
}

int child(const QString &databaseFile)
{
    int argc = 1;
    char name[] = "bench_start";
    char *argv[] = {name, nullptr};
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Material"));
    PreferencesStore store(databaseFile);
    PreferencesStore::install(&store);
    NullClipboard clipboard;
    DesktopShareSheet shareSheet(&clipboard);
    QtTextToSpeechEngine tts;
    PocketSphinxRecognizer recognizer;
    AppServices::Backends backends;
    backends.chatServiceFactory = [](ReplyStream *stream) { return new ChatService(stream); };
    backends.tts = &tts;
    backends.speech = &recognizer;
    backends.clipboard = &clipboard;
    backends.shareSheet = &shareSheet;
    AppServices::setBackends(backends);
    registerRenderQmlTypes();
    scheduleRenderWarmUp();
    registerPlatformQmlTypes(&shareSheet);
    registerZelvoQmlTypes();
    QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/zelvo.svg")));

    QQmlApplicationEngine engine;
    engine.load(QUrl(QStringLiteral("qrc:/qml/MyApp.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    std::printf("loaded %.3f\n", bench::monotonicMs());
    QQuickItem *home = findItem(window->contentItem(), QStringLiteral("home"));
    bool ready = false;
    bool filled = false;
    QTimer poll;
    poll.setInterval(1);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!ready && home && home->property("ready").toBool()) {
            ready = true;
            std::printf("ready %.3f\n", bench::monotonicMs());
        }
        QQuickItem *list = findItem(window->contentItem(), QStringLiteral("messageList"));
        if (list && list->isVisible() && list->property("count").toInt() == 5000 && hasEntries(list)) {
            filled = true;
            poll.stop();
            window->update();
        }
    });
    poll.start();
    QObject::connect(window, &QQuickWindow::frameSwapped, [&] {
        if (!filled)
            return;
        std::printf("painted %.3f\n", bench::monotonicMs());
        std::fflush(stdout);
        QTimer::singleShot(0, &app, &QCoreApplication::quit);
    });
    QTimer::singleShot(30000, &app, &QCoreApplication::quit);
    const int code = app.exec();
    AppServices::setBackends({});
    return code;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 3 && QByteArray(argv[1]) == "--child")
        return child(QString::fromLocal8Bit(argv[2]));

    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    // "--prepare FILE" only writes the store, for running the child under a profiler by hand.
    const bool prepareOnly = argc == 3 && QByteArray(argv[1]) == "--prepare";
    const QString db = prepareOnly ? QString::fromLocal8Bit(argv[2]) : dir.filePath(QStringLiteral("prefs.db"));
    {
        PreferencesStore store(db);
        QJsonArray array;
        for (int i = 0; i < 5000; ++i) {
            const QString text = i % 2 ? QStringLiteral("Reply %1 with **bold** text, a list:\n\n- one\n- two\n\nand "
                                                        "```python\nprint(%1)\n```\n").arg(i)
                                       : QStringLiteral("Question %1?").arg(i);
            array.append(QJsonObject{{"role", i % 2 ? "assistant" : "user"}, {"content", text}});
        }
        PromptStorage(store).savePrompts({Prompt::create(QStringLiteral("Bench"), QStringLiteral("You answer."),
                                                         QStringLiteral("c"), QStringLiteral("42"), true)});
        store.setString(QStringLiteral("42"),
                        QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact)));
        store.flush();
    }
    if (prepareOnly)
        return 0;
    std::vector<double> runs, loaded, late, shown;
    auto timeOf = [](const QByteArray &out, const char *name) {
        const QByteArray key = QByteArray(name) + ' ';
        const int at = out.indexOf(key);
        const int end = at < 0 ? -1 : out.indexOf('\n', at);
        return at < 0 ? -1.0 : out.mid(at + key.size(), end < 0 ? -1 : end - at - key.size()).trimmed().toDouble();
    };
    for (int r = 0; r < 5; ++r) {
        QProcess process;
        const double t0 = bench::monotonicMs();
        process.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), db});
        process.waitForFinished(60000);
        const QByteArray out = process.readAllStandardOutput();
        const int at = out.indexOf("painted ");
        if (at < 0) {
            std::printf("  start %d: no paint reported (%s)\n", r, process.readAllStandardError().constData());
            continue;
        }
        const double painted = timeOf(out, "painted");
        runs.push_back(painted - t0 - 1000);
        const double made = timeOf(out, "loaded"), ended = timeOf(out, "ready");
        if (made > 0 && ended > 0) {
            loaded.push_back(made - t0);
            late.push_back(ended - made - 1000);
            shown.push_back(painted - ended);
        }
    }
    std::printf("  process start -> home screen made %.0f ms, the wait ends %.0f ms late, then painted after %.0f ms "
                "(medians)\n",
                bench::median(loaded), bench::median(late), bench::median(shown));
    std::printf("  process start -> chat screen painted, 5,000 messages: median %.0f ms after the 1 s wait "
                "(min %.0f, max %.0f)\n",
                bench::median(runs), runs.empty() ? 0 : *std::min_element(runs.begin(), runs.end()),
                runs.empty() ? 0 : *std::max_element(runs.begin(), runs.end()));
    bench::figure("start_ms_5000", bench::median(runs));
    return 0;
}
