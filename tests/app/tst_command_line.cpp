/*
 * Table-driven tests of CommandLine. parse() turns an argument list into an action, a problem and
 * the offending argument. respond() turns the same list, plus a set of localized texts, into the
 * text to print on each stream, the exit code and whether the application starts. terminalTexts()
 * picks the text set from a list of preferred locale names. The data rows fix the precedence
 * rules: an error beats help, help beats version, and the first bad argument is the one reported.
 */
#include "CommandLine.h"
#include "i18n/AppLocalizations.h"

#include <QTest>

using CommandLine::Action;
using CommandLine::Problem;

// Both enums travel through QTest data columns, which requires them to be registered as metatypes.
Q_DECLARE_METATYPE(CommandLine::Action)
Q_DECLARE_METATYPE(CommandLine::Problem)

class TstCommandLine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void parse_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Action>("action");
        QTest::addColumn<Problem>("problem");
        QTest::addColumn<QString>("offending");

        // Adds a row that must start the application with no problem; the joined arguments name
        // the row.
        const auto run = [](const QStringList &args) {
            QTest::newRow(qPrintable(args.join(QLatin1Char(' ')))) << args << Action::Run << Problem::None << QString();
        };
        run({"zelvo"});
        // An empty list, without even a program name, still runs.
        run({});
        // Qt's own options stay Qt's, with their values, one dash or two.
        run({"zelvo", "-platform", "offscreen"});
        run({"zelvo", "--platform", "offscreen", "-reverse"});
        run({"zelvo", "-qwindowgeometry", "800x600+0+0", "-qwindowtitle", "Zelvo test"});
        // A Qt option whose value is attached with "=" counts as one argument.
        run({"zelvo", "-qmljsdebugger=port:3768,block"});
        // A value that looks like an option is still the value of the option before it.
        run({"zelvo", "-qwindowtitle", "--help"});
        // A lone "--" ends the options and, with nothing after it, still runs.
        run({"zelvo", "--"});

        QTest::newRow("help") << QStringList{"zelvo", "--help"} << Action::ShowHelp << Problem::None << QString();
        QTest::newRow("-h") << QStringList{"zelvo", "-h"} << Action::ShowHelp << Problem::None << QString();
        // Help wins whether it comes before or after version.
        QTest::newRow("help beats version")
            << QStringList{"zelvo", "--version", "-h"} << Action::ShowHelp << Problem::None << QString();
        QTest::newRow("version") << QStringList{"zelvo", "--version"} << Action::ShowVersion << Problem::None
                                 << QString();
        // "-v" is short for version, and a Qt option with its value in front of it does not
        // disturb it.
        QTest::newRow("-v with a Qt option")
            << QStringList{"zelvo", "-platform", "xcb", "-v"} << Action::ShowVersion << Problem::None << QString();

        QTest::newRow("unknown long") << QStringList{"zelvo", "--bogus"} << Action::Fail << Problem::UnknownOption
                                      << "--bogus";
        QTest::newRow("unknown short") << QStringList{"zelvo", "-x"} << Action::Fail << Problem::UnknownOption << "-x";
        // Only the form with a separate value is taken as Qt's option; the attached form is
        // unknown.
        QTest::newRow("attached value is not a Qt option")
            << QStringList{"zelvo", "--platform=offscreen"} << Action::Fail << Problem::UnknownOption
            << "--platform=offscreen";
        // The long help word needs two dashes.
        QTest::newRow("single-dash help word") << QStringList{"zelvo", "-help"} << Action::Fail
                                               << Problem::UnknownOption << "-help";
        QTest::newRow("error beats help")
            << QStringList{"zelvo", "--help", "--bogus"} << Action::Fail << Problem::UnknownOption << "--bogus";
        // Parsing reports the first unknown option, not the last one.
        QTest::newRow("first error reported")
            << QStringList{"zelvo", "--one", "--two"} << Action::Fail << Problem::UnknownOption << "--one";
        QTest::newRow("operand") << QStringList{"zelvo", "notes.txt"} << Action::Fail << Problem::UnexpectedArgument
                                 << "notes.txt";
        // A single dash is an operand, not an option.
        QTest::newRow("lone dash") << QStringList{"zelvo", "-"} << Action::Fail << Problem::UnexpectedArgument << "-";
        // After "--", even an option name is an operand.
        QTest::newRow("operand after --")
            << QStringList{"zelvo", "--", "--help"} << Action::Fail << Problem::UnexpectedArgument << "--help";
        // A Qt option at the end of the list has no value to take.
        QTest::newRow("Qt option without its value")
            << QStringList{"zelvo", "-platform"} << Action::Fail << Problem::MissingValue << "-platform";
    }

    void parse()
    {
        QFETCH(QStringList, arguments);
        QFETCH(Action, action);
        QFETCH(Problem, problem);
        QFETCH(QString, offending);
        const CommandLine::Request request = CommandLine::parse(arguments);
        QCOMPARE(request.action, action);
        QCOMPARE(request.problem, problem);
        QCOMPARE(request.offendingArgument, offending);
    }

    void versionIsTheAboutPageVersion()
    {
        const auto english = AppLocalizations::lookupAppLocalizations(QStringLiteral("en"));
        const CommandLine::Response response = CommandLine::respond({"/usr/bin/zelvo", "--version"}, english);
        QVERIFY(!response.startApplication);
        QCOMPARE(response.exitCode, 0);
        // The version line is the program name, then the version and the build number joined by
        // "+".
        QCOMPARE(response.standardOutput, QStringLiteral("Zelvo " ZELVO_VERSION "+" ZELVO_BUILD_NUMBER "\n"));
        QVERIFY(response.standardError.isEmpty());
    }

    void helpListsTheOptions_data()
    {
        QTest::addColumn<QString>("set");
        QTest::newRow("en") << "en";
        QTest::newRow("de") << "de";
        QTest::newRow("ar") << "ar";
    }

    void helpListsTheOptions()
    {
        QFETCH(QString, set);
        const auto texts = AppLocalizations::lookupAppLocalizations(set);
        const CommandLine::Response response = CommandLine::respond({"/opt/x/zelvo", "-h"}, texts);
        QVERIFY(!response.startApplication);
        QCOMPARE(response.exitCode, 0);
        QVERIFY(response.standardError.isEmpty());
        const QString &out = response.standardOutput;
        // The usage line carries the program's base name, "zelvo" here, not its full path.
        QVERIFY2(out.startsWith(texts.cli_usage().arg(QStringLiteral("zelvo")) + QLatin1Char('\n')), qPrintable(out));
        // The option names are the same in every language; only their descriptions come from the
        // text set.
        for (const QString &expected : {QStringLiteral("-h, --help"), QStringLiteral("-v, --version"),
                                        texts.cli_help_option(), texts.cli_version_option(), texts.cli_qt_options()})
            QVERIFY2(out.contains(expected), qPrintable(expected));
    }

    void rejectionGoesToStandardErrorWithCodeTwo_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("firstLine");
        QTest::newRow("unknown") << QStringList{"zelvo", "--bogus"} << "zelvo: Unknown option: --bogus";
        // A path before the program name is dropped from the prefix, and an operand containing a
        // space is printed as it is.
        QTest::newRow("operand") << QStringList{"./zelvo", "a b"} << "zelvo: Unexpected argument: a b";
        QTest::newRow("missing value") << QStringList{"zelvo", "-qwindowtitle"}
                                       << "zelvo: The option -qwindowtitle needs a value";
        // No program name at all: the error still names the program.
        QTest::newRow("no program name") << QStringList{"", "-x"} << "zelvo: Unknown option: -x";
    }

    void rejectionGoesToStandardErrorWithCodeTwo()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, firstLine);
        const auto english = AppLocalizations::lookupAppLocalizations(QStringLiteral("en"));
        const CommandLine::Response response = CommandLine::respond(arguments, english);
        QVERIFY(!response.startApplication);
        QCOMPARE(response.exitCode, CommandLine::UsageExitCode);
        // Pins the usage exit code to 2, so the constant cannot drift.
        QCOMPARE(CommandLine::UsageExitCode, 2);
        QVERIFY(response.standardOutput.isEmpty());
        // Every rejection is one line naming the problem and one line pointing at --help.
        QCOMPARE(response.standardError,
                 firstLine + QStringLiteral("\nTry \"zelvo --help\" for the list of options.\n"));
    }

    void runPrintsNothing()
    {
        const auto english = AppLocalizations::lookupAppLocalizations(QStringLiteral("en"));
        const CommandLine::Response response = CommandLine::respond({"zelvo", "-platform", "offscreen"}, english);
        QVERIFY(response.startApplication);
        // Nothing is printed when the application is to start.
        QVERIFY(response.standardOutput.isEmpty() && response.standardError.isEmpty());
    }

    // A terminal in the C locale or in a language the program does not have reads English.
    void terminalTexts_data()
    {
        QTest::addColumn<QStringList>("preferred");
        QTest::addColumn<QString>("set");
        // Each row maps preferred locale names to the expected text set. The C locale and an empty
        // list both fall back to English.
        QTest::newRow("C locale") << QStringList{"C"} << "en";
        QTest::newRow("none") << QStringList{} << "en";
        QTest::newRow("unsupported") << QStringList{"sv-SE"} << "en";
        // The encoding suffix and the region are ignored when matching, so "de_DE.UTF-8" gives
        // "de".
        QTest::newRow("supported") << QStringList{"de_DE.UTF-8"} << "de";
        // The first supported entry of the list wins, and unsupported ones are skipped.
        QTest::newRow("later supported") << QStringList{"sv", "fr-CA"} << "fr";
        // A script subtag selects the text set for that script.
        QTest::newRow("traditional Chinese") << QStringList{"zh-Hant-TW"} << "zh_Hant";
    }

    void terminalTexts()
    {
        QFETCH(QStringList, preferred);
        QFETCH(QString, set);
        QCOMPARE(CommandLine::terminalTexts(preferred).localeName(), set);
    }
};

// These tests need only a core application, no windows.
QTEST_GUILESS_MAIN(TstCommandLine)
#include "tst_command_line.moc"
