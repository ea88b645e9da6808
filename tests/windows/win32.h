// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// What the Windows tests share: where the test programs are, writing values
// into the real registry under HKEY_LOCAL_MACHINE, and the registry values
// and files a case of the system-information button sets up.
#pragma once

#include "tests/registrynames.h"

#include <windows.h>

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>

// The folder of the running test program, where the probes are built too.
inline std::filesystem::path programFolder()
{
    char self[MAX_PATH];
    const DWORD length = GetModuleFileNameA(nullptr, self, MAX_PATH);
    return std::filesystem::path(std::string(self, length)).parent_path();
}

// A key under HKEY_LOCAL_MACHINE that a test fills and removes again.
class TestKey
{
public:
    explicit TestKey(std::string name)
        : m_name(std::move(name))
    {
        RegDeleteTreeA(HKEY_LOCAL_MACHINE, m_name.c_str());
        RegCreateKeyExA(HKEY_LOCAL_MACHINE, m_name.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &m_key, nullptr);
    }
    ~TestKey()
    {
        RegCloseKey(m_key);
        RegDeleteTreeA(HKEY_LOCAL_MACHINE, m_name.c_str());
    }
    TestKey(const TestKey &) = delete;
    TestKey &operator=(const TestKey &) = delete;

    bool opened() const { return m_key != nullptr; }

    // Sets a value with exactly these bytes.
    void set(const char *value, DWORD type, const std::string &bytes) const
    {
        RegSetValueExA(m_key, value, 0, type, reinterpret_cast<const BYTE *>(bytes.data()),
                       static_cast<DWORD>(bytes.size()));
    }
    // A text with its terminating zero, as programs store texts.
    void setText(const char *value, const std::string &text, DWORD type = REG_SZ) const
    {
        set(value, type, std::string(text.c_str(), text.size() + 1));
    }

private:
    std::string m_name;
    HKEY m_key = nullptr;
};

// What a case puts where the registry will point.
enum class Placed {
    Nothing,
    Probe,       // the probe program, which leaves a mark when it runs
    HiddenProbe, // the probe program, hidden
    Folder,      // a folder of that name
};

// A case of the system-information button: the two registry values
// StartSysInfo reads and what they lead to. "@" stands for the case's own
// folder.
struct SysInfoSetup {
    const char *rule;
    const char *path;   // value PATH, or nullptr for none
    const char *folder; // value MSINFO, or nullptr for none
    const char *placed; // what is placed at this name below "@"
    Placed what;
};

// The text with `folder` where a leading "@" stands.
inline std::string withLeadingFolder(std::string text, const std::string &folder)
{
    if (text.starts_with('@'))
        text.replace(0, 1, folder);
    return text;
}

// A case's setup in `folder`, while it lives: the thing placed and the two
// values; the values go with it.
class SysInfoPlacement
{
public:
    SysInfoPlacement(const SysInfoSetup &setup, const std::filesystem::path &folder)
        : m_placed(folder / setup.placed)
        , m_what(setup.what)
    {
        if (m_what != Placed::Nothing)
            std::filesystem::create_directories(m_placed.parent_path());
        if (m_what == Placed::Folder)
            std::filesystem::create_directory(m_placed);
        if (m_what == Placed::Probe || m_what == Placed::HiddenProbe)
            std::filesystem::copy_file(programFolder() / "sysinfo_probe.exe", m_placed);
        if (m_what == Placed::HiddenProbe && !SetFileAttributesA(m_placed.string().c_str(), FILE_ATTRIBUTE_HIDDEN))
            throw std::runtime_error("cannot hide " + m_placed.string());
        if (setup.path)
            m_pathKey.setText(registrynames::PathValue.c_str(), withLeadingFolder(setup.path, folder.string()));
        if (setup.folder)
            m_folderKey.setText(registrynames::FolderValue.c_str(), withLeadingFolder(setup.folder, folder.string()));
    }
    ~SysInfoPlacement()
    {
        // A hidden file is left behind by the folder's removal otherwise.
        if (m_what == Placed::HiddenProbe)
            SetFileAttributesA(m_placed.string().c_str(), FILE_ATTRIBUTE_NORMAL);
    }
    SysInfoPlacement(const SysInfoPlacement &) = delete;
    SysInfoPlacement &operator=(const SysInfoPlacement &) = delete;

    // The mark the probe leaves beside itself when it runs.
    std::filesystem::path marker() const { return m_placed.string() + ".started"; }

private:
    std::filesystem::path m_placed;
    Placed m_what;
    TestKey m_pathKey{registrynames::PathKey};
    TestKey m_folderKey{registrynames::FolderKey};
};
