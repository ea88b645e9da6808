// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// The registry file as a file: only an ordinary file of bounded size is read,
// whatever the path turns out to be at the moment it is opened.
#include "registry/registryfile.h"

#include "tests/registrytext.h"
#include "tests/ruletable.h"
#include "tests/tempdir.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <malloc.h>
#include <new>
#include <fcntl.h>
#include <functional>
#include <future>
#include <grp.h>
#include <set>
#include <stdlib.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// The bytes held on the heap, and their peak since it was last set.
struct HeapBytes {
    static inline std::atomic<long> held = 0;
    static inline std::atomic<long> peak = 0;

    static void *take(std::size_t size)
    {
        void *block = std::malloc(size == 0 ? 1 : size);
        if (!block)
            throw std::bad_alloc();
        const long now = held += static_cast<long>(malloc_usable_size(block));
        for (long seen = peak; now > seen && !peak.compare_exchange_weak(seen, now);) {}
        return block;
    }
    static void give(void *block) noexcept
    {
        if (!block)
            return;
        held -= static_cast<long>(malloc_usable_size(block));
        std::free(block);
    }
};

void *operator new(std::size_t size)
{
    return HeapBytes::take(size);
}
void *operator new[](std::size_t size)
{
    return HeapBytes::take(size);
}
void operator delete(void *block) noexcept
{
    HeapBytes::give(block);
}
void operator delete[](void *block) noexcept
{
    HeapBytes::give(block);
}
void operator delete(void *block, std::size_t) noexcept
{
    HeapBytes::give(block);
}
void operator delete[](void *block, std::size_t) noexcept
{
    HeapBytes::give(block);
}
// The nothrow forms too: left to the library or the sanitizer, they hand out
// blocks that the replacements above would give back with free(), as
// std::stable_sort's buffer in GoogleTest's test runner does with GCC 14.
void *operator new(std::size_t size, const std::nothrow_t &) noexcept
{
    try {
        return HeapBytes::take(size);
    } catch (const std::bad_alloc &) {
        return nullptr;
    }
}
void *operator new[](std::size_t size, const std::nothrow_t &) noexcept
{
    try {
        return HeapBytes::take(size);
    } catch (const std::bad_alloc &) {
        return nullptr;
    }
}
void operator delete(void *block, const std::nothrow_t &) noexcept
{
    HeapBytes::give(block);
}
void operator delete[](void *block, const std::nothrow_t &) noexcept
{
    HeapBytes::give(block);
}

namespace {

using tests::PrintTo;

using namespace registry;

const std::string Export = "REGEDIT4\n[HKEY_LOCAL_MACHINE\\K]\n\"v\"=\"x\"\n";

// Value "v" of key "K", or "absent".
std::string readV(RegistryFile &registry)
{
    return registrytext::readText(registry, "K", "v");
}

struct PathCase {
    const char *rule;
    std::function<std::filesystem::path(const TempDir &dir)> make; // the path to read
    const char *value;
};

const PathCase Paths[] = {
    {"an ordinary file is read", [](const TempDir &dir) { return dir.write("hklm.reg", Export); }, "x"},
    {"a link to an ordinary file is read",
     [](const TempDir &dir) {
         std::filesystem::create_symlink(dir.write("real.reg", Export), dir.path() / "hklm.reg");
         return dir.path() / "hklm.reg";
     },
     "x"},
    {"no file", [](const TempDir &dir) { return dir.path() / "missing.reg"; }, "absent"},
    {"a FIFO nobody writes to",
     [](const TempDir &dir) {
         mkfifo((dir.path() / "hklm.reg").c_str(), 0600);
         return dir.path() / "hklm.reg";
     },
     "absent"},
    {"a folder",
     [](const TempDir &dir) {
         std::filesystem::create_directory(dir.path() / "hklm.reg");
         return dir.path() / "hklm.reg";
     },
     "absent"},
    {"an endless device", [](const TempDir &) { return std::filesystem::path("/dev/zero"); }, "absent"},
    {"a link that leads to itself",
     [](const TempDir &dir) {
         std::filesystem::create_symlink(dir.path() / "hklm.reg", dir.path() / "hklm.reg");
         return dir.path() / "hklm.reg";
     },
     "absent"},
    {"a file over the size limit",
     [](const TempDir &dir) { return dir.write("hklm.reg", Export + std::string(RegistryFile::MaxFileSize, ';')); },
     "absent"},
    {"a file at the size limit is read",
     [](const TempDir &dir) {
         return dir.write("hklm.reg", Export + std::string(RegistryFile::MaxFileSize - Export.size(), '\n'));
     },
     "x"},
};

class PathTable : public testing::TestWithParam<PathCase>
{};

TEST_P(PathTable, ReadsOnlyAnOrdinaryFileOfBoundedSize)
{
    TempDir dir;
    RegistryFile registry(GetParam().make(dir));
    EXPECT_EQ(readV(registry), GetParam().value) << GetParam().rule;
}

INSTANTIATE_TEST_SUITE_P(Files, PathTable, testing::ValuesIn(Paths), tests::ruleName<PathCase>);

// Runs `work` in a child process and gives its exit status, or -1 when it
// did not exit normally. What a test checks there it reports by its status.
int inChild(const std::function<int()> &work)
{
    const pid_t child = fork();
    if (child == 0)
        _exit(work());
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {}
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Runs as root too, as the tests do in CI: a child gives up root for the
// "nobody" user, who may not read the file, before it reads.
TEST(RegistryFile, AnUnreadableFileReadsAsAbsent)
{
    TempDir dir;
    std::filesystem::permissions(dir.path(),
                                 std::filesystem::perms::owner_all | std::filesystem::perms::others_exec
                                     | std::filesystem::perms::others_read);
    const auto file = dir.write("hklm.reg", Export);
    std::filesystem::permissions(file, std::filesystem::perms::none);
    enum { Absent, Read, StillReadable, CannotDropRoot };
    const int status = inChild([&] {
        if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0))
            return int(CannotDropRoot);
        if (access(file.c_str(), R_OK) == 0)
            return int(StillReadable);
        RegistryFile registry(file);
        return readV(registry) == registrytext::Absent ? int(Absent) : int(Read);
    });
    if (status == StillReadable)
        GTEST_SKIP() << "this user reads every file";
    EXPECT_EQ(status, Absent) << (status == Read ? "the file was read" : "the child failed");
}

// A terminal or a FIFO where the file should be is never opened, only looked
// at: a session leader (as a desktop launcher starts the program) that opened
// a terminal would make it its controlling terminal, and be killed when that
// terminal closes; a FIFO's writer would be let go. Each is checked from a
// child that is a session leader without a terminal, watching the path for
// openings.
TEST(RegistryFile, ATerminalOrAFifoIsNeverOpened)
{
    TempDir dir;
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    ASSERT_EQ(grantpt(master), 0);
    ASSERT_EQ(unlockpt(master), 0);
    const std::filesystem::path terminal = ptsname(master);
    const auto fifo = dir.path() / "fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const auto link = dir.path() / "link";
    std::filesystem::create_symlink(terminal, link);

    enum { NotOpened, Read, Opened, TookTheTerminal, CannotWatch };
    for (const auto &[rule, path] :
         {std::pair{"a terminal", terminal}, std::pair{"a link to a terminal", link}, std::pair{"a FIFO", fifo}}) {
        const int status = inChild([&] {
            if (setsid() < 0)
                return int(CannotWatch);
            const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
            if (watch < 0 || inotify_add_watch(watch, path.c_str(), IN_OPEN) < 0)
                return int(CannotWatch);
            RegistryFile registry(path);
            if (readV(registry) != registrytext::Absent)
                return int(Read);
            if (open("/dev/tty", O_RDONLY | O_NOCTTY | O_CLOEXEC) >= 0)
                return int(TookTheTerminal);
            char event[sizeof(inotify_event) + NAME_MAX + 1];
            return read(watch, event, sizeof event) > 0 ? int(Opened) : int(NotOpened);
        });
        EXPECT_EQ(status, NotOpened) << rule << ": "
                                     << (status == TookTheTerminal ? "it became the controlling terminal"
                                             : status == Opened    ? "it was opened"
                                                                   : "read, or the child failed");
    }
    close(master);
}

// Another process may replace the file at any moment: every reading comes
// back, with the value or without it, and none waits for a FIFO's writer.
TEST(RegistryFile, APathSwappedForAFifoWhileItIsReadNeverHoldsTheReader)
{
    TempDir dir;
    const auto good = dir.write("good.reg", Export);
    const auto fifo = dir.path() / "fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const auto path = dir.path() / "hklm.reg";
    std::filesystem::create_symlink(good, path);

    std::atomic<bool> swapping = true;
    std::thread swapper([&] {
        const auto next = dir.path() / "next";
        for (bool toFifo = true; swapping; toFifo = !toFifo) {
            std::error_code ignored;
            std::filesystem::create_symlink(toFifo ? fifo : good, next, ignored);
            std::filesystem::rename(next, path, ignored);
        }
        std::filesystem::create_symlink(good, next);
        std::filesystem::rename(next, path);
    });
    auto reader = std::async(std::launch::async, [&] {
        RegistryFile registry(path);
        std::set<std::string> seen;
        for (int i = 0; i < 2000; ++i)
            seen.insert(readV(registry));
        return seen;
    });
    // A reader held by the FIFO is let go, so that the test ends and fails.
    const bool returned = reader.wait_for(std::chrono::seconds(60)) == std::future_status::ready;
    swapping = false;
    swapper.join();
    while (reader.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready)
        close(open(fifo.c_str(), O_WRONLY | O_NONBLOCK));
    EXPECT_TRUE(returned);
    for (const auto &value : reader.get())
        EXPECT_TRUE(value == "x" || value == "absent") << value;
}

// The peak growth of the bytes the program holds on the heap while `work`
// runs. Every allocation of this test program is counted (the operators
// below), so the figure is exact and the same on every run, unlike the
// resident memory the kernel reports.
long peakGrowth(const std::function<void()> &work)
{
    const long before = HeapBytes::held;
    HeapBytes::peak = before;
    work();
    return HeapBytes::peak - before;
}

// A file at the size limit costs about its size once: it used to cost a
// string for each of its 16 million blank lines, some 560 MB; and a huge
// value in UTF-16 cost four times the file.
TEST(RegistryFile, AFileAtTheSizeLimitCostsAboutItsSizeInMemory)
{
    const std::string key = "[HKEY_LOCAL_MACHINE\\K]\r\n\"v\"=\"x\"\r\n";
    // `head`, then `line` as often as fits, then `tail`.
    const auto fill = [](std::string head, const std::string &line, const std::string &tail) {
        head.reserve(RegistryFile::MaxFileSize);
        while (head.size() + line.size() + tail.size() <= RegistryFile::MaxFileSize)
            head += line;
        return head + tail;
    };
    const std::string cjk = "\xE4\xB8\xAD"; // three bytes in UTF-8, two in UTF-16
    struct MemoryCase {
        const char *rule;
        std::string contents;
        std::string value; // what readV gives
    };
    const MemoryCase files[] = {
        {"blank lines", fill("REGEDIT4\r\n", "\r\n", key), "x"},
        {"blank lines in UTF-16",
         fill(registrytext::utf16File("REGEDIT4\r\n"), registrytext::utf16le("\r\n"), registrytext::utf16le(key)), "x"},
        {"a long value of another key",
         fill("REGEDIT4\r\n[HKEY_LOCAL_MACHINE\\Other]\r\n\"b\"=hex:00,\\\r\n", "  01,02,03,04,05,06,07,\\\r\n",
              "  08\r\n" + key),
         "x"},
        // A reader that kept every key, or every value of the key, would
        // cost many times the file here.
        {"many small keys, the one looked up among them",
         fill("REGEDIT4\r\n" + key, "[HKEY_LOCAL_MACHINE\\K\\S]\r\n\"v\"=\"y\"\r\n", "\r\n"), "x"},
        {"many small values of the key looked up", fill("REGEDIT4\r\n" + key, "\"w\"=\"y\"\r\n", "\"v\"=\"z\"\r\n"),
         "z"},
        {"a huge text in UTF-16: too long to read",
         fill(registrytext::utf16File("Windows Registry Editor Version 5.00\r\n[HKEY_LOCAL_MACHINE\\K]\r\n\"v\"=\""),
              registrytext::utf16le(cjk), registrytext::utf16le("\"\r\n")),
         registrytext::Absent},
        {"a huge text in UTF-8: too long to read",
         fill("Windows Registry Editor Version 5.00\r\n[HKEY_LOCAL_MACHINE\\K]\r\n\"v\"=\"", cjk, "\"\r\n"),
         registrytext::Absent},
        {"a huge hex(1) text in UTF-16: too long to read",
         fill(registrytext::utf16File(
                  "Windows Registry Editor Version 5.00\r\n[HKEY_LOCAL_MACHINE\\K]\r\n\"v\"=hex(1):"),
              registrytext::utf16le("2d,4e,\\\r\n  "), registrytext::utf16le("00,00\r\n")),
         registrytext::Absent},
    };
    for (const auto &[rule, contents, expected] : files) {
        TempDir dir;
        ASSERT_LE(contents.size(), RegistryFile::MaxFileSize) << rule;
        ASSERT_GT(contents.size(), RegistryFile::MaxFileSize - 64) << rule;
        RegistryFile registry(dir.write("hklm.reg", contents));
        std::string value;
        const long growth = peakGrowth([&] { value = readV(registry); });
        EXPECT_EQ(value, expected) << rule;
        EXPECT_LT(growth, static_cast<long>(RegistryFile::MaxFileSize + 64 * 1024)) << rule;
    }
}

} // namespace
