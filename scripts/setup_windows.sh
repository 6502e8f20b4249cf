#!/usr/bin/env bash
# Installs what the Windows build and its tests need (only what is missing): Debian's
# mingw-w64 cross compiler (POSIX threads), GoogleTest's sources, Wine, a virtual display
# for the tests that need Wine to open a window (a console), and the ja_JP.UTF-8 locale that
# Wine takes its ANSI code page (932) from. Then configures and builds the
# Windows configuration (no Qt) in the given build folder.
#   scripts/setup_windows.sh [BUILD_DIR] [extra cmake arguments...]
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/.." && pwd)"

packages=(
    g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 googletest
    wine wine64 locales xvfb xauth
    # youbi.exe's end-to-end tests: they run on this machine with its own compiler, on a
    # virtual display, with the clock pinned, and Wine's fonts for its own captions.
    g++ libgtest-dev libx11-dev faketime xdotool xclip fonts-ipafont-gothic fonts-wine
    cmake ninja-build python3
    # The icon, rendered from the SVG; the installer, the zip and the manual as text.
    librsvg2-bin icoutils nsis zip groff-base binutils
)

. "$here/setup_packages.sh"
install_missing_packages setup_windows "${packages[@]}"
# Wine runs in the ANSI code page of the C library's locale; without ja_JP.UTF-8 it would
# run in code page 1252.
ensure_japanese_locale setup_windows

build="${1:-$root/build-windows}"
shift || true
jobs="$(nproc 2>/dev/null || echo 2)"
cmake -S "$root" -B "$build" -G Ninja -DYOUBI_GUI=OFF \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" "$@" >/dev/null
cmake --build "$build" -j "$jobs"
