// Checks of a window's layout, made when the description compiles: no two controls overlap
// unless a row says it stands on the other, every control lies inside the client area, and the
// tab indices run from 0 without a gap or a double. A failure names its row in the message:
// "ControlsApart<ControlName<'L', 'a', 'b', 'e', 'l', '9'>, ControlName<'L', ...>, true>".
#pragma once

#include "form_description.h"

#include <cstddef>
#include <utility>

namespace tavrin {

// A control's name as a type, so that a compile error names it: compilers print a type's
// template arguments, not a string's value.
template <char... characters> struct ControlName {};

namespace layout {

template <const WindowDescription& window, std::size_t row, std::size_t... at>
ControlName<window.controls[row].name[at]...> nameOf(std::index_sequence<at...>);

template <const WindowDescription& window, std::size_t row>
using NameOf =
    decltype(nameOf<window, row>(std::make_index_sequence<window.controls[row].name.size()>{}));

constexpr bool overlap(const TwipsRect& a, const TwipsRect& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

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

template <typename Control, bool indexBeforeTaken> struct TabOrderWithoutGap {
    static_assert(indexBeforeTaken, "no row has the tab index before this control's");
};

constexpr bool meantToOverlap(const ControlDescription& a, const ControlDescription& b) {
    return a.standsOn == b.name || b.standsOn == a.name;
}

// The checks of one pair of rows, numbered first * count + second; each pair once.
template <const WindowDescription& window, std::size_t pair,
          std::size_t first = pair / window.controls.size(),
          std::size_t second = pair % window.controls.size()>
constexpr bool pairFits() {
    if constexpr (first < second) {
        constexpr const ControlDescription& a = window.controls[first];
        constexpr const ControlDescription& b = window.controls[second];
        static_assert(sizeof(ControlsApart < NameOf<window, first>, NameOf<window, second>,
                             overlap(a.place, b.place) && !meantToOverlap(a, b) >));
    }
    return true;
}

// The checks of one row alone.
template <const WindowDescription& window, std::size_t row> constexpr bool rowFits() {
    constexpr const ControlDescription& c = window.controls[row];
    using Name = NameOf<window, row>;
    static_assert(sizeof(InsideTheClientArea<Name, inside(c.place, window.clientSize)>));
    if constexpr (!c.standsOn.empty())
        static_assert(
            sizeof(StandsOnWhatItNames<Name, overlap(c.place, control(window, c.standsOn).place)>));
    if constexpr (c.tabIndex >= 0) {
        static_assert(sizeof(TabIndexOnce<Name, rowsWithTabIndex(window, c.tabIndex)>));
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

// Checked where the window is described: static_assert(layoutFits<window>()).
template <const WindowDescription& window> constexpr bool layoutFits() {
    constexpr std::size_t rows = window.controls.size();
    return layout::eachRowFits<window>(std::make_index_sequence<rows>{}) &&
           layout::eachPairFits<window>(std::make_index_sequence<rows * rows>{});
}

} // namespace tavrin
