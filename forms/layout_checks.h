// Compile-time checks of a window's layout: no overlaps unless .standsOn says so, every control
// inside the client area, tab indices 0, 1, 2, ... without gaps or repeats. A failure names the
// control: "ControlsApart<ControlName<'L', 'a', 'b', 'e', 'l', '9'>, ControlName<'L', ...>, true>".
#pragma once

#include "form_description.h"

#include <cstddef>
#include <utility>

namespace tavrin {

// A control's name as a type, so compile errors show it: compilers print template arguments,
// not string values.
template <char... characters> struct ControlName {};

namespace layout {

// Declared without a body, since only its return type is used, inside decltype. The index pack
// picks the name's characters one by one, so "OK" becomes ControlName<'O', 'K'>.
template <const WindowDescription& window, std::size_t row, std::size_t... at>
ControlName<window.controls[row].name[at]...> nameOf(std::index_sequence<at...>);

template <const WindowDescription& window, std::size_t row>
using NameOf =
    decltype(nameOf<window, row>(std::make_index_sequence<window.controls[row].name.size()>{}));

// The comparisons are strict, so controls that merely touch do not overlap: one ending at 2172
// clashes with one starting at 2160, but not with one starting at 2172.
constexpr bool overlap(const TwipsRect& a, const TwipsRect& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

// A control may touch the client area's edges: left 0 and a right edge equal to the width both
// pass.
constexpr bool inside(const TwipsRect& place, const TwipsSize& client) {
    return place.left >= 0 && place.top >= 0 && place.left + place.width <= client.width &&
           place.top + place.height <= client.height;
}

constexpr int rowsWithTabIndex(const WindowDescription& window, int tabIndex) {
    int rows = 0;
    for (const ControlDescription& c : window.controls)
        rows += c.tabIndex == tabIndex;
    return rows;
}

// The assertion depends on a template parameter, so it fires only when the struct is instantiated
// with a failing value, and the compiler then prints the arguments with the controls' names.
template <typename Control, typename Other, bool overlapping> struct ControlsApart {
    static_assert(!overlapping, "two controls of the window overlap; a row meant to stand on "
                                "the other names it in .standsOn");
};

template <typename Control, bool overlapsIt> struct StandsOnWhatItNames {
    static_assert(overlapsIt, "the control does not overlap the control its .standsOn names");
};

template <typename Control, bool insideIt> struct InsideTheClientArea {
    static_assert(insideIt, "the control does not lie inside its window's client area");
};

template <typename Control, int rowsWithItsTabIndex> struct TabIndexOnce {
    static_assert(rowsWithItsTabIndex == 1, "two rows of the window have this tab index");
};

// Together with TabIndexOnce this proves the whole order: each index needs its predecessor, which
// leads back to 0.
template <typename Control, bool indexBeforeTaken> struct TabOrderWithoutGap {
    static_assert(indexBeforeTaken, "no row has the tab index before this control's");
};

// Either row may name the other, so the order of the two rows in the description does not matter.
constexpr bool meantToOverlap(const ControlDescription& a, const ControlDescription& b) {
    return a.standsOn == b.name || b.standsOn == a.name;
}

// Checks one pair of controls; pair = first * count + second, each pair checked once.
template <const WindowDescription& window, std::size_t pair,
          std::size_t first = pair / window.controls.size(),
          std::size_t second = pair % window.controls.size()>
constexpr bool pairFits() {
    // Drops a control paired with itself and the mirrored pairs. With 3 rows, pair 5 gives rows 1
    // and 2 and is checked; pair 7 gives rows 2 and 1 and is skipped.
    if constexpr (first < second) {
        constexpr const ControlDescription& a = window.controls[first];
        constexpr const ControlDescription& b = window.controls[second];
        // sizeof needs a complete type, which forces the struct to be instantiated and its
        // assertion to run; naming the type alone would check nothing.
        static_assert(sizeof(ControlsApart < NameOf<window, first>, NameOf<window, second>,
                             overlap(a.place, b.place) && !meantToOverlap(a, b) >));
    }
    return true;
}

// Checks one control on its own.
template <const WindowDescription& window, std::size_t row> constexpr bool rowFits() {
    constexpr const ControlDescription& c = window.controls[row];
    using Name = NameOf<window, row>;
    static_assert(sizeof(InsideTheClientArea<Name, inside(c.place, window.clientSize)>));
    // The lookup by name is compiled only for rows that name a control, so an empty standsOn is
    // never looked up.
    if constexpr (!c.standsOn.empty())
        static_assert(
            sizeof(StandsOnWhatItNames<Name, overlap(c.place, control(window, c.standsOn).place)>));
    // A negative index keeps a row out of both tab checks.
    if constexpr (c.tabIndex >= 0) {
        static_assert(sizeof(TabIndexOnce<Name, rowsWithTabIndex(window, c.tabIndex)>));
        // Index 0 needs no predecessor. With indices 0, 1 and 3, the row with 3 fails because no
        // row has 2.
        constexpr bool indexBeforeTaken =
            c.tabIndex == 0 || rowsWithTabIndex(window, c.tabIndex - 1) != 0;
        static_assert(sizeof(TabOrderWithoutGap<Name, indexBeforeTaken>));
    }
    return true;
}

template <const WindowDescription& window, std::size_t... row>
constexpr bool eachRowFits(std::index_sequence<row...>) {
    return (rowFits<window, row>() && ...);
}

template <const WindowDescription& window, std::size_t... pair>
constexpr bool eachPairFits(std::index_sequence<pair...>) {
    return (pairFits<window, pair>() && ...);
}

} // namespace layout

// Use where the window is described: static_assert(layoutFits<window>()).
template <const WindowDescription& window> constexpr bool layoutFits() {
    // The pair numbers run over the full square of rows, so 8 controls give 64 numbers, of which
    // 28 are compared. With no controls both sequences are empty, the folds give true, and
    // pairFits never divides by zero.
    constexpr std::size_t rows = window.controls.size();
    return layout::eachRowFits<window>(std::make_index_sequence<rows>{}) &&
           layout::eachPairFits<window>(std::make_index_sequence<rows * rows>{});
}

} // namespace tavrin
