#!/usr/bin/env bash
# Every tracked C++ file is as clang-format (the project's .clang-format) writes it.
#   scripts/check_format.sh [SOURCE_DIR]
# Prints clang-format's own complaint for each file that differs; exit 1 if any does.
set -euo pipefail
root="${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}"
cd "$root"
format=clang-format
command -v clang-format-14 >/dev/null 2>&1 && format=clang-format-14
if ! git ls-files -z -- '*.cpp' '*.h' | xargs -0 -r "$format" --dry-run --Werror; then
    echo "check_format: the files above differ from clang-format's; run clang-format -i on them" >&2
    exit 1
fi
