// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
#include "registry/registryfile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace registry {
namespace {

// Up to `size` bytes from `fd`: a file that grows while it is read is read as
// it was measured.
std::optional<std::string> readUpTo(int fd, std::size_t size)
{
    std::string contents(size, '\0');
    std::size_t got = 0;
    while (got < size) {
        const ssize_t n = read(fd, contents.data() + got, size - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return std::nullopt;
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    contents.resize(got);
    return contents;
}

bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The bytes of the ordinary file at `file` if it has at most MaxFileSize.
std::optional<std::string> readRegistryFile(const std::filesystem::path &file)
{
    // Nothing but an ordinary file is ever opened: opening a device can act
    // (a terminal opened by a session leader becomes its controlling terminal,
    // and closing that terminal would then end the program), so the path is
    // looked at first.
    struct stat seen = {};
    if (stat(file.c_str(), &seen) != 0 || !S_ISREG(seen.st_mode))
        return std::nullopt;
    // Then one opening that never waits and never takes a terminal, and every
    // test made again on what was opened: were the path swapped in between
    // for a FIFO, open() would otherwise wait for a writer, and the window
    // freeze, for ever.
    const int fd = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat info = {};
    std::optional<std::string> contents;
    if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && sameFile(seen, info)
        && static_cast<std::uintmax_t>(info.st_size) <= RegistryFile::MaxFileSize)
        contents = readUpTo(fd, static_cast<std::size_t>(info.st_size));
    close(fd);
    return contents;
}

} // namespace

RegistryFile::RegistryFile(std::filesystem::path file)
    : RegistryStore([file = std::move(file)] { return readRegistryFile(file); })
{}

} // namespace registry
