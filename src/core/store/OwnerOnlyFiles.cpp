#include "store/OwnerOnlyFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace OwnerOnlyFiles {

bool tighten(const QString &path)
{
    if (!QFileInfo::exists(path))
        return true;
    constexpr QFile::Permissions othersAndGroup = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup
                                                  | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    constexpr QFile::Permissions owner = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    const QFile::Permissions current = QFile::permissions(path);
    if (!(current & othersAndGroup))
        return true;
    // Only the owner bits are kept: the *User flags say what this process may do (everything, for
    // root) and would add owner write to a read-only file.
    return QFile::setPermissions(path, current & owner);
}

void prepare(const QString &databaseFile)
{
    const QFileInfo file(databaseFile);
    const QString directory = file.absolutePath();
    QDir().mkpath(directory);
    tighten(directory); // before the file exists in it, so a new file is never readable by others
    if (!file.exists()) {
        // An empty file is an empty database to SQLite; creating it here decides its permissions.
        QFile created(databaseFile);
        if (created.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            created.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        return;
    }
    if (!file.isFile())
        return; // not ours to change; opening it fails and says why
    tighten(databaseFile);
    tighten(databaseFile + QStringLiteral("-wal"));
    tighten(databaseFile + QStringLiteral("-shm"));
}

} // namespace OwnerOnlyFiles
