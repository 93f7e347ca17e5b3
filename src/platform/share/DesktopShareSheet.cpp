/*
 * Backs the desktop share sheet: shareText() only emits a signal for the QML sheet, which then
 * calls copy(), sendByEmail() or saveAs(). E-mail goes through an exchangeable URL opener built on
 * a percent-encoded mailto: URL. Saving goes through QSaveFile, so a failed write leaves any
 * existing file unchanged.
 */
#include "DesktopShareSheet.h"

#include "i18n/AppLocalizations.h"
#include "platform/Clipboard.h"

#include <QDesktopServices>
#include <QRegularExpression>
#include <QSaveFile>

DesktopShareSheet::DesktopShareSheet(Clipboard *clipboard, QObject *parent)
    : QObject(parent)
    , m_clipboard(clipboard)
    , m_openUrl([](const QUrl &url) { return QDesktopServices::openUrl(url); })
{
}

void DesktopShareSheet::shareText(const QString &text)
{
    Q_EMIT shareRequested(text);
}

bool DesktopShareSheet::copy(const QString &text)
{
    // Gives false both when no clipboard was given and when the clipboard refuses the text.
    return m_clipboard && m_clipboard->setText(text);
}

bool DesktopShareSheet::sendByEmail(const QString &text)
{
    return m_openUrl(mailtoUrl(text));
}

QUrl DesktopShareSheet::mailtoUrl(const QString &body)
{
    // Mail bodies separate lines with CRLF; every character outside the unreserved set is
    // percent-encoded as UTF-8, so & ? # = + and line breaks stay part of the body.
    QString lines = body;
    // Turning every line break into a bare LF first keeps CRLF from becoming CR CR LF: "a\r\nb\rc"
    // becomes "a\nb\nc" and then "a\r\nb\r\nc".
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    lines.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    const QByteArray encoded = QByteArrayLiteral("mailto:?body=") + QUrl::toPercentEncoding(lines);
    return QUrl::fromEncoded(encoded, QUrl::StrictMode);
}

QString DesktopShareSheet::saveAs(const QString &text, const QUrl &file)
{
    // Takes a file: URL or a path without a scheme; any other scheme, such as http, gives an empty
    // path and the localized refusal.
    const QString path = file.isLocalFile() ? file.toLocalFile() : (file.scheme().isEmpty() ? file.path() : QString());
    if (path.isEmpty())
        return AppLocalizations::current().only_local_files();
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return out.errorString();
    const QByteArray bytes = text.toUtf8();
    // A short write cancels, so the target is never replaced by partial content.
    if (out.write(bytes) != bytes.size()) {
        const QString error = out.errorString();
        out.cancelWriting();
        return error;
    }
    if (!out.commit())
        return out.errorString();
    return QString();
}

QString DesktopShareSheet::suggestedFileName(const QString &text) const
{
    static const QRegularExpression unsafe(QStringLiteral("[^\\w\\- ]+"), QRegularExpression::UseUnicodePropertiesOption);
    // Takes the first non-empty line, strips everything but word characters, hyphens and spaces,
    // collapses whitespace and keeps at most 40 characters: "  Hello, world!\n..." becomes "Hello
    // world.txt".
    QString name = text.section(QLatin1Char('\n'), 0, 0, QString::SectionSkipEmpty);
    name.remove(unsafe);
    name = name.simplified().left(40).trimmed();
    // A line with nothing usable, such as "!!!", falls back to "message".
    if (name.isEmpty())
        name = QStringLiteral("message");
    return name + QStringLiteral(".txt");
}
