// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// The program's resources, read back from a built executable with the Win32
// version and resource APIs.
#include "tests/windows/win32.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

namespace {

std::string probePath()
{
    return (programFolder() / "resources_probe.exe").string();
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

} // namespace
