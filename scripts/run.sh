#!/usr/bin/env bash
# Builds youbi and starts its main window. Without a display it shows the window on a
# virtual display instead, saves a screenshot and says where it is.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/.." && pwd)"
build="$root/build"

"$here/setup.sh" "$build"

if [[ ! -x "$build/src/app/youbi" ]]; then
    # The window is not built in this configuration; show today's date texts instead.
    exec "$build/src/cli/youbi-format" "$@"
fi

if [[ -n "${DISPLAY:-}" || -n "${WAYLAND_DISPLAY:-}" ]]; then
    exec "$build/src/app/youbi"
fi

shot="$build/youbi-screenshot.png"
echo "run: no display (DISPLAY is not set). To see the window, run this from a desktop"
echo "run: session or over 'ssh -X'. Showing it on a virtual display instead..."
"$here/show_on_virtual_display.sh" "$build/src/app/youbi" "$shot"
echo "run: screenshot of the window saved to $shot"
