// The program's Windows resources, linked into this test as into the program: the icon in both
// sizes, and the version information that Explorer shows.
#include "build_values.h"
#include "icon_size.h"
#include "resource_ids.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>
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

    // One maker, the build's author, as the company and in the copyright.
    const std::wstring maker = wideFromUtf8(tavrin::build::authorName);
    EXPECT_EQ(versionString(data, L"CompanyName"), maker);
    EXPECT_EQ(versionString(data, L"LegalCopyright"), L"Copyright \u00A9 2026 " + maker);

    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(data.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    EXPECT_EQ(HIWORD(fixed->dwProductVersionMS), TAVRIN_VERSION_MAJOR);
    EXPECT_EQ(LOWORD(fixed->dwProductVersionMS), TAVRIN_VERSION_MINOR);
    EXPECT_EQ(HIWORD(fixed->dwProductVersionLS), TAVRIN_VERSION_PATCH);
    EXPECT_EQ(fixed->dwFileType, DWORD(VFT_APP));
}

TEST(WindowsResources, IconHasBothSizes) {
    for (int size : {16, 32}) {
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
