/*
 * Drives the application's real window through UiTestApp to check the chat bar: exporting a
 * conversation to JSON or Markdown, copying it to the clipboard, reporting failed writes, and
 * choosing a model in the picker. Every test that builds an app seeds its store through prepare
 * with an API key, one prompt named "Alpha" and a three-message conversation stored under the key
 * "42". Exports call the export button's exportTo method directly, then read the written file and
 * the notice bar's text. The model test points the app at a LocalHttpServer that answers the
 * models list and chat completions, then checks the stored choice and the model field of the next
 * request.
 */
#include "LocalHttpServer.h"
#include "UiTestApp.h"

#include "i18n/AppLocalizations.h"
#include "models/ChatHistory.h"
#include "models/PromptStorage.h"
#include "store/PrefKeys.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

/** @brief The chat bar's export menu and model picker in the real window. */
class TestUiChatBar : public QObject
{
    Q_OBJECT

    QTemporaryDir m_files;

    // Stored as the store holds it: a reply with reasoning (a member the record form keeps) and code.
    static QByteArray storedConversation()
    {
        // The assistant reply carries reasoning and a fenced block whose blank line and "# done"
        // line must survive export. The last user message begins with "## " so the Markdown
        // heading counts cannot be fooled by message content.
        const QJsonArray records{
            QJsonObject{{"role", "user"}, {"content", "Write *hello* in Python"}},
            QJsonObject{{"role", "assistant"},
                        {"content", "Here:\n\n```python\nprint('hello')\n\n# done\n```\n\nThat's all."},
                        {"reasoning", "The user wants a one-liner."}},
            QJsonObject{{"role", "user"}, {"content", "## not a heading of the export"}},
        };
        // This compact text is what prepare stores under the channel key, and it is the reference
        // the JSON export is compared against.
        return QJsonDocument(records).toJson(QJsonDocument::Compact);
    }

    // The Markdown title "# Alpha" checked later comes from this prompt. The conversation key "42"
    // is the same channel read back through ChatHistory in the JSON round trip.
    static void prepare(PreferencesStore &store)
    {
        store.setString(PrefKeys::openaiApiKey, fakeApiKey());
        PromptStorage(store).savePrompts({Prompt::create("Alpha", "a", "c", "42", true)});
        store.setString(QStringLiteral("42"), QString::fromUtf8(storedConversation()));
    }

    // Returns an empty string while the bar is closed, so QTRY_COMPARE keeps polling until the bar
    // opens with the expected text. It assumes a noticeBar object exists and does not null-check
    // it.
    static QString noticeText(UiTestApp &app)
    {
        QObject *bar = app.window->findChild<QObject *>(QStringLiteral("noticeBar"));
        return bar->property("opened").toBool() ? bar->property("text").toString() : QString();
    }

    // Skips the file dialog by invoking the QML method directly. "json" maps to 1 and any other
    // format to 0, so "markdown" sends 0. The returned string is empty on success and holds the
    // error message on failure.
    static QString exportTo(UiTestApp &app, const QString &format, const QUrl &url)
    {
        QQuickItem *button = app.item(QStringLiteral("exportButton"));
        QObject *exporterType = button;
        QVariant result;
        const int value = format == QLatin1String("json") ? 1 : 0;
        QMetaObject::invokeMethod(exporterType, "exportTo", Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, value),
                                  Q_ARG(QVariant, url));
        return result.toString();
    }

    // Only checks that the menu opens and holds all three entries; callers do the exporting or
    // copying themselves.
    static void openMenuAndCheck(UiTestApp &app)
    {
        app.click(QStringLiteral("exportButton"));
        QObject *menu = app.window->findChild<QObject *>(QStringLiteral("exportMenu"));
        QVERIFY(menu);
        QTRY_VERIFY(menu->property("opened").toBool());
        for (const char *entry : {"exportMarkdown", "exportJson", "copyConversation"})
            QVERIFY2(app.item(QLatin1String(entry)), entry);
    }

private Q_SLOTS:
    // Every exported file and folder in these tests lives under this temporary directory.
    void initTestCase() { QVERIFY(m_files.isValid()); }

    // JSON is the stored records exactly (they read back as the same messages); Markdown is a
    // document with the title, each turn under its role, code intact and reasoning collapsed.
    void exportWritesTheConversation_data()
    {
        QTest::addColumn<QString>("format");
        QTest::newRow("JSON") << "json";
        QTest::newRow("Markdown") << "markdown";
    }
    void exportWritesTheConversation()
    {
        QFETCH(QString, format);
        UiTestApp app(UiTestApp::Service::Scripted, nullptr, prepare);
        QVERIFY(app.waitReady());
        openMenuAndCheck(app);
        // Closes the menu that openMenuAndCheck opened before the export is triggered directly.
        QTest::keyClick(app.window, Qt::Key_Escape);

        // Gives each row its own file, for example "conversation-json" or "conversation-markdown".
        const QString path = m_files.filePath(QStringLiteral("conversation-%1").arg(format));
        QCOMPARE(exportTo(app, format, QUrl::fromLocalFile(path)), QString());
        QTRY_COMPARE(noticeText(app), AppLocalizations::current().file_saved());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray written = file.readAll();

        if (format == QLatin1String("json")) {
            // Compares parsed documents, so formatting differences in the written bytes do not
            // matter, only the records.
            QCOMPARE(QJsonDocument::fromJson(written), QJsonDocument::fromJson(storedConversation()));
            // Read back as a channel, it gives the same records, reasoning included.
            PreferencesStore &store = app.store();
            // Stores the exported bytes under a second key so ChatHistory parses both copies the
            // same way and they can be compared message by message.
            store.setString(QStringLiteral("imported"), QString::fromUtf8(written));
            const ChatMessageList original = ChatHistory(store).getMessagesForPromptChannel(QStringLiteral("42"));
            const ChatMessageList imported = ChatHistory(store).getMessagesForPromptChannel(QStringLiteral("imported"));
            QCOMPARE(imported.size(), 3);
            for (int i = 0; i < imported.size(); ++i) {
                QCOMPARE(imported.at(i)->role, original.at(i)->role);
                QCOMPARE(imported.at(i)->content.toString(), original.at(i)->content.toString());
                QCOMPARE(imported.at(i)->reasoning, original.at(i)->reasoning);
            }
            // Index 1 is the assistant reply, so this confirms the reasoning member was kept and
            // not just matched between two empty values.
            QCOMPARE(imported.at(1)->reasoning, QStringLiteral("The user wants a one-liner."));
        } else {
            const QString markdown = QString::fromUtf8(written);
            QVERIFY(markdown.startsWith(QLatin1String("# Alpha\n")));
            const AppLocalizations &loc = AppLocalizations::current();
            // Expects two user headings and one assistant heading. The third message's "## not a
            // heading of the export" does not match, because the pattern needs the role name
            // followed directly by a newline.
            QCOMPARE(markdown.count(QStringLiteral("\n## ") + loc.export_role_user() + QLatin1Char('\n')), 2);
            QCOMPARE(markdown.count(QStringLiteral("\n## ") + loc.export_role_assistant() + QLatin1Char('\n')), 1);
            QVERIFY(markdown.contains(QLatin1String("```python\nprint('hello')\n\n# done\n```")));
            QVERIFY(markdown.contains(QLatin1String("<details>")));
            QVERIFY(markdown.contains(QLatin1String("The user wants a one-liner.")));
            // The collapsed reasoning must come before the reply text it belongs to.
            QVERIFY(markdown.indexOf(QLatin1String("one-liner")) < markdown.indexOf(QLatin1String("Here:")));
        }
    }

    void copyConversationPutsMarkdownOnTheClipboard()
    {
        UiTestApp app(UiTestApp::Service::Scripted, nullptr, prepare);
        QVERIFY(app.waitReady());
        openMenuAndCheck(app);
        app.click(QStringLiteral("copyConversation"));
        // Waits, because the clipboard text may not be set immediately after the click.
        QTRY_VERIFY(app.clipboard.text().startsWith(QLatin1String("# Alpha\n")));
        QVERIFY(app.clipboard.text().contains(QLatin1String("print('hello')")));
        QTRY_COMPARE(noticeText(app), AppLocalizations::current().conversation_copied());
    }

    // A write that cannot be made says so and why, and leaves any file that was there untouched.
    void failedExportIsSaid_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("folder that does not exist") << "missing/folder/out.md";
        QTest::newRow("a folder in the file's place") << "existing-folder";
        QTest::newRow("not a local file") << "http://127.0.0.1:9/out.md";
    }
    void failedExportIsSaid()
    {
        QFETCH(QString, target);
        // Runs for every row. mkpath also succeeds when the folder already exists, and this folder
        // stands where the second row's file would go.
        QVERIFY(QDir(m_files.path()).mkpath(QStringLiteral("existing-folder")));
        UiTestApp app(UiTestApp::Service::Scripted, nullptr, prepare);
        QVERIFY(app.waitReady());
        // The http row keeps its URL as it is; the other rows become local paths inside the
        // temporary directory.
        const QUrl url = target.startsWith(QLatin1String("http")) ? QUrl(target) : QUrl::fromLocalFile(m_files.filePath(target));
        const QString error = exportTo(app, QStringLiteral("markdown"), url);
        // Takes the localized message's text before its "%1" placeholder. The error must start
        // with it and be longer, which means a reason follows.
        const QString lead = AppLocalizations::current().export_failed().section(QLatin1String("%1"), 0, 0);
        QVERIFY2(error.startsWith(lead) && error.size() > lead.size(), qPrintable(error));
        QTRY_COMPARE(noticeText(app), error);
        // The remote URL must be refused as non-local. For local targets, no regular file may
        // exist at the path afterwards, so the existing folder is still a folder.
        if (target.startsWith(QLatin1String("http")))
            QVERIFY(error.contains(AppLocalizations::current().only_local_files()));
        else
            QVERIFY(!QFileInfo(m_files.filePath(target)).isFile());
    }

    // The picker offers the catalogue and the server's models; a choice is stored as the settings
    // store it (replacing a value of another type) and the next request asks for that model.
    void pickedModelIsStoredAndUsed_data()
    {
        QTest::addColumn<QString>("before");
        QTest::newRow("nothing stored") << "";
        QTest::newRow("another model stored") << "gpt-3.5-turbo";
        QTest::newRow("a value of another type stored") << "bool";
    }
    void pickedModelIsStoredAndUsed()
    {
        QFETCH(QString, before);
        LocalHttpServer server;
        QVERIFY(server.isListening());
        // Answers the models list with two ids. Every other path gets a single non-streamed
        // completion whose reply is "ok".
        server.setHandler([](const RecordedRequest &request) {
            if (request.path() == "/v1/models") {
                const QJsonArray data{QJsonObject{{"id", "llama-local"}}, QJsonObject{{"id", "qwen-local"}}};
                return ScriptedResponse::json(200, QJsonDocument(QJsonObject{{"data", data}}).toJson(QJsonDocument::Compact));
            }
            const QJsonObject message{{"role", "assistant"}, {"content", "ok"}};
            const QJsonObject choice{{"index", 0}, {"message", message}, {"finish_reason", "stop"}};
            return ScriptedResponse::json(200, QJsonDocument(QJsonObject{{"choices", QJsonArray{choice}}}).toJson(QJsonDocument::Compact));
        });
        UiTestApp app(UiTestApp::Service::Real, nullptr, [&](PreferencesStore &store) {
            prepare(store);
            store.setString(PrefKeys::baseUrl, server.baseUrl());
            // Turns streaming off so the app's chat request matches the plain JSON body the
            // handler returns.
            store.setBool(PrefKeys::streamModeEnable, false);
            // The "bool" row stores a boolean under the model key, so the picker has to replace a
            // value of a different type with a string.
            if (before == QLatin1String("bool"))
                store.setBool(PrefKeys::selectedModel, true);
            else if (!before.isEmpty())
                store.setString(PrefKeys::selectedModel, before);
        });
        QVERIFY(app.waitReady());
        QQuickItem *box = app.item(QStringLiteral("modelPicker"));
        QVERIFY(box);
        if (before == QLatin1String("gpt-3.5-turbo"))
            QCOMPARE(box->property("currentText").toString(), before);

        // Opening the list asks the server; its models join the catalogue while the list stays open.
        QObject *picker = box->property("picker").value<QObject *>();
        // The server must not be asked for models before the list is opened.
        QCOMPARE(server.requestCount(), 0);
        app.click(box);
        auto *popup = box->property("popup").value<QObject *>();
        QTRY_VERIFY(popup->property("opened").toBool());
        QTRY_VERIFY(picker->property("models").toStringList().contains(QStringLiteral("qwen-local")));
        QCOMPARE(server.requests().first().path(), QByteArray("/v1/models"));
        QVERIFY(picker->property("models").toStringList().contains(QStringLiteral("gpt-4")));
        // Shows that the list stays open after the server's models arrive and the model list
        // changes.
        QTest::qWait(50);
        QVERIFY(popup->property("opened").toBool());
        // Finds the server model's position in the merged list so the popup's view can scroll to
        // it.
        const int index = picker->property("models").toStringList().indexOf(QStringLiteral("qwen-local"));
        auto *view = qobject_cast<QQuickItem *>(popup->property("contentItem").value<QObject *>());
        QVERIFY(view);
        QQuickItem *entry = nullptr;
        // Mode 0 is ListView.Beginning. Scrolling creates the delegate, and itemAtIndex returns
        // null until it exists, which is why the next step retries.
        QVERIFY(QMetaObject::invokeMethod(view, "positionViewAtIndex", Q_ARG(int, index), Q_ARG(int, 0)));
        QTRY_VERIFY(QMetaObject::invokeMethod(view, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, entry), Q_ARG(int, index))
                    && entry != nullptr);
        app.click(entry);
        QTRY_VERIFY(!popup->property("visible").toBool());

        // getString must return the picked name in all three rows, including the one that started
        // with a boolean.
        QCOMPARE(app.store().getString(PrefKeys::selectedModel), std::optional<QString>(QStringLiteral("qwen-local")));
        QCOMPARE(box->property("currentText").toString(), QStringLiteral("qwen-local"));

        // The next message asks for the picked model.
        QQuickItem *input = app.item(QStringLiteral("inputField"));
        // The keys below go to the window, so the input field needs focus before they arrive.
        input->forceActiveFocus();
        QTRY_VERIFY(input->hasActiveFocus());
        for (const char c : QByteArray("Hi"))
            QTest::keyClick(app.window, c);
        QTest::keyClick(app.window, Qt::Key_Return);
        // The count includes the earlier models request, so at least two requests are needed
        // before the last one can be the chat completion.
        QTRY_VERIFY(server.requestCount() >= 2 && server.requests().last().path() == "/v1/chat/completions");
        const QJsonObject body = QJsonDocument::fromJson(server.requests().last().body).object();
        QCOMPARE(body.value("model").toString(), QStringLiteral("qwen-local"));
    }
};

// QTEST_MAIN creates the application object and runs each private slot, including every data row.
QTEST_MAIN(TestUiChatBar)
#include "tst_ui_chat_bar.moc"
