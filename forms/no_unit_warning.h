// What a unit list shows while the text of its edit field names no unit (a convert then leaves
// the output box as it was): a mark at the end of the field, with a sentence for the pointer's
// tooltip and for assistive technology. It goes the moment the text names a unit again.
//
// The mark is a triangle with an exclamation mark cut out of it, drawn in the field's own text
// colour on the field's own background: its shape says it rather than a colour, and it reads
// wherever the field's text reads, in a light, a dark or a high-contrast theme.
#pragma once

#include <string>
#include <string_view>

namespace tavrin::noUnitWarning {

inline constexpr std::string_view text = "Keine Einheit dieser Liste";

// The mark is a square of `side` twips (12 pixels at 96 dots per inch), `gap` twips from the
// field's right end and centred in its height; the field's text keeps clear of it.
inline constexpr int side = 180;
inline constexpr int gap = 30;

// Its shape on a grid of `grid` by `grid` cells over the square.
inline constexpr int grid = 12;
struct GridPoint {
    int x, y;
};
struct GridRect {
    int left, top, width, height;
};
inline constexpr GridPoint triangle[] = {{6, 0}, {12, 12}, {0, 12}};
inline constexpr GridRect bar{5, 4, 2, 4}; // the exclamation mark's stroke
inline constexpr GridRect dot{5, 9, 2, 2}; // and its point

// What assistive technology says the list does while its text names no unit: the warning
// first, then what the list always does.
inline std::string describedNamingNoUnit(std::string_view description) {
    std::string described(text);
    described += ". ";
    described += description;
    return described;
}

} // namespace tavrin::noUnitWarning
