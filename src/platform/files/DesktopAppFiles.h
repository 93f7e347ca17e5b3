#pragma once

#include "platform/AppFiles.h"

#include <memory>

class QTemporaryDir;

/**
 * @brief AppFiles on a desktop: a private temporary directory of this process (unique name, owner-only
 *        permissions, removed at exit), the package version from the build, and the service key at
 *        <config>/Zelvo/key.json (per user, else system-wide in the XDG config directories).
 */
class DesktopAppFiles : public AppFiles
{
public:
    /** @brief Creates the temporary directory under @p tempRoot (the system's temp root by default). */
    explicit DesktopAppFiles(const QString &tempRoot = QString());
    ~DesktopAppFiles() override;

    QString temporaryDirectory() override;
    bool removeTemporaryDirectory() override;
    QString serviceKeyFile() const override;
    QString version() const override;
    QString buildNumber() const override;

private:
    QString m_tempRoot;
    std::unique_ptr<QTemporaryDir> m_temp;
};
