# SPDX-FileCopyrightText: 2026 Divisalix developers
# SPDX-License-Identifier: MIT
"""Starts Debian's Orca for a test, as a user does, and, where asked, keeps
its debug log for people to read (the tests read what Orca says from its
speech synthesizer, never from the log):
    start-orca.py SETTINGS_FOLDER [DEBUG_LOG]

Orca is /usr/bin/orca with options that Orca 43 (Debian 12), 48 (Debian 13)
and 51 (Debian 14) all have: -u for settings of the test's own, -d braille so
that a braille display of the machine's is not the test's to write to, and
--debug-file for the log. Orca writes many lines for each event in its debug
log, and is slower for it: a busy machine leaves it further behind the
program than a user's Orca.

Orca writes its debug log through a file that Python's open() gives it,
which holds what Orca writes in blocks of several kilobytes: the log of an
Orca that is killed, as here, would end a block short, and one read as the
test runs would tell of what Orca did only blocks later.
open() writes line by line where the file is a terminal, so Orca's debug
file is a pseudo-terminal here, and what Orca writes to it is copied into
DEBUG_LOG as it comes, whole lines at a time. The terminal is raw, so that a
line ends as Orca ends it, with no carriage return added.

/usr/bin/orca does not start beside another Orca of the same user, on any
bus, and its --replace would end that one, which may be a developer's own
screen reader: where one runs, this says so and fails.

Stopped (SIGTERM, SIGINT, SIGHUP), this ends Orca, then ends itself once all
that Orca wrote is copied; ended at once (SIGKILL), it takes Orca with it.
Orca is killed rather than asked to stop: Orca 43, 48 and 51 act on SIGTERM
from Python code, which runs only once something wakes Orca's main loop, and
an idle Orca would go on for ever. Nothing that Orca says as it stops is
read. The exit status is Orca's, or 128 and the signal that ended it."""
import ctypes
import errno
import os
import pty
import select
import signal
import subprocess
import sys
import tty

ORCA = "/usr/bin/orca"
PR_SET_PDEATHSIG = 1
launcher = os.getpid()


def other_orcas():
    """The other Orcas of the user's, found as /usr/bin/orca finds them."""
    found = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"], stdout=subprocess.PIPE, text=True)
    return found.stdout.split()


def die_with_launcher():
    """Run in Orca's process before /usr/bin/orca starts: Orca is killed when
    the launcher dies, however it dies."""
    libc = ctypes.CDLL(None, use_errno=True)
    if libc.prctl(PR_SET_PDEATHSIG, signal.SIGKILL, 0, 0, 0) != 0:
        os._exit(1)
    # The launcher may have died before the line above.
    if os.getppid() != launcher:
        os._exit(1)


class Copy:
    """What Orca writes to the terminal, into the log, whole lines at a time,
    so that a reader never finds half a line, or half a character."""

    def __init__(self, master, log):
        self.master, self.log, self.pending = master, log, b""

    def read(self):
        """What the terminal has for now. False once Linux says that no one
        holds the terminal open any more and that all of it has been read
        (EIO); what is left of a line is then written as it is."""
        while True:
            try:
                chunk = os.read(self.master, 65536)
            except BlockingIOError:
                return True
            except OSError as error:
                if error.errno != errno.EIO:
                    raise
                chunk = b""
            if not chunk:
                if self.pending:
                    os.write(self.log, self.pending)
                    self.pending = b""
                return False
            self.pending += chunk
            end = self.pending.rfind(b"\n") + 1
            if end:
                os.write(self.log, self.pending[:end])
                self.pending = self.pending[end:]


def main():
    settings = sys.argv[1]
    log_path = sys.argv[2] if len(sys.argv) > 2 else None
    others = other_orcas()
    if others:
        print("Another Orca of this user runs (process %s). /usr/bin/orca does not start beside it, "
              "and the test does not end it: stop it, then run the test again." % ", ".join(others), flush=True)
        return 1

    orca = None
    stopped = False

    def stop(_signum, _frame):
        nonlocal stopped
        stopped = True
        if orca is not None:
            orca.kill()

    for signum in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
        signal.signal(signum, stop)
    command = [ORCA, "-u", settings, "-d", "braille"]
    if log_path is None:
        orca = subprocess.Popen(command, stdin=subprocess.DEVNULL, preexec_fn=die_with_launcher)
        if stopped:
            orca.kill()
        orca.wait()
        return orca.returncode if orca.returncode >= 0 else 128 - orca.returncode

    master, slave = pty.openpty()
    tty.setraw(slave)
    os.set_blocking(master, False)
    log = os.open(log_path, os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o644)
    orca = subprocess.Popen(command + ["--debug", "--debug-file", os.ttyname(slave)],
                            stdin=subprocess.DEVNULL, preexec_fn=die_with_launcher)
    if stopped:
        orca.kill()

    # The launcher holds the terminal open until Orca has ended, so that the
    # copy goes on while Orca has yet to open it; the copy ends only once
    # Orca has ended, the launcher has let go, and all is read.
    ended = os.pidfd_open(orca.pid)
    poller = select.poll()
    poller.register(master, select.POLLIN)
    poller.register(ended, select.POLLIN)
    copy = Copy(master, log)
    while True:
        ready = dict(poller.poll())
        if master in ready and not copy.read():
            poller.unregister(master)
        if ended in ready:
            break
    orca.wait()
    os.close(slave)
    if copy.read():
        print("start-orca.py: a process other than Orca holds its debug terminal open; "
              "what it writes is not copied", file=sys.stderr)
    os.close(log)
    return orca.returncode if orca.returncode >= 0 else 128 - orca.returncode


sys.exit(main())
