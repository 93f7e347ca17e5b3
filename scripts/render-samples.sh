#!/usr/bin/env bash
# Renders sample messages (user, assistant, error, table, task list, code in light and dark) to PNG
# files for review, under a virtual X server so that the real OpenGL scene graph draws them.
#   scripts/render-samples.sh [output-dir]     (default: build-dev/render-samples)
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-build-dev/render-samples}
mkdir -p "$out"
scripts/dev-build.sh render_samples >/dev/null
exec xvfb-run -a -s "-screen 0 1280x1024x24" build-dev/tests/render/render_samples "$out"
