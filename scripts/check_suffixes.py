#!/usr/bin/env python3
"""Every platform suffix in use is named in CONTRIBUTING.md.

    scripts/check_suffixes.py [SOURCE_DIR]

A platform suffix is the last word of a source that a CMakeLists.txt under src/ compiles only
under a condition (inside if() ... endif()): malloc_arenas_glibc.cpp has "_glibc". Each must
stand in CONTRIBUTING.md as `_glibc`; the faults are printed, one a line, and the exit status
is 1 when there is any.
"""

import os
import re
import sys

IF = re.compile(r"^\s*if\s*\(", re.IGNORECASE)
ENDIF = re.compile(r"^\s*endif\s*\(", re.IGNORECASE)
SOURCE = re.compile(r"(?<![\w${}/.-])([a-z0-9]+(?:_[a-z0-9]+)+)\.(?:cpp|rc\.in)\b")


def suffixes(root):
    """suffix -> the first CMakeLists.txt line that compiles a source with it."""
    found = {}
    for dirpath, _, names in os.walk(os.path.join(root, "src")):
        if "CMakeLists.txt" not in names:
            continue
        path = os.path.join(dirpath, "CMakeLists.txt")
        depth = 0
        with open(path, encoding="utf-8") as f:
            for number, line in enumerate(f, 1):
                code = line.split("#", 1)[0]
                if IF.match(code):
                    depth += 1
                    continue
                if ENDIF.match(code):
                    depth -= 1
                    continue
                if depth == 0:
                    continue
                for m in SOURCE.finditer(code):
                    suffix = "_" + m.group(1).rsplit("_", 1)[1]
                    where = f"{os.path.relpath(path, root)}:{number} ({m.group(0)})"
                    found.setdefault(suffix, where)
    return found


def check(root):
    with open(os.path.join(root, "CONTRIBUTING.md"), encoding="utf-8") as f:
        contributing = f.read()
    return [
        f"{where}: the suffix {suffix} is not named in CONTRIBUTING.md"
        for suffix, where in sorted(suffixes(root).items())
        if f"`{suffix}`" not in contributing
    ]


def main(argv):
    root = argv[1] if len(argv) > 1 else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    faults = check(root)
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
