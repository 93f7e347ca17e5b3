#pragma once

#include <QString>

/** @brief The application's own files and package information. */
class AppFiles
{
public:
    virtual ~AppFiles() = default;
    /** @brief The app's private temporary directory (created on first use); empty when unavailable. */
    virtual QString temporaryDirectory() = 0;
    /** @brief Deletes that directory with everything in it; false when it failed. */
    virtual bool removeTemporaryDirectory() = 0;
    /** @brief Where an installation may place the TIRMO service key (key.json); empty when none exists. */
    virtual QString serviceKeyFile() const = 0;
    virtual QString version() const = 0;
    virtual QString buildNumber() const = 0;
};
