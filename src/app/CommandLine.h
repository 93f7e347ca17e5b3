#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class AppLocalizations;

/**
 * @brief The program's few command-line options: --help, --version, and Qt's own options.
 *
 * Read before any application object exists, so that --help, --version and a mistyped option
 * answer on the terminal without opening a window or needing a display.
 */
namespace CommandLine {

/** @brief What the command line asks for. */
enum class Action {
    Run,         ///< start the application
    ShowHelp,    ///< print the options, exit 0
    ShowVersion, ///< print "Zelvo <version>+<build>", exit 0
    Fail,        ///< print an error and a hint, exit 2
};

/** @brief Why a command line was rejected. */
enum class Problem { None, UnknownOption, UnexpectedArgument, MissingValue };

/** @brief The reading of one command line. */
struct Request
{
    Action action = Action::Run;
    Problem problem = Problem::None;
    /** @brief The argument that was rejected (Fail only). */
    QString offendingArgument;
};

/** @brief What main() does with a request: exit with a code after printing, or start. */
struct Response
{
    bool startApplication = true;
    int exitCode = 0;
    QString standardOutput;
    QString standardError;
};

/** @brief Exit code of a rejected command line (the usual code for wrong usage). */
constexpr int UsageExitCode = 2;

/** @brief Reads @p arguments; the first one is the program's name. */
Request parse(const QStringList &arguments);

/** @brief The response to @p arguments, with its texts in @p texts. */
Response respond(const QStringList &arguments, const AppLocalizations &texts);

/** @brief "Zelvo <version>+<build>", the same version the About page shows. */
QString versionText();

/** @brief The texts in the user's language, resolved as for the window (English when unsupported). */
AppLocalizations terminalTexts(const QStringList &preferredLocales);

/**
 * @brief Handles the command line of main() before the application object exists: prints the
 *        answer and returns the exit code when the program should end, nothing when it should start.
 */
std::optional<int> handle(int argc, char **argv);

} // namespace CommandLine
