# SPDX-FileCopyrightText: 2026 Divisalix developers
# SPDX-License-Identifier: MIT
"""Starts Debian's Orca as /usr/bin/orca --debug-file does, for a test:
    start-orca.py SETTINGS_FOLDER DEBUG_LOG

Two things differ. The debug log is written line by line, not in blocks, so
that the test reads what Orca says as soon as Orca has said it. And another
Orca of the same user does not stop this one: /usr/bin/orca refuses to start
beside one, and --replace would end it, yet a developer's own screen reader,
or another run of the suite, is on other buses and is left alone. Braille is
off: a braille display of the machine's is not the test's to write to."""
import sys

from orca import debug

debug.debugLevel = debug.LEVEL_ALL
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(sys.argv[2], "w", buffering=1)

from orca import orca  # noqa: E402 (after the log, so that its start is logged)

manager = orca.getSettingsManager()
manager.activate(sys.argv[1], {"enableBraille": False})
sys.path.insert(0, manager.getPrefsDir())
sys.exit(orca.main())
