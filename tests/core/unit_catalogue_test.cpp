#include "unit_catalogue.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string_view>

namespace tavrin {
namespace {

// The compiler trusts the source file's encoding: saved in another encoding, the table and any
// check written next to it would change alike. So non-ASCII texts are written here as the UTF-8
// bytes the lists must get.
TEST(UnitCatalogue, TextsBeyondAsciiAreTheirUtf8Bytes) {
    struct Expected {
        UnitIndex unit;
        std::string_view bytes;
    };
    constexpr Expected expected[] = {
        {unit::Fahrenheit, "\xC2\xB0\x46"}, // "°F"
        {unit::Celsius, "\xC2\xB0\x43"},
        {unit::Reaumur, "\xC2\xB0R\xC3\xA9\x61umur"},
        {unit::Kelvin, "\xC2\xB0Kelvin"},
    };
    std::size_t beyondAscii = 0;
    for (const UnitRow& row : unitTable)
        for (const char c : row.listText)
            if (static_cast<unsigned char>(c) >= 0x80) {
                ++beyondAscii;
                break;
            }
    EXPECT_EQ(beyondAscii, std::size(expected)) << "a new text beyond ASCII belongs here";
    for (const Expected& e : expected)
        EXPECT_EQ(unitTable[e.unit].listText, e.bytes) << e.unit;
}

TEST(UnitCatalogue, CategoryMessages) {
    // Written as bytes, so a change of the source encoding cannot affect both sides alike.
    EXPECT_EQ(categoryMessage(UnitCategory::Length), "Keine L\xC3\xA4ngeneinheit!");
    EXPECT_EQ(categoryMessage(UnitCategory::Temperature), "Keine Gradeinheit!");
    EXPECT_EQ(categoryMessage(UnitCategory::Volume), "Keine Fl\xC3\xBCssigkeitseinheit!");
    EXPECT_EQ(categoryMessage(UnitCategory::Mass), "Keine Gewichtseinheit!");
}

TEST(UnitCatalogue, OnlyTheTablesPositionsAreUnits) {
    EXPECT_FALSE(isUnit(noUnit));
    EXPECT_FALSE(isUnit(std::numeric_limits<UnitIndex>::min()));
    EXPECT_TRUE(isUnit(0));
    EXPECT_TRUE(isUnit(UnitIndex(unitCount - 1)));
    EXPECT_FALSE(isUnit(UnitIndex(unitCount)));
    EXPECT_FALSE(isUnit(std::numeric_limits<UnitIndex>::max()));
}

} // namespace
} // namespace tavrin
