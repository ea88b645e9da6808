// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// A folder of its own for each test, removed with everything in it; and the
// other things tests do with folders and files: make one the current folder
// for a while, wait for a file that another program writes.
#pragma once

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>
#include <thread>

class TempDir
{
public:
    TempDir()
    {
        std::random_device random;
        const auto base = std::filesystem::temp_directory_path();
        do {
            m_path = base / ("divisalix-test-" + std::to_string(random()));
        } while (!std::filesystem::create_directory(m_path));
    }
    ~TempDir()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    TempDir(const TempDir &) = delete;
    TempDir &operator=(const TempDir &) = delete;

    const std::filesystem::path &path() const { return m_path; }

    std::filesystem::path write(const std::string &name, std::string_view contents) const
    {
        const auto file = m_path / name;
        std::ofstream(file, std::ios::binary) << contents;
        return file;
    }

private:
    std::filesystem::path m_path;
};

// While it lives, `folder` is the current folder; the one before comes back
// when it goes, whatever the test asserted in between.
class CurrentFolder
{
public:
    explicit CurrentFolder(const std::filesystem::path &folder)
        : m_before(std::filesystem::current_path())
    {
        std::filesystem::current_path(folder);
    }
    ~CurrentFolder()
    {
        std::error_code ignored;
        std::filesystem::current_path(m_before, ignored);
    }
    CurrentFolder(const CurrentFolder &) = delete;
    CurrentFolder &operator=(const CurrentFolder &) = delete;

private:
    std::filesystem::path m_before;
};

// Waits for a file that a started program writes; the program runs on its
// own, and nothing else tells when it has run. The programs the tests start
// write under another name and rename, so that a file that appears is
// whole. A loaded machine may take seconds to start a program under Wine:
// the patience is long, and still well inside each test's timeout.
inline bool appears(const std::filesystem::path &file)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(25);
    while (!std::filesystem::exists(file) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return std::filesystem::exists(file);
}
