// Renders sample messages to PNG files for review (scripts/render-samples.sh runs it under xvfb-run).
//   render_samples <output-dir>
#include "Appearance.h"
#include "RenderModule.h"
#include "i18n/AppLocalizations.h"

#include <QDir>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTimer>

#include <cstdio>

namespace {

// One rendered image. The file name is joined to the output directory, the scheme is passed to
// Appearance's scheme override, and the messages are stacked top to bottom in list order, each as
// a (role, content) pair.
struct Sample
{
    const char *file;
    const char *scheme;
    QList<QPair<QString, QString>> messages; // role, content
};

// Builds the fixed sample list. The code-light and code-dark entries share one content string, so
// those two images differ only in scheme.
QList<Sample> samples()
{
    // Three fenced blocks: one tagged sql, one tagged python, and one untagged. The python block
    // is indented with real tab characters.
    const QString code = QStringLiteral(
        "Here is a query and a script:\n\n"
        "```sql\n-- active users\nSELECT id, name, COUNT(*) AS n\nFROM users\nWHERE active = 1 AND name LIKE 'A%'\n"
        "GROUP BY id, name;\n```\n\n"
        "```python\nimport os\n\ndef walk(root: str) -> int:\n\t\"\"\"Count files below root.\"\"\"\n\ttotal = 0\n"
        "\tfor _, _, files in os.walk(root):\n\t\ttotal += len(files)  # tabs drawn as 8 spaces\n\treturn total\n```\n\n"
        "And one without a language:\n\n```\nfn main() {\n    let mut v = vec![1, 2, 3];\n    println!(\"{:?}\", v);\n}\n```\n");
    return {
        {"user.png", "light", {{QStringLiteral("user"), QStringLiteral("How do I list the **largest** files in a folder? :+1:")}}},
        {"assistant.png", "light",
         {{QStringLiteral("user"), QStringLiteral("Summarise the options, please.")},
          {QStringLiteral("assistant"),
           QStringLiteral("# Options\n\nYou can use `du -sh *` or `ls -lS`. Both are ~~slow~~ fast enough :smile:, "
                          "and :notanemoji: stays as typed.\n\n## Details\n\n1. **du** sums sizes\n2. *ls* sorts:\n"
                          "   - by size with `-S`\n   - by time with `-t`\n\n> Tip: see www.example.com or write to "
                          "help@example.com.\n\nA footnote[^1] and <b>raw html</b> shown as text.\n\n---\n\n"
                          "[^1]: Footnotes go to the end.")}}},
        {"error.png", "light",
         {{QStringLiteral("user"), QStringLiteral("Hello?")},
          {QStringLiteral("error"), QStringLiteral("Failed to load response")},
          {QStringLiteral("assistant"), QStringLiteral("...")}}},
        {"table.png", "light",
         {{QStringLiteral("assistant"),
           QStringLiteral("| Command | Sorts by | Speed |\n|:--|:-:|--:|\n| `ls -lS` | size | fast |\n| `du -sh *` | "
                          "nothing | slow |\n| `find . -size +1M` | — | medium |\n")}}},
        {"tasklist.png", "light",
         {{QStringLiteral("assistant"),
           QStringLiteral("Progress:\n\n- [x] Install the tools\n- [x] Write the config\n- [ ] Run the tests\n"
                          "- [ ] Ship it :rocket:\n")}}},
        {"code-light.png", "light", {{QStringLiteral("assistant"), code}}},
        {"code-dark.png", "dark", {{QStringLiteral("assistant"), code}}},
    };
}

} // namespace

// Takes the output directory as its only argument and writes one PNG per sample, printing each
// written path. Returns 2 when the argument is missing. Returns 1 at once if a message component
// cannot be created, and 1 at the end if any image failed to save. Otherwise it returns 0.
int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <output-dir>\n", argv[0]);
        return 2;
    }
    // The directory is not created here. If it does not exist, each save fails and is counted as a
    // failure.
    const QDir out(QString::fromLocal8Bit(argv[1]));
    registerRenderQmlTypes();
    AppLocalizations::setCurrent(QLocale(QStringLiteral("en")));

    int failures = 0;
    for (const Sample &sample : samples()) {
        // The scheme override is set per sample, before that sample's view and components are
        // built.
        Appearance::instance()->setOverrideScheme(QString::fromLatin1(sample.scheme));
        QQuickView view;
        view.setColor(QColor(QStringLiteral("#F5F3F7"))); // the chat list's background
        view.setResizeMode(QQuickView::SizeRootObjectToView);
        QQmlComponent column(view.engine());
        // An inline Column with a fixed width of 720 and no padding. Each message becomes one of
        // its children, so the messages stack vertically.
        column.setData("import QtQuick 2.15\nColumn { width: 720; padding: 0 }", QUrl());
        auto *root = qobject_cast<QQuickItem *>(column.create());
        // The message component is loaded once per sample and instantiated once per message.
        QQmlComponent message(view.engine(), QUrl(QStringLiteral("qrc:/qml/message/ChatMessageWidgetMarkdown.qml")));
        for (const auto &m : sample.messages) {
            auto *item = qobject_cast<QQuickItem *>(message.create());
            // A component error ends the whole run, unlike a failed save, which only counts toward
            // the final status.
            if (!item) {
                std::fprintf(stderr, "%s\n", qPrintable(message.errorString()));
                return 1;
            }
            item->setParentItem(root);
            // The width is set explicitly because a Column positions its children but does not
            // size them.
            item->setWidth(720);
            item->setProperty("role", m.first);
            item->setProperty("content", m.second);
        }
        // The view takes the already-built column as its root. With SizeRootObjectToView, the root
        // follows the view's size.
        view.setContent(QUrl(), nullptr, root);
        view.resize(720, 200);
        view.show();
        // Runs the event loop for 300 ms so that loading and layout complete before childrenRect
        // is read.
        QTimer::singleShot(300, &app, &QCoreApplication::quit);
        app.exec();
        // The window is resized to the laid-out content height plus a 12-pixel bottom margin. A
        // second 300 ms loop lets it repaint before the grab.
        view.resize(720, int(root->childrenRect().height()) + 12);
        QTimer::singleShot(300, &app, &QCoreApplication::quit);
        app.exec();
        const QImage image = view.grabWindow();
        const QString path = out.filePath(QString::fromLatin1(sample.file));
        // A null grab and a failed save are handled alike: the path is reported, failures is
        // incremented, and the loop goes on to the next sample.
        if (image.isNull() || !image.save(path)) {
            std::fprintf(stderr, "could not write %s\n", qPrintable(path));
            ++failures;
        } else {
            std::printf("%s\n", qPrintable(path));
        }
    }
    return failures ? 1 : 0;
}
