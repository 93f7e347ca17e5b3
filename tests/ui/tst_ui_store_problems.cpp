/*
 * Checks how the app handles a preferences file it cannot use. When the store cannot be opened at
 * start, StoreFailureDialog::runIfUnusable shows only its own dialog, which names the file and the
 * reason. It returns its non-zero exit code whether the user presses Quit or closes the window,
 * and it leaves the file and its directory untouched. When writes fail during a run, persistFailed
 * fires every time, but the notice bar shows again only after
 * SaveFailureNotices::MinimumIntervalMs, measured with a clock the test replaces.
 */
#include "UiTestApp.h"

#include "SaveFailureNotices.h"
#include "StoreFailureDialog.h"
#include "core/StoreTestSupport.h"
#include "i18n/AppLocalizations.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <QWindow>

using namespace StoreTestSupport;

namespace {
/** @brief What the first window of a start over a given file showed. */
struct StartSeen {
    QStringList visibleWindows; // objectNames
    QString fileText;
    QString reasonText;
    // Set just before Quit is clicked, so it tells the two ways of leaving apart.
    bool quitPressed = false;
};

// Gives an empty string when the named item is missing, so the later comparison fails instead of
// dereferencing null.
QString labelText(QQuickWindow *window, const char *name)
{
    QQuickItem *item = findItem(window->contentItem(), QLatin1String(name));
    return item ? item->property("text").toString() : QString();
}

QStringList entries(const QString &dir)
{
    // Hidden is included so that files starting with a dot also count in the before-and-after
    // comparison.
    return QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}
} // namespace

/** A start over a preferences file that cannot be opened, and writes that fail while the app runs. */
class TestUiStoreProblems : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { UiTestApp::registerAll(); }

    void unusableFileStopsTheStartWithADialog_data()
    {
        QTest::addColumn<QByteArray>("content"); // empty: a directory stands at the file's path
        QTest::addColumn<QString>("reason");
        QTest::addColumn<bool>("closeWindow"); // leave by closing the window instead of Quit
        // 4800 bytes of repeated text where a database header would be.
        QTest::newRow("garbage header") << QByteArray("garbage ").repeated(600) << "file is not a database" << false;
        QTest::newRow("not a database") << QByteArray("{\"models\":[]}\n") << "file is not a database" << true;
        // Starts with the SQLite file signature and a header, then is padded with zeros to 4096
        // bytes; the expected reason for it is malformed rather than not a database.
        QByteArray truncated("SQLite format 3\0", 16);
        truncated += QByteArray("\x10\x00\x02\x02\x00\x40\x20\x20\x00\x00\x00\x09\x00\x00\x00\x40", 16);
        truncated += QByteArray(4096 - truncated.size(), '\0');
        QTest::newRow("truncated") << truncated << "malformed" << false;
        // Empty content selects the directory case below.
        QTest::newRow("a directory at its path") << QByteArray() << "unable to open" << false;
    }
    void unusableFileStopsTheStartWithADialog()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, reason);
        QFETCH(bool, closeWindow);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("preferences.sqlite"));
        if (content.isEmpty()) {
            // mkpath creates a directory at the exact path the store will open.
            QVERIFY(QDir().mkpath(file));
        } else {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // f goes out of scope at the end of this branch, which closes it, so the content is on
            // disk before the store opens the file.
            f.write(content);
        }
        const QStringList before = entries(dir.path());

        StartSeen seen;
        std::optional<int> exitCode;
        {
            PreferencesStore store(file);
            PreferencesStore::install(&store);
            // runIfUnusable blocks in its own event loop, so this timer, queued before the call,
            // runs inside that loop. It waits for the dialog window to be exposed, records the
            // visible windows and the label texts, then leaves by closing the window or clicking
            // Quit. Exiting with 1 marks a missing dialog or button and makes the exit-code check
            // fail.
            QTimer::singleShot(0, [&] {
                QQuickWindow *dialog = nullptr;
                // The result of qWaitFor is ignored: on timeout, dialog stays null and the code
                // below handles that.
                static_cast<void>(QTest::qWaitFor([&] {
                    const auto windows = QGuiApplication::topLevelWindows();
                    for (QWindow *window : windows) {
                        if (window->isExposed() && window->objectName() == QLatin1String("storeFailureDialog"))
                            dialog = qobject_cast<QQuickWindow *>(window);
                    }
                    return dialog != nullptr;
                }));
                const auto windows = QGuiApplication::topLevelWindows();
                for (QWindow *window : windows) {
                    if (window->isVisible())
                        seen.visibleWindows << window->objectName();
                }
                if (!dialog) {
                    QCoreApplication::exit(1);
                    return;
                }
                seen.fileText = labelText(dialog, "storeFailureFile");
                seen.reasonText = labelText(dialog, "storeFailureReason");
                if (closeWindow) {
                    dialog->close();
                    return;
                }
                QQuickItem *quit = findItem(dialog->contentItem(), QStringLiteral("storeFailureQuit"));
                if (!quit) {
                    QCoreApplication::exit(1);
                    return;
                }
                seen.quitPressed = true;
                // Clicks at the centre of the button, mapped to window coordinates.
                QTest::mouseClick(dialog, Qt::LeftButton, Qt::NoModifier,
                                  quit->mapToScene(QPointF(quit->width() / 2, quit->height() / 2)).toPoint());
            });
            exitCode = StoreFailureDialog::runIfUnusable(store, file);
            // The store is uninstalled before the block ends and destroys it, so the installed
            // pointer never outlives the store.
            PreferencesStore::install(nullptr);
        }
        QCOMPARE(exitCode, std::optional<int>(StoreFailureDialog::ExitCode));
        QVERIFY(StoreFailureDialog::ExitCode != 0);
        QCOMPARE(seen.visibleWindows, QStringList{QStringLiteral("storeFailureDialog")}); // never the main window
        // Exactly one way of leaving was used, the one the row's closeWindow asks for.
        QVERIFY(seen.quitPressed != closeWindow);
        const AppLocalizations &texts = AppLocalizations::current();
        QCOMPARE(seen.fileText, texts.preferences_file_path().arg(QDir::toNativeSeparators(file)));
        // The reason label must start with the localized prefix (its placeholder filled with
        // nothing) and contain the row's expected reason.
        QVERIFY2(seen.reasonText.startsWith(texts.preferences_file_reason().arg(QString())), qPrintable(seen.reasonText));
        QVERIFY2(seen.reasonText.contains(reason), qPrintable(seen.reasonText));
        // The file is left exactly as it was, and nothing was created beside it.
        QCOMPARE(entries(dir.path()), before);
        if (!content.isEmpty()) {
            QFile f(file);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QVERIFY(f.readAll() == content);
        }
    }

    void usableFileStartsWithoutTheDialog()
    {
        QTemporaryDir dir;
        PreferencesStore store(dir.filePath(QStringLiteral("preferences.sqlite")));
        // A usable file gives nullopt, so the start goes on, and no failure dialog window exists
        // afterwards.
        QCOMPARE(StoreFailureDialog::runIfUnusable(store, dir.filePath(QStringLiteral("preferences.sqlite"))),
                 std::nullopt);
        const auto windows = QGuiApplication::topLevelWindows();
        for (QWindow *window : windows)
            QVERIFY(window->objectName() != QLatin1String("storeFailureDialog"));
    }

    void failedWritesShowANoticeAtMostOnceAMinute()
    {
        qint64 now = 0;
        // A settable clock starting at 0 lets the test place each failure exactly at the edge of
        // the interval.
        SaveFailureNotices::setClock([&now] { return now; });
        UiTestApp app;
        QVERIFY(app.waitReady());
        PreferencesStore &store = app.store();
        store.flush();
        // The case needs damagePages to report damaged pages; the persistFailed counts below
        // confirm that the later flushes fail.
        QVERIFY(!damagePages(app.storeFile()).isEmpty());
        QSignalSpy failed(&store, &PreferencesStore::persistFailed);
        QObject *bar = app.window->findChild<QObject *>(QStringLiteral("noticeBar"));
        QVERIFY(bar);
        const QString big = QStringLiteral("typed text ").repeated(1000);

        store.setString(QStringLiteral("prompt_string"), big);
        store.flush();
        QTRY_COMPARE(failed.count(), 1);
        const QString expected = AppLocalizations::current().changes_not_saved().arg(store.persistProblem());
        QVERIFY(store.persistProblem().contains(QLatin1String("malformed")));
        QTRY_VERIFY(bar->property("visible").toBool());
        QCOMPARE(bar->property("text").toString(), expected);
        QCOMPARE(store.getString(QStringLiteral("prompt_string")), big); // the app runs on from memory

        // Within the minute a new failure says nothing more.
        QMetaObject::invokeMethod(app.window, "showToast", Q_ARG(QVariant, QStringLiteral("marker")));
        // One millisecond short of the interval: the failure is signalled, but no notice replaces
        // the marker.
        now += SaveFailureNotices::MinimumIntervalMs - 1;
        store.setInt(QStringLiteral("token_saved_time"), 1);
        store.flush();
        QTRY_COMPARE(failed.count(), 2);
        QCOMPARE(bar->property("text").toString(), QStringLiteral("marker"));

        // A minute after the notice, the next failure is said again.
        now += 1;
        // Now exactly MinimumIntervalMs after the first notice, and the notice shows again, so a
        // full interval is enough.
        store.setInt(QStringLiteral("token_saved_time"), 2);
        store.flush();
        QTRY_COMPARE(failed.count(), 3);
        QTRY_COMPARE(bar->property("text").toString(), expected);
        // Clears the replaced clock, because its lambda refers to the local now, which ends with
        // this function.
        SaveFailureNotices::setClock({});
    }
};

QTEST_MAIN(TestUiStoreProblems)
#include "tst_ui_store_problems.moc"
