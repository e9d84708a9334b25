// The units the program converts between, in the order the unit lists show them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>
#include <utility>

namespace tavrin {

// A unit's position in unitTable, or noUnit when a list has no entry selected.
using UnitIndex = std::int16_t;
inline constexpr UnitIndex noUnit = -1;

enum class UnitCategory : std::uint8_t { Length, Temperature, Volume, Mass };

struct UnitRow {
    std::string_view listText; // UTF-8, exactly as the lists show it
    UnitCategory category;
};

// A row's position is its UnitIndex; both unit lists are filled from this table alone.
// A new row needs its rules (the build names each missing pair), two worked cases per rule
// (EveryRuleHasWorkedOutCases names missing ones) and an entry in the texts that list the units
// (texts_list_the_catalogue).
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

static_assert(unitCount <= std::size_t(std::numeric_limits<UnitIndex>::max()),
              "every position has to fit a UnitIndex");

// The row with this list text, found at compile time, so that the names below stay right when
// a row is inserted. An unknown text does not compile.
consteval UnitIndex unitIndexOf(std::string_view listText) {
    for (std::size_t i = 0; i < unitCount; ++i)
        if (unitTable[i].listText == listText)
            return static_cast<UnitIndex>(i);
    throw "no row of unitTable has this list text";
}

// Named positions, so that tables elsewhere read as units, not numbers.
namespace unit {
inline constexpr UnitIndex Km = unitIndexOf("Km");
inline constexpr UnitIndex Meilen = unitIndexOf("Meilen");
inline constexpr UnitIndex Inch = unitIndexOf("Inch");
inline constexpr UnitIndex Feet = unitIndexOf("Feet");
inline constexpr UnitIndex Cm = unitIndexOf("cm");
inline constexpr UnitIndex Yard = unitIndexOf("yard");
inline constexpr UnitIndex Fahrenheit = unitIndexOf("°F");
inline constexpr UnitIndex Celsius = unitIndexOf("°C");
inline constexpr UnitIndex Reaumur = unitIndexOf("°Réaumur");
inline constexpr UnitIndex Kelvin = unitIndexOf("°Kelvin");
inline constexpr UnitIndex Gallonen = unitIndexOf("Gallonen");
inline constexpr UnitIndex Liter = unitIndexOf("Liter");
inline constexpr UnitIndex Kg = unitIndexOf("Kg");
inline constexpr UnitIndex Pound = unitIndexOf("Pound(Lbs)");
} // namespace unit

// A unit's list text as a type, ListText<'K', 'm'>, so that compile errors name the unit:
// compilers print template arguments, not string values.
template <char... characters> struct ListText {};

namespace detail {
template <std::size_t unit, std::size_t... at>
ListText<unitTable[unit].listText[at]...> listTextOf(std::index_sequence<at...>);
} // namespace detail

template <std::size_t unit>
using ListTextOf =
    decltype(detail::listTextOf<unit>(std::make_index_sequence<unitTable[unit].listText.size()>{}));

namespace detail {
constexpr std::size_t rowsWithListText(std::string_view listText) {
    std::size_t rows = 0;
    for (const UnitRow& row : unitTable)
        rows += row.listText == listText;
    return rows;
}

// A duplicate text would show twice in the lists, and unitIndexOf would find only the first.
template <typename Text, std::size_t rows> struct ListTextStandsOnce {
    static_assert(rows == 1, "two rows of unitTable have this list text");
};

template <std::size_t... unit> constexpr bool eachListTextOnce(std::index_sequence<unit...>) {
    return (sizeof(
                ListTextStandsOnce<ListTextOf<unit>, rowsWithListText(unitTable[unit].listText)>) +
            ...) > 0;
}
} // namespace detail

static_assert(detail::eachListTextOnce(std::make_index_sequence<unitCount>{}));

constexpr bool isUnit(UnitIndex index) {
    return index >= 0 && static_cast<std::size_t>(index) < unitCount;
}

// Shown in the output box when the target is in another category; indexed by UnitCategory.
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
