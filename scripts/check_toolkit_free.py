#!/usr/bin/env python3
"""The toolkit-free parts link no toolkit: nothing their targets reach through links is Qt.

    scripts/check_toolkit_free.py BUILD_DIR TARGET_OR_FOLDER...

BUILD_DIR holds youbi_parts.txt and youbi_test_links.txt, which CMake writes at configure time
(cmake/YoubiParts.cmake): every target under src/ and under tests/ with what it links. An
argument with a "/" is a folder (src/forms, tests/forms) and stands for every target in it.
A static library hands all its links to the link line of whatever links it, so every link
counts, a PRIVATE one ($<LINK_ONLY:...>) as well. Each fault is one line naming the target and
the chain of links that reaches Qt; the exit status is 1 when there is any, and 2 when an
argument names no target (a check of nothing would pass for ever).
"""

import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from check_layers import LINK_ONLY, read_targets  # noqa: E402

# Qt6::Gui, $<LINK_ONLY:Qt6::DBus>, /usr/lib/x86_64-linux-gnu/libQt6Core.so.6, -lQt6Widgets.
TOOLKIT = re.compile(r"(?:^|[^A-Za-z0-9_])(?:lib|-l)?Qt\d")
FILES = ("youbi_parts.txt", "youbi_test_links.txt")


def read_all(build):
    targets = {}
    for name in FILES:
        path = os.path.join(build, name)
        if os.path.exists(path):
            targets.update(read_targets(path))
    return targets


def link_name(item):
    m = LINK_ONLY.match(item)
    return m.group(1) if m else item


def toolkit_chain(targets, start):
    """The first chain of links from `start` to a Qt library, or None."""
    parent = {start: None}
    todo = [start]
    while todo:
        name = todo.pop(0)
        for item in targets.get(name, {}).get("links", []):
            if TOOLKIT.search(item):
                chain = [item]
                while name is not None:
                    chain.append(name)
                    name = parent[name]
                return list(reversed(chain))
            linked = link_name(item)
            if linked not in parent:
                parent[linked] = name
                todo.append(linked)
    return None


def check(build, names):
    """(faults, unknown): a line per target that reaches Qt, and the arguments that name
    no target."""
    targets = read_all(build)
    faults, unknown = [], []
    for arg in names:
        if "/" in arg:
            chosen = [t for t, v in targets.items() if v.get("dir") == arg.rstrip("/")]
        else:
            chosen = [arg] if arg in targets else []
        if not chosen:
            unknown.append(arg)
        for target in chosen:
            chain = toolkit_chain(targets, target)
            if chain:
                faults.append(f"{target}: links {chain[-1]} ({' -> '.join(chain)})")
    return faults, unknown


def main(argv):
    if len(argv) < 3:
        print(__doc__.strip().splitlines()[2].strip(), file=sys.stderr)
        return 2
    faults, unknown = check(argv[1], argv[2:])
    for fault in faults:
        print(fault)
    for arg in unknown:
        print(f"{arg}: no such target or folder of targets", file=sys.stderr)
    if unknown:
        return 2
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
