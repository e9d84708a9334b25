// The warning a unit list shows while its edit field names no unit (converting then leaves the
// output unchanged): a mark at the end of the field, with a sentence for the tooltip and for
// assistive technology. It goes away as soon as the text names a unit again.
//
// The mark is a triangle with an exclamation mark cut out, in the field's own text and
// background colours. Its shape carries the meaning, not a colour, so it stays readable in
// light, dark and high-contrast themes.
#pragma once

#include <string>
#include <string_view>

namespace tavrin::noUnitWarning {

inline constexpr std::string_view text = "Keine Einheit dieser Liste";

// The mark is a square of `side` twips (12 pixels at 96 dpi), `gap` twips from the field's
// right end, centred vertically; the field's text stays clear of it.
inline constexpr int side = 180;
inline constexpr int gap = 30;

// The shape, on a `grid` x `grid` grid over the square.
inline constexpr int grid = 12;
struct GridPoint {
    int x, y;
};
struct GridRect {
    int left, top, width, height;
};
inline constexpr GridPoint triangle[] = {{6, 0}, {12, 12}, {0, 12}};
inline constexpr GridRect bar{5, 4, 2, 4}; // the exclamation mark's stroke
inline constexpr GridRect dot{5, 9, 2, 2}; // the exclamation mark's dot

// The list's accessible description while it names no unit: the warning, then the usual text.
inline std::string describedNamingNoUnit(std::string_view description) {
    std::string described(text);
    described += ". ";
    described += description;
    return described;
}

} // namespace tavrin::noUnitWarning
