// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// Starting another program and testing for a file, with no shell in between:
// a path is only ever a path, never a command line.
#pragma once

#include <string>

namespace platform {

// The separator between a folder and a name in this system's paths.
char pathSeparator();

// Whether `path` names the same file whatever the current folder: "/usr/bin/x";
// on Windows "C:\Tools\x.exe" or "\\server\share\x.exe". A bare "hardinfo"
// would be looked for in the current folder, which may hold anything.
bool isFullPath(const std::string &path);

// Starts the program file at `path` as it is (no shell, no search of PATH,
// no arguments) in a normal window, and does not wait for it. On POSIX
// systems it runs in a session of its own, so that the terminal Divisalix
// was started from can be closed, or interrupted, without ending it. False
// when it could not be started: missing, not a program, not allowed.
bool startProgram(const std::string &path);

// The name of the file at `path` when an ordinary file is there (not a
// folder, and on Windows not hidden and not a system file); otherwise "".
std::string fileName(const std::string &path);

} // namespace platform
