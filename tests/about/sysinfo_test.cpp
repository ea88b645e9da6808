// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
#include "process.h"
#include "registryfile.h"
#include "sysinfo.h"

#include "../tempdir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <vector>

namespace {

const std::string Header = "Windows Registry Editor Version 5.00\n\n";
const std::string PathKey = "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools\\MSINFO]\n";
const std::string LocationKey = "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools Location]\n";

// In the registry file texts below, @DIR@ stands for the test's own folder.
struct LaunchCase {
    const char *rule;
    std::string registry;
    bool programInFolder; // whether the folder holds a file MSINFO32.EXE
    bool startWorks;      // what starting a program reports
    std::vector<std::string> started; // the paths start was asked for
    bool message;
    bool fileTested;
};

void PrintTo(const LaunchCase &c, std::ostream *os) { *os << '"' << c.rule << '"'; }

const LaunchCase Launches[] = {
    {"PATH names the program: started as it is, no file test", PathKey + "\"PATH\"=\"/opt/tool\"\n", false, true,
     {"/opt/tool"}, false, false},
    {"PATH names a program that cannot start: message, second value not tried",
     PathKey + "\"PATH\"=\"/opt/tool\"\n" + LocationKey + "\"MSINFO\"=\"@DIR@\"\n", true, false, {"/opt/tool"},
     true, false},
    {"only the folder, with MSINFO32.EXE: started from there", LocationKey + "\"MSINFO\"=\"@DIR@\"\n", true, true,
     {"@DIR@/MSINFO32.EXE"}, false, true},
    {"only the folder, without MSINFO32.EXE: message", LocationKey + "\"MSINFO\"=\"@DIR@\"\n", false, true, {}, true,
     true},
    {"neither value: message", PathKey + LocationKey, false, true, {}, true, false},
    {"PATH of another type is not read: the folder decides",
     PathKey + "\"PATH\"=hex(2):2f,00,78,00,00,00\n" + LocationKey + "\"MSINFO\"=\"@DIR@\"\n", true, true,
     {"@DIR@/MSINFO32.EXE"}, false, true},
    {"PATH too long to read: the folder decides",
     PathKey + "\"PATH\"=\"" + std::string(1100, 'p') + "\"\n" + LocationKey + "\"MSINFO\"=\"@DIR@\"\n", true, true,
     {"@DIR@/MSINFO32.EXE"}, false, true},
    {"folder found, program starts but fails: message", LocationKey + "\"MSINFO\"=\"@DIR@\"\n", true, false,
     {"@DIR@/MSINFO32.EXE"}, true, true},
};

std::string replaceDir(std::string text, const std::string &dir)
{
    for (auto at = text.find("@DIR@"); at != std::string::npos; at = text.find("@DIR@", at + dir.size()))
        text.replace(at, 5, dir);
    return text;
}

class LaunchTable : public testing::TestWithParam<LaunchCase> {};

TEST_P(LaunchTable, StartsTheToolOrShowsTheOneMessage)
{
    const auto &c = GetParam();
    TempDir dir;
    const std::string folder = dir.path().string();
    if (c.programInFolder)
        dir.write("MSINFO32.EXE", "");
    platform::RegistryFile registry(dir.write("hklm.reg", Header + replaceDir(c.registry, folder)));

    std::vector<std::string> started;
    std::vector<std::string> messages;
    bool fileTested = false;
    sysinfo::StartSysInfo({
        registry,
        [&](const std::string &path) { fileTested = true; return platform::fileName(path); },
        [&](const std::string &path) { started.push_back(path); return c.startWorks; },
        [&](const std::string &message) { messages.push_back(message); },
    });

    std::vector<std::string> expected;
    for (const auto &path : c.started)
        expected.push_back(replaceDir(path, folder));
    EXPECT_EQ(started, expected) << c.rule;
    EXPECT_EQ(fileTested, c.fileTested) << c.rule;
    if (c.message)
        EXPECT_EQ(messages, std::vector<std::string>{"La información del sistema no está disponible en este momento"});
    else
        EXPECT_TRUE(messages.empty()) << c.rule;
}

INSTANTIATE_TEST_SUITE_P(Rules, LaunchTable, testing::ValuesIn(Launches));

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
    platform::RegistryFile registry(
        dir.write("hklm.reg", Header + LocationKey + "\"MSINFO\"=\"" + dir.path().string() + "\"\n"));
    std::vector<std::string> messages;
    sysinfo::StartSysInfo({registry, platform::fileName, platform::startProgram,
                           [&](const std::string &m) { messages.push_back(m); }});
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
