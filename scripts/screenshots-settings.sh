#!/usr/bin/env bash
# Renders the settings page (empty store; stored values with speech languages; a rejected
# temperature), the Add New Model dialog and the About, change log and licences pages to PNG files.
#   scripts/screenshots-settings.sh [output directory] [locale] [light|dark]   (default: build-dev/screenshots/settings, en, light)
# Uses xvfb-run with OpenGL so that Material draws its shadows (the software scene graph draws no
# shader effects).
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-build-dev/screenshots/settings}
scripts/dev-build.sh settings_screenshots
mkdir -p "$out"
tmp_home=$(mktemp -d)
trap 'rm -rf "$tmp_home"' EXIT
# A throw-away data and runtime location: the tool never touches the user's own preferences.
XDG_DATA_HOME="$tmp_home/data" XDG_RUNTIME_DIR="$tmp_home/run" QT_QUICK_BACKEND= \
    xvfb-run -a -s "-screen 0 1280x1200x24" build-dev/tests/ui_settings/settings_screenshots "$out" ${2:-en} ${3:-light}
