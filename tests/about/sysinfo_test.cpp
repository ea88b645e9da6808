// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// StartSysInfo's decisions: which path it tests, which it starts, and when it
// shows its one message. Runs on every system, with the file test of the
// system and a folder of the test's own.
#include "platform/process.h"
#include "about/sysinfo.h"

#include "tests/registrynames.h"
#include "tests/registrytext.h"
#include "tests/ruletable.h"
#include "tests/tempdir.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using tests::PrintTo;

// Runs about::StartSysInfo on small registry texts and compares what it asked for with what each
// row expects. The test puts its temporary folder into the row's text, parses that into a store,
// and passes in three functions: one opens a copy of the store, one records a path and runs the
// real file test on it, and one records a path and returns the row's result without starting
// anything. The recorded paths and messages are checked after the call returns.
const std::string PathKey = registrynames::section(registrynames::PathKey);
const std::string FolderKey = registrynames::section(registrynames::FolderKey);
const std::string Message = "La información del sistema no está disponible en este momento";
// Made from a count and a character, because a std::string built from the literal "\0" would stop
// at the zero and hold nothing.
const std::string Nul(1, '\0');

// In the texts below "@/" stands for the test's own folder and a separator of
// this system: a full path.
struct LaunchCase {
    const char *rule;
    std::string registry;             // below the registry editor's header
    std::vector<std::string> files;   // made in the test's folder
    // Matters only in rows where start is reached; where the started list is empty, this value is
    // never returned.
    bool startWorks;                  // what starting a program reports
    // Compared as a whole list, so order and repeats count: a path tested twice fails the row.
    std::vector<std::string> tested;  // the paths the file test was asked about
    std::vector<std::string> started; // the paths start was asked for
    bool message;
};

// Repeats its section header on each call, so the result can be joined before or after pathValue's
// text and still land under the right key. The folder is inserted as given: backslashes in it must
// already be doubled by the caller.
std::string folderValue(const std::string &folder)
{
    return FolderKey + "\"" + registrynames::FolderValue + "\"=\"" + folder + "\"\n";
}
std::string pathValue(const std::string &path)
{
    return PathKey + "\"" + registrynames::PathValue + "\"=\"" + path + "\"\n";
}

// clang-format off
const LaunchCase Launches[] = {
    {"PATH names the program: started as read, no file test", pathValue("@/tool"), {}, true, {}, {"@/tool"}, false},
    {"PATH names a program that cannot start: message, the folder not tried",
     pathValue("@/tool") + folderValue("@"), {"MSINFO32.EXE"}, false, {}, {"@/tool"}, true},
    {"only the folder, with MSINFO32.EXE: started from there", folderValue("@"), {"MSINFO32.EXE"}, true,
     {"@/MSINFO32.EXE"}, {"@/MSINFO32.EXE"}, false},
    {"only the folder, without MSINFO32.EXE: message", folderValue("@"), {}, true, {"@/MSINFO32.EXE"}, {}, true},
    {"the folder's program starts but fails: message", folderValue("@"), {"MSINFO32.EXE"}, false,
     {"@/MSINFO32.EXE"}, {"@/MSINFO32.EXE"}, true},
    {"neither value: message", PathKey + FolderKey, {}, true, {}, {}, true},
    {"PATH of another type is not read: the folder decides",
     PathKey + "\"PATH\"=hex(2):2f,00,78,00,00,00\n" + folderValue("@"), {"MSINFO32.EXE"}, true,
     {"@/MSINFO32.EXE"}, {"@/MSINFO32.EXE"}, false},
    {"PATH in hex(1) cut off with the file: the folder decides, /x is not started",
     folderValue("@") + PathKey + "\"PATH\"=hex(1):2f,00,78,00", {"MSINFO32.EXE"}, true, {"@/MSINFO32.EXE"},
     {"@/MSINFO32.EXE"}, false},
    {"PATH deleted by a later line: the folder decides",
     pathValue("@/tool") + folderValue("@") + PathKey + "\"PATH\"=-\n", {"MSINFO32.EXE"}, true,
     {"@/MSINFO32.EXE"}, {"@/MSINFO32.EXE"}, false},
    {"PATH's key deleted by a later line: the folder decides",
     pathValue("@/tool") + folderValue("@") + "[-HKEY_LOCAL_MACHINE\\" + registrynames::PathKey + "]\n",
     {"MSINFO32.EXE"}, true, {"@/MSINFO32.EXE"}, {"@/MSINFO32.EXE"}, false},
    {"PATH too long to read: the folder decides", pathValue(std::string(1100, 'p')) + folderValue("@"),
     {"MSINFO32.EXE"}, true, {"@/MSINFO32.EXE"}, {"@/MSINFO32.EXE"}, false},
    {"PATH not a full path: message, nothing started from the current folder",
     pathValue("hardinfo") + folderValue("@"), {"hardinfo", "MSINFO32.EXE"}, true, {}, {}, true},
    {"an empty PATH: message", pathValue("") + folderValue("@"), {"MSINFO32.EXE"}, true, {}, {}, true},
    {"folder not a full path: message, no file test", folderValue("tools"), {}, true, {}, {}, true},
    {"PATH ends at a zero inside it: what is started is what was read", pathValue("@/tool" + Nul + " --all"), {},
     true, {}, {"@/tool"}, false},
    {"the folder ends at a zero inside it: MSINFO32.EXE is looked for in the folder read",
     folderValue("@/probe" + Nul), {"probe"}, true, {"@/probe/MSINFO32.EXE"}, {}, true},
};
// clang-format on

// Puts the test's folder where "@" stands; "@/" and "/MSINFO32.EXE" take the
// system's separator.
std::string withFolderAndSeparators(std::string text, const std::string &folder)
{
    const char separator = platform::pathSeparator();
    // The slashes are exchanged before the folder goes in, so the folder's own characters are left
    // as they are.
    for (auto &c : text) {
        if (c == '/')
            c = separator;
    }
    // The search resumes after the inserted folder, so an "@" inside the folder's own path is not
    // replaced again, which would never end. With the folder "/a@b", "@/x" becomes "/a@b/x" and
    // the search goes on from position 4.
    for (auto at = text.find('@'); at != std::string::npos; at = text.find('@', at + folder.size()))
        text.replace(at, 1, folder);
    return text;
}

std::vector<std::string> withFolderAndSeparators(std::vector<std::string> texts, const std::string &folder)
{
    for (auto &text : texts)
        text = withFolderAndSeparators(text, folder);
    return texts;
}

class LaunchTable : public testing::TestWithParam<LaunchCase>
{};

TEST_P(LaunchTable, StartsTheToolOrShowsTheOneMessage)
{
    const auto &c = GetParam();
    TempDir dir;
    const std::string folder = dir.path().string();
    // The files must exist before StartSysInfo runs, because the file test looks at the real
    // folder. They can be empty, since nothing executes them.
    for (const auto &file : c.files)
        dir.write(file, "");
    // The export writes each backslash of a Windows folder twice.
    std::string escapedFolder = registrytext::quoted(folder);
    // Drops the first and last character, the quotes that quoted() puts round the text, because
    // pathValue and folderValue write their own. What remains still has its backslashes doubled.
    escapedFolder = escapedFolder.substr(1, escapedFolder.size() - 2);
    const registry::RegistryStore store = registrytext::storeOf("Windows Registry Editor Version 5.00\n\n"
                                                                + withFolderAndSeparators(c.registry, escapedFolder));

    std::vector<std::string> tested, started, messages;
    // The functions go in a fixed order: open the registry, test a file, start a program. The
    // first hands out a fresh copy of the store each time it is called.
    about::StartSysInfo({
                            [&] { return std::make_unique<registry::RegistryStore>(store); },
                            [&](const std::string &path) {
                                // Recorded before the test is made, so a path that names no file
                                // is still listed, as the row without MSINFO32.EXE expects.
                                tested.push_back(path);
                                return platform::fileName(path);
                            },
                            [&](const std::string &path) {
                                started.push_back(path);
                                return c.startWorks;
                            },
                        },
                        [&](const std::string &message) { messages.push_back(message); });

    // The plain folder is used here, not the escaped one: the parser has already undone the
    // doubling by the time a path reaches these functions.
    EXPECT_EQ(tested, withFolderAndSeparators(c.tested, folder)) << c.rule;
    EXPECT_EQ(started, withFolderAndSeparators(c.started, folder)) << c.rule;
    // Expects exactly one message or none, so showing the same message twice fails too.
    EXPECT_EQ(messages, c.message ? std::vector{Message} : std::vector<std::string>{}) << c.rule;
}

INSTANTIATE_TEST_SUITE_P(Rules, LaunchTable, testing::ValuesIn(Launches), tests::ruleName<LaunchCase>);

} // namespace
