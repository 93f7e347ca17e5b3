/*
 * Checks the Debian package that CPack makes from this build tree, in a temporary directory that
 * holds the package, its unpacked root and private home directories. initTestCase must succeed
 * first, because it sets m_package and m_root for every later test; QtTest runs no test function
 * after initTestCase fails. The tests read control fields with dpkg-deb and query the host's dpkg
 * database for installed and owning packages. They also check files in the unpacked root and start
 * the unpacked program in sealed-off environments. Every child process goes through run(), which
 * turns a process that cannot start or does not finish into a failing Run rather than a hang.
 */
#include "i18n/AppLocalizations.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QImageReader>
#include <QLibraryInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

// Builds the Debian package with CPack from this build tree, unpacks it with dpkg-deb -x into a
// temporary root and runs the program from there, as an installation would.
namespace {

// Outcome of one child process; the defaults of -1 and CrashExit remain when the program never
// started, so a check for exit code 0 fails.
struct Run
{
    int exitCode = -1;
    QProcess::ExitStatus status = QProcess::CrashExit;
    QString out;
    QString err;
};

// Gives the process 10 s to start and timeoutMs to finish; a process that is still running is
// killed, and its partial output is still collected after the timeout note in err.
Run run(const QString &program, const QStringList &arguments, int timeoutMs = 120000,
        const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    Run result;
    // A program missing from PATH ends here with only Qt's error string and the default failing
    // codes.
    if (!process.waitForStarted(10000)) {
        result.err = process.errorString();
        return result;
    }
    // After kill() the process counts as crashed, so status is CrashExit and callers that check
    // the status or exit code see a failure.
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished(5000);
        result.err = QStringLiteral("did not finish in time\n");
    }
    result.exitCode = process.exitCode();
    result.status = process.exitStatus();
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err += QString::fromUtf8(process.readAllStandardError());
    return result;
}

// The package names of a Depends-style field: one list of alternatives per entry.
QList<QStringList> relations(const QString &field)
{
    // Example: "libc6 (>= 2.34), libqt5core5a (>= 5.15.1) | foo:any" gives [["libc6"],
    // ["libqt5core5a", "foo"]]; the text before '(' drops the version and the text before ':'
    // drops the architecture qualifier.
    QList<QStringList> groups;
    for (const QString &entry : field.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        QStringList names;
        for (QString alternative : entry.split(QLatin1Char('|'))) {
            alternative = alternative.section(QLatin1Char('('), 0, 0).section(QLatin1Char(':'), 0, 0).trimmed();
            if (!alternative.isEmpty())
                names << alternative;
        }
        groups << names;
    }
    return groups;
}

// The Debian package that owns @p path on this machine, or "" when none does.
QString owningPackage(const QString &path)
{
    // dpkg-query -S prints "package: path" or "package:arch: path", so the text before the first
    // colon is the bare name, in the same form that relations() yields.
    const Run query = run(QStringLiteral("dpkg-query"), {QStringLiteral("-S"), path});
    if (query.exitCode != 0)
        return QString();
    return query.out.section(QLatin1Char(':'), 0, 0).trimmed();
}

bool isInstalled(const QString &package)
{
    // Prints only the status word; an unknown package makes dpkg-query exit non-zero, so it counts
    // as not installed.
    const Run query = run(QStringLiteral("dpkg-query"),
                          {QStringLiteral("-W"), QStringLiteral("-f=${db:Status-Status}"), package});
    return query.exitCode == 0 && query.out == QLatin1String("installed");
}

// The qmldir of a QML import, found the way the QML engine looks for it in Qt's import path.
QString qmldirOf(const QString &module, const QString &version)
{
    // Example: "QtQuick.Controls" "2.15" tries QtQuick/Controls.2.15, QtQuick/Controls.2,
    // QtQuick.2/Controls and then QtQuick/Controls; the first qmldir that exists wins.
    const QString root = QLibraryInfo::location(QLibraryInfo::Qml2ImportsPath);
    const QString path = QString(module).replace(QLatin1Char('.'), QLatin1Char('/'));
    const QString major = version.section(QLatin1Char('.'), 0, 0);
    const QStringList parts = module.split(QLatin1Char('.'));
    QStringList candidates{path + QLatin1Char('.') + version, path + QLatin1Char('.') + major};
    // "QtQuick.Controls 2.15" may also live in "QtQuick.2/Controls"
    if (parts.size() > 1) {
        const QString head = parts.mid(0, parts.size() - 1).join(QLatin1Char('/'));
        candidates << head + QLatin1Char('.') + major + QLatin1Char('/') + parts.constLast();
    }
    // The unversioned directory comes last, so a versioned directory that matches is preferred.
    candidates << path;
    for (const QString &candidate : candidates) {
        const QString qmldir = root + QLatin1Char('/') + candidate + QStringLiteral("/qmldir");
        if (QFileInfo::exists(qmldir))
            return qmldir;
    }
    // No candidate exists: the test row gets an empty path, which runtimeFilesAreDependencies
    // reports as a failure.
    return QString();
}

// Every "import Module x.y" of the program's QML files, except its own modules.
QMap<QString, QString> qmlImports()
{
    QMap<QString, QString> imports;
    // Captures the module and a major or major.minor version; MultilineOption lets ^ match at each
    // line start, so each import line in a file is found.
    const QRegularExpression importLine(QStringLiteral(R"(^\s*import\s+([A-Za-z][\w.]*)\s+(\d+(?:\.\d+)?))"),
                                        QRegularExpression::MultilineOption);
    // The source tree comes from the environment at run time, and every .qml below src is read,
    // however deep.
    QDirIterator it(qEnvironmentVariable("ZELVO_SOURCE_DIR") + QStringLiteral("/src"), {QStringLiteral("*.qml")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        auto matches = importLine.globalMatch(QString::fromUtf8(file.readAll()));
        while (matches.hasNext()) {
            const auto match = matches.next();
            // Modules under "Zelvo." are left out. A module imported in several files keeps the
            // version from the file read last.
            if (!match.captured(1).startsWith(QLatin1String("Zelvo.")))
                imports.insert(match.captured(1), match.captured(2));
        }
    }
    return imports;
}

} // namespace

// QtTest runs the private slots in the order they are declared, each _data slot before the test of
// the same name.
class TstPackage : public QObject
{
    Q_OBJECT

private:
    // Deleted with its contents when the test object is destroyed, which takes the package, the
    // unpacked root and the private homes with it.
    QTemporaryDir m_dir;
    QString m_package; // the .deb file
    QString m_root;    // where it is unpacked

    // Maps a path inside the package, such as "usr/bin/zelvo", to its copy under the unpacked
    // root.
    QString installed(const QString &relativePath) const { return m_root + QLatin1Char('/') + relativePath; }
    QString binary() const { return installed(QStringLiteral("usr/bin/zelvo")); }

    QString field(const QString &name) const
    {
        // Uses only the output and ignores dpkg-deb's exit code, so a field the control file lacks
        // reads as an empty string.
        return run(QStringLiteral("dpkg-deb"), {QStringLiteral("-f"), m_package, name}).out.trimmed();
    }

    // A session with nothing of the user's: private home and XDG directories, no display, no
    // D-Bus session (so no keyring), the C locale.
    QProcessEnvironment privateSession(const QString &name) const
    {
        // Tests that pass the same name share one home, so a second call finds the directories
        // already there.
        const QString home = m_dir.filePath(name);
        QDir().mkpath(home + QStringLiteral("/runtime"));
        // The XDG base directory rules require the runtime directory to be readable and writable
        // by its owner only.
        QFile::setPermissions(home + QStringLiteral("/runtime"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // Starts from an empty environment instead of the system one, so only PATH and the
        // variables set below reach the program.
        QProcessEnvironment env;
        env.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
        env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
        env.insert(QStringLiteral("HOME"), home);
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home + QStringLiteral("/runtime"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/cache"));
        // No bus listens at this socket path, so every attempt to reach a session bus fails.
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=") + home + QStringLiteral("/no-bus"));
        return env;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // cpack -B keeps the package and CPack's staging files out of the build tree.
        const QString out = m_dir.filePath(QStringLiteral("out"));
        // The command and build directory are compiled in, and packaging gets four minutes.
        const Run cpack = run(QStringLiteral(ZELVO_CPACK_COMMAND),
                              {QStringLiteral("--config"), QStringLiteral(ZELVO_BUILD_DIR "/CPackConfig.cmake"),
                               QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("-B"), out},
                              240000);
        QVERIFY2(cpack.exitCode == 0, qPrintable(cpack.out + cpack.err));
        const QStringList debs = QDir(out).entryList({QStringLiteral("*.deb")}, QDir::Files);
        // Exactly one .deb is needed so that m_package is unambiguous; a stale or second package
        // fails here.
        QCOMPARE(debs.size(), 1);
        m_package = out + QLatin1Char('/') + debs.constFirst();
        qInfo("package %s: %lld bytes", qPrintable(debs.constFirst()), QFileInfo(m_package).size());

        m_root = m_dir.filePath(QStringLiteral("root"));
        const Run unpack = run(QStringLiteral("dpkg-deb"), {QStringLiteral("-x"), m_package, m_root});
        QVERIFY2(unpack.exitCode == 0, qPrintable(unpack.err));
    }

    void controlFields()
    {
        QCOMPARE(field(QStringLiteral("Package")), QStringLiteral("zelvo"));
        QCOMPARE(field(QStringLiteral("Version")), QStringLiteral(ZELVO_PACKAGE_VERSION));
        // Together with the line above, this requires the package version to be the program
        // version joined to the build number with "+".
        QCOMPARE(field(QStringLiteral("Version")), QStringLiteral(ZELVO_VERSION "+" ZELVO_BUILD_NUMBER));
        const QString depends = field(QStringLiteral("Depends"));
        qInfo("Depends: %s", qPrintable(depends));
        qInfo("Recommends: %s", qPrintable(field(QStringLiteral("Recommends"))));
        // dpkg-shlibdeps ran: the linked libraries are there with versions.
        QVERIFY2(depends.contains(QRegularExpression(QStringLiteral(R"(\blibqt5core5a \(>= )"))), qPrintable(depends));
        QVERIFY2(depends.contains(QRegularExpression(QStringLiteral(R"(\blibc6 \(>= )"))), qPrintable(depends));
        // Every dependency can be met: this machine runs the program, so one of each set is installed.
        for (const QStringList &alternatives : relations(depends)) {
            // Each group is a list of alternatives, and one installed member is enough; the ||
            // stops querying dpkg once a member is found.
            bool met = false;
            for (const QString &name : alternatives)
                met = met || isInstalled(name);
            QVERIFY2(met, qPrintable(alternatives.join(QLatin1String(" | ")) + QStringLiteral(" is not a package here")));
        }
    }

    // What the program loads at run time without a linker knowing: each file's package must be a
    // dependency, or installing the package gives a program that fails at start or later.
    void runtimeFilesAreDependencies_data()
    {
        QTest::addColumn<QString>("file");
        const QMap<QString, QString> imports = qmlImports();
        // Makes sure that QML parsing found imports, so a broken source path cannot silently leave
        // the table without QML rows.
        QVERIFY(imports.contains(QStringLiteral("QtQuick.Controls")));
        for (auto it = imports.cbegin(); it != imports.cend(); ++it)
            QTest::newRow(qPrintable(QStringLiteral("import %1 %2").arg(it.key(), it.value()))) << qmldirOf(it.key(), it.value());
        const QString qml = QLibraryInfo::location(QLibraryInfo::Qml2ImportsPath);
        const QString plugins = QLibraryInfo::location(QLibraryInfo::PluginsPath);
        const QString libs = QLibraryInfo::location(QLibraryInfo::LibrariesPath);
        QTest::newRow("file dialog of QtQuick.Dialogs (Quick Controls 1)") << qml + QStringLiteral("/QtQuick/Controls/qmldir");
        QTest::newRow("SVG images") << plugins + QStringLiteral("/imageformats/libqsvg.so");
        QTest::newRow("text-to-speech engine") << plugins + QStringLiteral("/texttospeech/libqttexttospeech_flite.so");
        QTest::newRow("audio capture") << plugins + QStringLiteral("/audio/libqtmedia_pulse.so");
        QTest::newRow("speech model") << QStringLiteral(ZELVO_SPEECH_MODEL_DIR "/en-us/en-us.lm.bin");
        QTest::newRow("keyring client (dlopen)") << libs + QStringLiteral("/libsecret-1.so.0");
    }

    void runtimeFilesAreDependencies()
    {
        QFETCH(QString, file);
        // Empty means qmldirOf found no qmldir.
        QVERIFY2(!file.isEmpty() && QFileInfo::exists(file), qPrintable(file));
        const QString package = owningPackage(file);
        QVERIFY2(!package.isEmpty(), qPrintable(file));
        bool listed = false;
        // Only Depends is searched, so a package named only in Recommends does not pass.
        for (const QStringList &alternatives : relations(field(QStringLiteral("Depends"))))
            listed = listed || alternatives.contains(package);
        QVERIFY2(listed, qPrintable(package + QStringLiteral(" (") + file + QStringLiteral(") is not in Depends")));
    }

    void filesAreInside_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("iconSize"); // 0: not a bitmap icon
        QTest::newRow("program") << "usr/bin/zelvo" << 0;
        QTest::newRow("desktop entry") << "usr/share/applications/org.zelvo.Zelvo.desktop" << 0;
        QTest::newRow("AppStream metainfo") << "usr/share/metainfo/org.zelvo.Zelvo.metainfo.xml" << 0;
        QTest::newRow("scalable icon") << "usr/share/icons/hicolor/scalable/apps/zelvo.svg" << 0;
        // Example: 48 gives "usr/share/icons/hicolor/48x48/apps/zelvo.png"; arg() fills both %1
        // with the same size.
        for (int size : {16, 32, 48, 64, 128, 256, 512})
            QTest::newRow(qPrintable(QStringLiteral("icon %1").arg(size)))
                << QStringLiteral("usr/share/icons/hicolor/%1x%1/apps/zelvo.png").arg(size) << size;
        QTest::newRow("manual page") << "usr/share/man/man1/zelvo.1.gz" << 0;
        QTest::newRow("copyright") << "usr/share/doc/zelvo/copyright" << 0;
        QTest::newRow("Debian changelog") << "usr/share/doc/zelvo/changelog.gz" << 0;
    }

    void filesAreInside()
    {
        QFETCH(QString, path);
        QFETCH(int, iconSize);
        const QFileInfo info(installed(path));
        // Requires a regular, non-empty file; a directory or empty file fails as a missing one
        // does.
        QVERIFY2(info.isFile() && info.size() > 0, qPrintable(path));
        if (iconSize > 0) {
            QImageReader reader(info.filePath());
            // Reads the size from the image; an image that cannot be read gives an invalid QSize,
            // so the compare fails.
            QCOMPARE(reader.size(), QSize(iconSize, iconSize));
        }
    }

    // The menu entry and the software centre find the program and its icon in the package.
    void desktopEntryAndMetainfoMatchThePackage()
    {
        QSettings entry(installed(QStringLiteral("usr/share/applications/org.zelvo.Zelvo.desktop")), QSettings::IniFormat);
        entry.beginGroup(QStringLiteral("Desktop Entry"));
        // Keeps the first word of Exec, so "zelvo %U" gives "zelvo", which must be an executable
        // in the package's usr/bin.
        const QString exec = entry.value(QStringLiteral("Exec")).toString().section(QLatin1Char(' '), 0, 0);
        QVERIFY2(QFileInfo(installed(QStringLiteral("usr/bin/") + exec)).isExecutable(), qPrintable(exec));
        const QString icon = entry.value(QStringLiteral("Icon")).toString();
        // The one Icon name must resolve both as the scalable SVG and as the 48x48 PNG.
        QVERIFY(QFileInfo::exists(installed(QStringLiteral("usr/share/icons/hicolor/scalable/apps/%1.svg").arg(icon))));
        QVERIFY(QFileInfo::exists(installed(QStringLiteral("usr/share/icons/hicolor/48x48/apps/%1.png").arg(icon))));

        QFile metainfo(installed(QStringLiteral("usr/share/metainfo/org.zelvo.Zelvo.metainfo.xml")));
        QVERIFY(metainfo.open(QIODevice::ReadOnly));
        const QString xml = QString::fromUtf8(metainfo.readAll());
        QVERIFY(xml.contains(QStringLiteral("<launchable type=\"desktop-id\">org.zelvo.Zelvo.desktop</launchable>")));
        // The AppStream binary must name the same program as the desktop entry's Exec.
        QVERIFY(xml.contains(QStringLiteral("<binary>%1</binary>").arg(exec)));
    }

    // Without a display and with no platform chosen, anything that opened a window would fail.
    void commandLineWithoutDisplay_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        const auto de = AppLocalizations::lookupAppLocalizations(QStringLiteral("de"));
        // An empty language leaves LANGUAGE unset, so the program runs in the session's C.UTF-8
        // locale.
        QTest::newRow("--version") << QStringList{"--version"} << "" << 0
                                   << QStringLiteral("Zelvo " ZELVO_PACKAGE_VERSION "\n") << "";
        // The German help shows that the translations are inside the program.
        QTest::newRow("--help in German") << QStringList{"--help"} << "de" << 0
                                          << de.cli_usage().arg(QStringLiteral("zelvo")) + QLatin1Char('\n') << "";
        // An unknown option must end with exit code 2 and the message on stderr only.
        QTest::newRow("unknown option") << QStringList{"--bogus"} << "" << 2 << ""
                                        << "zelvo: Unknown option: --bogus\n";
    }

    void commandLineWithoutDisplay()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, language);
        QFETCH(int, exitCode);
        QFETCH(QString, out);
        QFETCH(QString, err);
        QProcessEnvironment env = privateSession(QStringLiteral("cli"));
        if (!language.isEmpty())
            env.insert(QStringLiteral("LANGUAGE"), language);
        const Run result = run(binary(), arguments, 30000, env);
        QCOMPARE(result.status, QProcess::NormalExit);
        QCOMPARE(result.exitCode, exitCode);
        // A non-empty expectation is a prefix of the output; an empty one requires no output at
        // all.
        QVERIFY2(out.isEmpty() ? result.out.isEmpty() : result.out.startsWith(out), qPrintable(result.out));
        QVERIFY2(err.isEmpty() ? result.err.isEmpty() : result.err.startsWith(err), qPrintable(result.err));
    }

    // Two seconds in an empty session without a keyring, then SIGTERM: it must still be running,
    // then quit through its event loop with exit code 0, having used only the private home.
    void startsAndQuitsCleanly()
    {
        // The offscreen platform and the software Quick backend let the window render without a
        // display or GPU.
        const QProcessEnvironment env = [this] {
            QProcessEnvironment e = privateSession(QStringLiteral("gui"));
            e.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
            e.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
            return e;
        }();
        QProcess app;
        app.setProcessEnvironment(env);
        app.start(binary(), {});
        QVERIFY(app.waitForStarted(10000));
        // A result of true means the program quit within two seconds on its own; that is checked
        // after the log is read, so the failure shows the log.
        const bool endedEarly = app.waitForFinished(2000);
        if (!endedEarly)
            app.terminate(); // SIGTERM
        // Thirty seconds to quit after SIGTERM; after that it is killed so that no process
        // outlives the test.
        if (!app.waitForFinished(30000)) {
            app.kill();
            app.waitForFinished(5000);
            QFAIL("did not quit within 30 s of SIGTERM");
        }
        const QString log = QString::fromUtf8(app.readAllStandardError());
        QVERIFY2(!endedEarly, qPrintable(QStringLiteral("ended by itself, code %1:\n").arg(app.exitCode()) + log));
        QVERIFY2(app.exitStatus() == QProcess::NormalExit, qPrintable(log));
        QVERIFY2(app.exitCode() == 0, qPrintable(log));
        // Those messages are searched in stderr, where they show a plugin or module that could not
        // be loaded.
        QVERIFY2(!log.contains(QLatin1String("is not installed")) && !log.contains(QLatin1String("failed to load")),
                 qPrintable(log));
        // The preferences database must exist under the private data home, which shows the program
        // wrote its state there.
        QVERIFY(QFileInfo(env.value(QStringLiteral("XDG_DATA_HOME")) + QStringLiteral("/Zelvo/Zelvo/preferences.sqlite")).isFile());
    }

    void lintianFindsNoErrors()
    {
        const Run lintian = run(QStringLiteral("lintian"), {QStringLiteral("--no-tag-display-limit"), m_package}, 240000);
        // Exit code -1 means lintian did not run; any other code passes here, so its tags are
        // still printed and checked.
        QVERIFY2(lintian.status == QProcess::NormalExit && lintian.exitCode >= 0, qPrintable(lintian.err));
        const QStringList lines = lintian.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (const QString &line : lines)
            qInfo("%s", qPrintable(line));
        // Each error tag fails on its own line, so the message names the tag.
        for (const QString &line : lines)
            QVERIFY2(!line.startsWith(QLatin1String("E: ")), qPrintable(line));
        // Even with no "E: " lines, a non-zero exit from lintian still fails.
        QVERIFY2(lintian.exitCode == 0, qPrintable(lintian.out + lintian.err));
    }
};

// Runs the tests in a QCoreApplication, without a GUI application.
QTEST_GUILESS_MAIN(TstPackage)
#include "tst_package.moc"
