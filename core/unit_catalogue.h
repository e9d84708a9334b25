// The fourteen units the program converts between, in the order the unit lists show them.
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

// Names for the positions, so that tables elsewhere read as units rather than numbers.
namespace unit {
inline constexpr UnitIndex Km = 0;
inline constexpr UnitIndex Meilen = 1;
inline constexpr UnitIndex Inch = 2;
inline constexpr UnitIndex Feet = 3;
inline constexpr UnitIndex Cm = 4;
inline constexpr UnitIndex Yard = 5;
inline constexpr UnitIndex Fahrenheit = 6;
inline constexpr UnitIndex Celsius = 7;
inline constexpr UnitIndex Reaumur = 8;
inline constexpr UnitIndex Kelvin = 9;
inline constexpr UnitIndex Gallonen = 10;
inline constexpr UnitIndex Liter = 11;
inline constexpr UnitIndex Kg = 12;
inline constexpr UnitIndex Pound = 13;
} // namespace unit

// The position of a row is its UnitIndex; both unit lists are filled from this table alone.
inline constexpr std::array<UnitRow, 14> unitTable{{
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
}};

inline constexpr std::size_t unitCount = unitTable.size();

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
