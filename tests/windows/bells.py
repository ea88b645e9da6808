# SPDX-FileCopyrightText: 2026 Divisalix developers
# SPDX-License-Identifier: MIT
"""Hears the bells rung on the X server that DISPLAY names, as a user hears
the warning sound: Wine rings the X bell for MessageBeep. Writes a line
"bell" to FOLDER/bells for each, as it comes. A test asks where the count
stands by appending "sync N" to FOLDER/requests: once the server has handled
everything sent to it before, and each bell it rang meanwhile is written, the
line "synced N" follows.
    bells.py FOLDER"""
import ctypes
import os
import select
import sys

XKB_USE_CORE_KEYBOARD = 0x0100
XKB_BELL_NOTIFY = 8
XKB_BELL_NOTIFY_MASK = 1 << XKB_BELL_NOTIFY
# XkbAnyEvent on a 64-bit machine: int type, unsigned long serial, Bool
# send_event, Display *display, Time time, then int xkb_type.
XKB_TYPE_OFFSET = 40


def main(folder):
    x = ctypes.CDLL("libX11.so.6")
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XOpenDisplay.argtypes = [ctypes.c_char_p]
    display = x.XOpenDisplay(None)
    if not display:
        sys.exit("bells.py: no X display")
    for name in ("XkbQueryExtension", "XkbSelectEvents", "XPending", "XNextEvent", "XSync", "XConnectionNumber"):
        getattr(x, name).argtypes = None
    x.XkbQueryExtension.argtypes = [ctypes.c_void_p] + [ctypes.POINTER(ctypes.c_int)] * 5
    x.XkbSelectEvents.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_ulong, ctypes.c_ulong]
    x.XPending.argtypes = [ctypes.c_void_p]
    x.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
    x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    x.XConnectionNumber.argtypes = [ctypes.c_void_p]

    opcode, event_base, error_base = ctypes.c_int(), ctypes.c_int(), ctypes.c_int()
    major, minor = ctypes.c_int(1), ctypes.c_int(0)
    if not x.XkbQueryExtension(display, ctypes.byref(opcode), ctypes.byref(event_base), ctypes.byref(error_base),
                               ctypes.byref(major), ctypes.byref(minor)):
        sys.exit("bells.py: the X server has no XKB")
    x.XkbSelectEvents(display, XKB_USE_CORE_KEYBOARD, XKB_BELL_NOTIFY_MASK, XKB_BELL_NOTIFY_MASK)
    x.XSync(display, 0)

    out = open(os.path.join(folder, "bells"), "a", encoding="ascii")
    requests_path = os.path.join(folder, "requests")
    open(requests_path, "a").close()
    requests = open(requests_path, encoding="ascii")
    pending = ""
    event = ctypes.create_string_buffer(192)  # an XEvent: 24 longs

    def take_events():
        while x.XPending(display):
            x.XNextEvent(display, event)
            kind = int.from_bytes(event.raw[0:4], "little")
            xkb_kind = int.from_bytes(event.raw[XKB_TYPE_OFFSET:XKB_TYPE_OFFSET + 4], "little")
            if kind == event_base.value and xkb_kind == XKB_BELL_NOTIFY:
                out.write("bell\n")
        out.flush()

    print("ready", flush=True)
    connection = x.XConnectionNumber(display)
    while True:
        # A request is a line in a file, which select() cannot wait on: it is
        # looked for at least every 10 ms.
        select.select([connection], [], [], 0.01)
        take_events()
        pending += requests.read()
        *asked, pending = pending.split("\n")
        for request in asked:
            if request.startswith("sync "):
                x.XSync(display, 0)
                take_events()
                out.write("synced %s\n" % request[5:])
                out.flush()


if __name__ == "__main__":
    main(sys.argv[1])
