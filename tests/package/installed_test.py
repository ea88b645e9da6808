# SPDX-FileCopyrightText: 2026 Divisalix developers
# SPDX-License-Identifier: MIT
"""The installed program as a user meets it, driven through AT-SPI: its
window, a conversion, the About window, and what "Info. del sistema..."
starts or says. Run by run-installed-test.sh with the registry file the
program reads and the package of the release's system-information
program."""
import os
import re
import select
import signal
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "accessibility"))

import pyatspi  # noqa: E402

from a11y import application, control, descendants, fail, live, poll, press, said_by, wait_until, window  # noqa: E402

# The About window as screen readers name it: its title, then its two titles.
ABOUT = "Acerca de Divisalia: Divisalia, Versión Beta"
UNAVAILABLE = "La información del sistema no está disponible en este momento"
SYSINFO_KEY = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"


def sysinfo_program(registry_file):
    """The path "Info. del sistema..." starts: the value PATH under
    ...\\Shared Tools\\MSINFO, in the one form the installed registry file
    writes it, "PATH"="text" with \\\\ and \\" escaped; or None."""
    section = None
    with open(registry_file, encoding="utf-8-sig") as f:
        for line in (line.strip() for line in f):
            if line.startswith("["):
                section = line[1:line.rfind("]")].lower()
            elif section == SYSINFO_KEY.lower() and line.lower().startswith('"path"="') and line.endswith('"'):
                return re.sub(r"\\(.)", r"\1", line[len('"path"="'):-1])
    return None


def startable(path):
    """Whether the program can start `path`: it starts only a full path, and
    only an executable file."""
    return path is not None and os.path.isabs(path) and os.path.isfile(path) and os.access(path, os.X_OK)


def installed(package):
    """Whether dpkg has `package` installed: one only unpacked, or removed
    with its configuration left, is not."""
    status = subprocess.run(["dpkg-query", "--show", "--showformat=${db:Status-Status}", package],
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True).stdout
    return status == "installed"


def proc(pid, entry):
    """/proc/PID/ENTRY's bytes, or None for a process gone or not ours."""
    try:
        with open("/proc/%d/%s" % (pid, entry), "rb") as f:
            return f.read()
    except OSError:
        return None


def parent(pid):
    stat = proc(pid, "stat")
    # The command's name, in parentheses, may itself hold spaces and ")".
    return None if stat is None else int(stat[stat.rfind(b")") + 2:].split()[1])


def ancestors(pid):
    chain = []
    while pid and pid not in chain:
        chain.append(pid)
        pid = parent(pid)
    return chain[1:]


def started_process(path, program_pid):
    """The process running `path` that Divisalix started, and how it was told
    apart, or None while there is none. A process runs `path` when its
    executable is that file, when `path` is its argv[0] (execv's, as the
    program starts it), or, for a script, when `path` follows its
    interpreter, as the kernel runs a script. It is the program's when it
    descends from it, or else carries the environment the program was given
    for this run: the program hands it to a short-lived child, and init
    adopts it."""
    real = os.path.realpath(path)
    mark = b"DIVISALIX_RUN=" + os.environ["DIVISALIX_RUN"].encode()
    for entry in os.listdir("/proc"):
        if not entry.isdigit() or int(entry) in (program_pid, os.getpid()):
            continue
        pid = int(entry)
        cmdline = proc(pid, "cmdline")
        if not cmdline:
            continue  # gone, not ours, or a zombie
        argv = [arg.decode(errors="replace") for arg in cmdline.split(b"\0")[:-1]]
        try:
            exe = os.readlink("/proc/%d/exe" % pid)
        except OSError:
            exe = None
        if exe is not None and os.path.realpath(exe) == real:
            how = "its executable is %s" % exe
        elif argv and argv[0] == path:
            how = "its argv[0] is %s" % path
        elif path in argv[1:3]:
            how = "it is run by %s as a script" % argv[0]
        else:
            continue
        chain = ancestors(pid)
        if program_pid in chain:
            return pid, how + ", and it descends from the program"
        if mark in (proc(pid, "environ") or b"").split(b"\0"):
            return pid, how + ", and it has the program's environment (parent %d)" % (chain[0] if chain else 0)
    return None


def end_process(pid):
    """Ends the started program, and waits until it is gone: it is no child of
    the test's, and one that is no X client would outlive the X server. One
    that ignores SIGTERM is killed. Its pidfd tells of its end, and names it
    alone, whatever process may later get its number."""
    try:
        pidfd = os.pidfd_open(pid)
    except ProcessLookupError:
        return
    try:
        for sig in (signal.SIGTERM, signal.SIGKILL):
            try:
                signal.pidfd_send_signal(pidfd, sig)
            except ProcessLookupError:
                return
            if select.select([pidfd], [], [], 5)[0]:
                return
    finally:
        os.close(pidfd)
    fail("process %d still runs after SIGKILL" % pid)


def message_box(app):
    """A window of the program's, other than the About window, with an
    Aceptar button."""
    for win in live(app):
        if win is not None and win.name != ABOUT and control(win, pyatspi.ROLE_PUSH_BUTTON, "Aceptar") is not None:
            return win
    return None


def sysinfo_starts(app, path):
    program_pid = app.get_process_id()

    def look():
        box = message_box(app)
        if box is not None:
            fail("%s was not started: a message box says %r" % (path, [t for t in map(said_by, descendants(box)) if t]))
        return started_process(path, program_pid)

    pid, how = wait_until(look, "%s started by the program (pid %d)" % (path, program_pid))
    print("started %s: process %d, %s" % (path, pid, how))
    end_process(pid)


def sysinfo_unavailable(app, path):
    box = wait_until(lambda: message_box(app), "a message box, %s being no program to start" % path)
    said = [text for text in map(said_by, descendants(box)) if text]
    if UNAVAILABLE not in said:
        fail("the message box does not say %r; it says %r" % (UNAVAILABLE, said))
    print("the message box says %r" % UNAVAILABLE)
    press(box, "Aceptar")
    wait_until(lambda: True if message_box(app) is None else None, "the message box to close")


def main():
    registry_file, sysinfo_package = sys.argv[1:3]
    # Read first: a registry file that cannot be read, or names another
    # program than the release's, fails the test before anything is pressed.
    try:
        path = sysinfo_program(registry_file)
    except (OSError, UnicodeDecodeError) as error:
        fail("cannot read the registry file %s: %s" % (registry_file, error))
    # The release's program is named whether or not it is installed: a name
    # the release has no program for would only ever bring the message.
    release_program = "/usr/bin/" + sysinfo_package
    if path != release_program:
        fail("the registry file %s names %r for Info. del sistema..., not %s, the program of %s"
             % (registry_file, path, release_program, sysinfo_package))
    if installed(sysinfo_package) and not startable(path):
        fail("%s is installed, yet %s is no program to start" % (sysinfo_package, path))

    app = wait_until(application, "the application on the accessibility bus")
    converter = wait_until(lambda: window(live(app), "Divisalix"), 'the window titled "Divisalix"')
    if converter.getRole() != pyatspi.ROLE_FRAME:
        fail("the converter window is a %r, not a frame" % converter.getRoleName())
    wait_until(lambda: True if live(converter).getState().contains(pyatspi.STATE_SHOWING) else None,
               "the converter window showing")
    print("window ok")

    display = wait_until(lambda: control(converter, pyatspi.ROLE_TEXT, "Pantalla")
                         or control(converter, pyatspi.ROLE_ENTRY, "Pantalla"), "the display")
    text = display.queryText()
    # A press action animates the key before it counts, as a click does; each
    # press is waited for in the display before the next, as a person would.
    # The display's text is asked of the program each time, so that no event
    # need reach the test.
    for key, expected in (("1", "1"), ("0", "10"), ("0", "100"), ("0", "1000"), ("Euro", "6,01")):
        press(converter, key)
        poll(lambda: True if text.getText(0, -1) == expected else None,
             lambda: "the display reads %r after %r, not %r" % (text.getText(0, -1), key, expected), 5)
    print("1000 pesetas are", text.getText(0, -1), "euros")

    press(converter, "Acerca de")
    about = wait_until(lambda: window(live(app), ABOUT), "the About window")
    print("About window ok")
    press(about, "Info. del sistema...")
    # Installed, its program is there (checked above), and must start; the
    # window may say it cannot only where the program is not there.
    if startable(path):
        sysinfo_starts(app, path)
    else:
        sysinfo_unavailable(app, path)
    print("installed program ok")


main()
