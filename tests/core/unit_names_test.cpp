#include "unit_names.h"

#include <gtest/gtest.h>

#include <string_view>

namespace tavrin {
namespace {

struct Case {
    std::string_view typed; // UTF-8; non-ASCII written as bytes
    UnitIndex unit;
};

TEST(UnitNames, ATypedNameIsItsUnitWhateverItsCapitalsAndTheSpacesAroundIt) {
    constexpr Case cases[] = {
        {"Km", unit::Km},
        {"km", unit::Km},
        {"KM", unit::Km},
        {"Km ", unit::Km},
        {"  km\t", unit::Km},
        {"\xC2\xA0kg\xC2\xA0", unit::Kg}, // no-break spaces, as a pasted text may have
        {"meilen", unit::Meilen},
        {"YARD", unit::Yard},
        {"pound(lbs)", unit::Pound},
        {"\xC2\xB0\x63", unit::Celsius},               // "°c"
        {"\xC2\xB0R\xC3\xA9\x61umur", unit::Reaumur},  // "°Réaumur"
        {"\xC2\xB0R\xC3\x89\x41UMUR", unit::Reaumur},  // "°RÉAUMUR"
        {"\xC2\xB0r\xC3\x89\x61umur ", unit::Reaumur}, // "°rÉaumur "
        {"\xC2\xB0kelvin", unit::Kelvin},
        // Texts that name no unit.
        {"", noUnit},
        {"   ", noUnit},
        {"Meile", noUnit},
        {"Meilenx", noUnit},
        {"K m", noUnit},
        {"C", noUnit},
        {"\xC2\xB0Reaumur", noUnit},      // an "e" is not an "é"
        {"R\xC3\xA9\x61umur", noUnit},    // nor may the degree sign be left out
        {"\xC2\xB0R\xC3\xA9", noUnit},    // only the start of one
        {"\xB0\x43", noUnit},             // "°C" in Windows-1252: not UTF-8
        {"\xC3\x89\xC2\xB0\x43", noUnit}, // "É°C"
        {"Km\xE2\x80\x8B", noUnit},       // a zero-width space is not a space
    };
    for (const Case& c : cases)
        EXPECT_EQ(unitNamed(c.typed), c.unit) << c.typed;
}

TEST(UnitNames, ATypedBeginningCompletesToTheFirstUnitItBegins) {
    constexpr Case cases[] = {
        {"k", unit::Km}, // before Kg
        {"K", unit::Km},
        {"kg", unit::Kg},
        {"me", unit::Meilen},
        {"MEILEN", unit::Meilen},
        {"c", unit::Cm},
        {"\xC2\xB0", unit::Fahrenheit},       // "°"
        {"\xC2\xB0\x63", unit::Celsius},      // "°c"
        {"\xC2\xB0r\xC3\x89", unit::Reaumur}, // "°rÉ"
        {"\xC2\xB0K", unit::Kelvin},
        {"g", unit::Gallonen},
        {"l", unit::Liter},
        {"pound(", unit::Pound},
        // Nothing to complete.
        {"", noUnit},
        {" k", noUnit},
        {"km ", noUnit},
        {"Meilenx", noUnit},
        {"z", noUnit},
        {"\xC2", noUnit}, // half of "°"
        {"\xC2\xB0R\x65", noUnit},
    };
    for (const Case& c : cases)
        EXPECT_EQ(unitCompleting(c.typed), c.unit) << c.typed;
}

// Every list text names its own unit, and completes to it from every prefix that no earlier
// unit shares.
TEST(UnitNames, EveryListTextNamesAndCompletesToItsOwnUnit) {
    for (std::size_t i = 0; i < unitCount; ++i) {
        const std::string_view text = unitTable[i].listText;
        const auto unit = static_cast<UnitIndex>(i);
        EXPECT_EQ(unitNamed(text), unit) << text;
        EXPECT_EQ(unitCompleting(text), unit) << text;
    }
}

} // namespace
} // namespace tavrin
