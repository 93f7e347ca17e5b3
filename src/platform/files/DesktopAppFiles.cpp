#include "DesktopAppFiles.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>

DesktopAppFiles::DesktopAppFiles(const QString &tempRoot)
    : m_tempRoot(tempRoot.isEmpty() ? QDir::tempPath() : tempRoot)
{
}

DesktopAppFiles::~DesktopAppFiles() = default;

QString DesktopAppFiles::temporaryDirectory()
{
    if (m_temp && QFileInfo(m_temp->path()).isDir())
        return m_temp->path();
    // A fresh directory of our own (QTemporaryDir makes it 0700 with a random suffix): deleting
    // it can never touch the shared temp root or another program's files.
    auto dir = std::make_unique<QTemporaryDir>(QDir(m_tempRoot).filePath(QStringLiteral("zelvo-XXXXXX")));
    if (!dir->isValid())
        return QString();
    dir->setAutoRemove(true);
    m_temp = std::move(dir);
    return m_temp->path();
}

bool DesktopAppFiles::removeTemporaryDirectory()
{
    if (!m_temp)
        return true; // never created: nothing to delete
    const bool removed = m_temp->remove();
    if (removed)
        m_temp.reset();
    return removed;
}

QString DesktopAppFiles::serviceKeyFile() const
{
    return QStandardPaths::locate(QStandardPaths::GenericConfigLocation, QStringLiteral("Zelvo/key.json"));
}

QString DesktopAppFiles::version() const
{
    return QStringLiteral(ZELVO_VERSION);
}

QString DesktopAppFiles::buildNumber() const
{
    return QStringLiteral(ZELVO_BUILD_NUMBER);
}
