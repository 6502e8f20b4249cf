#!/usr/bin/python3
"""Reads youbi's accessibility tree through AT-SPI, as a screen reader does.

  atspi_tree.py dump                  one line per object: depth, role, name, states, actions
  atspi_tree.py do ROLE NAME ACTION   runs the named action of the first object with that
                                      role and name

Waits up to 20 seconds for the application "youbi" to appear on the accessibility bus.
Exit status 0 on success, 1 when the application or the object is not found.
"""
import sys
import time

import pyatspi


def find_application():
    deadline = time.monotonic() + 20
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == "youbi" and app.childCount > 0:
                return app
        time.sleep(0.2)
    return None


def actions_of(node):
    try:
        action = node.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def walk(node, depth=0):
    yield depth, node
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None:
            yield from walk(child, depth + 1)


def line_of(depth, node):
    states = sorted(pyatspi.stateToString(s) for s in node.getState().getStates())
    return "\t".join([str(depth), node.getRoleName(), node.name or "", ",".join(states),
                      ",".join(actions_of(node))])


def main(argv):
    app = find_application()
    if app is None:
        print("no application named youbi on the accessibility bus", file=sys.stderr)
        return 1
    if argv[1:2] == ["dump"]:
        for depth, node in walk(app):
            print(line_of(depth, node))
        return 0
    if len(argv) == 5 and argv[1] == "do":
        role, name, wanted = argv[2], argv[3], argv[4]
        for _, node in walk(app):
            if node.getRoleName() == role and node.name == name:
                names = actions_of(node)
                if wanted not in names:
                    print("no action %r among %r" % (wanted, names), file=sys.stderr)
                    return 1
                node.queryAction().doAction(names.index(wanted))
                return 0
        print("no %s named %r" % (role, name), file=sys.stderr)
        return 1
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
