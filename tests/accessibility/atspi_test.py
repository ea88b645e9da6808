# SPDX-FileCopyrightText: 2026 Divisalix developers
# SPDX-License-Identifier: MIT
"""Drives Divisalix through AT-SPI, as a screen reader would."""
import os
import time

import pyatspi

from a11y import application, control, descendants, fail, live, press, pump, said_by, wait_until, window

# What a screen reader hears of results, in order, as (how, role name,
# accessible name, words): the new description of an object, or an
# announcement it makes.
heard = []

# The About window as screen readers name it: its title, then its two
# titles, which Orca passes over as too short to be the window's text.
ABOUT = "Acerca de Divisalia: Divisalia, Versión Beta"


def description_changed(event):
    # Qt 6.4 sends the object itself, not its new description, as the
    # event's data; a screen reader then reads the description it names.
    description = event.any_data if isinstance(event.any_data, str) else event.source.description
    heard.append(("description", event.source.getRoleName(), event.source.name, description))


def announced(event):
    heard.append(("announcement", event.source.getRoleName(), event.source.name, event.any_data))


def announces(app):
    """Built with Qt 6.8 or later, the program announces each result, and the
    display's description stays its own; before, the description carries
    it. The tests build and run it on the same Qt."""
    return tuple(int(part) for part in app.get_toolkit_version().split(".")[:2]) >= (6, 8)


def every_control_is_named(win, roles):
    for node in descendants(win):
        if node.getRole() in roles and not node.name:
            fail("a %s without an accessible name in %r" % (node.getRoleName(), win.name))


def main():
    pyatspi.Registry.registerEventListener(description_changed, "object:property-change:accessible-description")
    pyatspi.Registry.registerEventListener(announced, "object:announcement")
    ready = os.environ.get("DIVISALIX_ATSPI_READY")
    if ready:
        open(ready, "w").close()
    app = wait_until(application, "the application on the accessibility bus")
    converter = wait_until(lambda: window(app, "Divisalix"), "the converter window")
    if converter.getRole() != pyatspi.ROLE_FRAME:
        fail("the converter window is a %r, not a frame" % converter.getRoleName())
    roles = {pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY}
    every_control_is_named(converter, roles)
    for name in ("C", ".", "Pts", "Euro"):
        key = control(converter, pyatspi.ROLE_PUSH_BUTTON, name)
        if key is None or not key.description:
            fail("key %r has no accessible description" % name)

    display = wait_until(lambda: control(converter, pyatspi.ROLE_TEXT, "Pantalla")
                         or control(converter, pyatspi.ROLE_ENTRY, "Pantalla"), "the display")
    text = display.queryText()
    listener_is_known(converter, display, text)
    # A press action animates the key before it counts, as a click does; each
    # press is waited for in the display before the next, as a person would.
    for key, expected in (("1", "1"), ("0", "10"), ("0", "100"), ("0", "1000"), ("Euro", "6,01")):
        press(converter, key)
        wait_until(lambda: True if text.getText(0, -1) == expected else None,
                   "%r in the display after %r" % (expected, key), timeout=5)
    print("display reads", text.getText(0, -1))
    result_is_heard_with_its_unit(app, display, "6,01 euros")
    press(converter, "Pts")
    wait_until(lambda: True if text.getText(0, -1) == "999,98" else None, "999,98 in the display", timeout=5)
    result_is_heard_with_its_unit(app, display, "999,98 pesetas")

    press(converter, "Acerca de")
    about = wait_until(lambda: window(app, ABOUT), "the About window")
    every_control_is_named(about, roles | {pyatspi.ROLE_LABEL})
    for name in ("Aceptar", "Info. del sistema...", "https://divisalix.org"):
        if control(about, pyatspi.ROLE_PUSH_BUTTON, name) is None:
            fail("the About window has no button named %r" % name)
    for name in ("Divisalia", "Versión Beta"):
        if control(about, pyatspi.ROLE_LABEL, name) is None:
            fail("the About window has no label named %r" % name)

    # A second press brings the open window forward; it makes no second one.
    # The press action holds the key down and counts as it comes up, opening
    # or raising the window there and then, so the windows are counted once
    # the key is up again. Both are asked of the program itself: the cache
    # of the tree need not have caught up with a window just opened.
    about_key = control(converter, pyatspi.ROLE_PUSH_BUTTON, "Acerca de")
    press(converter, "Acerca de")
    wait_until(lambda: None if live(about_key).getState().contains(pyatspi.STATE_PRESSED) else True,
               "the About key up again after its second press", timeout=5)
    about_windows = [w for w in live(app) if w is not None and w.name == ABOUT]
    if len(about_windows) != 1:
        fail("%d About windows after two presses" % len(about_windows))

    refusal_is_told_in_spanish(app, converter, text)
    print("accessibility ok")


def listener_is_known(converter, display, text):
    """The program learns of a new listener while it runs, as it does when a
    screen reader starts after it; until it has, it sends no events. Converts
    the empty display to 0 until its result is heard, then empties the
    display again."""
    end = time.monotonic() + 20
    while not heard:
        if time.monotonic() > end:
            fail("no result heard from the display")
        press(converter, "Euro")
        wait_until(lambda: True if text.getText(0, -1) == "0" else None, "0 in the display", timeout=5)
        stop = time.monotonic() + 1
        while not heard and time.monotonic() < stop:
            pump()
            time.sleep(0.05)
    if heard[-1][3] != "0 euros":
        fail("the empty display converted is heard as %r" % heard[-1][3])
    display.queryEditableText().setTextContents("")
    wait_until(lambda: True if text.getText(0, -1) == "" else None, "the display emptied", timeout=5)


def result_is_heard_with_its_unit(app, display, words):
    """What Orca speaks of the focused display as a result comes: its new
    description, or its announcement."""
    wait_until(lambda: True if heard and heard[-1][3] == words else None,
               "%r heard from the display (heard %r)" % (words, heard), timeout=5)
    how, role, name, _ = heard[-1]
    if name != "Pantalla":
        fail("%r was told of %s %r, not of the display" % (words, role, name))
    expected = ("announcement", "El importe que se convierte") if announces(app) else ("description", words)
    if (how, display.description) != expected:
        fail("%r was heard as a %s, the display described as %r; expected a %s, and %r"
             % (words, how, display.description, *expected))
    print("heard", repr(words))


def message_box(app):
    for win in app:
        if win is not None and control(win, pyatspi.ROLE_PUSH_BUTTON, "Aceptar") is not None \
                and win.name != ABOUT:
            return win
    return None


def refusal_is_told_in_spanish(app, converter, text):
    """Qt's own texts are Spanish too: the message box's button says Aceptar."""
    before = text.getText(0, -1)
    for expected in (before + ",", before + ",,"):
        press(converter, ".")
        wait_until(lambda: True if text.getText(0, -1) == expected else None, repr(expected) + " in the display")
    press(converter, "Euro")
    box = wait_until(lambda: message_box(app), "a message box with an Aceptar button")
    if box.getRole() != pyatspi.ROLE_ALERT:
        fail("the message box is a %r, not an alert" % box.getRoleName())
    # "999,98,,": the second comma is the seventh character.
    message = "El carácter «\u2068,\u2069» en la posición 7 no forma parte de un número."
    said = [text for text in map(said_by, descendants(box)) if text]
    if message not in said:
        fail("the message box does not say %r; it says %r" % (message, said))
    press(box, "Aceptar")
    wait_until(lambda: True if message_box(app) is None else None, "the message box to close")
    if text.getText(0, -1) != before + ",,":
        fail("the refused conversion changed the display to %r" % text.getText(0, -1))
    print("message box ok")


main()
