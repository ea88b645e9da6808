// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// Started by the tests as the system-information program: it writes a file
// named after itself plus ".started" beside itself, and says what its
// command line was, so a test can tell that this very file ran, and how.
#include <windows.h>

#include <string>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    char self[MAX_PATH];
    const DWORD length = GetModuleFileNameA(nullptr, self, MAX_PATH);
    if (length == 0 || length == MAX_PATH)
        return 1;
    // Written under another name, then renamed: a test that sees the marker
    // reads the whole command line.
    const std::string marker = std::string(self, length) + ".started";
    const std::string part = marker + ".part";
    const HANDLE file =
        CreateFileA(part.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return 1;
    const std::string commandLine = GetCommandLineA();
    DWORD written = 0;
    const BOOL wrote = WriteFile(file, commandLine.data(), static_cast<DWORD>(commandLine.size()), &written, nullptr);
    CloseHandle(file);
    if (!wrote || !MoveFileExA(part.c_str(), marker.c_str(), MOVEFILE_REPLACE_EXISTING))
        return 1;
    return 0;
}
