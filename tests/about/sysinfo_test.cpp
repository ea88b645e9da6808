// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
#include "process.h"
#include "registryfile.h"
#include "sysinfo.h"

#include "../tempdir.h"

#include <gtest/gtest.h>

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

// The registry file's texts escape backslashes, as Windows folders have them.
std::string escaped(const std::string &text)
{
    std::string out;
    for (const char c : text) {
        if (c == '\\')
            out += '\\';
        out += c;
    }
    return out;
}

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
    platform::RegistryFile registry(dir.write("hklm.reg", Header + replaceDir(c.registry, escaped(folder))));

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
    for (auto path : c.started) {
        if (path.starts_with("@DIR@/"))
            path[5] = platform::pathSeparator();
        expected.push_back(replaceDir(path, folder));
    }
    EXPECT_EQ(started, expected) << c.rule;
    EXPECT_EQ(fileTested, c.fileTested) << c.rule;
    if (c.message)
        EXPECT_EQ(messages, std::vector<std::string>{"La información del sistema no está disponible en este momento"});
    else
        EXPECT_TRUE(messages.empty()) << c.rule;
}

INSTANTIATE_TEST_SUITE_P(Rules, LaunchTable, testing::ValuesIn(Launches));

} // namespace
