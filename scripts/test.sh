#!/usr/bin/env bash
# Runs every test: installs what is missing, builds the program and its Debian package, runs
# CTest (the layer, suffix and format rules; unit, widget, end-to-end and package tests), then
# builds the suite again with clang under AddressSanitizer and UndefinedBehaviorSanitizer and
# runs it, and last cross-compiles the Windows build with mingw-w64 and runs its tests under
# Wine.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/.." && pwd)"
jobs="$(nproc 2>/dev/null || echo 2)"

"$here/setup.sh" "$root/build"
# The Debian package, which the package tests check with lintian and install into a clean
# Debian root.
"$here/package.sh" "$root/build"
(cd "$root/build" && ctest --output-on-failure -j "$jobs" --timeout 600)

# The sanitizer build is the clang build too: clang warns where GCC does not (an unused
# constant, for one), and one more configuration would double the time of this step.
echo "test: the same suite built with clang under AddressSanitizer and UndefinedBehaviorSanitizer"
"$here/setup.sh" "$root/build-sanitize" -DYOUBI_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
(cd "$root/build-sanitize" && ctest --output-on-failure -j "$jobs" --timeout 900 -LE e2e)

echo "test: the Windows build (mingw-w64) under Wine"
"$here/test_windows.sh" "$root/build-windows"
