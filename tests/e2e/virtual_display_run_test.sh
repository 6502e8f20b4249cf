#!/usr/bin/env bash
# The README's run command on a machine without a display: the window is shown on a virtual
# display and photographed, and the toolkit has a runtime folder there, so it does not warn
# about a missing XDG_RUNTIME_DIR (it once did dozens of times).
#   virtual_display_run_test.sh SCRIPT PROGRAM WORK_FOLDER
set -euo pipefail
script="$1" program="$2" work="$3"
mkdir -p "$work"
shot="$work/virtual-display.png"
rm -f "$shot"
env -u XDG_RUNTIME_DIR -u DISPLAY -u WAYLAND_DISPLAY "$script" "$program" "$shot" \
    >"$work/virtual-display.log" 2>&1
if grep -n "XDG_RUNTIME_DIR" "$work/virtual-display.log"; then
    echo "FAIL: the run warned about its runtime folder (see $work/virtual-display.log)" >&2
    exit 1
fi
if [[ ! -s "$shot" ]]; then
    echo "FAIL: no screenshot at $shot" >&2
    exit 1
fi
echo "PASS: screenshot $shot, no runtime folder warnings"
