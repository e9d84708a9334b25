// The program's UTF-8 texts through Windows' own conversion to UTF-16 and back.
#include "utf16.h"

#include <gtest/gtest.h>

#include <string_view>

namespace tavrin {
namespace {

TEST(Utf16, TextsGoThereAndBackUnchanged) {
    struct Case {
        std::string_view utf8;
        std::wstring_view utf16;
    };
    constexpr Case cases[] = {
        {"", L""},
        {"Km", L"Km"},
        {"\xC2\xB0R\xC3\xA9\x61umur", L"\u00B0R\u00E9aumur"}, // two bytes per character
        {"\xC3\x9C\x62\x65r dieses Programm", L"\u00DCber dieses Programm"},
        {"\xE2\x82\xAC", L"\u20AC"},                                  // three bytes: €
        {"\xF0\x9F\x93\x8F", L"\xD83D\xDCCF"},                        // above 16 bits: a pair
        {std::string_view("a\0b", 3), std::wstring_view(L"a\0b", 3)}, // a NUL is a character
    };
    for (const Case& c : cases) {
        EXPECT_EQ(wideFromUtf8(c.utf8), c.utf16) << c.utf8;
        EXPECT_EQ(utf8FromWide(c.utf16), c.utf8) << c.utf8;
    }
}

// A byte that starts no character becomes the replacement character, as Windows reads it; the
// rest of the text is kept.
TEST(Utf16, ABrokenByteBecomesTheReplacementCharacter) {
    EXPECT_EQ(wideFromUtf8("a\xC2"
                           "b"),
              L"a\uFFFDb");
    EXPECT_EQ(wideFromUtf8("\xFF"), L"\uFFFD");
}

} // namespace
} // namespace tavrin
