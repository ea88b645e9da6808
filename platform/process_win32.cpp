// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
#include "platform/process.h"

#include <windows.h>

#include <vector>

namespace platform {

char pathSeparator()
{
    return '\\';
}

bool isFullPath(const std::string &path)
{
    const auto isSeparator = [](char c) { return c == '\\' || c == '/'; };
    const auto isLetter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    // "C:\Tools\x.exe"; not "C:x.exe", which is relative to drive C's current
    // folder, nor "\Tools\x.exe", relative to the current drive.
    if (path.size() >= 3 && isLetter(path[0]) && path[1] == ':' && isSeparator(path[2]))
        return true;
    // "\\server\share\x.exe", with a server and a share.
    if (!path.starts_with("\\\\"))
        return false;
    const auto shareStart = path.find('\\', 2);
    if (shareStart == std::string::npos || shareStart == 2)
        return false;
    const auto fileStart = path.find('\\', shareStart + 1);
    return fileStart != std::string::npos && fileStart > shareStart + 1 && fileStart + 1 < path.size();
}

bool startProgram(const std::string &path)
{
    if (path.empty())
        return false;
    // The path goes in as the application name, so that spaces or quotes in
    // it can never make another program start; the command line only repeats
    // it, quoted, as the program's own name.
    std::string quoted = "\"" + path + "\"";
    std::vector<char> commandLine(quoted.begin(), quoted.end());
    commandLine.push_back('\0');
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWNORMAL;
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process))
        return false;
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return true;
}

std::string fileName(const std::string &path)
{
    const DWORD attributes = GetFileAttributesA(path.c_str());
    constexpr DWORD NotOrdinary = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
    if (path.empty() || attributes == INVALID_FILE_ATTRIBUTES || (attributes & NotOrdinary))
        return {};
    const auto slash = path.find_last_of("\\/:");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace platform
