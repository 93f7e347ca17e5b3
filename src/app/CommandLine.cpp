/*
 * Reads the program's arguments before any application object exists. parse walks every argument
 * after the program name. It records -h and -v, lets Qt's options through (with their values), and
 * stops at the first operand, unknown option or option missing its value. respond turns that
 * Request into a Response with localized texts. handle decodes argv in the terminal's character
 * set, prints the response and returns its exit code, or nothing when the application should
 * start.
 */
#include "CommandLine.h"

#include "i18n/AppLocalizations.h"

#include <QFileInfo>
#include <QLocale>

#include <clocale>
#include <cstdio>

namespace CommandLine {
namespace {

// Options that QGuiApplication and its platform plugins read themselves. They are accepted with
// one dash or two, as Qt does, and left in place for Qt.
const QStringList &qtOptionsWithValue()
{
    // Matched after optionName strips the dashes; each of these takes the next argument as its
    // value.
    static const QStringList names{
        QStringLiteral("platform"),        QStringLiteral("platformpluginpath"), QStringLiteral("platformtheme"),
        QStringLiteral("plugin"),          QStringLiteral("qwindowgeometry"),    QStringLiteral("qwindowicon"),
        QStringLiteral("qwindowtitle"),    QStringLiteral("session"),            QStringLiteral("display"),
        QStringLiteral("geometry"),
    };
    return names;
}

bool isQtFlag(const QString &name)
{
    // Flags with no separate value; the debugger option carries its value after "=".
    return name == QLatin1String("reverse") || name.startsWith(QLatin1String("qmljsdebugger="));
}

QString optionName(const QString &argument)
{
    // Both "--platform" and "-platform" give "platform"; only called on arguments already known to
    // start with a dash and not to be "-".
    return argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
}

Request rejected(Problem problem, const QString &argument)
{
    return Request{Action::Fail, problem, argument};
}

QString programName(const QStringList &arguments)
{
    const QString name = arguments.isEmpty() ? QString() : QFileInfo(arguments.constFirst()).fileName();
    // Falls back to a fixed name when argv is empty or its first entry has no file name.
    return name.isEmpty() ? QStringLiteral("zelvo") : name;
}

QString helpText(const QString &program, const AppLocalizations &texts)
{
    return texts.cli_usage().arg(program) + QLatin1Char('\n') + texts.cli_description() + QLatin1String("\n\n")
        + texts.cli_options_heading() + QLatin1Char('\n')
        + QLatin1String("  -h, --help       ") + texts.cli_help_option() + QLatin1Char('\n')
        + QLatin1String("  -v, --version    ") + texts.cli_version_option() + QLatin1String("\n\n")
        + texts.cli_qt_options() + QLatin1Char('\n');
}

QString problemText(const Request &request, const AppLocalizations &texts)
{
    switch (request.problem) {
    case Problem::UnknownOption:
        return texts.cli_unknown_option().arg(request.offendingArgument);
    case Problem::UnexpectedArgument:
        return texts.cli_unexpected_argument().arg(request.offendingArgument);
    case Problem::MissingValue:
        return texts.cli_missing_value().arg(request.offendingArgument);
    case Problem::None:
        break;
    }
    // Problem::None has no text; respond only asks for it after a Fail.
    return QString();
}

void print(FILE *stream, const QString &text)
{
    if (text.isEmpty())
        return;
    // Encoded with the local 8-bit codec, the same one handle used to decode the arguments.
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fflush(stream);
}

} // namespace

Request parse(const QStringList &arguments)
{
    bool help = false;
    bool version = false;
    // Index 0 is the program name and is never checked as an option.
    for (int i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == QLatin1String("-h") || argument == QLatin1String("--help")) {
            help = true;
            continue;
        }
        if (argument == QLatin1String("-v") || argument == QLatin1String("--version")) {
            version = true;
            continue;
        }
        // The program takes no file or other operand; "-" and anything after "--" are operands.
        if (argument == QLatin1String("--"))
            return i + 1 < arguments.size() ? rejected(Problem::UnexpectedArgument, arguments.at(i + 1)) : Request{};
        if (!argument.startsWith(QLatin1Char('-')) || argument == QLatin1String("-"))
            return rejected(Problem::UnexpectedArgument, argument);

        const QString name = optionName(argument);
        if (qtOptionsWithValue().contains(name)) {
            // For example, "--platform" as the last argument fails with MissingValue and
            // "--platform" as the offending argument.
            if (i + 1 >= arguments.size())
                return rejected(Problem::MissingValue, argument);
            // Skips the value, so "-platform xcb" does not reject "xcb" as an operand.
            ++i;
        } else if (!isQtFlag(name)) {
            return rejected(Problem::UnknownOption, argument);
        }
    }
    // Help is checked first, so "-v -h" prints the help and not the version.
    if (help)
        return Request{Action::ShowHelp, Problem::None, {}};
    if (version)
        return Request{Action::ShowVersion, Problem::None, {}};
    return Request{};
}

Response respond(const QStringList &arguments, const AppLocalizations &texts)
{
    const Request request = parse(arguments);
    const QString program = programName(arguments);
    switch (request.action) {
    case Action::Run:
        return Response{};
    case Action::ShowHelp:
        return Response{false, 0, helpText(program, texts), QString()};
    case Action::ShowVersion:
        return Response{false, 0, versionText() + QLatin1Char('\n'), QString()};
    case Action::Fail:
        break;
    }
    // For program "zelvo" and "--x", stderr gets "zelvo: " plus the unknown-option text, then the
    // try-help hint, and the exit code is 2.
    return Response{false, UsageExitCode, QString(),
                    program + QLatin1String(": ") + problemText(request, texts) + QLatin1Char('\n')
                        + texts.cli_try_help().arg(program) + QLatin1Char('\n')};
}

QString versionText()
{
    // The two build macros must expand to string literals, since they are joined to the literal at
    // compile time.
    return QStringLiteral("Zelvo " ZELVO_VERSION "+" ZELVO_BUILD_NUMBER);
}

AppLocalizations terminalTexts(const QStringList &preferredLocales)
{
    // The preferred locales are first resolved to a supported one, then its texts are looked up.
    return AppLocalizations::lookupAppLocalizations(AppLocalizations::resolve(preferredLocales));
}

std::optional<int> handle(int argc, char **argv)
{
    // The terminal's character set for reading the arguments and writing the answer, as the
    // application object would set it up.
    std::setlocale(LC_ALL, "");
    QStringList arguments;
    arguments.reserve(argc);
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

    const Response response = respond(arguments, terminalTexts(QLocale::system().uiLanguages()));
    // Only a Run request reaches this, and nothing is printed.
    if (response.startApplication)
        return std::nullopt;
    print(stdout, response.standardOutput);
    print(stderr, response.standardError);
    return response.exitCode;
}

} // namespace CommandLine
