# SPDX-FileCopyrightText: 2026 Divisalix developers
# SPDX-License-Identifier: MIT
"""Uses Divisalix as a blind user does, with Debian's Orca listening, and
checks what Orca says: each result with its unit, once, whether its key was
clicked, pressed with Space or pressed through its accessible action; the
same result twice in a row, twice; neither an old result nor the display's
description as a result is typed over or the focus comes back to the
display; the amount an undo brings back; the message of a refusal; and what
Orca is told of each result: one announcement, or the notice shown once at
most, and the caret's move to the result's end left untold; and the About
window's texts as it opens.
    orca_test.py SPEECH_RECORD READY

What Orca says is what it gives its speech synthesizer, which
speech-server.py writes into SPEECH_RECORD; what it is told, the program's
events as the accessibility bus carries them, the test hears as a listener
of its own. Neither is read from Orca's debug log, whose lines differ from
one Orca to the next. The test creates READY once it listens, before the
program starts, and itself waits first until Orca listens."""
import itertools
import json
import re
import subprocess
import sys

import pyatspi
from gi.repository import Gio, GLib

from a11y import application, control, fail, key, poll, press, pump, wait_until, window


def registered_events():
    """The events that the accessibility bus's registry has listeners for,
    each as its parts ("Object:StateChanged:Focused" as ("object",
    "statechanged", "focused")), as the registry's GetRegisteredEvents tells
    them."""
    session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                                GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, -1, None).unpack()[0]
    bus = Gio.DBusConnection.new_for_address_sync(
        address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION,
        None, None)
    try:
        events = bus.call_sync("org.a11y.atspi.Registry", "/org/a11y/atspi/registry", "org.a11y.atspi.Registry",
                               "GetRegisteredEvents", None, GLib.VariantType("(a(ss))"), Gio.DBusCallFlags.NONE,
                               -1, None).unpack()[0]
    finally:
        bus.close_sync(None)
    return [parts_of(event) for _, event in events]


def parts_of(event):
    """An event's name as lower-case parts without separators, in whichever
    of AT-SPI's spellings: "object:state-changed:focused" and
    "Object:StateChanged:Focused" alike; a listener of "window:" hears
    every window event."""
    return tuple(part.replace("-", "").lower() for part in event.split(":") if part)


# What Orca must hear for the test: the window's activation and the
# display's focus, which it presents, and the mouse buttons, which tell it
# that a key was clicked.
ORCA_HEARS = ("window:activate", "object:state-changed:focused", "mouse:button")


def wait_until_orca_listens():
    """Until the registry has a listener for each event of ORCA_HEARS: no one
    else listens yet, and the program is yet to start, so those are Orca's."""
    def missing():
        registered = registered_events()
        return [event for event in ORCA_HEARS
                if not any(parts_of(event)[:len(parts)] == parts for parts in registered)]
    poll(lambda: not missing(), lambda: "Orca did not start listening for %r" % missing(), 30)


class Orca:
    """What Orca has said, as its speech synthesizer got it, and what it was
    told of the display and the notice and of the mouse, as the accessibility
    bus carried it to the test's own listeners, in the program's order."""

    def __init__(self, record):
        # Read as bytes and decoded a whole line at a time: a read may end
        # within a character as well as within a line.
        self.record = open(record, "rb")
        self.said = []
        # Of the events Orca is told of, those of the display's text and
        # caret and of the notice's showing.
        self.told = []
        # The mouse buttons the bus told of, as "1p" for a press of the first
        # and "1r" for its release.
        self.buttons = []
        self.unfinished = b""
        # The display's text, asked of the program to know that what it told
        # before has reached the test (Converter sets it).
        self.display_text = None
        for event_type in ("object:text-changed:insert", "object:text-caret-moved", "object:announcement",
                           "object:state-changed:showing", "mouse:button"):
            pyatspi.Registry.registerEventListener(self.heard, event_type)

    def heard(self, event):
        if event.type.startswith("mouse:button:"):
            self.buttons.append(event.type[len("mouse:button:"):])
            return
        try:
            role, name = event.source.getRole(), event.source.name
        except GLib.GError:
            return  # gone already, as a closing window's objects go
        display = (role, name) == (pyatspi.ROLE_TEXT, "Pantalla")
        if display and event.type.startswith("object:text-changed:insert"):
            self.told.append(("written", event.any_data))
        elif display and event.type.startswith("object:text-caret-moved"):
            self.told.append(("caret moved", event.detail1))
        elif display and event.type.startswith("object:announcement"):
            self.told.append(("announced", event.any_data))
        elif role == pyatspi.ROLE_NOTIFICATION and event.type.startswith("object:state-changed:showing") \
                and event.detail1 == 1:
            self.told.append(("notice shown", None))

    def read(self):
        """What has come since the last read: the events, and the words."""
        pump()
        lines = (self.unfinished + self.record.read()).split(b"\n")
        self.unfinished = lines.pop()
        self.said.extend(json.loads(line) for line in lines)

    def caught_up(self):
        """Once every event that the program sent before now has reached the
        test's listeners: the program sends its events and its answers on one
        connection, in order, so the events come before the answer to a
        question asked now."""
        self.display_text.getText(0, -1)
        self.read()

    def button_mark(self):
        """Where the next mouse button the bus tells of will be."""
        self.read()
        return len(self.buttons)

    def wait_for_button(self, button, since, timeout=30.0):
        """Once the bus has told of that button ("1p"), from `since` on."""
        self.read_until(lambda: True if button in self.buttons[since:] else None,
                        lambda: "the accessibility bus did not tell of mouse:button:%s; it told of %r"
                        % (button, self.buttons[since:]), timeout)

    def mark(self):
        """Where what Orca says next will be."""
        self.read()
        return len(self.said)

    def wait_for(self, words, since, what=None, timeout=30.0):
        """The index of the first utterance from `since` on that says `words`
        (a test on the utterance, or the words themselves), once Orca has said
        it."""
        test = words if callable(words) else lambda said: says(said, words)
        return self.read_until(lambda: next((i for i in range(since, len(self.said)) if test(self.said[i])), None),
                               lambda: "Orca did not say %s; since then it said %r" % (what or repr(words),
                                                                                        self.said[since:]),
                               timeout)

    def read_until(self, found, failure, timeout):
        """What `found` finds in what has come so far, once it has come: the
        record is a file, read again until then, and the events are let reach
        the listeners each time."""
        def read_and_find():
            self.read()
            return found()
        return poll(read_and_find, failure, timeout)


def says(utterance, words):
    """Orca ends an utterance with a full stop where it pauses, or, from
    Orca 51 on, leaves the pause to the synthesizer."""
    return utterance.strip().rstrip(".") == words.rstrip(".")


def xdotool(*arguments):
    subprocess.run(["xdotool", *arguments], check=True)


def click_on(orca, node):
    """A click in the middle of the node, its button let go only once the
    accessibility bus has told of the press, and the next click made only
    once it has told of the release. The bus learns of mouse buttons by
    looking at them every so often: a quick click may reach Orca a while after
    the program has acted on it, or not at all, and a press that comes before
    the last release is seen leaves the button seen down all along. Held
    down, the press reaches Orca before anything the program does as the
    button is let go, as the bus sends Orca its events in the order it has
    them. Orca reads the line at the caret where the last input it had was a
    click, which a lost click would leave untested."""
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    xdotool("mousemove", str(box.x + box.width // 2), str(box.y + box.height // 2))
    since = orca.button_mark()
    xdotool("mousedown", "1")
    orca.wait_for_button("1p", since)
    since = orca.button_mark()
    xdotool("mouseup", "1")
    orca.wait_for_button("1r", since)


def x_window(title):
    """The X window of the program's one window of that title, once it shows.
    Asked while that window is the only one of its title: the refusal's box
    has the converter's."""
    def visible():
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^%s$" % re.escape(title)],
                               stdout=subprocess.PIPE, text=True).stdout.split()
        return found[0] if len(found) == 1 else None
    return poll(visible, lambda: "not one window titled %r on the X server" % title, 30)


def give_keyboard(x_window):
    """Gives the program's window the keyboard, as a window manager gives it
    to a window that opens, or that the window in front of it leaves: the X
    server's input focus, which the window takes as its activation. With no
    window manager, nothing else does. A click would too, but Orca 43 takes a
    click on a focused control of the active window for one that needs no
    presenting, and the bus may tell it of the press only after the window's
    activation: Orca then said only "Divisalix frame" as the program started
    on a loaded machine."""
    xdotool("windowfocus", "--sync", x_window)


class Converter:
    def __init__(self, orca):
        self.orca = orca
        self.app = app = wait_until(application, "the application on the accessibility bus", timeout=30)
        self.window = wait_until(lambda: window(app, "Divisalix"), "the converter window", timeout=30)
        self.display = wait_until(lambda: control(self.window, pyatspi.ROLE_TEXT, "Pantalla"), "the display",
                                  timeout=30)
        self.text = self.display.queryText()
        orca.display_text = self.text
        # Built with Qt 6.8 or later (the test builds and runs the program on
        # the same Qt), the program announces each result. Before, the
        # display's description carries it, and the notice says it where the
        # focus stays in the display.
        toolkit = tuple(int(part) for part in app.get_toolkit_version().split(".")[:2])
        self.announces = toolkit >= (6, 8)

    def told(self, focus_returns=False):
        """How often Orca is told of a result by each channel: (notices,
        announcements)."""
        if self.announces:
            return 0, 1
        return (0 if focus_returns else 1), 0

    def click(self, name):
        """A click in the middle of the key, where the accessibility bus says
        the key is on the screen."""
        click_on(self.orca, key(self.window, name))

    def wait_for_display(self, expected):
        wait_until(lambda: self.text.getText(0, -1) == expected, "%r in the display" % expected, timeout=30)


def mentions(utterance, number):
    """Whether the utterance has the number in it, or the number cut short
    (two characters or more of it): "999,9" for "999,98"."""
    return any(len(token) >= 2 and number.startswith(token)
               for token in re.findall(r"\d[\d.,]*\d|\d", utterance))


class Heard:
    """A result Orca said: from where its key was pressed (since, and
    told_since among the events Orca was told of) to where Orca said it
    (at)."""

    def __init__(self, words, since, told_since, at):
        self.words, self.since, self.told_since, self.at = words, since, told_since, at

    def once(self, orca, until, told, display_presented=False):
        """Nothing else that Orca said from the key until `until`, where Orca
        already speaks of what followed, has the result's number in it; Orca
        was told of the result as `told` says (Converter.told). Where the focus came back to
        the display, Orca presents it: its name, then the text it holds, then
        its description, the result."""
        number = self.words.split()[0]
        read_text = {i + 1 for i in range(self.since, until) if says(orca.said[i], "Pantalla text")}
        if display_presented and not any(i < len(orca.said) and says(orca.said[i], number) for i in read_text):
            fail("Orca did not read the display whole, %r, as it presented it: %r"
                 % (number, orca.said[self.since:until]))
        others = [s for i, s in enumerate(orca.said[self.since:until], self.since)
                  if mentions(s, number) and i != self.at and not (display_presented and i in read_text)]
        if others:
            fail("Orca said %r, and also %r" % (orca.said[self.at], others))
        self.told_once(orca, *told)
        print("heard %r once" % self.words)

    def told_once(self, orca, notices, announcements):
        """What Orca was told from the display's taking the result until the
        display's next change: the notice shown `notices` times, the result
        announced `announcements` times, and no move of the caret. What Orca
        says of these depends on how far behind it is: it passes over a
        showing while a later one of the same object waits in its queue, and
        reads the line at the caret only where the last input it handled was
        a click. What it is told does not: told of the notice twice, a screen
        reader that keeps up says the result twice; told of the caret's move,
        it may read the bare number. The events of one change reach the test
        as they reach Orca, in the program's order, and all of them have once
        the test has caught up with the program."""
        number = self.words.split()[0]
        orca.caught_up()
        told = orca.told[self.told_since:]
        written = next((i for i, (kind, data) in enumerate(told) if kind == "written" and data == number), None)
        if written is None:
            fail("Orca was not told that the display took %r" % number)
        after = list(itertools.takewhile(lambda event: event[0] != "written", told[written + 1:]))
        shown = sum(kind == "notice shown" for kind, _ in after)
        if shown != notices:
            fail("Orca was told of the notice %d times for %r, not %d" % (shown, self.words, notices))
        announced = sum(event == ("announced", self.words) for event in after)
        if announced != announcements:
            fail("Orca was told %r in %d announcements, not %d" % (self.words, announced, announcements))
        moves = [int(offset) for kind, offset in after if kind == "caret moved"]
        if moves:
            fail("Orca was told that the caret moved to %r after %r was written" % (moves, number))


def said_nothing_old(orca, since, until, when, description_too=False):
    """Nothing Orca said from `since` until `until` has a result in it, nor,
    with description_too, the display's description: what typing has Orca
    say is what is typed."""
    old = [s for s in orca.said[since:until]
           if "euros" in s or "pesetas" in s or (description_too and says(s, "El importe que se convierte"))]
    if old:
        fail("Orca said %r %s" % (old, when))


def convert(orca, press, words, how):
    orca.caught_up()
    since = orca.mark()
    told_since = len(orca.told)
    press()
    at = orca.wait_for(words, since, "%r after %s" % (words, how))
    print("heard %r after %s" % (orca.said[at], how))
    return Heard(words, since, told_since, at)


# What Orca calls a key: Orca 43 "push button", from Orca 48 on "button", as
# AT-SPI names the role in Debian 12 and from Debian 13 on.
KEY_ROLES = ("push button", "button")


def presents_key(utterance):
    """Whether Orca says that a key has the focus: its name, then the role."""
    return any(utterance.strip().rstrip(".").endswith(" " + role) for role in KEY_ROLES)


def tab_to(orca, name):
    """Tab, as a user does, until Orca says that the key has the focus.
    Returns where what Orca said as the first Tab was pressed begins: what
    Orca says from then on is what Tab has it say. Orca 51, behind on a
    loaded machine, may get to the text a key wrote only after the Tab that
    followed, and then reads it as text that Tab brought."""
    first = None
    for _ in range(20):
        since = orca.mark()
        first = since if first is None else first
        xdotool("key", "Tab")
        at = orca.wait_for(lambda said: presents_key(said) or said.strip().rstrip(".").endswith("text"), since,
                           "where Tab went")
        if any(says(orca.said[at], "%s %s" % (name, role)) for role in KEY_ROLES):
            return first
    fail("Tab never reached the key %r" % name)


def main():
    wait_until_orca_listens()
    orca = Orca(sys.argv[1])
    open(sys.argv[2], "w").close()
    converter = Converter(orca)
    # The converter given the keyboard as it opens; Orca then presents the
    # window and the display, which has the focus.
    converter_window = x_window("Divisalix")
    give_keyboard(converter_window)
    orca.wait_for("Pantalla text", 0, "that the display has the focus")
    since = orca.mark()
    xdotool("type", "1000")
    converter.wait_for_display("1000")
    orca.wait_for("0", since, "the digits typed")

    clicked_euro = convert(orca, lambda: converter.click("Euro"), "6,01 euros", "a click on Euro")
    clicked_pts = convert(orca, lambda: converter.click("Pts"), "999,98 pesetas", "a click on Pts")
    clicked_euro.once(orca, clicked_pts.at, converter.told())

    # Space on a key gives the focus back to the display, which Orca then
    # presents with the result.
    after_pts = tab_to(orca, "Euro")
    clicked_pts.once(orca, after_pts, converter.told())
    spaced_euro = convert(orca, lambda: xdotool("key", "space"), "6,01 euros", "Space on Euro")
    acted_pts = convert(orca, lambda: press(converter.window, "Pts"), "999,98 pesetas",
                        "the Press action of Pts")
    spaced_euro.once(orca, acted_pts.at, converter.told(focus_returns=True), display_presented=True)

    # Typing goes on after the result, and has neither the result nor the
    # display's description said.
    typed = orca.mark()
    xdotool("type", "5")
    converter.wait_for_display("999,985")
    orca.wait_for("5", typed, "the digit typed")

    # A digit key pressed with Space gives the focus back to the display,
    # which Orca presents with its new text, whole, and no old result.
    after_typing = tab_to(orca, "5")
    said_nothing_old(orca, typed, after_typing, "as 5 was typed after a result", description_too=True)
    pressed = orca.mark()
    xdotool("key", "space")
    converter.wait_for_display("999,9855")
    orca.wait_for("999,9855", pressed, "the display's new text after Space on 5")

    # Ctrl+Z after a result brings back the amount, and Orca says it.
    after_space = tab_to(orca, "Euro")
    said_nothing_old(orca, pressed, after_space, "as Space on 5 brought the focus back to the display")
    convert(orca, lambda: xdotool("key", "space"), "6,01 euros", "Space on Euro after 999,9855")
    since = orca.mark()
    xdotool("key", "ctrl+z")
    converter.wait_for_display("999,9855")
    undone = orca.wait_for(lambda said: "999,9855" in said, since, "the amount that Ctrl+Z brought back")
    print("heard %r after Ctrl+Z" % orca.said[undone])

    # The same conversion twice in a row is heard twice: 0 stays 0.
    converter.click("C")
    converter.wait_for_display(" ")
    xdotool("type", "0")
    converter.wait_for_display(" 0")
    first = convert(orca, lambda: converter.click("Euro"), "0 euros", "a click on Euro after 0")
    converter.wait_for_display("0")
    second = convert(orca, lambda: converter.click("Euro"), "0 euros", "a second click on Euro after 0")
    heard = [s for s in orca.said[first.since:second.since] if says(s, "0 euros")]
    if len(heard) != 1:
        fail("Orca said '0 euros' %d times for the first of two conversions" % len(heard))

    # C leaves one space; after it "12a", which Euro refuses. The message
    # box is an alert that Orca reads out, and then the display has the
    # focus again, and Orca reads what it holds, whole. Euro is pressed
    # through its action here, as the key that opens a window is: Orca 43
    # takes a click for one in whichever window is active as it gets to the
    # click, and, if it gets there only once the box is open, for one in the
    # box, which it then does not present.
    converter.click("C")
    converter.wait_for_display(" ")
    xdotool("type", "12a")
    converter.wait_for_display(" 12a")
    since = orca.mark()
    press(converter.window, "Euro")
    # The character quoted between Unicode's isolate marks, as the message
    # box shows it.
    message = "El carácter «\u2068a\u2069» en la posición 4 no forma parte de un número."
    refused = orca.wait_for(message, since, "the refusal's message")
    print("heard %r" % orca.said[refused])
    acted_pts.once(orca, refused, converter.told())
    # Return closes the box, and the converter is given the keyboard back.
    xdotool("key", "Return")
    wait_until(lambda: not any(w is not None and w.getRole() == pyatspi.ROLE_ALERT for w in converter.app),
               "the message box closed", timeout=30)
    give_keyboard(converter_window)
    # As the converter comes back, Orca presents it and then the display,
    # which has the focus again, as at the start. A key pressed before Orca
    # has presented the display would have it pass over the display's focus.
    back = orca.wait_for("Pantalla text", refused, "that the display has the focus again")
    # The display the focus is in, presented as the user comes back to it
    # from the key before it, Shift+Tab and Tab: its text, read whole.
    left = orca.mark()
    xdotool("key", "shift+Tab")
    orca.wait_for(presents_key, left, "the key before the display")
    returned = orca.mark()
    xdotool("key", "Tab")
    presented = orca.wait_for("Pantalla text", returned, "the display presented")
    # Tab selects the display's text, which Orca says as it reads it.
    orca.wait_for(lambda said: says(re.sub(r" selected\.?$", "", said.strip()), "12a"), presented,
                  "the refused text read whole, '12a'")
    told = [s for s in orca.said[since:back] if says(s, message)]
    if len(told) != 1:
        fail("Orca said the refusal's message %d times" % len(told))
    if converter.text.getText(0, -1) != " 12a":
        fail("the refused conversion changed the display to %r" % converter.text.getText(0, -1))

    # The About window, heard whole as it opens: its title and credit line,
    # and the two titles, too short for Orca to read as the window's text.
    # Its key pressed through its action, as the refusal's was.
    since = orca.mark()
    press(converter.window, "Acerca de")
    for words in ("Acerca de Divisalia", "Divisalia, Versión Beta", "Hecho por el equipo de Divisalix"):
        orca.wait_for(lambda said: words in said, since, "%r as the About window opened" % words)
    print("heard the About window whole: %r" % orca.said[since:])
    print("Orca ok")


main()
