#pragma once

class DesktopShareSheet;

/**
 * @brief Makes the platform's QML available: module Zelvo.Platform 1.0 with the singleton
 *        ShareService (@p shareSheet, which must outlive the QML engine) and the element ShareSheet.
 *        Call once, before loading QML.
 */
void registerPlatformQmlTypes(DesktopShareSheet *shareSheet);
