// The units the program converts between, in the order the unit lists show them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tavrin {

// A unit's position in unitTable, or noUnit when a list has no entry selected.
using UnitIndex = std::int16_t;
inline constexpr UnitIndex noUnit = -1;

enum class UnitCategory : std::uint8_t { Length, Temperature, Volume, Mass };

struct UnitRow {
    std::string_view listText; // UTF-8, exactly as the lists show it
    UnitCategory category;
};

// The position of a row is its UnitIndex; both unit lists are filled from this table alone.
inline constexpr auto unitTable = std::to_array<UnitRow>({
    // list text      category
    {"Km", UnitCategory::Length},
    {"Meilen", UnitCategory::Length},
    {"Inch", UnitCategory::Length},
    {"Feet", UnitCategory::Length},
    {"cm", UnitCategory::Length},
    {"yard", UnitCategory::Length},
    {"°F", UnitCategory::Temperature},
    {"°C", UnitCategory::Temperature},
    {"°Réaumur", UnitCategory::Temperature},
    {"°Kelvin", UnitCategory::Temperature},
    {"Gallonen", UnitCategory::Volume},
    {"Liter", UnitCategory::Volume},
    {"Kg", UnitCategory::Mass},
    {"Pound(Lbs)", UnitCategory::Mass},
});

inline constexpr std::size_t unitCount = std::size(unitTable);

// Names for the positions, so that tables elsewhere read as units rather than numbers. Each is
// held to its row, so that a row put in or taken out cannot shift a name onto another unit.
namespace unit {
inline constexpr UnitIndex Km = 0;
static_assert(unitTable[Km].listText == "Km");
inline constexpr UnitIndex Meilen = 1;
static_assert(unitTable[Meilen].listText == "Meilen");
inline constexpr UnitIndex Inch = 2;
static_assert(unitTable[Inch].listText == "Inch");
inline constexpr UnitIndex Feet = 3;
static_assert(unitTable[Feet].listText == "Feet");
inline constexpr UnitIndex Cm = 4;
static_assert(unitTable[Cm].listText == "cm");
inline constexpr UnitIndex Yard = 5;
static_assert(unitTable[Yard].listText == "yard");
inline constexpr UnitIndex Fahrenheit = 6;
static_assert(unitTable[Fahrenheit].listText == "°F");
inline constexpr UnitIndex Celsius = 7;
static_assert(unitTable[Celsius].listText == "°C");
inline constexpr UnitIndex Reaumur = 8;
static_assert(unitTable[Reaumur].listText == "°Réaumur");
inline constexpr UnitIndex Kelvin = 9;
static_assert(unitTable[Kelvin].listText == "°Kelvin");
inline constexpr UnitIndex Gallonen = 10;
static_assert(unitTable[Gallonen].listText == "Gallonen");
inline constexpr UnitIndex Liter = 11;
static_assert(unitTable[Liter].listText == "Liter");
inline constexpr UnitIndex Kg = 12;
static_assert(unitTable[Kg].listText == "Kg");
inline constexpr UnitIndex Pound = 13;
static_assert(unitTable[Pound].listText == "Pound(Lbs)");
static_assert(static_cast<std::size_t>(Pound) == unitCount - 1, "the last row has a name");
} // namespace unit

constexpr bool isUnit(UnitIndex index) {
    return index >= 0 && static_cast<std::size_t>(index) < unitCount;
}

// What the output box shows when a unit of a category is asked to become one of another,
// in the order of UnitCategory.
inline constexpr std::array<std::string_view, 4> categoryMessages{
    "Keine Längeneinheit!",       // Length
    "Keine Gradeinheit!",         // Temperature
    "Keine Flüssigkeitseinheit!", // Volume
    "Keine Gewichtseinheit!",     // Mass
};

constexpr std::string_view categoryMessage(UnitCategory category) {
    return categoryMessages[static_cast<std::size_t>(category)];
}

} // namespace tavrin
