// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// Starting real programs on a POSIX system: shell scripts made by the tests.
#include "platform/process.h"
#include "registry/registryfile.h"
#include "about/sysinfo.h"

#include "tests/registrynames.h"
#include "tests/tempdir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <sstream>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <vector>

namespace {

std::filesystem::path writeProgram(const TempDir &dir, const std::string &name, const std::filesystem::path &marker)
{
    // Written under another name, then renamed: the marker appears whole.
    const auto program = dir.write(name,
                                   "#!/bin/sh\necho started > '" + marker.string() + ".part'\nmv '" + marker.string()
                                       + ".part' '" + marker.string() + "'\n");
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
    {
        CurrentFolder inTestFolder(dir.path());
        EXPECT_TRUE(platform::startProgram(program.string()));
        EXPECT_TRUE(appears(marker));
    }
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "PWNED"));
}

// The program keeps running when the terminal Divisalix was started from is
// closed or gets Ctrl+C: it leads a session and a process group of its own.
// It writes what /proc says of itself: "pid (name) state ppid pgrp session ...".
TEST(StartProgram, TheProgramRunsInASessionOfItsOwn)
{
    TempDir dir;
    const auto marker = dir.path() / "stat";
    const auto program = dir.write("tool",
                                   "#!/bin/sh\nread -r stat < /proc/$$/stat\necho \"$stat\" > '" + marker.string()
                                       + ".part'\nmv '" + marker.string() + ".part' '" + marker.string() + "'\n");
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    ASSERT_TRUE(platform::startProgram(program.string()));
    ASSERT_TRUE(appears(marker));
    std::ifstream in(marker);
    std::string stat;
    std::getline(in, stat);
    const auto name = stat.rfind(')');
    ASSERT_NE(name, std::string::npos) << stat;
    std::istringstream fields(stat.substr(name + 1));
    std::string state;
    pid_t parent = 0, group = 0, session = 0;
    ASSERT_TRUE(fields >> state >> parent >> group >> session) << stat;
    const pid_t pid = std::stoi(stat);
    EXPECT_EQ(session, pid) << "the program leads its own session";
    EXPECT_EQ(group, pid) << "the program leads its own process group";
    EXPECT_NE(session, getsid(0));
    EXPECT_NE(group, getpgrp());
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
    const auto file = dir.write("hklm.reg",
                                "REGEDIT4\n" + registrynames::section(registrynames::FolderKey) + "\""
                                    + registrynames::FolderValue + "\"=\"" + dir.path().string() + "\"\n");
    std::vector<std::string> messages;
    about::StartSysInfo(
        {[file] { return std::make_unique<registry::RegistryFile>(file); }, platform::fileName, platform::startProgram},
        [&](const std::string &m) { messages.push_back(m); });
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

// Every process started while it lives becomes the test's own child when its
// parent ends, instead of init's (Linux's child subreaper), so that the test
// can wait until every one of them has ended: whatever they were to do is
// then done.
class AdoptedDescendants
{
public:
    AdoptedDescendants()
        : m_adopting(prctl(PR_SET_CHILD_SUBREAPER, 1) == 0)
    {}
    ~AdoptedDescendants() { prctl(PR_SET_CHILD_SUBREAPER, 0); }
    AdoptedDescendants(const AdoptedDescendants &) = delete;
    AdoptedDescendants &operator=(const AdoptedDescendants &) = delete;

    // Without it, the processes would go to init and none could be waited for.
    bool adopting() const { return m_adopting; }

    // Reaps them as they end; true once none is left. A process reparents its
    // own children before it can be reaped, so none is missed. A descendant
    // that never ends is stopped by the test's own timeout.
    bool allEnded()
    {
        for (;;) {
            if (waitpid(-1, nullptr, 0) < 0 && errno != EINTR)
                return errno == ECHILD;
        }
    }

private:
    bool m_adopting;
};

// Paths written to make a shell run something: each is only ever a file
// name, none of which exists, so none starts and the canary command never
// runs. Once every process the attempt started has ended, a shell among them
// would have run its command.
class HostilePath : public testing::TestWithParam<const char *>
{};

TEST_P(HostilePath, IsOnlyEverAFileName)
{
    TempDir dir;
    CurrentFolder inTestFolder(dir.path());
    AdoptedDescendants descendants;
    ASSERT_TRUE(descendants.adopting());
    EXPECT_FALSE(platform::startProgram(GetParam())) << GetParam();
    ASSERT_TRUE(descendants.allEnded()) << GetParam();
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "PWNED")) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(ShellCharacters, HostilePath,
                         testing::Values("/nonexistent/tool; touch PWNED", "$(touch PWNED)", "`touch PWNED`",
                                         "/bin/sh -c 'touch PWNED'", "\"/bin/sh\" -c \"touch PWNED\"", "touch PWNED &",
                                         "/bin/true | touch PWNED", " /bin/true", "/bin/true\ntouch PWNED"));

} // namespace
