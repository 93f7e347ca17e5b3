#pragma once

/** @brief Registers the C++ types the QML views bind to (Qt 5.15 has no automatic registration). */
void registerZelvoQmlTypes();
