// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// The program's resources, read back from divisalix.exe with the Win32
// version and resource APIs: its version record, its icon and its manifest;
// and the icon as the windows get it for each screen density.
#include "tests/ruletable.h"
#include "tests/windows/win32.h"
#include "widgets_win32/picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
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

// The project's version, as the build gives it: 1.0.0 is 1,0,0,0 in the
// record's numbers, and shows as "1.00", the minor number in two digits.
constexpr DWORD VersionMS = (DIVISALIX_VERSION_MAJOR << 16) | DIVISALIX_VERSION_MINOR;
constexpr DWORD VersionLS = DIVISALIX_VERSION_PATCH << 16;
std::string versionShown()
{
    char shown[16];
    std::snprintf(shown, sizeof shown, "%d.%02d", DIVISALIX_VERSION_MAJOR, DIVISALIX_VERSION_MINOR);
    return shown;
}

TEST(VersionRecord, FileAndProductVersionAreTheProjects)
{
    auto record = versionRecord();
    ASSERT_FALSE(record.empty());
    VS_FIXEDFILEINFO *fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueA(record.data(), "\\", reinterpret_cast<void **>(&fixed), &length));
    EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
    EXPECT_EQ(fixed->dwFileVersionMS, VersionMS);
    EXPECT_EQ(fixed->dwFileVersionLS, VersionLS);
    EXPECT_EQ(fixed->dwProductVersionMS, VersionMS);
    EXPECT_EQ(fixed->dwProductVersionLS, VersionLS);
    EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));
}

TEST(VersionRecord, IsSpanishOfSpainAndShowsTheProjectsVersion)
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
        EXPECT_EQ(std::string(text), versionShown()) << name;
    }
}

// The executable loaded for its resources only, as Explorer reads it.
class ProgramResources
{
public:
    ProgramResources()
        : m_module(LoadLibraryExA(probePath().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE))
    {}
    ~ProgramResources()
    {
        if (m_module)
            FreeLibrary(m_module);
    }
    ProgramResources(const ProgramResources &) = delete;
    ProgramResources &operator=(const ProgramResources &) = delete;

    HMODULE module() const { return m_module; }

    // The bytes of resource `id` of type `type`; empty if there is none.
    std::string_view resource(int id, int type) const
    {
        const HRSRC found = FindResourceA(m_module, MAKEINTRESOURCEA(id), MAKEINTRESOURCEA(type));
        if (!found)
            return {};
        const auto *data = static_cast<const char *>(LockResource(LoadResource(m_module, found)));
        return data ? std::string_view(data, SizeofResource(m_module, found)) : std::string_view();
    }

private:
    HMODULE m_module;
};

constexpr int ResourceGroupIcon = 14; // RT_GROUP_ICON
constexpr int ResourceIcon = 3;       // RT_ICON

// An icon group resource: a header, then one entry per image, each naming
// the RT_ICON resource that holds the image.
#pragma pack(push, 2)
struct IconGroupEntry {
    BYTE width, height, colours, reserved;
    WORD planes, bitCount;
    DWORD bytes;
    WORD id;
};
#pragma pack(pop)

std::vector<IconGroupEntry> iconGroup(const ProgramResources &program)
{
    const std::string_view group = program.resource(1, ResourceGroupIcon);
    std::vector<IconGroupEntry> entries;
    if (group.size() < 6)
        return entries;
    WORD count = 0;
    std::memcpy(&count, group.data() + 4, sizeof count);
    if (group.size() < 6 + count * sizeof(IconGroupEntry))
        return entries;
    entries.resize(count);
    std::memcpy(entries.data(), group.data() + 6, count * sizeof(IconGroupEntry));
    return entries;
}

// The pixels an entry stands for: a width of 0 is 256.
int pixelsOf(const IconGroupEntry &entry)
{
    return entry.width ? entry.width : 256;
}

const std::string_view PngSignature("\x89PNG\r\n\x1a\n", 8);

// One image of the icon as the executable holds it: what its group entry
// says (colours 16 and 4 bits for a 16-colour palette, 0 and 32 for full
// colour), the bits per pixel the image itself has, whether it is a PNG, and
// whether it has transparency of its own rather than only the mask, that is
// smooth edges.
struct IconImage {
    int pixels;
    int listedColours;
    int listedBitCount;
    int bitCount;
    bool png;
    bool alpha;
    bool operator==(const IconImage &) const = default;
};

void PrintTo(const IconImage &image, std::ostream *os)
{
    *os << image.pixels << " px: listed as " << image.listedColours << " colours, " << image.listedBitCount << " bits; "
        << image.bitCount << " bits" << (image.png ? " PNG" : " bitmap") << (image.alpha ? " with transparency" : "");
}

IconImage describe(const IconGroupEntry &entry, std::string_view data)
{
    IconImage image{pixelsOf(entry), entry.colours, entry.bitCount, 0, false, false};
    if (data.substr(0, PngSignature.size()) == PngSignature) {
        // IHDR: width and height as 4-byte big-endian numbers, then the bit
        // depth and colour type; 8 bits and type 6 are RGBA, 32 bits a pixel.
        image.png = true;
        if (data.size() >= 26 && data.substr(12, 4) == "IHDR") {
            const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(data[at]); };
            const int width = byte(16) << 24 | byte(17) << 16 | byte(18) << 8 | byte(19);
            const int height = byte(20) << 24 | byte(21) << 16 | byte(22) << 8 | byte(23);
            if (width == image.pixels && height == image.pixels && byte(25) == 6) {
                image.bitCount = 4 * byte(24);
                image.alpha = true;
            }
        }
        return image;
    }
    BITMAPINFOHEADER header{};
    if (data.size() < sizeof header)
        return image;
    std::memcpy(&header, data.data(), sizeof header);
    // An icon's bitmap is twice as high as the image: the colours, then the mask.
    if (header.biWidth != image.pixels || header.biHeight != 2 * image.pixels)
        return image;
    image.bitCount = header.biBitCount;
    if (header.biBitCount == 32) {
        const std::size_t count = static_cast<std::size_t>(image.pixels) * image.pixels;
        if (data.size() >= header.biSize + 4 * count)
            for (std::size_t i = 0; i < count && !image.alpha; ++i) {
                const auto alpha = static_cast<unsigned char>(data[header.biSize + 4 * i + 3]);
                image.alpha = alpha != 0 && alpha != 255;
            }
    }
    return image;
}

// The classic 32 and 16 pixel images in 16 colours, as the program has always
// shown them at 96 dots per inch; full colour with transparency for 120, 144
// and 192 dots per inch; and 256 pixels as PNG, for Explorer's large views.
const std::vector<IconImage> ExpectedImages = {
    {16, 16, 4, 4, false, false}, {20, 0, 32, 32, false, true}, {24, 0, 32, 32, false, true},
    {32, 16, 4, 4, false, false}, {40, 0, 32, 32, false, true}, {48, 0, 32, 32, false, true},
    {64, 0, 32, 32, false, true}, {256, 0, 32, 32, true, true},
};

TEST(ApplicationIcon, HasAnImageForEachDensityAndForExplorer)
{
    const ProgramResources program;
    ASSERT_TRUE(program.module());
    std::vector<IconImage> images;
    for (const IconGroupEntry &entry : iconGroup(program)) {
        EXPECT_EQ(entry.height, entry.width) << "image " << entry.id;
        images.push_back(describe(entry, program.resource(entry.id, ResourceIcon)));
    }
    std::sort(images.begin(), images.end(), [](const IconImage &a, const IconImage &b) { return a.pixels < b.pixels; });
    EXPECT_EQ(images, ExpectedImages);
}

// The images of an icon file, by size: its directory lists them as a group
// does, with each image's place in the file where a group has a resource id.
std::map<int, std::string> iconFileImages(const char *path)
{
    std::ifstream in(path, std::ios::binary);
    const std::string file{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::map<int, std::string> images;
    if (file.size() < 6)
        return images;
    WORD count = 0;
    std::memcpy(&count, file.data() + 4, sizeof count);
    for (WORD i = 0; i < count && file.size() >= 6 + 16 * (i + 1u); ++i) {
        const char *entry = file.data() + 6 + 16 * i;
        DWORD bytes = 0, offset = 0;
        std::memcpy(&bytes, entry + 8, sizeof bytes);
        std::memcpy(&offset, entry + 12, sizeof offset);
        const int pixels = static_cast<unsigned char>(entry[0]) ? static_cast<unsigned char>(entry[0]) : 256;
        if (offset <= file.size() && bytes <= file.size() - offset)
            images[pixels] = file.substr(offset, bytes);
    }
    return images;
}

// The 16-colour images are the committed ones, byte for byte, not drawn again.
TEST(ApplicationIcon, ClassicImagesAreTheCommittedOnes)
{
    const auto committed = iconFileImages(DIVISALIX_CLASSIC_ICON);
    ASSERT_EQ(committed.size(), 2u) << DIVISALIX_CLASSIC_ICON;
    const ProgramResources program;
    ASSERT_TRUE(program.module());
    const auto entries = iconGroup(program);
    for (const auto &[pixels, image] : committed) {
        const auto entry = std::find_if(entries.begin(), entries.end(), [&](const IconGroupEntry &e) {
            return pixelsOf(e) == pixels && e.bitCount == 4;
        });
        ASSERT_TRUE(entry != entries.end()) << "no 16-colour " << pixels << "-pixel image";
        EXPECT_TRUE(program.resource(entry->id, ResourceIcon) == image) << pixels << " px differs from divisalix.ico";
    }
}

// An icon's picture as a window draws it: its size, and its colour and mask
// pixels, 32 bits each, top row first.
struct IconPicture {
    int width = 0, height = 0;
    std::vector<DWORD> colour, mask;
    bool operator==(const IconPicture &) const = default;
};

std::vector<DWORD> bitmapPixels(HBITMAP bitmap, int width, int height)
{
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    std::vector<DWORD> pixels(static_cast<std::size_t>(width) * height);
    const HDC dc = CreateCompatibleDC(nullptr);
    if (!GetDIBits(dc, bitmap, 0, height, pixels.data(), &info, DIB_RGB_COLORS))
        pixels.clear();
    DeleteDC(dc);
    return pixels;
}

IconPicture pictureOf(HICON icon)
{
    ICONINFO info{};
    if (!icon || !GetIconInfo(icon, &info))
        return {};
    IconPicture picture;
    BITMAP size{};
    if (info.hbmColor && GetObjectW(info.hbmColor, sizeof size, &size)) {
        picture.width = size.bmWidth;
        picture.height = size.bmHeight;
        picture.colour = bitmapPixels(info.hbmColor, size.bmWidth, size.bmHeight);
        picture.mask = bitmapPixels(info.hbmMask, size.bmWidth, size.bmHeight);
    }
    if (info.hbmColor)
        DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    return picture;
}

using tests::PrintTo;

struct DensityCase {
    const char *rule;
    int dpi;
    int nominal; // 16 for the title bar's icon, 32 for the About window's picture
};

const DensityCase DensityCases[] = {
    {"at 96 dpi the title bar shows the classic 16", 96, 16},
    {"at 96 dpi the About picture is the classic 32", 96, 32},
    {"at 120 dpi the title bar shows the 20", 120, 16},
    {"at 120 dpi the About picture is the 40", 120, 32},
    {"at 144 dpi the title bar shows the 24", 144, 16},
    {"at 144 dpi the About picture is the 48", 144, 32},
    {"at 192 dpi the title bar shows the classic 32", 192, 16},
    {"at 192 dpi the About picture is the 64", 192, 32},
};

class IconAtDensity : public testing::TestWithParam<DensityCase>
{};

// The windows ask applicationIcon for their density's size; it must give the
// image made for that size, not another one stretched. This test program
// carries the program's resources, so applicationIcon reads the same icon
// as divisalix.exe holds, with which its picture is compared.
TEST_P(IconAtDensity, IsTheImageMadeForIt)
{
    const DensityCase &c = GetParam();
    const int pixels = MulDiv(c.nominal, c.dpi, 96);
    const ProgramResources program;
    ASSERT_TRUE(program.module());
    const auto entries = iconGroup(program);
    const auto entry =
        std::find_if(entries.begin(), entries.end(), [&](const IconGroupEntry &e) { return pixelsOf(e) == pixels; });
    ASSERT_TRUE(entry != entries.end()) << "no " << pixels << "-pixel image";
    std::string bytes(program.resource(entry->id, ResourceIcon)); // the call takes it as writable
    const HICON made =
        CreateIconFromResourceEx(reinterpret_cast<BYTE *>(bytes.data()), static_cast<DWORD>(bytes.size()), TRUE,
                                 0x00030000, pixels, pixels, LR_DEFAULTCOLOR);
    ASSERT_TRUE(made);
    const IconPicture expected = pictureOf(made);
    DestroyIcon(made);
    ASSERT_EQ(expected.width, pixels);
    ASSERT_FALSE(expected.colour.empty());

    const IconPicture shown = pictureOf(widgets_win32::applicationIcon(pixels));
    EXPECT_EQ(shown.width, pixels);
    EXPECT_EQ(shown.height, pixels);
    EXPECT_TRUE(shown == expected) << "the " << pixels << "-pixel icon is not the image made for it";
}

INSTANTIATE_TEST_SUITE_P(Densities, IconAtDensity, testing::ValuesIn(DensityCases), tests::ruleName<DensityCase>);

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
