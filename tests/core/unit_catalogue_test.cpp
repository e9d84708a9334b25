#include "unit_catalogue.h"

#include <gtest/gtest.h>

#include <string_view>

namespace tavrin {
namespace {

TEST(UnitCatalogue, ListsTheFourteenUnitsInOrderWithTheirCategories) {
    struct Expected {
        std::string_view text;
        UnitCategory category;
    };
    constexpr Expected expected[] = {
        {"Km", UnitCategory::Length},
        {"Meilen", UnitCategory::Length},
        {"Inch", UnitCategory::Length},
        {"Feet", UnitCategory::Length},
        {"cm", UnitCategory::Length},
        {"yard", UnitCategory::Length},
        {"\xC2\xB0\x46", UnitCategory::Temperature}, // "°F", as UTF-8 bytes
        {"\xC2\xB0\x43", UnitCategory::Temperature},
        {"\xC2\xB0R\xC3\xA9\x61umur", UnitCategory::Temperature},
        {"\xC2\xB0Kelvin", UnitCategory::Temperature},
        {"Gallonen", UnitCategory::Volume},
        {"Liter", UnitCategory::Volume},
        {"Kg", UnitCategory::Mass},
        {"Pound(Lbs)", UnitCategory::Mass},
    };
    ASSERT_EQ(unitTable.size(), std::size(expected));
    for (std::size_t i = 0; i < unitTable.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(unitTable[i].listText, expected[i].text);
        EXPECT_EQ(unitTable[i].category, expected[i].category);
    }
}

TEST(UnitCatalogue, NamedPositionsMatchTheirRows) {
    EXPECT_EQ(unitTable[unit::Km].listText, "Km");
    EXPECT_EQ(unitTable[unit::Yard].listText, "yard");
    EXPECT_EQ(unitTable[unit::Reaumur].listText, "°Réaumur");
    EXPECT_EQ(unitTable[unit::Pound].listText, "Pound(Lbs)");
}

TEST(UnitCatalogue, CategoryMessages) {
    // Written as bytes, so that a change of the source's encoding cannot hide in both sides.
    EXPECT_EQ(categoryMessage(UnitCategory::Length), "Keine L\xC3\xA4ngeneinheit!");
    EXPECT_EQ(categoryMessage(UnitCategory::Temperature), "Keine Gradeinheit!");
    EXPECT_EQ(categoryMessage(UnitCategory::Volume), "Keine Fl\xC3\xBCssigkeitseinheit!");
    EXPECT_EQ(categoryMessage(UnitCategory::Mass), "Keine Gewichtseinheit!");
}

TEST(UnitCatalogue, OnlyTheFourteenPositionsAreUnits) {
    EXPECT_FALSE(isUnit(noUnit));
    EXPECT_TRUE(isUnit(0));
    EXPECT_TRUE(isUnit(13));
    EXPECT_FALSE(isUnit(14));
}

} // namespace
} // namespace tavrin
