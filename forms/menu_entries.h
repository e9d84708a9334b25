// The entries a window adds to its controls' context menus: one row per entry with the
// control, the text, its shortcut keys and the action. Each front end opens the menu on a right
// click, also on a disabled control.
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

// The entry's text plus, after a tab, its keys. Both toolkits show the part after a tab at
// the menu's right edge.
template <typename Action> std::string shownEntryText(const MenuEntry<Action>& entry) {
    std::string shown(entry.text);
    if (!entry.keys.empty())
        shown.append("\t").append(entry.keys);
    return shown;
}

// Whether any row is for this control's menu.
template <typename Entries>
constexpr bool hasMenuEntries(const Entries& entries, std::string_view control) {
    for (const auto& entry : entries)
        if (entry.control == control)
            return true;
    return false;
}

// Whether the rows fit the window: each names a control and has a text, and no menu has a text
// twice. Used in a static_assert where the window is described.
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
