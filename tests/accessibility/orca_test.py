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
    orca_test.py ORCA_DEBUG_LOG"""
import itertools
import re
import subprocess
import sys

import pyatspi

from a11y import application, control, fail, key, poll, press, wait_until, window

# Orca's debug log has a line for each utterance, with the voice after it:
#   Orca 43: 12:00:00.000000 - SPEECH OUTPUT: '6,01 euros.'{'established': False}
#   Orca 48: 12:00:00.000000 - SPEECH OUTPUT: '6,01 euros' {'established': False}
UTTERANCE = re.compile(r"SPEECH OUTPUT: '(.*)'(?: voice=\w+)?\s*\{.*\}\s*$")
# and one as it has handled an event, such as a press of a mouse button:
#   Orca 43: ^^^^^ PROCESS OBJECT EVENT mouse:button:1p ^^^^^
#   Orca 48: ^^^^^ FINISHED PRIORITY-4 OBJECT EVENT MOUSE:BUTTON:1P ^^^^^
HANDLED = re.compile(r"^\^{5} (?:PROCESS|FINISHED PRIORITY-\d+) OBJECT EVENT (\S+) \^{5}$")
# and one for each event it is told of, as it is told, whether or not it
# goes on to present it (the program's name, then its toolkit in Orca 48):
#   Orca 43: ... - EVENT MANAGER: object:text-changed:insert for [text | Pantalla] in [application | Divisalix] (0, 4, 6,01)
#   Orca 48: ... - EVENT MANAGER: object:text-changed:insert for [text: 'Pantalla'] in Divisalix (Qt 6.8.2) (0, 4, 6,01)
# Orca 43 writes an object with no name as [notification | ], Orca 48 as
# [notification]; Orca 48 writes no space before a closing parenthesis, so
# that no text is "(0, 0,)" where Orca 43 has "(0, 0, )".
TOLD = re.compile(r"EVENT MANAGER: (object:\S+) for \[([^]|:]*?)(?: \| (.*?)|: '(.*?)')?\] "
                  r"in (?:\[application \| Divisalix\]|Divisalix \([^()]*\)) "
                  r"\((-?\d+), (-?\d+), ?(.*)\)$")


class Orca:
    """What Orca has said, read from its debug log as Orca writes it."""

    def __init__(self, path):
        # Read as bytes and decoded a whole line at a time: a read may end
        # within a character as well as within a line.
        self.log = open(path, "rb")
        self.said = []
        self.handled = []
        # Of the events Orca is told of, those of the display's text and
        # caret and of the notice's showing, in the program's order.
        self.told = []
        self.unfinished = b""

    def read(self):
        lines = (self.unfinished + self.log.read()).split(b"\n")
        self.unfinished = lines.pop()
        for line in (line.decode("utf-8", errors="replace") for line in lines):
            found = UTTERANCE.search(line)
            if found:
                self.said.append(found.group(1))
            found = HANDLED.search(line)
            if found:
                self.handled.append(found.group(1).lower())
            found = TOLD.search(line)
            if found:
                event, role, name43, name48, detail1, _, data = found.groups()
                name = name43 if name43 is not None else name48
                if (role, name) == ("text", "Pantalla") and event == "object:text-changed:insert":
                    self.told.append(("written", data))
                elif (role, name) == ("text", "Pantalla") and event == "object:text-caret-moved":
                    self.told.append(("caret moved", detail1))
                elif (role, name) == ("text", "Pantalla") and event == "object:announcement":
                    self.told.append(("announced", data))
                elif role == "notification" and event == "object:state-changed:showing" and detail1 == "1":
                    self.told.append(("notice shown", None))

    def handled_mark(self):
        """Where the next event Orca handles will be."""
        self.read()
        return len(self.handled)

    def wait_until_handled(self, event_type, since, timeout=30.0):
        """Once Orca has handled an event of that type, from `since` on."""
        self.read_until(lambda: True if event_type in self.handled[since:] else None,
                        lambda: "Orca did not handle a %s event" % event_type, timeout)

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
        """What `found` finds in the log read so far, once Orca has written
        it: the log is a file, read again until then."""
        def read_and_find():
            self.read()
            return found()
        return poll(read_and_find, failure, timeout)


def says(utterance, words):
    """Orca ends an utterance with a full stop where it pauses."""
    return utterance.strip().rstrip(".") == words.rstrip(".")


def xdotool(*arguments):
    subprocess.run(["xdotool", *arguments], check=True)


def click_on(orca, node):
    """A click in the middle of the node, its button let go only once Orca
    has handled the press. The accessibility bus learns of mouse buttons by
    looking at them every so often: a quick click may reach Orca a while
    after the program has acted on it, or not at all. Orca takes a press for
    one in whichever window is active when it gets to the press; handled
    after the click has opened a message box, the press has Orca take the
    box for the window clicked in, and it then says only the box's button.
    And Orca reads the line at the caret where the last input it handled was
    a click, which a lost click would leave untested."""
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    xdotool("mousemove", str(box.x + box.width // 2), str(box.y + box.height // 2))
    since = orca.handled_mark()
    xdotool("mousedown", "1")
    orca.wait_until_handled("mouse:button:1p", since)
    xdotool("mouseup", "1")


class Converter:
    def __init__(self, orca):
        self.orca = orca
        self.app = app = wait_until(application, "the application on the accessibility bus", timeout=30)
        self.window = wait_until(lambda: window(app, "Divisalix"), "the converter window", timeout=30)
        self.display = wait_until(lambda: control(self.window, pyatspi.ROLE_TEXT, "Pantalla"), "the display",
                                  timeout=30)
        self.text = self.display.queryText()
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

    def click_display(self):
        click_on(self.orca, self.display)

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
        announced `announcements` times, and no move of the caret. What Orca says of these depends on how far behind it
        is: it passes over a showing while a later one of the same object
        waits in its queue, and reads the line at the caret only where the
        last input it handled was a click. What it is told does not: told of
        the notice twice, a screen reader that keeps up says the result
        twice; told of the caret's move, it may read the bare number. The
        events of one change reach Orca in the program's order, and all of
        them have by now, as Orca has since said what followed."""
        number = self.words.split()[0]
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
    since = orca.mark()
    told_since = len(orca.told)
    press()
    at = orca.wait_for(words, since, "%r after %s" % (words, how))
    print("heard %r after %s" % (orca.said[at], how))
    return Heard(words, since, told_since, at)


# What Orca calls a key: Orca 43 "push button", Orca 48 "button", as
# AT-SPI names the role in Debian 12 and in Debian 13.
KEY_ROLES = ("push button", "button")


def tab_to(orca, name):
    """Tab, as a user does, until Orca says that the key has the focus."""
    first = None
    for _ in range(20):
        since = orca.mark()
        xdotool("key", "Tab")
        at = orca.wait_for(lambda said: said.endswith(" button.") or said.endswith("text."), since,
                           "where Tab went")
        first = at if first is None else first
        if orca.said[at] in ["%s %s." % (name, role) for role in KEY_ROLES]:
            return first
    fail("Tab never reached the key %r" % name)


def main():
    orca = Orca(sys.argv[1])
    converter = Converter(orca)
    # With no window manager to give the new window the keyboard, a click in
    # the display does; Orca then presents the window and the display.
    converter.click_display()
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
    # focus again, and Orca reads what it holds, whole.
    converter.click("C")
    converter.wait_for_display(" ")
    xdotool("type", "12a")
    converter.wait_for_display(" 12a")
    since = orca.mark()
    converter.click("Euro")
    # The character quoted between Unicode's isolate marks, as the message
    # box shows it.
    message = "El carácter «\u2068a\u2069» en la posición 4 no forma parte de un número."
    refused = orca.wait_for(message, since, "the refusal's message")
    print("heard %r" % orca.said[refused])
    acted_pts.once(orca, refused, converter.told())
    # Return closes the box; with no window manager to give the converter
    # the keyboard back, a click in the display does.
    xdotool("key", "Return")
    wait_until(lambda: not any(w is not None and w.getRole() == pyatspi.ROLE_ALERT for w in converter.app),
               "the message box closed", timeout=30)
    converter.click_display()
    # What Orca says as the converter comes back: its frame, or the display
    # it gives the focus to; on a loaded machine the one may come without
    # the other.
    back = orca.wait_for(lambda said: says(said, "Pantalla text") or says(said, "Divisalix frame"), refused,
                         "that the converter is back")
    # The display the focus is in, presented as the user comes back to it
    # from the key before it, Shift+Tab and Tab: its text, read whole. Orca
    # presents the display as the window comes back only where the focus
    # event reaches it after the window's, which a loaded machine may turn
    # round.
    left = orca.mark()
    xdotool("key", "shift+Tab")
    orca.wait_for(lambda said: said.endswith(" button."), left, "the key before the display")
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
    since = orca.mark()
    converter.click("Acerca de")
    for words in ("Acerca de Divisalia", "Divisalia, Versión Beta", "Hecho por el equipo de Divisalix"):
        orca.wait_for(lambda said: words in said, since, "%r as the About window opened" % words)
    print("heard the About window whole: %r" % orca.said[since:])
    print("Orca ok")


main()
