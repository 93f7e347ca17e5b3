/*
 * Static helpers that back the QML code element: language from the class attribute, width, height,
 * clipboard copy and highlighting warm-up.
 */
#include "CodeElementBuilder.h"

#include "HighlightView.h"
#include "HighlightWarmUp.h"

#include "i18n/AppLocalizations.h"

#include <QClipboard>
#include <QGuiApplication>

QString CodeElementBuilder::languageFromClass(const QString &classAttribute)
{
    // The 9 characters skipped are the "language-" prefix, so "language-sql" gives "sql". A class
    // of 9 or fewer characters gives "".
    return classAttribute.size() > 9 ? classAttribute.mid(9) : QString();
}

qreal CodeElementBuilder::codeWidth(const QString &language, qreal windowWidth, qreal availableWidth,
                                    qreal contentWidth)
{
    const qreal wanted = language.trimmed().isEmpty() ? contentWidth : windowWidth;
    // An available width of zero or less sets no limit.
    return availableWidth > 0 ? std::min(wanted, availableWidth) : wanted;
}

qreal CodeElementBuilder::codeHeight(int lineCount)
{
    return HighlightView::heightForLines(lineCount);
}

bool CodeElementBuilder::copyCode(const QString &text)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return false;
    clipboard->setText(text, QClipboard::Clipboard);
    // Reading the clipboard back confirms that the write took effect, and false reports that it
    // did not.
    return clipboard->text(QClipboard::Clipboard) == text;
}

QString CodeElementBuilder::copiedNotice()
{
    return AppLocalizations::current().code_copied_to_clipboard();
}

void CodeElementBuilder::warmUp()
{
    warmUpHighlighting();
}
