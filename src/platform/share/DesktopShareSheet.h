#pragma once

#include "platform/ShareSheet.h"

#include <QObject>
#include <QUrl>

class Clipboard;

/**
 * @brief Sharing on a desktop without a system share sheet: shareText() asks our own sheet
 *        (qrc:/qml/platform/ShareSheet.qml) to appear, which offers copy, e-mail and save as a file.
 *
 * Registered for QML as the singleton Zelvo.Platform/ShareService by registerPlatformQmlTypes().
 */
class DesktopShareSheet : public QObject, public ShareSheet
{
    Q_OBJECT

public:
    /** @brief @p clipboard serves the sheet's copy entry; it must outlive this object. */
    explicit DesktopShareSheet(Clipboard *clipboard, QObject *parent = nullptr);

    void shareText(const QString &text) override;

    /** @brief The sheet's copy entry; false when the clipboard refused the text. */
    Q_INVOKABLE bool copy(const QString &text);
    /** @brief Opens a new e-mail with @p text as its body in the desktop's mail program. */
    Q_INVOKABLE bool sendByEmail(const QString &text);
    /** @brief Writes @p text as UTF-8 to @p file (a local file URL or path); empty on success, else the error. */
    Q_INVOKABLE QString saveAs(const QString &text, const QUrl &file);
    /** @brief A file name to offer in the save dialog, from the start of @p text. */
    Q_INVOKABLE QString suggestedFileName(const QString &text) const;

    /** @brief A mailto: URL with @p body as the message body, every reserved character encoded. */
    static QUrl mailtoUrl(const QString &body);

    /** @brief Replaces how URLs are opened (tests); QDesktopServices::openUrl by default. */
    void setUrlOpener(std::function<bool(const QUrl &)> opener) { m_openUrl = std::move(opener); }

Q_SIGNALS:
    /** @brief The sheet should appear offering @p text. */
    void shareRequested(const QString &text);

private:
    Clipboard *m_clipboard;
    std::function<bool(const QUrl &)> m_openUrl;
};
