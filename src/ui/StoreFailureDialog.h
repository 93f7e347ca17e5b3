#pragma once

#include <QString>

#include <optional>

class PreferencesStore;

/**
 * @brief The start-up step that refuses to run over a preferences file that cannot be opened: the
 *        app would otherwise run from memory and lose everything at exit while saying "saved".
 */
namespace StoreFailureDialog {

/** @brief The exit status of a start stopped by an unusable preferences file. */
constexpr int ExitCode = 3;

/**
 * @brief When @p store could not open @p file: shows a dialog naming the file and the reason, runs
 *        the event loop until the user quits or closes it, and returns ExitCode. Otherwise returns
 *        nothing at once. The QML types must be registered (registerZelvoQmlTypes).
 */
std::optional<int> runIfUnusable(const PreferencesStore &store, const QString &file);

} // namespace StoreFailureDialog
