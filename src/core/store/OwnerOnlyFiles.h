#pragma once

#include <QString>

/**
 * @brief Keeps the store's file, its SQLite side files and its directory readable by their owner
 *        only: conversations and settings are nobody else's business on a shared machine.
 */
namespace OwnerOnlyFiles {

/**
 * @brief Creates the directory of @p databaseFile (0700) and an empty file (0600) when missing, and
 *        takes group and other permissions away from the existing directory, file, "-wal" and
 *        "-shm" files. Owner permissions are never added, so a read-only file stays read-only.
 *        SQLite gives the side files it creates the main file's permissions.
 */
void prepare(const QString &databaseFile);

/** @brief Removes group and other permissions from @p path if it exists; false when that failed. */
bool tighten(const QString &path);

} // namespace OwnerOnlyFiles
