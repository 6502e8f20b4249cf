#!/usr/bin/env bash
# Shows youbi's window on a virtual X display of its own and saves a screenshot of it.
#   scripts/show_on_virtual_display.sh PROGRAM SCREENSHOT
# The program gets a private runtime folder, as a desktop session would give it, so the
# toolkit finds one instead of warning about it.
set -euo pipefail

program="${1:?usage: show_on_virtual_display.sh PROGRAM SCREENSHOT}"
shot="${2:?usage: show_on_virtual_display.sh PROGRAM SCREENSHOT}"

runtime="$(mktemp -d "${TMPDIR:-/tmp}/youbi-runtime.XXXXXX")"
chmod 700 "$runtime"
trap 'rm -rf "$runtime"' EXIT

XDG_RUNTIME_DIR="$runtime" xvfb-run -a -s "-screen 0 800x600x24 -nolisten tcp" bash -c '
    "$1" & pid=$!
    for _ in $(seq 1 100); do
        xdotool search --class youbi >/dev/null 2>&1 && break
        sleep 0.1
    done
    sleep 0.5
    import -window root "$2"
    kill "$pid"; wait "$pid" 2>/dev/null || true
' run "$program" "$shot"
