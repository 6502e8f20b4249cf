#!/usr/bin/env bash
# The counting of youbi-format against its start-up: one process each of
#   A  youbi-format --between 1948-01-01 2099-12-31     (55,517 days, every one asked)
#   B  youbi-format --date 2024-05-15 --add 10000営業日  (about 40 years of business days)
#   Y  youbi-format --date 2024-05-15                   (the yardstick: start-up and five patterns)
# timed in turns (A B Y, B Y A, Y A B, ...) over ROUNDS rounds, so that a change of the
# machine's speed moves all three; prints each one's median wall time and peak memory (GNU
# time) and the medians of the per-round ratios A/Y and B/Y. The counting costs less than the
# start-up while the ratios stay below 2.
#
#   bench/cli_counting/run_counting_bench.sh [-n ROUNDS] [BUILD_DIR]
#
# BUILD_DIR is a Release build (default: build-rel); YOUBI_FORMAT names the program directly.
# The user's own days off are not read (no --own-days); XDG_DATA_HOME points at an empty
# folder so that no newer holiday list is read either.
set -euo pipefail

rounds=31
while getopts "n:" option; do
    case $option in
        n) rounds=$OPTARG ;;
        *) echo "usage: $0 [-n ROUNDS] [BUILD_DIR]" >&2; exit 2 ;;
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
if [[ ! -x /usr/bin/time ]]; then
    echo "bench: GNU time is missing (apt-get install time)" >&2
    exit 1
fi
empty="$(mktemp -d)"
trap 'rm -rf "$empty"' EXIT
export LANG=ja_JP.UTF-8 TZ=UTC XDG_DATA_HOME="$empty" XDG_DATA_DIRS="$empty"

names=(between add date)
commands=("$program --between 1948-01-01 2099-12-31"
          "$program --date 2024-05-15 --add 10000営業日"
          "$program --date 2024-05-15")
declare -A times memories

# One run: wall microseconds from the clock around it (GNU time's start included, the same
# for all three), peak kilobytes from GNU time.
run_once() {
    local start end
    start=$(date +%s%N)
    /usr/bin/time -f %M -o "$empty/peak" $1 >/dev/null 2>&1
    end=$(date +%s%N)
    echo "$(( (end - start) / 1000 )) $(cat "$empty/peak")"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# A warm-up of each, not counted.
for index in 0 1 2; do run_once "${commands[$index]}" >/dev/null; done
ratios_between=() ratios_add=()
for ((round = 0; round < rounds; ++round)); do
    declare -A this=()
    for step in 0 1 2; do
        index=$(( (round + step) % 3 ))
        read -r wall memory < <(run_once "${commands[$index]}")
        times[${names[$index]}]+="$wall "
        memories[${names[$index]}]+="$memory "
        this[${names[$index]}]=$wall
    done
    ratios_between+=("$(awk -v a="${this[between]}" -v y="${this[date]}" 'BEGIN { print a / y }')")
    ratios_add+=("$(awk -v a="${this[add]}" -v y="${this[date]}" 'BEGIN { print a / y }')")
done

echo "rounds: $rounds, medians"
for index in 0 1 2; do
    name=${names[$index]}
    wall=$(tr ' ' '\n' <<<"${times[$name]}" | grep . | median)
    memory=$(tr ' ' '\n' <<<"${memories[$name]}" | grep . | median)
    printf '%-8s %8.2f ms %8d KB   %s\n' "$name" "$(awk -v w="$wall" 'BEGIN { print w / 1000 }')" \
        "$memory" "${commands[$index]#"$program "}"
done
printf 'between / date: %s\n' "$(printf '%s\n' "${ratios_between[@]}" | median)"
printf 'add / date:     %s\n' "$(printf '%s\n' "${ratios_add[@]}" | median)"
