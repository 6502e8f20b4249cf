#!/usr/bin/env bash
# youbi-format in a shell loop, side by side with date(1): a loop of LOOP runs of
# `youbi-format --date 2024-05-15` and a loop of LOOP runs of `date +%Y/%m/%d`, timed in
# turns (A B, B A, A B, ...) over ROUNDS rounds so that a change of the machine's speed
# moves both; prints the median wall time of each loop and the median and quartiles of the
# per-round ratio. Goal: at most 2 times date's time. With valgrind installed it also counts
# the instructions of one run of each (Callgrind; they do not depend on the machine's load).
# Goal: at most 2.5 million for youbi-format.
#
#   bench/cli_loop/run_cli_loop_bench.sh [-n ROUNDS] [-l LOOP] [BUILD_DIR]
#
# BUILD_DIR is a Release build (default: build-rel); the program can be given directly with
# YOUBI_FORMAT. YOUBI_FORMAT_OTHER names another youbi-format (an older build) that then
# runs in the same rounds, for a before-and-after in one run. The locale is LANG=ja_JP.UTF-8
# unless YOUBI_BENCH_LANG names another.
set -euo pipefail

rounds=21
loop=200
while getopts "n:l:" option; do
    case $option in
        n) rounds=$OPTARG ;;
        l) loop=$OPTARG ;;
        *) echo "usage: $0 [-n ROUNDS] [-l LOOP] [BUILD_DIR]" >&2; exit 2 ;;
    esac
done
shift $((OPTIND - 1))
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="${1:-$root/build-rel}"
program="${YOUBI_FORMAT:-$build/src/cli/youbi-format}"
if [[ ! -x $program ]]; then
    echo "bench: $program is missing; build it first (a Release build)" >&2
    exit 1
fi
other="${YOUBI_FORMAT_OTHER:-}"
if [[ -n $other && ! -x $other ]]; then
    echo "bench: $other is missing" >&2
    exit 1
fi
date_program="$(command -v date)"
export LANG="${YOUBI_BENCH_LANG:-ja_JP.UTF-8}"
unset LC_ALL LC_TIME

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Both must work before they are timed.
"$program" --date 2024-05-15 >/dev/null
"$date_program" +%Y/%m/%d >/dev/null

# Each loop is one POSIX shell, as a user's loop would be; bash forks too slowly to be the
# yardstick's shell.
shell_loop() {
    /bin/sh -c 'n=$1; shift; i=0
        while [ "$i" -lt "$n" ]; do "$@" >/dev/null; i=$((i + 1)); done' sh "$loop" "$@"
}
youbi_loop() { shell_loop "$program" --date 2024-05-15; }
date_loop() { shell_loop "$date_program" +%Y/%m/%d; }
other_loop() { shell_loop "$other" --date 2024-05-15; }
# Wall seconds of one loop, from bash's own clock.
timed() {
    local start=$EPOCHREALTIME
    "$@"
    awk -v a="$start" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.6f\n", b - a }'
}

echo "bench: $rounds rounds of $loop runs each, in turns, LANG=$LANG"
youbi_loop
date_loop
# The order of the loops turns from round to round.
names=(youbi date)
if [[ -n $other ]]; then
    names+=(other)
    other_loop
fi
for ((r = 0; r < rounds; r++)); do
    declare -A took=()
    for ((k = 0; k < ${#names[@]}; k++)); do
        name=${names[$(((k + r) % ${#names[@]}))]}
        took[$name]="$(timed "${name}_loop")"
    done
    echo "${took[youbi]} ${took[date]} ${took[other]:-0}" >>"$work/rounds.txt"
done

# Median and quartiles of column N of a file, "median p25 p75".
quartiles() {
    cut -d' ' -f"$2" "$1" | sort -g | awk '
        { v[NR] = $1 }
        function at(q,   i, f) { i = 1 + q * (NR - 1); f = int(i); return v[f] + (i - f) * (v[f + 1] - v[f]) }
        END { v[NR + 1] = v[NR]; printf "%.4f %.4f %.4f\n", at(0.5), at(0.25), at(0.75) }'
}
awk '{ print $1 / $2 }' "$work/rounds.txt" >"$work/ratio.txt"
read -r ym yl yh <<<"$(quartiles "$work/rounds.txt" 1)"
read -r dm dl dh <<<"$(quartiles "$work/rounds.txt" 2)"
read -r rm rl rh <<<"$(quartiles "$work/ratio.txt" 1)"
printf "%-44s %9s s  [%s-%s]\n" "youbi-format --date 2024-05-15 x $loop" "$ym" "$yl" "$yh"
printf "%-44s %9s s  [%s-%s]\n" "date +%Y/%m/%d x $loop" "$dm" "$dl" "$dh"
awk -v r="$rm" -v l="$rl" -v h="$rh" 'BEGIN {
    printf "youbi-format / date (per round) %.2f [%.2f-%.2f], goal <= 2.00: %s\n", r, l, h,
        (r <= 2) ? "met" : "MISSED" }'
if [[ -n $other ]]; then
    awk '{ print $3 / $2 }' "$work/rounds.txt" >"$work/other_ratio.txt"
    read -r om ol oh <<<"$(quartiles "$work/rounds.txt" 3)"
    read -r qm ql qh <<<"$(quartiles "$work/other_ratio.txt" 1)"
    printf "%-44s %9s s  [%s-%s]\n" "other youbi-format x $loop" "$om" "$ol" "$oh"
    printf "other / date (per round) %.2f [%.2f-%.2f]\n" "$qm" "$ql" "$qh"
fi

if command -v valgrind >/dev/null 2>&1; then
    instructions() {
        valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 >/dev/null |
            awk '/Collected/ { print $NF }'
    }
    yi="$(instructions "$program" --date 2024-05-15)"
    di="$(instructions "$date_program" +%Y/%m/%d)"
    printf "instructions per run: youbi-format %s, date %s; goal <= 2500000: %s\n" "$yi" "$di" \
        "$( ((yi <= 2500000)) && echo met || echo MISSED)"
    if [[ -n $other ]]; then
        printf "instructions per run: other youbi-format %s\n" "$(instructions "$other" --date 2024-05-15)"
    fi
else
    echo "instructions: valgrind is not installed"
fi
