// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// StartSysInfo with the real registry, file test and program start: the
// probe program stands in for the system-information tool.
#include "process.h"
#include "registry.h"
#include "sysinfo.h"
#include "win32.h"

#include "../tempdir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <vector>

namespace {

const std::string PathKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
const std::string FolderKey = "SOFTWARE\\Microsoft\\Shared Tools Location";

class Win32SysInfo : public testing::Test
{
protected:
    // Copies the probe to `name` in the test folder and gives its full path.
    std::filesystem::path placeProbe(const std::string &name)
    {
        const auto target = m_dir.path() / name;
        std::filesystem::create_directories(target.parent_path());
        std::filesystem::copy_file(programFolder() / "sysinfo_probe.exe", target);
        return target;
    }

    // Runs StartSysInfo with everything real but the message box.
    void startSysInfo()
    {
        const auto registry = platform::systemRegistry();
        sysinfo::StartSysInfo({*registry, platform::fileName, platform::startProgram,
                               [this](const std::string &m) { messages.push_back(m); }});
    }

    static std::string readAll(const std::filesystem::path &file)
    {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    TempDir m_dir;
    TestKey m_pathKey{PathKey};
    TestKey m_folderKey{FolderKey};
    std::vector<std::string> messages;
};

TEST_F(Win32SysInfo, StartsTheProgramThePathValueNames)
{
    const auto probe = placeProbe("Info tools\\sys info & more.exe");
    m_pathKey.setText("PATH", probe.string());
    startSysInfo();
    ASSERT_TRUE(appears(probe.string() + ".started"));
    EXPECT_TRUE(messages.empty());
    // The program got its own path, quoted, and nothing else.
    std::string quoted = probe.string();
    quoted.insert(quoted.begin(), '"');
    quoted.push_back('"');
    EXPECT_EQ(readAll(probe.string() + ".started"), quoted);
}

TEST_F(Win32SysInfo, StartsMsinfo32FromTheFolderValue)
{
    const auto probe = placeProbe("MSINFO32.EXE");
    m_folderKey.setText("MSINFO", m_dir.path().string());
    startSysInfo();
    EXPECT_TRUE(appears(probe.string() + ".started"));
    EXPECT_TRUE(messages.empty());
}

TEST_F(Win32SysInfo, PathThatCannotStartShowsTheMessageWithoutTryingTheFolder)
{
    const auto probe = placeProbe("MSINFO32.EXE");
    m_pathKey.setText("PATH", (m_dir.path() / "missing.exe").string());
    m_folderKey.setText("MSINFO", m_dir.path().string());
    startSysInfo();
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(probe.string() + ".started"));
}

TEST_F(Win32SysInfo, FolderWithoutMsinfo32ShowsTheMessage)
{
    m_folderKey.setText("MSINFO", m_dir.path().string());
    startSysInfo();
    EXPECT_EQ(messages, std::vector<std::string>{std::string(sysinfo::UnavailableMessage)});
}

TEST_F(Win32SysInfo, Msinfo32ThatIsAFolderShowsTheMessage)
{
    std::filesystem::create_directory(m_dir.path() / "MSINFO32.EXE");
    m_folderKey.setText("MSINFO", m_dir.path().string());
    startSysInfo();
    EXPECT_EQ(messages.size(), 1u);
}

TEST_F(Win32SysInfo, HiddenMsinfo32IsNotAnOrdinaryFile)
{
    const auto probe = placeProbe("MSINFO32.EXE");
    ASSERT_TRUE(SetFileAttributesA(probe.string().c_str(), FILE_ATTRIBUTE_HIDDEN));
    m_folderKey.setText("MSINFO", m_dir.path().string());
    startSysInfo();
    EXPECT_EQ(messages.size(), 1u);
    SetFileAttributesA(probe.string().c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST_F(Win32SysInfo, NeitherValueShowsTheMessage)
{
    startSysInfo();
    EXPECT_EQ(messages.size(), 1u);
}

TEST_F(Win32SysInfo, PathOfAnotherTypeLetsTheFolderDecide)
{
    const auto probe = placeProbe("MSINFO32.EXE");
    m_pathKey.setText("PATH", "%TEMP%\\elsewhere.exe", REG_EXPAND_SZ);
    m_folderKey.setText("MSINFO", m_dir.path().string());
    startSysInfo();
    EXPECT_TRUE(appears(probe.string() + ".started"));
    EXPECT_TRUE(messages.empty());
}

} // namespace
