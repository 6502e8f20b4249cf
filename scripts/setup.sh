#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing youbi need (only those
# that are missing), then configures and builds the project in the given build folder.
#   scripts/setup.sh [BUILD_DIR] [extra cmake arguments...]
#   scripts/setup.sh --packages-only       (installs and stops there)
#   scripts/setup.sh --list-packages       (prints the package list, one a line, and stops)
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/.." && pwd)"

packages=(
    g++ clang-14 libclang-rt-14-dev clang-format-14 cmake ninja-build pkg-config git python3
    libicu-dev
    qt6-base-dev qt6-base-dev-tools libqt6dbus6 qt6-qpa-plugins
    libgtest-dev libgmock-dev libbenchmark-dev
    xvfb xauth xdotool xclip x11-utils x11-apps imagemagick libx11-dev libxdamage-dev
    faketime libfaketime strace dbus-daemon libglib2.0-bin time valgrind
    fonts-ipafont-gothic fonts-liberation2 fontconfig libfontconfig-dev
    librsvg2-bin desktop-file-utils appstream man-db
    weston qt6-wayland wl-clipboard at-spi2-core python3-pyatspi python3-icalendar
    dpkg-dev debhelper fakeroot lintian debootstrap wget
    # dpkg-checkbuilddeps asks for it, and --no-install-recommends would leave it out.
    build-essential
    # The manual pages are also read in ja_JP.UTF-8, which this generates.
    locales
)

if [[ ${1:-} == --list-packages ]]; then
    printf '%s\n' "${packages[@]}"
    exit 0
fi

. "$here/setup_packages.sh"
install_missing_packages setup "${packages[@]}"
# The manual pages are tested as a Japanese reader sees them, in ja_JP.UTF-8.
ensure_japanese_locale setup

if [[ ${1:-} == --packages-only ]]; then
    exit 0
fi

build="${1:-$root/build}"
shift || true
jobs="$(nproc 2>/dev/null || echo 2)"
cmake -S "$root" -B "$build" -G Ninja "$@" >/dev/null
cmake --build "$build" -j "$jobs"
