# SPDX-FileCopyrightText: 2026 Divisalix developers
# SPDX-License-Identifier: MIT
"""What the accessibility tests share. They find Divisalix and its controls in
the AT-SPI tree, as a screen reader does: by role and accessible name, never
by position, so that a test names what a user hears. And they wait for what
the program, the bus or Orca does in its own time, each wait with a limit, so
that a test that hears nothing fails rather than hangs."""
import sys
import time

import pyatspi
from gi.repository import GLib


def fail(message):
    """Ends the test, with the message on the line the test's runner shows."""
    print("FAIL:", message)
    sys.exit(1)


def pump():
    """Lets the events that arrived reach their listeners."""
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def poll(find, failure, timeout):
    """What `find` finds, once it finds something: anything but None and
    False, so that an index of 0 counts. After `timeout` seconds the test
    fails with `failure()`, a function so that the message can tell what was
    seen meanwhile. Asked again every 50 ms until then."""
    end = time.monotonic() + timeout
    while True:
        found = find()
        if found is not None and found is not False:
            return found
        if time.monotonic() > end:
            fail(failure())
        time.sleep(0.05)


def wait_until(find, what, timeout=20.0):
    """What `find` finds in the tree, once it finds something, `what` the test
    waits for. The events that arrived reach their listeners first: what a
    test's listener heard may be what `find` looks for."""
    def look():
        pump()
        return read_changing(find)
    return poll(look, lambda: "did not see " + what, timeout)


def application():
    """Divisalix among the desktop's applications, or None until it is there."""
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name.lower() == "divisalix":
            return app
    return None


def window(app, title):
    """The program's window of that title, or None while it is not open."""
    for child in app:
        if child is not None and child.name == title:
            return child
    return None


def descendants(node):
    """Every object under `node`, depth first; objects gone meanwhile are passed over."""
    for child in node:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def control(window, role, name):
    """The first object under `window` of that role and accessible name, or None."""
    for node in descendants(window):
        if node.getRole() == role and node.name == name:
            return node
    return None


def key(window, name):
    """The key of that accessible name in `window`; a key missing fails the
    test, as a user could not press it."""
    button = control(window, pyatspi.ROLE_PUSH_BUTTON, name)
    if button is None:
        fail("no key named %r" % name)
    return button


def press(window, name):
    """Presses the key through its Press action, as a screen reader does at a
    user's command, with no mouse or keyboard."""
    action = key(window, name).queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names:
        fail("key %r offers no Press action: %r" % (name, names))
    action.doAction(names.index("Press"))


def read_changing(find):
    """What `find` finds in the tree, or None where an object went away while
    it was read, as a closing window's do: the tree is changing, and the
    caller reads it again."""
    try:
        return find()
    except GLib.GError:
        return None


def live(node):
    """`node`, its cached states and children dropped, so that what is read
    of it next comes from the program."""
    node.clear_cache()
    return node


def said_by(node):
    """What a screen reader reads for a node: its accessible name, or else a
    label's text, where the label offers the text interface."""
    if node.name or node.getRole() != pyatspi.ROLE_LABEL:
        return node.name
    try:
        return node.queryText().getText(0, -1)
    except NotImplementedError:
        return ""
