#!/usr/bin/env bash
# Runs every benchmark program of a build tree; each prints its own figures.
#   scripts/run-benchmarks.sh [build dir]              everything, with each program's own report
#   scripts/run-benchmarks.sh --figures [build dir]    the window figures only, one line each:
#                                                      "figure: NAME = VALUE" (compare runs over time)
set -euo pipefail
figures=0
if [ "${1:-}" = "--figures" ]; then
    figures=1
    shift
fi
build=${1:-build}
export QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software
if [ "$figures" = 1 ]; then
    for name in bench_view bench_window bench_start bench_search; do
        b="$build/bench/$name"
        if [ ! -x "$b" ]; then
            echo "missing $b: build the bench targets first (cmake --build $build --target benchmarks)" >&2
            exit 1
        fi
        "$b" | grep '^figure: ' || true
    done
    exit 0
fi
for b in "$build"/bench/bench_*; do
    [ -x "$b" ] || continue
    echo "=== $(basename "$b") ==="
    "$b"
done
