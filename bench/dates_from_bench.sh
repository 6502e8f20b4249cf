#!/usr/bin/env bash
# youbi-format --dates-from against GNU date -f on the same input, in one interleaved run:
# 1,000,000 ISO dates through the first default pattern and through date's equivalent
# +%Y/%m/%d(%a), the two taking turns (the order flips every round) so that a busy machine
# slows both alike; then the peak resident memory of youbi-format over 10^5, 10^6 and 10^7
# lines, again in turns. Prints the medians and the ratios; on a noisy machine the ratios are
# the figures. Goals: at least 15 times date's throughput, memory flat across the sizes.
#
#   bench/dates_from_bench.sh [-n ROUNDS] [BUILD_DIR]
#
# BUILD_DIR holds the built youbi-format (default: build); YOUBI_FORMAT names it directly.
set -euo pipefail

rounds=7
while getopts "n:" option; do
    case $option in
        n) rounds=$OPTARG ;;
        *) echo "usage: $0 [-n ROUNDS] [BUILD_DIR]" >&2; exit 2 ;;
    esac
done
shift $((OPTIND - 1))
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
tool="${YOUBI_FORMAT:-$build/src/cli/youbi-format}"
if [[ ! -x $tool ]]; then
    echo "bench: $tool is missing; build first" >&2
    exit 1
fi
if [[ ! -x /usr/bin/time ]]; then
    echo "bench: GNU time (/usr/bin/time) is missing; run scripts/setup.sh" >&2
    exit 1
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# ISO dates day after day from 1980-01-01 to 2039-12-31, over again until n lines.
make_dates() {
    awk -v n="$1" 'BEGIN {
        split("31 28 31 30 31 30 31 31 30 31 30 31", length_of, " ")
        count = 0
        while (count < n) {
            for (y = 1980; y <= 2039 && count < n; y++) {
                for (m = 1; m <= 12 && count < n; m++) {
                    days = length_of[m]
                    if (m == 2 && ((y % 4 == 0 && y % 100 != 0) || y % 400 == 0)) days = 29
                    for (d = 1; d <= days && count < n; d++) {
                        printf "%04d-%02d-%02d\n", y, m, d
                        count++
                    }
                }
            }
        }
    }' >"$2"
}

echo "bench: writing the inputs to $work"
make_dates 100000 "$work/1e5.txt"
make_dates 1000000 "$work/1e6.txt"
make_dates 10000000 "$work/1e7.txt"

# The same environment for both: no time zone to look up, names in English.
run_env=(env -i "PATH=$PATH" TZ=UTC LC_ALL=C.UTF-8)
pattern="yyyy'/'mm'/'dd'('aaa')'"
youbi_cmd=("${run_env[@]}" "$tool" --dates-from "$work/1e6.txt" "$pattern")
date_cmd=("${run_env[@]}" date -f "$work/1e6.txt" '+%Y/%m/%d(%a)')

# Both must produce the same text, or the race means nothing.
"${youbi_cmd[@]}" >"$work/youbi.out"
"${date_cmd[@]}" >"$work/date.out"
if ! cmp -s "$work/youbi.out" "$work/date.out"; then
    echo "bench: youbi-format and date disagree:" >&2
    diff "$work/youbi.out" "$work/date.out" | head -5 >&2
    exit 1
fi

# Seconds of wall time of one run, output thrown away.
seconds() {
    local start=$EPOCHREALTIME
    "$@" >/dev/null
    local end=$EPOCHREALTIME
    awk -v a="$start" -v b="$end" 'BEGIN { printf "%.6f\n", b - a }'
}

median() {
    sort -g | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

echo "bench: $rounds rounds of 1,000,000 dates, youbi-format and date in turns"
: >"$work/youbi.times"
: >"$work/date.times"
for ((round = 0; round < rounds; round++)); do
    if ((round % 2 == 0)); then
        seconds "${youbi_cmd[@]}" >>"$work/youbi.times"
        seconds "${date_cmd[@]}" >>"$work/date.times"
    else
        seconds "${date_cmd[@]}" >>"$work/date.times"
        seconds "${youbi_cmd[@]}" >>"$work/youbi.times"
    fi
done
youbi_s=$(median <"$work/youbi.times")
date_s=$(median <"$work/date.times")
awk -v y="$youbi_s" -v d="$date_s" 'BEGIN {
    printf "  youbi-format --dates-from  median %.3f s  %.1f million lines/s\n", y, 1 / y
    printf "  date -f                    median %.3f s  %.1f million lines/s\n", d, 1 / d
    printf "  throughput ratio youbi-format / date: %.1f (goal: at least 15)\n", d / y
}'

echo "bench: peak resident memory of youbi-format, sizes in turns"
sizes=(1e5 1e6 1e7)
for size in "${sizes[@]}"; do
    : >"$work/rss.$size"
done
for ((round = 0; round < 3; round++)); do
    for ((k = 0; k < 3; k++)); do
        size=${sizes[$(((round + k) % 3))]}
        /usr/bin/time -f "%M" -o "$work/rss.one" \
            "${run_env[@]}" "$tool" --dates-from "$work/$size.txt" "$pattern" >/dev/null
        cat "$work/rss.one" >>"$work/rss.$size"
    done
done
for size in "${sizes[@]}"; do
    printf "  %s lines: %s KiB\n" "$size" "$(median <"$work/rss.$size")"
done
awk -v a="$(median <"$work/rss.1e5")" -v b="$(median <"$work/rss.1e7")" 'BEGIN {
    printf "  memory ratio 10^7 / 10^5 lines: %.3f (goal: 1, flat)\n", b / a
}'
