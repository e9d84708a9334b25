// Names for the rows of the parameterised tables, so a failure names its row and one row can
// run alone (ctest -R Feet_Inch). GoogleTest allows only ASCII letters, digits and '_'.
#pragma once

#include "unit_catalogue.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace tavrin {

// A table text in those characters: "°Réaumur" gives "GradReaumur", "Pound(Lbs)" "Pound_Lbs",
// "-2,5" "minus2_5"; any other run of characters becomes one '_' between words.
inline std::string caseName(std::string_view text) {
    struct Spelling {
        std::string_view text;
        std::string_view ascii;
    };
    constexpr Spelling spellings[] = {{"°", "Grad"}, {"é", "e"}, {"-", "minus"}};
    const auto isAsciiAlnum = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    };
    std::string name;
    bool gap = false;
    for (std::size_t at = 0; at < text.size();) {
        std::string_view ascii = isAsciiAlnum(text[at]) ? text.substr(at, 1) : "";
        std::size_t length = 1;
        for (const Spelling& s : spellings) {
            if (text.substr(at).starts_with(s.text)) {
                ascii = s.ascii;
                length = s.text.size();
            }
        }
        if (ascii.empty()) {
            gap = true;
        } else {
            if (gap && !name.empty())
                name += '_';
            name += ascii;
            gap = false;
        }
        at += length;
    }
    return name;
}

// A row's units, "Feet_Inch"; no selection (noUnit) is "None".
inline std::string conversionCaseName(UnitIndex source, UnitIndex target) {
    const auto unitName = [](UnitIndex unit) {
        return isUnit(unit) ? caseName(unitTable[unit].listText) : std::string("None");
    };
    return unitName(source) + '_' + unitName(target);
}

} // namespace tavrin
