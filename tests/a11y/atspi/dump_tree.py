#!/usr/bin/python3
# Prints the Settings program's tree as a screen reader sees it through AT-SPI
# (role, name, chief states). With an argument, presses the first object whose
# name starts with it (its default action) and prints the tree again.
# Needs gir1.2-atspi-2.0; run by run_dump.sh on a private X server and bus.
import sys
import time

import gi

gi.require_version('Atspi', '2.0')
from gi.repository import Atspi  # noqa: E402

SHOWN = ('pressed', 'checked', 'expanded', 'focused', 'sensitive', 'showing')


def walk(node, depth=0):
    states = [Atspi.StateType(s).value_nick for s in node.get_state_set().get_states()]
    print('  ' * depth + f'{node.get_role_name()}: "{node.get_name()}" {[s for s in states if s in SHOWN]}')
    for i in range(min(node.get_child_count(), 80)):
        child = node.get_child_at_index(i)
        if child is not None and depth < 12:
            walk(child, depth + 1)


def find(node, prefix, depth=0):
    if (node.get_name() or '').startswith(prefix):
        return node
    for i in range(min(node.get_child_count(), 80)):
        child = node.get_child_at_index(i)
        if child is not None and depth < 12:
            hit = find(child, prefix, depth + 1)
            if hit:
                return hit
    return None


def program():
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and 'Settings' in (app.get_name() or ''):
            return app
    return None


app = program()
if app is None:
    sys.exit('Settings is not on the accessibility bus')
walk(app)
if len(sys.argv) > 1:
    target = find(app, sys.argv[1])
    if target is None:
        sys.exit('nothing named ' + sys.argv[1])
    Atspi.Accessible.get_action_iface(target).do_action(0)
    time.sleep(1.0)
    print('--- after pressing', target.get_name())
    walk(app)
