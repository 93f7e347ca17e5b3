/*
 * Wraps QClipboard for plain text. When the running application is not a QGuiApplication, or no
 * clipboard exists, it does not touch the clipboard and returns false or an empty string.
 */
#include "QtClipboard.h"

#include <QClipboard>
#include <QGuiApplication>

bool QtClipboard::setText(const QString &text)
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return false;
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return false;
    // Only the main clipboard mode is written, not the selection.
    clipboard->setText(text, QClipboard::Clipboard);
    return true;
}

QString QtClipboard::text() const
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return QString();
    QClipboard *clipboard = QGuiApplication::clipboard();
    return clipboard ? clipboard->text(QClipboard::Clipboard) : QString();
}
