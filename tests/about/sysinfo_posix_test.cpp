// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// Starting real programs on a POSIX system: shell scripts made by the tests.
#include "platform/process.h"
#include "registry/registryfile.h"
#include "about/sysinfo.h"

#include "tests/tempdir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <sys/wait.h>
#include <thread>
#include <vector>

namespace {

// Waits for a file a started program writes; the program runs on its own.
bool appears(const std::filesystem::path &file)
{
    for (int i = 0; i < 500 && !std::filesystem::exists(file); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return std::filesystem::exists(file);
}

std::filesystem::path writeProgram(const TempDir &dir, const std::string &name, const std::filesystem::path &marker)
{
    const auto program = dir.write(name, "#!/bin/sh\necho started > '" + marker.string() + "'\n");
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    return program;
}

TEST(StartProgram, StartsAProgramAndLeavesNoChildBehind)
{
    TempDir dir;
    const auto marker = dir.path() / "started";
    const auto program = writeProgram(dir, "tool", marker);
    EXPECT_TRUE(platform::startProgram(program.string()));
    EXPECT_TRUE(appears(marker));
    // Nothing of ours is left to reap: the program was adopted by init.
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
}

TEST(StartProgram, StartsAPathWithShellCharactersLiterally)
{
    TempDir dir;
    const auto marker = dir.path() / "started";
    // Were the path given to a shell, each of these would create PWNED in
    // the working folder.
    const auto program = writeProgram(dir, "my tool; touch PWNED $(touch PWNED) `touch PWNED` \"q\" &", marker);
    const auto workingFolder = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
    const bool started = platform::startProgram(program.string());
    const bool arrived = appears(marker);
    std::filesystem::current_path(workingFolder);
    EXPECT_TRUE(started);
    EXPECT_TRUE(arrived);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "PWNED"));
}

TEST(StartProgram, FailsForWhatCannotBeStarted)
{
    TempDir dir;
    const auto plain = dir.write("plain.txt", "not a program");
    std::filesystem::create_directory(dir.path() / "folder");
    for (const std::string &path : {std::string(), (dir.path() / "missing").string(), plain.string(),
                                    (dir.path() / "folder").string(), std::string("sh")}) {
        EXPECT_FALSE(platform::startProgram(path)) << path;
    }
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
}

TEST(StartSysInfo, StartsARealProgramFoundThroughTheFolderValue)
{
    TempDir dir;
    const auto marker = dir.path() / "started";
    writeProgram(dir, "MSINFO32.EXE", marker);
    registry::RegistryFile registry(
        dir.write("hklm.reg",
                  "REGEDIT4\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools Location]\n"
                  "\"MSINFO\"=\""
                      + dir.path().string() + "\"\n"));
    std::vector<std::string> messages;
    about::StartSysInfo(
        {registry, platform::fileName, platform::startProgram, [&](const std::string &m) { messages.push_back(m); }});
    EXPECT_TRUE(appears(marker));
    EXPECT_TRUE(messages.empty());
}

TEST(FileName, NamesOnlyOrdinaryFiles)
{
    TempDir dir;
    const auto file = dir.write("MSINFO32.EXE", "");
    std::filesystem::create_directory(dir.path() / "Folder");
    EXPECT_EQ(platform::fileName(file.string()), "MSINFO32.EXE");
    EXPECT_EQ(platform::fileName((dir.path() / "Folder").string()), "");
    EXPECT_EQ(platform::fileName((dir.path() / "missing").string()), "");
    EXPECT_EQ(platform::fileName(""), "");
}

} // namespace

namespace {

// Paths written to make a shell run something: each is only ever a file
// name, none of which exists, so none starts and the canary command never
// runs.
class HostilePath : public testing::TestWithParam<const char *>
{};

TEST_P(HostilePath, IsOnlyEverAFileName)
{
    TempDir dir;
    const auto workingFolder = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
    const bool started = platform::startProgram(GetParam());
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const bool canary = std::filesystem::exists(dir.path() / "PWNED");
    std::filesystem::current_path(workingFolder);
    EXPECT_FALSE(started) << GetParam();
    EXPECT_FALSE(canary) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(ShellCharacters, HostilePath,
                         testing::Values("/nonexistent/tool; touch PWNED", "$(touch PWNED)", "`touch PWNED`",
                                         "/bin/sh -c 'touch PWNED'", "\"/bin/sh\" -c \"touch PWNED\"", "touch PWNED &",
                                         "/bin/true | touch PWNED", " /bin/true", "/bin/true\ntouch PWNED"));

} // namespace
