#!/usr/bin/env python3
"""The layer check: every include between parts follows scripts/layers.txt and the targets' links.

    scripts/check_layers.py BUILD_DIR [SOURCE_DIR]

BUILD_DIR holds youbi_parts.txt, which CMake writes at configure time (cmake/YoubiParts.cmake):
every target under src/ with its sources, what it links, and what of that its users see.
A file in src/ that includes a file of another target fails the check when
  - its part may not include that part (layers.txt),
  - its target does not link the other target, directly or through a PUBLIC link,
  - it is a header of its target's interface and the other target is not linked PUBLIC
    (its users would include a part they do not link), or
  - the included header is in another part's internal/ folder, or in its own part's
    internal/ folder while the including file is a public header, or
  - it includes a Qt header (<Q...>) and its part is one of those that the table's
    "without Qt:" line names, or it is a public header and its target links no Qt PUBLIC.
Tests may include the internal headers of the part they mirror (tests/<part>/...), no other.
Each fault is one line "file:line: reason"; the exit status is 1 when there is any.
"""

import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
QT_INCLUDE = re.compile(r"^\s*#\s*include\s*<(Q[A-Za-z]+(?:/\w+)?)>")
LINK_ONLY = re.compile(r"^\$<LINK_ONLY:(.+)>$")
HEADER_SUFFIXES = (".h", ".ui", ".inc")
SOURCE_SUFFIXES = (".cpp", ".h", ".ui", ".inc")


def read_layers(path):
    """(part -> set of the parts it may include, the parts built without Qt)."""
    layers = {}
    without_qt = set()
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.split("#", 1)[0].strip()
            if not line:
                continue
            part, sep, uses = line.partition(":")
            if not sep:
                raise SystemExit(f"{path}:{number}: expected 'part: parts it may include'")
            part = part.strip()
            if part == "without Qt":
                without_qt.update(uses.split())
                continue
            layers[part] = set(uses.split())
    for part, uses in layers.items():
        for used in uses:
            if used not in layers:
                raise SystemExit(f"{path}: {part} may include {used}, which is no part")
    for part in without_qt:
        if part not in layers:
            raise SystemExit(f"{path}: {part}, built without Qt, is no part")
    return layers, without_qt


def read_targets(path):
    """target -> dict(type, dir, sources, links, public)."""
    targets = {}
    current = None
    with open(path, encoding="utf-8") as f:
        for line in f:
            key, _, value = line.rstrip("\n").partition(" ")
            items = [v for v in value.split(";") if v]
            if key == "target":
                current = targets.setdefault(value, {})
            elif key == "type":
                current["type"] = value
            elif key == "dir":
                current["dir"] = value
            elif key == "sources":
                current["sources"] = items
            elif key == "links":
                current["links"] = items
            elif key == "interface":
                current["public"] = [v for v in items if not LINK_ONLY.match(v)]
    return targets


class Tree:
    def __init__(self, root, layers, targets, without_qt=()):
        self.root = root
        self.layers = layers
        self.without_qt = set(without_qt)
        self.targets = targets
        # Longest folder first, so that app/startup is found before app.
        self.parts = sorted(layers, key=len, reverse=True)
        self.source_target = {}
        self.folder_targets = {}
        for name, t in targets.items():
            self.folder_targets.setdefault(t["dir"], []).append(name)
            for s in t["sources"]:
                full = s if os.path.isabs(s) else os.path.join(root, t["dir"], s)
                self.source_target[os.path.relpath(full, root)] = name

    def part_of(self, path):
        """The part of a path under src/ ('app/startup'), or None."""
        if not path.startswith("src/"):
            return None
        inner = path[len("src/"):]
        for part in self.parts:
            if inner.startswith(part + "/"):
                return part
        return None

    @staticmethod
    def is_internal(path, part):
        return path.startswith(f"src/{part}/internal/")

    def target_of(self, path):
        """The target that builds a file: for a header, the target that compiles the source of
        its name (x.h: x.cpp, x_posix.cpp, ...); None for a source not built here (another
        platform's) and for a header without a source."""
        if path in self.source_target:
            return self.source_target[path]
        folder, name = os.path.split(path)
        if folder.endswith("/internal"):
            folder = folder[: -len("/internal")]
        stem = os.path.splitext(name)[0]
        for source, target in self.source_target.items():
            sfolder, sname = os.path.split(source)
            if sfolder in (folder, folder + "/internal"):
                sstem = os.path.splitext(sname)[0]
                if sstem == stem or sstem.startswith(stem + "_"):
                    return target
        return None

    def folder_target(self, path):
        """The first target of a file's folder: the owner of a header with no source."""
        folder = os.path.dirname(path)
        if folder.endswith("/internal"):
            folder = folder[: -len("/internal")]
        names = self.folder_targets.get(folder)
        return names[0] if names else None

    def reachable(self, target, public_only):
        """The targets whose headers `target`'s files may include (public_only: that its
        users see as well): its links, and what those pass on as PUBLIC, transitively."""
        t = self.targets.get(target)
        if t is None:
            return set()
        start = t["public"] if public_only else t["links"]
        seen = set()
        todo = list(start)
        while todo:
            name = todo.pop()
            if name in seen:
                continue
            seen.add(name)
            if name in self.targets:
                todo.extend(self.targets[name]["public"])
        return seen


def files_under(root, folder):
    for dirpath, _, names in os.walk(os.path.join(root, folder)):
        for name in sorted(names):
            if name.endswith(SOURCE_SUFFIXES):
                yield os.path.relpath(os.path.join(dirpath, name), root)


def includes(root, path):
    with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
        for number, line in enumerate(f, 1):
            m = INCLUDE.match(line)
            if m:
                yield number, m.group(1)


def check_source(tree, path, faults):
    part = tree.part_of(path)
    if part is None:
        return
    target = tree.target_of(path)
    if target is None and path.endswith(HEADER_SUFFIXES):
        target = tree.folder_target(path)
    is_header = path.endswith(HEADER_SUFFIXES)
    # A program's headers have no users outside it; a library's public headers do.
    program = tree.targets.get(target, {}).get("type") == "EXECUTABLE"
    public_header = is_header and not tree.is_internal(path, part) and not program
    with open(os.path.join(tree.root, path), encoding="utf-8", errors="replace") as f:
        for number, line in enumerate(f, 1):
            m = QT_INCLUDE.match(line)
            if not m:
                continue
            if part in tree.without_qt:
                faults.append(f"{path}:{number}: {part} is built without Qt (<{m.group(1)}>)")
            elif public_header and target and not any(
                name.startswith("Qt6::") for name in tree.reachable(target, public_only=True)
            ):
                faults.append(f"{path}:{number}: the header exposes Qt (<{m.group(1)}>), "
                              f"which {target} does not link PUBLIC")
    for number, name in includes(tree.root, path):
        included = "src/" + name
        if not os.path.isfile(os.path.join(tree.root, included)):
            continue  # a system, generated or test header
        where = f"{path}:{number}"
        other = tree.part_of(included)
        if other is None:
            continue
        if other != part:
            if other not in tree.layers[part]:
                faults.append(f"{where}: {part} may not include {other} ({name})")
                continue
            if tree.is_internal(included, other):
                faults.append(f"{where}: {name} is internal to {other}")
                continue
        elif public_header and tree.is_internal(included, part):
            faults.append(f"{where}: a public header of {part} includes its internal {name}")
            continue
        other_target = tree.target_of(included)
        if other_target is None and other != part:
            # A header with no source of its own is its folder's; in the includer's own part
            # it is every target's.
            other_target = tree.folder_target(included)
        if target is None or other_target is None or other_target == target:
            continue
        if other_target not in tree.reachable(target, public_only=False):
            faults.append(f"{where}: {target} includes {name} but does not link {other_target}")
        elif public_header and other_target not in tree.reachable(target, public_only=True):
            faults.append(
                f"{where}: the header exposes {other_target}, which {target} links PRIVATE"
            )


def check_test(tree, path, faults):
    """Tests and benchmarks may include internal headers of the part they mirror alone."""
    mirrored = None
    if path.startswith("tests/"):
        inner = path[len("tests/"):]
        for part in tree.parts:
            if inner.startswith(part + "/"):
                mirrored = part
                break
    for number, name in includes(tree.root, path):
        included = "src/" + name
        other = tree.part_of(included)
        if other and tree.is_internal(included, other) and other != mirrored:
            faults.append(f"{path}:{number}: {name} is internal to {other}")


def check(root, build):
    layers, without_qt = read_layers(os.path.join(root, "scripts", "layers.txt"))
    targets = read_targets(os.path.join(build, "youbi_parts.txt"))
    tree = Tree(root, layers, targets, without_qt)
    faults = []
    for part in layers:
        if not os.path.isdir(os.path.join(root, "src", part)):
            continue
    for path in files_under(root, "src"):
        if tree.part_of(path) is None:
            faults.append(f"{path}: in no part of scripts/layers.txt")
            continue
        check_source(tree, path, faults)
    for folder in ("tests", "bench"):
        if os.path.isdir(os.path.join(root, folder)):
            for path in files_under(root, folder):
                check_test(tree, path, faults)
    return faults


def main(argv):
    if len(argv) not in (2, 3):
        print(__doc__.strip().splitlines()[2].strip(), file=sys.stderr)
        return 2
    build = argv[1]
    root = argv[2] if len(argv) == 3 else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    faults = check(root, build)
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
