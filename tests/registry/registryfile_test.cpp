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
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <set>
#include <future>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

using tests::PrintTo;

using namespace registry;

const std::string Export = "REGEDIT4\n[HKEY_LOCAL_MACHINE\\K]\n\"v\"=\"x\"\n";

// Value "v" of key "K", or "absent".
std::string readV(RegistryFile &registry)
{
    RegistryHandle key = 0;
    if (registry.openKey(HkeyLocalMachine, "K", KeyRead, key) != ErrorSuccess)
        return "absent";
    char data[16] = {};
    std::uint32_t size = sizeof data - 1, type = 0;
    const long status = registry.queryValue(key, "v", type, reinterpret_cast<unsigned char *>(data), size);
    registry.closeKey(key);
    return status == ErrorSuccess ? std::string(data) : "absent";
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

TEST(RegistryFile, AnUnreadableFileReadsAsAbsent)
{
    TempDir dir;
    const auto file = dir.write("hklm.reg", Export);
    std::filesystem::permissions(file, std::filesystem::perms::none);
    if (access(file.c_str(), R_OK) == 0)
        GTEST_SKIP() << "this user reads every file";
    RegistryFile registry(file);
    EXPECT_EQ(readV(registry), "absent");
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

// The peak resident memory's growth while `work` runs, in bytes; -1 where
// the system cannot tell.
long peakGrowth(const std::function<void()> &work)
{
    const auto peak = [] {
        std::ifstream status("/proc/self/status");
        for (std::string line; std::getline(status, line);) {
            if (line.starts_with("VmHWM:"))
                return std::stol(line.substr(6)) * 1024;
        }
        return -1L;
    };
    // Writing 5 here starts the peak again from what is resident now.
    if (!(std::ofstream("/proc/self/clear_refs") << "5" << std::flush))
        return -1;
    const long before = peak();
    work();
    const long after = peak();
    return before < 0 || after < 0 ? -1 : after - before;
}

// A file at the size limit costs about its size once: it used to cost a
// string for each of its 16 million blank lines, some 560 MB.
TEST(RegistryFile, AFileAtTheSizeLimitCostsAboutItsSizeInMemory)
{
    const std::string key = "[HKEY_LOCAL_MACHINE\\K]\r\n\"v\"=\"x\"\r\n";
    // `head`, then `line` as often as fits, then `tail`.
    const auto fill = [](std::string head, const std::string &line, const std::string &tail) {
        while (head.size() + line.size() + tail.size() <= RegistryFile::MaxFileSize)
            head += line;
        return head + tail;
    };
    const std::pair<const char *, std::string> files[] = {
        {"blank lines", fill("REGEDIT4\r\n", "\r\n", key)},
        {"blank lines in UTF-16",
         fill(registrytext::utf16File("REGEDIT4\r\n"), registrytext::utf16le("\r\n"), registrytext::utf16le(key))},
        {"a long value of another key",
         fill("REGEDIT4\r\n[HKEY_LOCAL_MACHINE\\Other]\r\n\"b\"=hex:00,\\\r\n", "  01,02,03,04,05,06,07,\\\r\n",
              "  08\r\n" + key)},
    };
    for (const auto &[rule, contents] : files) {
        TempDir dir;
        ASSERT_LE(contents.size(), RegistryFile::MaxFileSize) << rule;
        RegistryFile registry(dir.write("hklm.reg", contents));
        std::string value;
        const long growth = peakGrowth([&] { value = readV(registry); });
        if (growth < 0)
            GTEST_SKIP() << "no peak resident memory to read";
        EXPECT_EQ(value, "x") << rule;
        EXPECT_LT(growth, 2 * static_cast<long>(RegistryFile::MaxFileSize)) << rule;
    }
}

} // namespace
