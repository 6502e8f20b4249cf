#!/usr/bin/env bash
# Start-up, peak memory, idle wake-ups and grid repaint of youbi, side by side with a bare Qt
# window, on a private Xvfb. Starts youbi, the bare window and the bare window with one line
# of text in rotating order, many times, and prints medians, quartiles and the ratios (on a
# noisy machine the ratios are the figures). Goals: exec to map within 1.05 times and peak
# memory within 1.10 times the bare window with one line of Japanese text, the calendar's full
# repaint under half the QTableWidget's, no wake-ups while idle.
#
#   bench/startup/run_startup_bench.sh [-n REPETITIONS] [BUILD_DIR]
#
# BUILD_DIR is a build configured with -DYOUBI_BENCH=ON (default: build). The programs can be
# given directly with YOUBI_PROGRAM, YOUBI_BARE_WINDOW, YOUBI_MAP_WATCH, YOUBI_REPAINT_BENCH.
set -euo pipefail

repetitions=31
while getopts "n:" option; do
    case $option in
        n) repetitions=$OPTARG ;;
        *) echo "usage: $0 [-n REPETITIONS] [BUILD_DIR]" >&2; exit 2 ;;
    esac
done
shift $((OPTIND - 1))
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"

youbi="${YOUBI_PROGRAM:-$build/src/app/youbi}"
bare="${YOUBI_BARE_WINDOW:-$build/bench/startup/youbi_bare_window}"
watch="${YOUBI_MAP_WATCH:-$build/bench/startup/youbi_map_watch}"
repaint="${YOUBI_REPAINT_BENCH:-$build/bench/startup/youbi_grid_repaint_bench}"
for program in "$youbi" "$bare" "$watch"; do
    if [[ ! -x $program ]]; then
        echo "bench: $program is missing; build with -DYOUBI_BENCH=ON first" >&2
        exit 1
    fi
done

work="$(mktemp -d)"
xvfb_pid=""
cleanup() {
    if [[ -n $xvfb_pid ]]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

# The same server as the end-to-end test: a black root, so that an unpainted window is black.
exec {number_fd}>"$work/display"
Xvfb -displayfd "$number_fd" -screen 0 1024x768x24 -dpi 96 -nolisten tcp -br -noreset \
    2>"$work/xvfb.log" &
xvfb_pid=$!
exec {number_fd}>&-
for _ in $(seq 1 200); do
    [[ -s $work/display ]] && break
    sleep 0.05
done
if [[ ! -s $work/display ]]; then
    echo "bench: Xvfb did not start:" >&2
    cat "$work/xvfb.log" >&2
    exit 1
fi
export DISPLAY=":$(head -n 1 "$work/display")"
unset LC_ALL LC_TIME QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_FONT_DPI
# Set for the programs only: this shell need not have the locale generated.
in_locale=(env LANG=ja_JP.UTF-8 QT_QPA_PLATFORM=xcb)

# One start: appends "map paint close rss painted map_rss" of the named program to its results
# file.
measure() {
    local name=$1 line
    shift
    if ! line="$("${in_locale[@]}" "$watch" --timeout 30 -- "$@" 2>>"$work/$name.log")"; then
        echo "bench: $name did not start, map, paint and close (see below)" >&2
        tail -n 20 "$work/$name.log" >&2
        exit 1
    fi
    awk '{ for (i = 1; i <= NF; i++) { split($i, kv, "="); v[kv[1]] = kv[2] }
           print v["map_ms"], v["paint_ms"], v["close_ms"], v["maxrss_kb"], v["painted"],
                 v["map_rss_kb"] }' \
        <<<"$line" >>"$work/$name.txt"
}

# Median and quartiles of column N of a file, "median p25 p75".
quartiles() {
    cut -d' ' -f"$2" "$1" | sort -g | awk '
        { v[NR] = $1 }
        function at(q,   i, f) { i = 1 + q * (NR - 1); f = int(i); return v[f] + (i - f) * (v[f + 1] - v[f]) }
        END { v[NR + 1] = v[NR]; printf "%.2f %.2f %.2f\n", at(0.5), at(0.25), at(0.75) }'
}

# The three programs of one round, in an order that rotates from round to round so that
# none always runs first (cold caches) or right after the same other one.
round() {
    local order=(bare youbi text) k
    for k in 0 1 2; do
        case ${order[$(((k + $1) % 3))]} in
            bare) measure bare "$bare" ;;
            youbi) measure youbi "$youbi" ;;
            text) measure text "$bare" --text ;;
        esac
    done
}

echo "bench: $repetitions starts of each program, in rotating order, on display $DISPLAY"
round 0
rm -f "$work"/{bare,youbi,text}.txt
for i in $(seq 1 "$repetitions"); do
    round "$i"
done

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

row() {
    local title=$1 unit=$2 column=$3 goal=$4 bm bl bh ym yl yh tm rl rh
    read -r bm bl bh <<<"$(quartiles "$work/bare.txt" "$column")"
    read -r ym yl yh <<<"$(quartiles "$work/youbi.txt" "$column")"
    read -r tm _ _ <<<"$(quartiles "$work/text.txt" "$column")"
    # The spread of the ratio: quartiles of the per-round ratios.
    paste -d' ' "$work/youbi.txt" "$work/bare.txt" |
        awk -v c="$column" '{ print $c / $(c + 6) }' >"$work/ratio.txt"
    read -r _ rl rh <<<"$(quartiles "$work/ratio.txt" 1)"
    # The goal is against the bare window with text: any window with text pays for the fonts.
    local verdict="-"
    if [[ $goal != - ]]; then
        verdict="$(awk -v a="$ym" -v b="$tm" -v g="$goal" \
            'BEGIN { print (a / b <= g) ? "met" : "MISSED" }')"
    fi
    printf "%-22s %4s %9s %-19s %9s %-19s %5s %-12s %4s %-6s | %9s %5s\n" "$title" "$unit" \
        "$bm" "[$bl-$bh]" "$ym" "[$yl-$yh]" "$(ratio "$ym" "$bm")" "[$rl-$rh]" "$goal" \
        "$verdict" "$tm" "$(ratio "$ym" "$tm")"
}

echo
printf "%-22s %4s %9s %-19s %9s %-19s %5s %-12s %4s %-6s | %9s %5s\n" "" "" "bare Qt" \
    "[p25-p75]" "youbi" "[p25-p75]" "ratio" "[per-round]" "goal" "" "bare+text" "ratio"
row "exec to MapNotify" ms 1 1.05
row "exec to first paint" ms 2 -
row "close request to exit" ms 3 -
row "peak resident memory" KiB 4 1.10
row "resident memory at map" KiB 6 -
bare_share="$(quartiles "$work/bare.txt" 5 | cut -d' ' -f1)"
youbi_share="$(quartiles "$work/youbi.txt" 5 | cut -d' ' -f1)"
cat <<EOF
  bare Qt: one empty QWidget of 235 x 262; bare+text: the same with one QLabel of Japanese
  text (the font database and a CJK face, what any window with text pays), for comparison.
  map: MapNotify of the first top-level window, seen on the root (SubstructureNotifyMask).
  first paint: the first DAMAGE notification of that window after the map, the client's
  first frame; share of non-black pixels in it: bare $bare_share, youbi $youbi_share.
  peak memory: ru_maxrss of the process (wait4) after a WM_DELETE_WINDOW message ended it.
  memory at map: Rss of /proc/PID/smaps_rollup when the MapNotify arrived; the goal for
  youbi is against the bare window with text (the last column).
EOF

# Idle: a program without timers is not woken while nothing happens.
idle() {
    local name=$1 program=$2 pid before after wakeups syscalls=""
    "${in_locale[@]}" "$program" >/dev/null 2>&1 &
    pid=$!
    for _ in $(seq 1 200); do
        xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1 && break
        sleep 0.05
    done
    sleep 1
    switches() { cat /proc/"$pid"/task/*/status 2>/dev/null |
        awk '/ctxt_switches/ { s += $2 } END { print s + 0 }'; }
    before="$(switches)"
    sleep 5
    after="$(switches)"
    wakeups=$((after - before))
    if command -v strace >/dev/null 2>&1; then
        # strace prints its summary when the interrupt detaches it.
        syscalls="$( (timeout -s INT 5 strace -f -qq -c -p "$pid" \
            -e trace=poll,ppoll,select,pselect6,epoll_wait,epoll_pwait,futex,nanosleep,clock_nanosleep \
            2>&1 >/dev/null || true) | awk '$1 ~ /^[0-9.]+$/ && NF >= 5 && $NF != "total" \
                { n += $4 } END { print n + 0 }')"
        syscalls=", $syscalls waiting system calls in another 5 s (strace -f)"
    fi
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    printf "%-8s %3d context switches in 5 idle seconds%s\n" "$name" "$wakeups" "$syscalls"
}
echo
echo "idle (no timer may run: the goal is 0 wake-ups):"
idle bare "$bare"
idle youbi "$youbi"

if [[ -x $repaint ]]; then
    echo
    echo "full repaint into a QImage (offscreen), 15 randomly interleaved repetitions, CPU time:"
    "${in_locale[@]}" QT_QPA_PLATFORM=offscreen "$repaint" --benchmark_repetitions=15 \
        --benchmark_min_time=0.2 --benchmark_enable_random_interleaving=true \
        --benchmark_format=csv 2>/dev/null >"$work/repaint.csv"
    # Single repetitions only (the aggregate rows carry a suffix), grouped by name.
    awk -F, 'NR > 1 && $1 !~ /_(mean|median|stddev|cv)"$/ {
            name = $1; gsub(/"|FullRepaint\//, "", name); print name, $4 / 1000 }' \
        "$work/repaint.csv" | sort -k1,1 -k2,2g >"$work/repaint.txt"
    declare -A median
    for name in GridYear GridMonth GridCalendar QTableWidgetCalendar; do
        awk -v n="$name" '$1 == n { print $2 }' "$work/repaint.txt" >"$work/$name.txt"
        read -r m l h <<<"$(quartiles "$work/$name.txt" 1)"
        printf "  %-22s %9s us  [%s-%s]\n" "$name" "$m" "$l" "$h"
        median[$name]=$m
    done
    awk -v a="${median[GridCalendar]}" -v b="${median[QTableWidgetCalendar]}" 'BEGIN {
        printf "  GridCalendar / QTableWidget = %.2f, goal < 0.50: %s\n", a / b,
            (a / b < 0.5) ? "met" : "MISSED" }'
else
    echo
    echo "full repaint: $repaint is not built (it needs the main window library)"
fi
