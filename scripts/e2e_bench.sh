#!/usr/bin/env bash
# Builds the window benchmarks (installing what is missing) and runs them: start-up, peak
# memory and idle wake-ups of youbi beside a bare Qt window, and the grids' full repaint
# beside a QTableWidget. Prints one table; the ratios are the figures.
#   scripts/e2e_bench.sh [-n REPETITIONS]
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/.." && pwd)"
build="$root/build-bench"

"$here/setup.sh" "$build" -DYOUBI_BENCH=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
exec bash "$root/bench/startup/run_startup_bench.sh" "$@" "$build"
