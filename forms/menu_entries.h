// The entries a window adds to its controls' context menus, a row each: the control whose menu
// has it, the text it shows, the keys that do the same (shown beside the text, as menus show
// them) and what its handler does, an action of the window's own. Each front end opens the
// menu on a right click on the control, a disabled one too.
#pragma once

#include "form_description.h"

#include <string>
#include <string_view>

namespace tavrin {

template <typename Action> struct MenuEntry {
    std::string_view control;
    std::string_view text; // UTF-8
    std::string_view keys; // empty: none
    Action action;
};

// What the entry shows: its text, and after a tab its keys, where it has any. Both toolkits'
// menus set the text after a tab apart, at the menu's right edge.
template <typename Action> std::string shownEntryText(const MenuEntry<Action>& entry) {
    std::string shown(entry.text);
    if (!entry.keys.empty())
        shown.append("\t").append(entry.keys);
    return shown;
}

// Whether the control's menu has entries of the rows.
template <typename Entries>
constexpr bool hasMenuEntries(const Entries& entries, std::string_view control) {
    for (const auto& entry : entries)
        if (entry.control == control)
            return true;
    return false;
}

// Whether the rows fit the window: each names one of its controls and shows a text, and no
// menu shows one text twice. Checked where the window is described, static_assert(...).
template <typename Entries>
constexpr bool menuEntriesFit(const WindowDescription& window, const Entries& entries) {
    for (const auto& entry : entries) {
        control(window, entry.control);
        if (entry.text.empty())
            throw "a menu entry without a text";
        int same = 0;
        for (const auto& other : entries)
            if (other.control == entry.control && other.text == entry.text)
                ++same;
        if (same > 1)
            throw "two entries of one menu with the same text";
    }
    return true;
}

} // namespace tavrin
