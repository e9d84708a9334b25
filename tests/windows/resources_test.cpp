// The program's Windows resources, linked into this test as into the program: the icon in the
// window's sizes and in those Explorer and the task bar ask for, and the version information
// that Explorer shows.
#include "icon_size.h"
#include "resource_ids.h"
#include "uberf_description.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace {

std::vector<char> ownVersionInformation() {
    wchar_t path[MAX_PATH];
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    DWORD ignored = 0;
    std::vector<char> data(GetFileVersionInfoSizeW(path, &ignored));
    if (data.empty() || !GetFileVersionInfoW(path, 0, DWORD(data.size()), data.data()))
        data.clear();
    return data;
}

std::wstring wideFromUtf8(const char* text) {
    std::wstring wide(MultiByteToWideChar(CP_UTF8, 0, text, -1, nullptr, 0), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text, -1, wide.data(), int(wide.size()));
    wide.pop_back(); // the terminator
    return wide;
}

std::wstring versionString(std::vector<char>& data, const wchar_t* name) {
    const std::wstring key = std::wstring(L"\\StringFileInfo\\040704B0\\") + name;
    wchar_t* value = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(data.data(), key.c_str(), reinterpret_cast<void**>(&value), &length))
        return {};
    return std::wstring(value, length ? length - 1 : 0);
}

TEST(WindowsResources, VersionInformationNamesTheProductAndItsVersion) {
    std::vector<char> data = ownVersionInformation();
    ASSERT_FALSE(data.empty());
    EXPECT_EQ(versionString(data, L"ProductName"), L"Tavrin Einheitenumrechner");
    EXPECT_EQ(versionString(data, L"ProductVersion"), TAVRIN_VERSION_WIDE);
    EXPECT_EQ(versionString(data, L"FileVersion"), TAVRIN_VERSION_WIDE);

    // One maker, the holder of the About window's rights notice ("Copyright © 2026 Tavrin"), as
    // the company and in the copyright.
    const std::string_view notice = tavrin::uberf::rightsNotice;
    const std::string copyright(notice.substr(0, notice.find('\n')));
    const std::string_view before = "Copyright \u00A9 "; // then the year and the holder
    ASSERT_EQ(copyright.rfind(before, 0), 0u) << copyright;
    const std::string holder = copyright.substr(copyright.find(' ', before.size()) + 1);
    EXPECT_EQ(versionString(data, L"CompanyName"), wideFromUtf8(holder.c_str()));
    EXPECT_EQ(versionString(data, L"LegalCopyright"), wideFromUtf8(copyright.c_str()));

    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(data.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    EXPECT_EQ(HIWORD(fixed->dwProductVersionMS), TAVRIN_VERSION_MAJOR);
    EXPECT_EQ(LOWORD(fixed->dwProductVersionMS), TAVRIN_VERSION_MINOR);
    EXPECT_EQ(HIWORD(fixed->dwProductVersionLS), TAVRIN_VERSION_PATCH);
    EXPECT_EQ(fixed->dwFileType, DWORD(VFT_APP));
}

// The icon group as the resource holds it: each image's size and bits per pixel.
std::vector<std::tuple<int, int>> iconGroupImages() {
    // RT_GROUP_ICON in its wide form, whatever UNICODE says.
    const wchar_t* groupIcon = MAKEINTRESOURCEW(14);
    HRSRC found = FindResourceW(nullptr, MAKEINTRESOURCEW(TAVRIN_ICON_RESOURCE), groupIcon);
    if (!found)
        return {};
    const auto* group =
        static_cast<const std::uint8_t*>(LockResource(LoadResource(nullptr, found)));
    const DWORD bytes = SizeofResource(nullptr, found);
    // A header of three 16-bit words (the count last), then 14 bytes for each image: width and
    // height (0 for 256), colours, reserved, planes and bits per pixel (16-bit), size, ID.
    std::vector<std::tuple<int, int>> images;
    const int count = group[4] | group[5] << 8;
    for (int i = 0; i < count && 6 + 14 * (i + 1) <= int(bytes); ++i) {
        const std::uint8_t* entry = group + 6 + 14 * i;
        images.emplace_back(entry[0] ? entry[0] : 256, entry[6] | entry[7] << 8);
    }
    return images;
}

// The window's own 32 and 16 pixels in the sixteen colours of its pixel art, and for Explorer,
// the Start menu and task bars at 150 and 200 % the same art enlarged in true colour.
TEST(WindowsResources, IconHasTheWindowsSizesAndExplorersLargerOnes) {
    const std::vector<std::tuple<int, int>> expected{
        {32, 4}, {16, 4}, {48, 32}, {64, 32}, {256, 32}};
    EXPECT_EQ(iconGroupImages(), expected);
}

TEST(WindowsResources, IconLoadsAtEachSize) {
    for (int size : {16, 32, 48, 64, 256}) {
        HICON icon = static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr),
                                                   MAKEINTRESOURCEW(TAVRIN_ICON_RESOURCE),
                                                   IMAGE_ICON, size, size, 0));
        ASSERT_NE(icon, nullptr) << size;
        EXPECT_EQ(iconSize(icon).cx, size);
        EXPECT_EQ(iconSize(icon).cy, size);
        DestroyIcon(icon);
    }
}

} // namespace
