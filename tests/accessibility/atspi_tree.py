# SPDX-FileCopyrightText: 2026 Divisalix developers
# SPDX-License-Identifier: MIT
"""Finds Divisalix and its controls in the AT-SPI tree, as a screen reader
does, for the tests that read it: by role and accessible name, never by
position, so that a test names what a user hears."""
import pyatspi
from gi.repository import GLib


def application():
    """Divisalix among the desktop's applications, or None until it is there."""
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name.lower() == "divisalix":
            return app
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


def read_changing(find):
    """What `find` finds in the tree, or None where an object went away while
    it was read, as a closing window's do: the tree is changing, and the
    caller reads it again."""
    try:
        return find()
    except GLib.GError:
        return None
