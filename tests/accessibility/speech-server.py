# SPDX-FileCopyrightText: 2026 Divisalix developers
# SPDX-License-Identifier: MIT
"""A speech synthesizer for a test, in the place of Speech Dispatcher: what a
screen reader has it say is written down rather than spoken.
    speech-server.py SOCKET RECORD

Orca speaks through Speech Dispatcher, with the Speech Synthesis Interface
Protocol (SSIP) that Speech Dispatcher documents, on the socket that
SPEECHD_ADDRESS names ("unix_socket:SOCKET"). This answers that protocol as
Speech Dispatcher does, and takes every text it is given to say for spoken at
once: it tells the client that each message began and ended, as a
synthesizer that keeps up does.

RECORD gets one line for each thing said, as JSON, whole lines only, as it
comes: a message (SPEAK) as the words in it, SSML's marks and tags left out,
and a character or key (CHAR, KEY) as it is named. A message cancelled later
was said all the same; a test reads what the screen reader chose to say.

The socket is made under another name and renamed to SOCKET once it
listens: once SOCKET is there, a client can connect."""
import json
import os
import selectors
import socket
import sys
import xml.etree.ElementTree as ElementTree

NEWLINE = b"\r\n"


def words_of(ssml):
    """The text a message says: SSML's text without its tags, or, where it is
    no SSML, the message itself."""
    try:
        return "".join(ElementTree.fromstring(ssml).itertext())
    except ElementTree.ParseError:
        return ssml


def reply(code, message, data=()):
    """An SSIP reply: its data lines ("225-..."), then its last line ("225 OK ...")."""
    lines = ["%d-%s" % (code, line) for line in data] + ["%d %s" % (code, message)]
    return b"".join(line.encode("utf-8") + NEWLINE for line in lines)


# What GET answers, by setting; the client reads numbers for the numeric ones.
SETTINGS = {"RATE": "0", "PITCH": "0", "PITCH_RANGE": "0", "VOLUME": "100", "LANGUAGE": "en",
            "OUTPUT_MODULE": "test", "PUNCTUATION": "some"}


class Client:
    """One connection: SSIP commands, one a line, and a message's text, its
    lines up to one that holds a lone full stop."""

    def __init__(self, connection, number, server):
        self.connection, self.number, self.server = connection, number, server
        self.pending = b""
        self.message = None  # the lines of a message being received

    def receive(self):
        """False once the client has gone."""
        try:
            chunk = self.connection.recv(65536)
        except ConnectionError:
            chunk = b""
        if not chunk:
            return False
        self.pending += chunk
        while NEWLINE in self.pending:
            line, self.pending = self.pending.split(NEWLINE, 1)
            if not self.take(line.decode("utf-8", errors="replace")):
                return False
        return True

    def send(self, data):
        try:
            self.connection.sendall(data)
        except ConnectionError:
            pass

    def take(self, line):
        if self.message is not None:
            if line == ".":
                text = "\n".join(self.message)
                self.message = None
                self.said(words_of(text))
            else:
                # A line of the message that starts with a full stop is sent
                # with a second one.
                self.message.append(line[1:] if line.startswith("..") else line)
            return True
        words = line.split(" ")
        command = words[0].upper()
        if command == "SPEAK":
            self.message = []
            self.send(reply(230, "OK RECEIVING DATA"))
        elif command in ("CHAR", "KEY"):
            name = line[len(command) + 1:]
            self.said(" " if command == "CHAR" and name == "space" else name)
        elif command == "SOUND_ICON":
            self.queued()
        elif command == "HISTORY" and [w.upper() for w in words[1:3]] == ["GET", "CLIENT_ID"]:
            self.send(reply(245, "OK CLIENT ID SENT", [str(self.number)]))
        elif command == "GET" and len(words) > 1:
            self.send(reply(251, "OK GET RETURNED", [SETTINGS.get(words[1].upper(), "0")]))
        elif command == "LIST" and len(words) > 1 and words[1].upper() == "OUTPUT_MODULES":
            self.send(reply(250, "OK MODULE LIST SENT", ["test"]))
        elif command == "LIST" and len(words) > 1 and words[1].upper() == "SYNTHESIS_VOICES":
            self.send(reply(249, "OK VOICE LIST SENT", ["test\ten\tnone"]))
        elif command == "LIST":
            self.send(reply(249, "OK VOICE LIST SENT", ["MALE1"]))
        elif command == "BLOCK":
            inside = len(words) > 1 and words[1].upper() == "BEGIN"
            self.send(reply(260, "OK INSIDE BLOCK") if inside else reply(261, "OK OUTSIDE BLOCK"))
        elif command == "QUIT":
            self.send(reply(231, "HAPPY HACKING"))
            return False
        else:
            # SET, CANCEL, STOP, PAUSE, RESUME and the rest: done.
            self.send(reply(200, "OK"))
        return True

    def said(self, words):
        self.server.record(words)
        self.queued()

    def queued(self):
        """Queued, begun and ended: a message is said as soon as it is given."""
        message = self.server.next_message()
        self.send(reply(225, "OK MESSAGE QUEUED", [str(message)]))
        for code, event in ((701, "BEGIN"), (702, "END")):
            self.send(reply(code, event, [str(message), str(self.number)]))


class Server:
    def __init__(self, record_path):
        self.record_file = os.open(record_path, os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o644)
        self.messages = 0

    def next_message(self):
        self.messages += 1
        return self.messages

    def record(self, words):
        # One write a line, so that a reader never finds half of one.
        os.write(self.record_file, (json.dumps(words) + "\n").encode("utf-8"))


def main():
    path, record_path = sys.argv[1], sys.argv[2]
    server = Server(record_path)
    listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    making = path + ".new"
    if os.path.exists(making):
        os.unlink(making)
    listener.bind(making)
    listener.listen()
    os.rename(making, path)

    selector = selectors.DefaultSelector()
    selector.register(listener, selectors.EVENT_READ)
    clients = 0
    while True:
        for key, _ in selector.select():
            if key.fileobj is listener:
                connection, _ = listener.accept()
                clients += 1
                selector.register(connection, selectors.EVENT_READ, Client(connection, clients, server))
            elif not key.data.receive():
                selector.unregister(key.fileobj)
                key.fileobj.close()


main()
