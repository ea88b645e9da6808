// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// Starts an installed program the way the Start menu does and says whether it
// came up: startcheck PROGRAM [TITLE]
//
// With a title, the program must show a top-level window of exactly that title
// within a few seconds, and must end when that window is asked to close (as
// Alt+F4 or the title bar's close button ask). Without one, the program must
// end by itself, successfully. Exit status 0 when so; otherwise what went
// wrong is printed.
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

// Generous: the first start in a prefix under a loaded machine is slow.
constexpr DWORD windowWaitMs = 60000;
constexpr DWORD exitWaitMs = 10000;

struct Search {
    DWORD processId;
    const char *title;
    HWND found;
};

BOOL CALLBACK visit(HWND window, LPARAM parameter)
{
    auto &search = *reinterpret_cast<Search *>(parameter);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner != search.processId || !IsWindowVisible(window))
        return TRUE;
    char text[256] = {};
    GetWindowTextA(window, text, sizeof text);
    if (std::string(text) != search.title)
        return TRUE;
    search.found = window;
    return FALSE;
}

HWND waitForWindow(const PROCESS_INFORMATION &process, const char *title)
{
    Search search{process.dwProcessId, title, nullptr};
    for (DWORD waited = 0; waited < windowWaitMs; waited += 100) {
        EnumWindows(visit, reinterpret_cast<LPARAM>(&search));
        if (search.found || WaitForSingleObject(process.hProcess, 100) == WAIT_OBJECT_0)
            break;
    }
    return search.found;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: startcheck PROGRAM [TITLE]\n");
        return 2;
    }
    const std::string program = argv[1];
    const char *title = argc == 3 ? argv[2] : nullptr;

    // Started from its own folder, as the shortcut's working folder says.
    const std::string folder = program.substr(0, program.find_last_of('\\'));
    std::string commandLine = "\"" + program + "\"";
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(),
                        &startup, &process)) {
        std::printf("%s did not start (error %lu)\n", program.c_str(), GetLastError());
        return 1;
    }
    CloseHandle(process.hThread);

    int status = 0;
    if (title) {
        const HWND window = waitForWindow(process, title);
        if (!window) {
            std::printf("no window titled \"%s\" appeared\n", title);
            TerminateProcess(process.hProcess, 1);
            status = 1;
        } else {
            PostMessageA(window, WM_CLOSE, 0, 0);
            if (WaitForSingleObject(process.hProcess, exitWaitMs) != WAIT_OBJECT_0) {
                std::printf("the window \"%s\" was asked to close, but the program still runs\n", title);
                TerminateProcess(process.hProcess, 1);
                status = 1;
            }
        }
    } else if (WaitForSingleObject(process.hProcess, exitWaitMs) != WAIT_OBJECT_0) {
        std::printf("%s did not end by itself\n", program.c_str());
        TerminateProcess(process.hProcess, 1);
        status = 1;
    } else {
        DWORD code = 0;
        GetExitCodeProcess(process.hProcess, &code);
        if (code != 0) {
            std::printf("%s ended with status %lu\n", program.c_str(), code);
            status = 1;
        }
    }
    CloseHandle(process.hProcess);
    return status;
}
