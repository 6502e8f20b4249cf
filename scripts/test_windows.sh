#!/usr/bin/env bash
# Builds the Windows configuration with mingw-w64 and its installer and zip
# (scripts/package_windows.sh), and runs its tests under Wine, in a fresh
# Wine prefix of its own in a temporary folder that is removed afterwards. Wine needs no
# display here. If Wine cannot start, the suite fails with Wine's own message.
#   scripts/test_windows.sh [BUILD_DIR [ctest arguments...]]
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/.." && pwd)"
build="${1:-$root/build-windows}"
shift || true
jobs="$(nproc 2>/dev/null || echo 2)"

"$here/setup_windows.sh" "$build"
# The installer and the zip, which the package tests install, read and uninstall.
"$here/package_windows.sh" "$build"

wine=/usr/lib/wine/wine64
command -v wine64 >/dev/null 2>&1 && wine="$(command -v wine64)"
wineserver=/usr/lib/wine/wineserver64
[[ -x $wineserver ]] || wineserver="$(command -v wineserver)"

prefix="$(mktemp -d "${TMPDIR:-/tmp}/youbi-wine.XXXXXX")"
export WINEPREFIX="$prefix/prefix"
export WINEARCH=win64
export WINEDEBUG=-all
# No Mono or Gecko installer, no crash dialog, no menu entries or file associations on the
# host.
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe=d"
export LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8
unset DISPLAY WAYLAND_DISPLAY
export HOME="$prefix/home"
mkdir -p "$HOME"

finish() {
    "$wineserver" -k >/dev/null 2>&1 || true
    rm -rf "$prefix"
}
trap finish EXIT
trap 'echo "test_windows: failed: $BASH_COMMAND" >&2' ERR

# Wine's output goes to files: the services that Wine starts keep a pipe open for as long
# as they run.
echo "test_windows: creating the Wine prefix $WINEPREFIX"
if ! "$wine" wineboot --init >"$prefix/wineboot.log" 2>&1; then
    echo "test_windows: Wine cannot start:" >&2
    cat "$prefix/wineboot.log" >&2
    exit 1
fi
# Keep one server for the whole suite instead of one per program (the one that wineboot
# started, made persistent, or a new one).
"$wineserver" -p </dev/null >/dev/null 2>&1 || true
"$wine" cmd.exe /c echo wine-ok >"$prefix/probe.log" 2>&1 || true
if ! grep -q wine-ok "$prefix/probe.log"; then
    echo "test_windows: Wine does not run programs:" >&2
    cat "$prefix/wineboot.log" "$prefix/probe.log" >&2
    exit 1
fi

# The Japanese eras as Windows ships them; Wine's registry has no such key.
eras='HKLM\SYSTEM\CurrentControlSet\Control\Nls\Calendars\Japanese\Eras'
while IFS='=' read -r day name; do
    if ! "$wine" reg.exe add "$eras" /v "$day" /t REG_SZ /d "$name" /f >"$prefix/reg.log" 2>&1; then
        echo "test_windows: cannot write the Japanese eras key:" >&2
        cat "$prefix/reg.log" >&2
        exit 1
    fi
done <<'ERAS'
1868 01 01=明治_明_Meiji_M
1912 07 30=大正_大_Taisho_T
1926 12 25=昭和_昭_Showa_S
1989 01 08=平成_平_Heisei_H
2019 05 01=令和_令_Reiwa_R
ERAS

# A folder that exists and takes no new file, even for root: the desktop that cannot be
# written to.
export YOUBI_TEST_UNWRITABLE_FOLDER='Z:\proc\sys\kernel'

echo "test_windows: running the Windows tests under $("$wine" --version 2>/dev/null || echo Wine)"
# A program that Wine fails to start at all (seen once in a loaded run: an exit in no time
# and no output) is started again, at most twice; a test that fails runs again the same way
# and still fails the suite.
(cd "$build" && ctest --output-on-failure -j "$jobs" --timeout 300 --repeat until-pass:3 -LE wine \
    "$@" </dev/null)
# youbi.exe in its real window: one program on an X server, a Wine prefix and a Wine server of
# its own (tests/win32/e2e). It starts youbi.exe again itself, once and saying so, when Wine's
# X11 driver fails to load; any other failure fails the suite.
echo "test_windows: youbi.exe under Wine on a virtual display"
(cd "$build" && ctest --output-on-failure --timeout 900 -L wine "$@" </dev/null)
