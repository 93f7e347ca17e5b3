#!/usr/bin/env bash
# Runs every benchmark program of a build tree; each prints its own figures.
set -euo pipefail
build=${1:-build}
export QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software
for b in "$build"/bench/bench_*; do
    [ -x "$b" ] || continue
    echo "=== $(basename "$b") ==="
    "$b"
done
