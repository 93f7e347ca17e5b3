// Renders every screen and dialog of the window with sample data to PNG files for review.
//   ui_screenshots <output directory> [locale] [WIDTHxHEIGHT] [light|dark]
// Run under xvfb-run (scripts/screenshots.sh): the offscreen platform drops Material backgrounds.

#include "i18n/AppLocalizations.h"
#include "UiTestApp.h"

#include "Appearance.h"
#include "models/ChatHistory.h"
#include "models/PromptStorage.h"
#include "store/PrefKeys.h"

#include <QDir>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QQuickStyle>
#include <QScreen>

namespace {

// A sample assistant reply with bold text, a fenced code block, a table, a list and italics, so
// one chat shot shows how each of these is laid out.
const char *const sampleReply = R"(Here is a small function that reads a file **line by line** and counts the words:

```python
from pathlib import Path

def count_words(path: str) -> int:
    """Return the number of words in a text file."""
    total = 0
    for line in Path(path).read_text(encoding="utf-8").splitlines():
        total += len(line.split())  # blanks separate words
    return total
```

| Input | Words |
|---|---|
| `hello world` | 2 |
| empty file | 0 |

- It reads the file once.
- It works for *any* UTF-8 text.)";

// Saves grabs of one window as PNG files in one directory, each under the name it is given.
class Shooter
{
public:
    Shooter(QQuickWindow *window, QString directory) : m_window(window), m_directory(std::move(directory)) {}

    // settleMs is how long the event loop runs before the grab, so animations and loading can
    // finish. A null image or a failed save only logs a warning, so the later shots still run.
    void shot(const QString &name, int settleMs = 500)
    {
        QTest::qWait(settleMs);
        const QImage image = m_window->grabWindow();
        const QString file = QDir(m_directory).filePath(name + QStringLiteral(".png"));
        if (image.isNull() || !image.save(file))
            qWarning("could not write %s", qPrintable(file));
        else
            qInfo("wrote %s (%dx%d)", qPrintable(file), image.width(), image.height());
    }

private:
    QQuickWindow *m_window;
    QString m_directory;
};

// Searches from the window's content item and warns when nothing has that name; callers must
// handle null.
QQuickItem *item(QQuickWindow *window, const QString &name)
{
    QQuickItem *found = findItem(window->contentItem(), name);
    if (!found)
        qWarning("no item %s", qPrintable(name));
    return found;
}

// Clicks the centre of the named item in window coordinates. A missing item is skipped, so the
// rest of the run continues.
void click(QQuickWindow *window, const QString &name, Qt::MouseButton button = Qt::LeftButton)
{
    if (QQuickItem *target = item(window, name)) {
        const QPoint at = target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint();
        QTest::mouseClick(window, button, Qt::NoModifier, at);
    }
}

// Escape closes the topmost popup, and the pause lets it finish closing before the next step.
void closePopups(QQuickWindow *window)
{
    QTest::keyClick(window, Qt::Key_Escape);
    QTest::qWait(300);
}

/** @brief A question in the window's language, with Latin words and digits in it (fonts, direction). */
QString localQuestion(const QString &locale)
{
    // Locales starting with "ar" or "ja" get their own question; every other locale, including the
    // default "en", gets the English one.
    if (locale.startsWith(QLatin1String("ar")))
        return QStringLiteral("شكرا! هل تعمل الدالة count_words مع ملف UTF-8 حجمه 2 GB؟\nوماذا عن الأسطر الفارغة؟");
    if (locale.startsWith(QLatin1String("ja")))
        return QStringLiteral("ありがとう！count_words は 2 GB の UTF-8 ファイルでも動きますか？\n空行はどうなりますか？");
    return QStringLiteral("Thanks! Does count_words work on a 2 GB UTF-8 file?\nAnd what about empty lines?");
}

// Four prompts, all in the "Default" group. The messages go to channel 1700000000300, the id of
// the first prompt, so the four messages form that prompt's conversation.
void fillStore(PreferencesStore &store, const QString &locale)
{
    store.setString(PrefKeys::openaiApiKey, fakeApiKey());
    PromptStorage prompts(store);
    const PromptList list{
        Prompt::create(QStringLiteral("Python Mentor"),
                       QStringLiteral("You are a patient Python mentor. Explain each step and keep examples short."),
                       QStringLiteral("Default"), QStringLiteral("1700000000300"), true),
        Prompt::create(QStringLiteral("World Class Engineer"), QStringLiteral("You are the world class software engineer."),
                       QStringLiteral("Default"), QStringLiteral("1700000000200")),
        Prompt::create(QStringLiteral("Translation Review Expert"),
                       QStringLiteral("Play a role as word-class Mobile Strings Translations Reviewers \n 1. Review the "
                                      "translations carefully as the NATIVE speaker."),
                       QStringLiteral("Default"), QStringLiteral("1700000000100")),
        Prompt::create(QStringLiteral("Default"), QStringLiteral("You are world-class personal assistant"),
                       QStringLiteral("Default"), QStringLiteral("1700000000000")),
    };
    prompts.savePrompts(list);
    ChatHistory history(store);
    const QString channel = QStringLiteral("1700000000300");
    history.addMessageWithPromptChannel(ChatMessage::create("user", "How do I count the words in a text file?"), channel);
    history.addMessageWithPromptChannel(ChatMessage::create("assistant", QString::fromUtf8(sampleReply)), channel);
    // The third message is in the chosen language, so the chat shot mixes scripts.
    history.addMessageWithPromptChannel(ChatMessage::create("user", localQuestion(locale)), channel);
    history.addMessageWithPromptChannel(
        ChatMessage::create("assistant", "Yes: an empty line splits into no words, so it adds **0** to the total."),
        channel);
}

} // namespace

// Arguments in order: output directory (default "screenshots"), locale, WIDTHxHEIGHT and scheme.
// Each later argument is read only when all the ones before it are given.
int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Zelvo"));
    // The style is set before the QML engine is created, as Qt Quick Controls requires.
    QQuickStyle::setStyle(QStringLiteral("Material"));
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots");
    QDir().mkpath(out);
    // ui_screenshots [dir] [locale] [WIDTHxHEIGHT]: the window in another language (mirrored for
    // right-to-left ones, as the app does) and size.
    if (argc > 2) {
        const QLocale locale(QString::fromLatin1(argv[2]));
        AppLocalizations::setCurrent(locale);
        // Right-to-left locales mirror the whole layout.
        QGuiApplication::setLayoutDirection(locale.textDirection());
    }
    QSize windowSize(1100, 720);
    if (argc > 3) {
        // "800x600" gives 800 by 600. Anything that does not split into exactly two parts keeps
        // 1100x720, and a part that is not a number becomes 0.
        const QStringList parts = QString::fromLatin1(argv[3]).split(QLatin1Char('x'));
        if (parts.size() == 2)
            windowSize = QSize(parts.at(0).toInt(), parts.at(1).toInt());
    }

    QTemporaryDir dir;
    PreferencesStore store(dir.filePath(QStringLiteral("prefs.db")));
    // The store is installed and filled before the engine loads the window, so the window finds
    // the sample data when it loads.
    PreferencesStore::install(&store);
    fillStore(store, argc > 2 ? QString::fromLatin1(argv[2]) : QStringLiteral("en"));
    // The colour scheme as the Appearance setting stores it; the window applies it when it loads.
    const QString scheme = argc > 4 ? QString::fromLatin1(argv[4]) : QStringLiteral("light");
    store.setString(PrefKeys::colorScheme, scheme);

    FakeClipboard clipboard;
    FakeShareSheet shareSheet;
    AvailableRecognizer recognizer;
    // The application creates services through the factory. The QPointer keeps only the last one
    // made and becomes null if it is deleted, which the later checks test for.
    QPointer<ScriptedChatService> service;
    AppServices::Backends backends;
    backends.chatServiceFactory = [&service](ReplyStream *stream) {
        service = new ScriptedChatService(stream);
        return service.data();
    };
    backends.speech = &recognizer;
    backends.clipboard = &clipboard;
    backends.shareSheet = &shareSheet;
    // Backends are set before the QML types are registered and the window is loaded.
    AppServices::setBackends(backends);
    UiTestApp::registerAll();
    Appearance::instance()->setOverrideScheme(QStringLiteral("light"));

    QQmlApplicationEngine engine;
    engine.load(QUrl(QStringLiteral("qrc:/qml/MyApp.qml")));
    // Exits with status 1 when the main QML file fails to load.
    if (engine.rootObjects().isEmpty())
        return 1;
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    window->resize(windowSize);
    if (!QTest::qWaitForWindowExposed(window))
        qWarning("window not exposed");
    Shooter shooter(window, out);

    shooter.shot(QStringLiteral("01-home-starting"), 200);
    // Waits up to 3 s for the prompt panel; on timeout it only warns and keeps going.
    if (!QTest::qWaitFor([&] { return findItem(window->contentItem(), QStringLiteral("promptPanel")) != nullptr; }, 3000))
        qWarning("timed out waiting for the panel");
    shooter.shot(QStringLiteral("02-home-chat"), 1200);

    // The other scheme, live.
    Appearance::instance()->setOverrideScheme(scheme == QLatin1String("dark") ? QStringLiteral("light") : QStringLiteral("dark"));
    shooter.shot(QStringLiteral("03-home-chat-other-scheme"), 800);
    Appearance::instance()->setOverrideScheme(scheme);
    QTest::qWait(300);

    // The search window with results, the export menu and the model list of the chat bar.
    // Opened as Ctrl+F opens it (a shortcut needs a window manager, which xvfb-run has not).
    if (QObject *search = window->findChild<QObject *>(QStringLiteral("searchDialog")))
        QMetaObject::invokeMethod(search, "open");
    QTest::qWait(400);
    // The query "words" matches the sample conversation, so the search shot has results.
    if (QQuickItem *field = item(window, QStringLiteral("searchField")))
        field->setProperty("text", QStringLiteral("words"));
    QTest::keyClick(window, Qt::Key_Down);
    shooter.shot(QStringLiteral("03a-search"), 600);
    closePopups(window);
    click(window, QStringLiteral("exportButton"));
    shooter.shot(QStringLiteral("03b-export-menu"), 600);
    closePopups(window);
    click(window, QStringLiteral("modelPicker"));
    shooter.shot(QStringLiteral("03c-model-picker"), 600);
    closePopups(window);
    // A message opened from the search, highlighted.
    if (QQuickItem *chat = item(window, QStringLiteral("chatScreen")))
        QMetaObject::invokeMethod(chat, "showMessage", Q_ARG(QVariant, 0));
    shooter.shot(QStringLiteral("03d-search-opened-message"), 300);
    QTest::qWait(2500);

    // Typing and sending: busy indicator and grey send icon.
    QQuickItem *input = item(window, QStringLiteral("inputField"));
    // Sets the text directly rather than typing it, so the shot shows a filled input field.
    input->forceActiveFocus();
    input->setProperty("text", QStringLiteral("Can you add type hints and a docstring test?\nAnd explain splitlines()."));
    shooter.shot(QStringLiteral("04-chat-typing"));
    click(window, QStringLiteral("sendButton"));
    shooter.shot(QStringLiteral("05-chat-sending"), 700);
    // Runs only if the factory made a service and it received the request; otherwise the thinking
    // and streaming shots are skipped.
    if (service && !service->replies.isEmpty()) {
        PendingReply *reply = service->replies.last();
        // A model that reasons first: the thinking section, open, with the seconds counted.
        service->replyStream()->publish(ReplyChunk::reasoning(
            QStringLiteral("The user wants **type hints** and a doctest. `splitlines()` drops the line ends, "
                           "so empty lines give empty strings and `split()` of those gives no words."),
            reply->requestId()));
        shooter.shot(QStringLiteral("06-chat-thinking"), 1300);
        service->replyStream()->publish(ReplyChunk::piece(QStringLiteral("Sure. `splitlines()` cuts the text at every line break"), reply->requestId()));
        shooter.shot(QStringLiteral("06-chat-streaming"), 700);
        // A stop chunk and then resolving with an empty string end the request, so the next send
        // starts fresh.
        service->replyStream()->publish(ReplyChunk::stop(reply->requestId()));
        reply->resolve(QString());
        QTest::qWait(300);
    }
    // A failed request: the notice with its Retry button.
    input->setProperty("text", QStringLiteral("And the tests?"));
    click(window, QStringLiteral("sendButton"));
    QTest::qWait(300);
    // Rejecting the pending reply shows the failure notice with its Retry button.
    if (service && !service->replies.isEmpty())
        service->replies.last()->reject(QStringLiteral("Failed to load response"));
    shooter.shot(QStringLiteral("07-notice-send-failed"), 700);
    closePopups(window);
    QTest::qWait(4200);

    // showToast takes a QVariant, matching a QML function argument.
    QMetaObject::invokeMethod(window, "showToast", Q_ARG(QVariant, QStringLiteral("Copied to clipboard")));
    shooter.shot(QStringLiteral("08-notice"), 300);
    QTest::qWait(1200);

    // Message actions for the last reply whose first line is on screen (small windows show only the
    // end of the conversation). A tap on that line: a code block below has its own copy action.
    for (int row = 20; row >= 0; --row) {
        QQuickItem *message = item(window, QStringLiteral("message%1").arg(row));
        if (!message || message->property("role").toString() != QLatin1String("assistant"))
            continue;
        const QPoint at = message->mapToScene(QPointF(message->width() / 2, 22)).toPoint();
        if (at.y() < 70 || at.y() > window->height() - 90)
            continue;
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, at);
        break;
    }
    shooter.shot(QStringLiteral("09-message-actions"), 700);
    closePopups(window);
    // A click near the top centre dismisses whatever the message tap left open.
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, QPoint(window->width() / 2, 30));
    QTest::qWait(500);

    // The reply's reasoning opened again from its header; a sent message edited, and the question
    // before it replaces the message.
    QObject *controller = item(window, QStringLiteral("chatScreen"))->property("controller").value<QObject *>();
    // message5 is the reply streamed above: the four stored messages are 0 to 3, and the question
    // sent from the input is message4.
    if (QQuickItem *reply = item(window, QStringLiteral("message5"))) {
        // Scrolls to the end so the reply's header is on screen before it is clicked.
        QMetaObject::invokeMethod(item(window, QStringLiteral("chatScreen"))->property("messageList").value<QObject *>(),
                                  "positionViewAtEnd");
        QTest::qWait(300);
        if (QQuickItem *header = findItem(reply, QStringLiteral("thinkingHeader")))
            QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
                              header->mapToScene(QPointF(header->width() / 2, header->height() / 2)).toPoint());
        shooter.shot(QStringLiteral("09b-reasoning-open"), 700);
    }
    // Editing message 4 and sending raises the replace confirmation. Cancelling it and then
    // calling cancelEditing leaves the chat as it was.
    QMetaObject::invokeMethod(controller, "editMessage", Q_ARG(int, 4));
    shooter.shot(QStringLiteral("09c-editing"), 500);
    QMetaObject::invokeMethod(controller, "send");
    shooter.shot(QStringLiteral("09d-replace-confirmation"), 600);
    click(window, QStringLiteral("replaceCancel"));
    QTest::qWait(400);
    QMetaObject::invokeMethod(controller, "cancelEditing");
    QTest::qWait(300);

    // The erase confirmation is cancelled, so the conversation stays for the later shots.
    click(window, QStringLiteral("eraseButton"));
    shooter.shot(QStringLiteral("10-erase-confirmation"), 600);
    click(window, QStringLiteral("eraseCancel"));
    QTest::qWait(500);

    // Prompt panel: add dialog, row sheet, delete confirmation.
    click(window, QStringLiteral("addPromptButton"));
    shooter.shot(QStringLiteral("11-prompt-add-dialog"), 700);
    click(window, QStringLiteral("promptCancel"));
    QTest::qWait(500);
    // A right click on a prompt row opens its sheet.
    click(window, QStringLiteral("promptRow1"), Qt::RightButton);
    shooter.shot(QStringLiteral("12-prompt-sheet"), 700);
    click(window, QStringLiteral("promptSheetEdit"));
    shooter.shot(QStringLiteral("13-prompt-edit-dialog"), 700);
    click(window, QStringLiteral("promptCancel"));
    QTest::qWait(500);
    // The sheet is opened again because choosing Edit closed it.
    click(window, QStringLiteral("promptRow1"), Qt::RightButton);
    QTest::qWait(500);
    click(window, QStringLiteral("promptSheetDelete"));
    shooter.shot(QStringLiteral("14-prompt-delete-confirmation"), 700);
    click(window, QStringLiteral("deletePromptCancel"));
    QTest::qWait(500);

    // Another prompt's empty channel, then the missing-key dialog.
    click(window, QStringLiteral("promptRow3"));
    shooter.shot(QStringLiteral("15-empty-channel"), 700);
    // Clearing the key makes the next send open the missing-key dialog.
    store.setString(PrefKeys::openaiApiKey, QString());
    input->setProperty("text", QStringLiteral("Hello"));
    click(window, QStringLiteral("sendButton"));
    shooter.shot(QStringLiteral("16-missing-key-dialog"), 700);
    closePopups(window);

    // The smallest window.
    window->resize(window->minimumWidth(), window->minimumHeight());
    click(window, QStringLiteral("promptRow0"));
    shooter.shot(QStringLiteral("17-minimum-size"), 900);

    // A stored prompt list that cannot be read.
    store.setString(PrefKeys::promptList, QStringLiteral("[{\"title\": 3}]"));
    window->resize(windowSize);
    // restartHome rebuilds the home page, which reads the prompt list again and shows promptError.
    QMetaObject::invokeMethod(window, "restartHome");
    if (!QTest::qWaitFor([&] { return findItem(window->contentItem(), QStringLiteral("promptError")) != nullptr; }, 3000))
        qWarning("timed out waiting for the panel");
    shooter.shot(QStringLiteral("18-prompts-unreadable"), 1500);

    // The backends point at objects local to main, so they are cleared before those objects are
    // destroyed on return.
    engine.clearComponentCache();
    AppServices::setBackends({});
    return 0;
}
