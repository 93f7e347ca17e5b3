#!/usr/bin/env bash
# Renders every screen and dialog of the window with sample data to PNG files, then the settings
# and About pages (scripts/screenshots-settings.sh).
#   scripts/screenshots.sh [output directory] [locale] [WIDTHxHEIGHT] [light|dark]
#   (default: build-dev/screenshots en 1100x720 light)
# Runs under xvfb-run with OpenGL so that Material draws its shadows (the software scene graph
# draws no shader effects: there raised controls and dialogs are drawn flat).
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-build-dev/screenshots}
scripts/dev-build.sh ui_screenshots
mkdir -p "$out"
tmp_home=$(mktemp -d)
trap 'rm -rf "$tmp_home"' EXIT
mkdir -p -m 700 "$tmp_home/run"
# A throw-away data and runtime location: the tool never touches the user's own preferences.
XDG_DATA_HOME="$tmp_home/data" XDG_RUNTIME_DIR="$tmp_home/run" QT_QUICK_BACKEND= QT_QPA_PLATFORM= \
    xvfb-run -a -s "-screen 0 1280x1000x24" build-dev/tests/ui/ui_screenshots "$out" ${2:-en} ${3:-1100x720} ${4:-light}
if [ -x scripts/screenshots-settings.sh ]; then
    scripts/screenshots-settings.sh "$out/settings" ${2:-en} ${4:-light}
fi
