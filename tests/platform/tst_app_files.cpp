/*
 * Tests the desktop file helper against a temporary root. Each instance must get its own
 * owner-only temporary directory directly below the root, and must be able to remove that
 * directory recursively without touching neighbours. The service key file must be found per user
 * before system-wide, as directed by the XDG config variables. Version and build number must match
 * the build-time macros. Each test builds fresh instances, so the only shared state is the
 * environment, which serviceKeyFile restores right after its lookup.
 */
#include "files/DesktopAppFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

class TestAppFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void temporaryDirectoryIsPrivateAndUnique();
    void removingLeavesSiblingsAlone();
    void serviceKeyFile_data();
    void serviceKeyFile();
    void packageInformation();
};

void TestAppFiles::temporaryDirectoryIsPrivateAndUnique()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    DesktopAppFiles a(root.path());
    // A second instance on the same root must get a different directory, so the name cannot come
    // from the root alone.
    DesktopAppFiles b(root.path());
    const QString dirA = a.temporaryDirectory();
    const QString dirB = b.temporaryDirectory();
    QVERIFY(!dirA.isEmpty());
    QVERIFY(dirA != dirB);
    QVERIFY(dirA != root.path());
    // The parent path of the directory equals the root's absolute path, so it sits directly inside
    // the root.
    QCOMPARE(QFileInfo(dirA).absolutePath(), QFileInfo(root.path()).absoluteFilePath());
    QCOMPARE(a.temporaryDirectory(), dirA); // stable for the process
    const QFileInfo info(dirA);
    QVERIFY(info.isDir());
    // No group or other permission bits may be set; the owner bits are not checked.
    QCOMPARE(info.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                                   | QFile::WriteOther | QFile::ExeOther),
             QFile::Permissions());

    // The default lives under the system temp root, never is the root itself.
    DesktopAppFiles system;
    const QString systemDir = system.temporaryDirectory();
    QVERIFY(!systemDir.isEmpty());
    // The paths are compared as QDir, so a trailing slash or different separators cannot hide
    // equality.
    QVERIFY(QDir(systemDir) != QDir(QDir::tempPath()));
    // This directory lies outside the QTemporaryDir, so it must be removed explicitly or it would
    // stay behind.
    QVERIFY(system.removeTemporaryDirectory());
    QVERIFY(!QFileInfo::exists(systemDir));
}

void TestAppFiles::removingLeavesSiblingsAlone()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString sibling = root.filePath(QStringLiteral("zelvo-sibling"));
    // The sibling sits next to where the instance's directory will appear, which catches a removal
    // that empties the whole root.
    QVERIFY(QDir(root.path()).mkpath(QStringLiteral("zelvo-sibling")));
    QFile siblingFile(sibling + QStringLiteral("/keep.txt"));
    QVERIFY(siblingFile.open(QIODevice::WriteOnly));
    siblingFile.close();

    DesktopAppFiles files(root.path());
    QVERIFY(files.removeTemporaryDirectory()); // never created: nothing to delete
    const QString dir = files.temporaryDirectory();
    // Nested content shows that removal is recursive and not limited to an empty directory.
    QVERIFY(QDir(dir).mkpath(QStringLiteral("nested/deeper")));
    QFile inside(dir + QStringLiteral("/nested/deeper/file.bin"));
    QVERIFY(inside.open(QIODevice::WriteOnly));
    inside.write("data");
    inside.close();

    QVERIFY(files.removeTemporaryDirectory());
    QVERIFY(!QFileInfo::exists(dir));
    QVERIFY(QFileInfo::exists(sibling + QStringLiteral("/keep.txt")));
    QVERIFY(QFileInfo(root.path()).isDir());

    // Asked again after a reset: a new, empty directory.
    const QString again = files.temporaryDirectory();
    QVERIFY(!again.isEmpty());
    // The directory handed out after removal must hold none of the old files.
    QVERIFY(QDir(again).isEmpty());
}

void TestAppFiles::serviceKeyFile_data()
{
    QTest::addColumn<bool>("user");
    QTest::addColumn<bool>("system");
    QTest::addColumn<QString>("expected"); // "user", "system" or ""
    QTest::newRow("none") << false << false << QString();
    QTest::newRow("system-wide") << false << true << QStringLiteral("system");
    QTest::newRow("per user") << true << false << QStringLiteral("user");
    QTest::newRow("per user wins") << true << true << QStringLiteral("user");
}

void TestAppFiles::serviceKeyFile()
{
    QFETCH(bool, user);
    QFETCH(bool, system);
    QFETCH(QString, expected);
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QString userDir = home.filePath(QStringLiteral("config"));
    const QString systemDir = home.filePath(QStringLiteral("xdg"));
    // Both config directories are created in every row, so only the presence of key.json differs
    // between rows.
    for (const auto &[wanted, dir] : {std::pair{user, userDir}, std::pair{system, systemDir}}) {
        QVERIFY(QDir().mkpath(dir + QStringLiteral("/Zelvo")));
        if (wanted) {
            QFile key(dir + QStringLiteral("/Zelvo/key.json"));
            QVERIFY(key.open(QIODevice::WriteOnly));
            key.write("{}");
        }
    }
    // The old values are saved and then put back right after the lookup, before any comparison can
    // end the test, so later rows see the original environment.
    const QByteArray oldHome = qgetenv("XDG_CONFIG_HOME");
    const QByteArray oldDirs = qgetenv("XDG_CONFIG_DIRS");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(userDir));
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(systemDir));
    // The lookup runs while both variables point into the temporary home. The "per user wins" row
    // shows that the user directory is searched first.
    const QString found = DesktopAppFiles().serviceKeyFile();
    qputenv("XDG_CONFIG_HOME", oldHome);
    qputenv("XDG_CONFIG_DIRS", oldDirs);

    if (expected.isEmpty())
        QCOMPARE(found, QString());
    else
        QCOMPARE(found, (expected == QLatin1String("user") ? userDir : systemDir) + QStringLiteral("/Zelvo/key.json"));
}

void TestAppFiles::packageInformation()
{
    DesktopAppFiles files;
    // The shape is checked separately from the exact macro values, so a macro with the wrong
    // format also fails here.
    QVERIFY(QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+$")).match(files.version()).hasMatch());
    QVERIFY(QRegularExpression(QStringLiteral("^\\d+$")).match(files.buildNumber()).hasMatch());
    QCOMPARE(files.version(), QStringLiteral(ZELVO_VERSION));
    QCOMPARE(files.buildNumber(), QStringLiteral(ZELVO_BUILD_NUMBER));
}

QTEST_GUILESS_MAIN(TestAppFiles)
#include "tst_app_files.moc"
