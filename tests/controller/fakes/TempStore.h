#pragma once

#include "store/PreferencesStore.h"

#include <QTemporaryDir>

#include <memory>

/** @brief A preferences store in a fresh temporary directory, gone with the test. */
struct TempStore {
    TempStore() : prefs(std::make_unique<PreferencesStore>(dir.filePath(QStringLiteral("prefs.sqlite")))) {}

    QTemporaryDir dir;
    std::unique_ptr<PreferencesStore> prefs;
};
