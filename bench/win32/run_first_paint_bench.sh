#!/usr/bin/env bash
# youbi.exe's figures: its size as a static Release build, and exec → first paint under Wine
# against a bare Win32 window in the same run (a ratio; Wine is not Windows).
#   bench/win32/run_first_paint_bench.sh [ROUNDS]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
work="${TMPDIR:-/tmp}/youbi-win32-bench"
rounds="${1:-20}"

# Release at -O2: GCC 12's -O3 reports false overflows and uninitialised values inside the
# settings' INI code (src/settings/internal) as errors.
bash "$root/scripts/setup_windows.sh" "$work/release" -DCMAKE_BUILD_TYPE=Release -DYOUBI_TESTS=OFF \
    "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG"
exe="$work/release/src/win32/youbi.exe"
x86_64-w64-mingw32-g++-posix -std=c++20 -O2 -static -municode -mwindows -DUNICODE -D_UNICODE \
    "$here/bare_window_win32.cpp" -o "$work/bare_window.exe" -lgdi32 -luser32
cp "$exe" "$work/youbi-stripped.exe"
x86_64-w64-mingw32-strip "$work/youbi-stripped.exe"
echo "youbi.exe, static Release:   $(stat -c %s "$exe") bytes"
echo "youbi.exe, stripped:         $(stat -c %s "$work/youbi-stripped.exe") bytes"
echo "bare Win32 window, static:   $(stat -c %s "$work/bare_window.exe") bytes"

cmake -S "$here" -B "$work/host" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$work/host" >/dev/null
"$work/host/youbi_win32_first_paint_bench" "$exe" "$work/bare_window.exe" "$rounds"
