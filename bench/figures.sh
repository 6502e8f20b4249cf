#!/usr/bin/env bash
# The figures that must hold, in one run, one after the other on the same machine: the
# formatter's write of Edit1 against strftime (time and instructions), youbi-format in a
# shell loop against date(1) under LANG=C and LANG=ja_JP.UTF-8 (time and instructions),
# --dates-from against date -f, and the window's start-up and peak memory against a bare Qt
# window with one line of Japanese text. Each part prints its own goal and verdict.
#
#   bench/figures.sh [BUILD_DIR]
#
# BUILD_DIR is a Release build configured with -DYOUBI_BENCH=ON (default: build-rel).
# Needs valgrind (Callgrind), GNU time, Xvfb and xdotool (scripts/setup.sh installs them).
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "${1:-$root/build-rel}" && pwd)"
bench="$build/bench/youbi_date_pattern_bench"
if [[ ! -x $bench ]]; then
    echo "figures: $bench is missing; configure with -DYOUBI_BENCH=ON and build first" >&2
    exit 1
fi
# One core for the formatter rows: the last one this process may run on.
core="$(taskset -pc $$ | awk -F'[,-]' '{ print $NF }' | tr -d ' ')"

echo "== Edit1: WritePattern against strftime (15 interleaved repetitions on core $core)"
taskset -c "$core" "$bench" --benchmark_filter='^Edit1/(youbi_write|youbi_write_fields|strftime)$' \
    --benchmark_repetitions=15 --benchmark_enable_random_interleaving=true \
    --benchmark_min_time=0.2 --benchmark_format=csv 2>/dev/null |
    awk -F, '$1 ~ /_median"$/ { name = $1; gsub(/"|Edit1\/|_median/, "", name); t[name] = $4 }
        END { printf "  median time per call: youbi_write %.2f ns, youbi_write_fields %.2f ns, strftime %.2f ns\n",
                  t["youbi_write"], t["youbi_write_fields"], t["strftime"]
              printf "  strftime / youbi_write, time: %.2f (goal: at least 2)\n",
                  t["strftime"] / t["youbi_write"]
              printf "  strftime / youbi_write_fields (both handed the broken-down date), time: %.2f\n",
                  t["strftime"] / t["youbi_write_fields"] }'
if command -v valgrind >/dev/null 2>&1; then
    out="$(mktemp)"
    valgrind --tool=callgrind --callgrind-out-file="$out" --toggle-collect='*Counted*' \
        "$bench" --instruction_count=Edit1 >/dev/null 2>&1
    callgrind_annotate --inclusive=yes "$out" 2>/dev/null | awk '
        { gsub(",", "", $1) }
        /CountedYoubiWrite/ { w = $1 / 10000 } /CountedStrftime/ { s = $1 / 10000 }
        END { printf "  instructions per call: youbi_write %d, strftime %d\n", w, s
              printf "  strftime / youbi_write, instructions: %.2f (goal: at least 2)\n", s / w }'
    rm -f "$out"
fi

for lang in C ja_JP.UTF-8; do
    echo
    echo "== youbi-format --date in a loop of 200, LANG=$lang"
    YOUBI_BENCH_LANG=$lang bash "$root/bench/cli_loop/run_cli_loop_bench.sh" -n 11 "$build"
done

echo
echo "== youbi-format --dates-from against date -f"
bash "$root/bench/dates_from_bench.sh" -n 7 "$build"

echo
echo "== the window's start-up and memory"
bash "$root/bench/startup/run_startup_bench.sh" -n 21 "$build"
