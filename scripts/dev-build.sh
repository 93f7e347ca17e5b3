#!/usr/bin/env bash
# Development build shared by everyone working in this checkout: one build tree (build-dev),
# builds serialised by a lock so parallel work never compiles the same objects twice at once.
#   scripts/dev-build.sh [target...]     (no target: everything)
set -euo pipefail
cd "$(dirname "$0")/.."
exec 9>/tmp/zelvo-dev-build.lock
flock 9
[ -f build-dev/build.ninja ] || cmake -S . -B build-dev -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
if [ $# -eq 0 ]; then
    cmake --build build-dev -j2
else
    targets=()
    for t in "$@"; do targets+=(--target "$t"); done
    cmake --build build-dev -j2 "${targets[@]}"
fi
