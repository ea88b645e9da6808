// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
#include "platform/process.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace platform {

char pathSeparator()
{
    return '/';
}

bool isFullPath(const std::string &path)
{
    return path.starts_with('/');
}

bool startProgram(const std::string &path)
{
    if (path.empty())
        return false;
    // The program is started by a short-lived child and so adopted by init,
    // which reaps it: nothing is left for us to wait for. A close-on-exec
    // pipe tells whether exec succeeded: it closes unwritten if it did. The
    // program runs in a session of its own, as the browser does: Ctrl+C in
    // the terminal Divisalix was started from, or closing that terminal,
    // must not end it.
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0)
        return false;
    const char *file = path.c_str();
    const pid_t child = fork();
    if (child == 0) {
        const pid_t program = fork();
        if (program == 0) {
            char *const argv[] = {const_cast<char *>(file), nullptr};
            if (setsid() >= 0)
                execv(file, argv);
        }
        if (program <= 0) {
            const int error = errno;
            [[maybe_unused]] const auto written = write(report[1], &error, sizeof error);
        }
        _exit(program == 0 ? 127 : 0);
    }
    close(report[1]);
    bool started = false;
    if (child > 0) {
        while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {}
        int error = 0;
        ssize_t got;
        do {
            got = read(report[0], &error, sizeof error);
        } while (got < 0 && errno == EINTR);
        started = got == 0;
    }
    close(report[0]);
    return started;
}

std::string fileName(const std::string &path)
{
    struct stat info = {};
    if (path.empty() || stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return {};
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace platform
