// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// What the Windows tests share: where the test programs are, and writing
// values into the real registry under HKEY_LOCAL_MACHINE.
#pragma once

#include <windows.h>

#include <chrono>
#include <filesystem>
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
