// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// The program's resources, read back from divisalix.exe with the Win32
// version and resource APIs: its version record, its icon and its manifest.
#include "tests/windows/win32.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

namespace {

std::string probePath()
{
    return (programFolder() / "divisalix.exe").string();
}

std::vector<char> versionRecord()
{
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeA(probePath().c_str(), &ignored);
    std::vector<char> data(size);
    if (size == 0 || !GetFileVersionInfoA(probePath().c_str(), 0, size, data.data()))
        data.clear();
    return data;
}

TEST(VersionRecord, FileAndProductVersionAre1000)
{
    auto record = versionRecord();
    ASSERT_FALSE(record.empty());
    VS_FIXEDFILEINFO *fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueA(record.data(), "\\", reinterpret_cast<void **>(&fixed), &length));
    EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
    EXPECT_EQ(fixed->dwFileVersionMS, 0x00010000u);
    EXPECT_EQ(fixed->dwFileVersionLS, 0u);
    EXPECT_EQ(fixed->dwProductVersionMS, 0x00010000u);
    EXPECT_EQ(fixed->dwProductVersionLS, 0u);
    EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));
}

TEST(VersionRecord, IsSpanishOfSpainAndShows100)
{
    auto record = versionRecord();
    ASSERT_FALSE(record.empty());
    struct Translation {
        WORD language, codePage;
    } *translation = nullptr;
    UINT length = 0;
    ASSERT_TRUE(
        VerQueryValueA(record.data(), "\\VarFileInfo\\Translation", reinterpret_cast<void **>(&translation), &length));
    ASSERT_GE(length, sizeof(Translation));
    EXPECT_EQ(translation->language, MAKELANGID(LANG_SPANISH, SUBLANG_SPANISH_MODERN));
    EXPECT_EQ(translation->codePage, 1252);

    for (const char *name : {"FileVersion", "ProductVersion"}) {
        char *text = nullptr;
        const std::string query = std::string("\\StringFileInfo\\0C0A04E4\\") + name;
        ASSERT_TRUE(VerQueryValueA(record.data(), query.c_str(), reinterpret_cast<void **>(&text), &length)) << name;
        EXPECT_STREQ(text, "1.00") << name;
    }
}

// An icon group resource: a header, then one entry per image.
#pragma pack(push, 2)
struct IconGroupEntry {
    BYTE width, height, colours, reserved;
    WORD planes, bitCount;
    DWORD bytes;
    WORD id;
};
#pragma pack(pop)

TEST(ApplicationIcon, Has32And16PixelImagesIn16Colours)
{
    const HMODULE module = LoadLibraryExA(probePath().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_TRUE(module);
    const HRSRC group = FindResourceA(module, MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(14)); // RT_GROUP_ICON
    ASSERT_TRUE(group);
    const auto *data = static_cast<const BYTE *>(LockResource(LoadResource(module, group)));
    ASSERT_TRUE(data);
    const WORD count = *reinterpret_cast<const WORD *>(data + 4);
    const auto *entries = reinterpret_cast<const IconGroupEntry *>(data + 6);
    std::set<std::pair<int, int>> sizes;
    for (WORD i = 0; i < count; ++i) {
        sizes.insert({entries[i].width, entries[i].height});
        EXPECT_TRUE(entries[i].colours == 16 || entries[i].bitCount == 4) << "image " << i;
    }
    EXPECT_EQ(sizes, (std::set<std::pair<int, int>>{{16, 16}, {32, 32}}));
    FreeLibrary(module);
}

// The manifest: common controls version 6, each window at its screen's
// density (per-monitor v2, with the older setting for older systems), the
// user's own rights, and the systems from Windows 7 on.
TEST(Manifest, AsksForTheControlsDensityRightsAndSystems)
{
    const HMODULE module = LoadLibraryExA(probePath().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_TRUE(module);
    const HRSRC found = FindResourceA(module, MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(24)); // RT_MANIFEST
    ASSERT_TRUE(found);
    const auto *data = static_cast<const char *>(LockResource(LoadResource(module, found)));
    const std::string manifest(data, SizeofResource(module, found));
    FreeLibrary(module);
    for (const char *wanted : {"name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\"",
                               ">PerMonitorV2, PerMonitor<", ">true/pm<", "level=\"asInvoker\"",
                               "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}",  // Windows 7
                               "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}",  // 8
                               "{1f676c76-80e1-4239-95bb-83d0f6d0da78}",  // 8.1
                               "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"}) // 10 and 11
        EXPECT_NE(manifest.find(wanted), std::string::npos) << wanted;
}

} // namespace
