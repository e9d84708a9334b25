// What assistive technology calls the About window, which has no caption to be known by, and
// what its links and its button do. The links are announced as links, named by their texts.
#pragma once

#include "about_settings.h"
#include "uberf_description.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace tavrin::uberf {

inline constexpr std::string_view accessibleName = "Über Tavrin Einheitenumrechner"; // UTF-8

inline constexpr std::array<int, 2> links{Label5, Label9};

struct AccessibleDescription {
    int id;
    std::string_view description;      // UTF-8
    bool endsWithEmailAddress = false; // the author's address completes it
};

inline constexpr std::array<AccessibleDescription, 3> accessibleDescriptions{{
    {Label5, "Schreibt eine E-Mail an ", true},
    {Label9, "Öffnet die Homepage"},
    {Command1, "Schließt dieses Fenster"},
}};

// Each entry is of one of the window's controls, and each link one of its labels, which the
// front ends make clickable: a wrong ID is a compile error, not a control the window lacks.
constexpr bool isControl(int id) {
    return std::ranges::any_of(controls, [id](const ControlDescription& c) { return c.id == id; });
}
constexpr bool isLabel(int id) {
    return std::ranges::any_of(controls, [id](const ControlDescription& c) {
        return c.id == id && c.kind == ControlKind::Label;
    });
}
static_assert(std::ranges::all_of(links, isLabel));
static_assert(std::ranges::all_of(accessibleDescriptions, isControl, &AccessibleDescription::id));

// The description as assistive technology is told it (UTF-8).
inline std::string describedText(const AccessibleDescription& entry,
                                 const AboutSettings& settings) {
    std::string text(entry.description);
    if (entry.endsWithEmailAddress)
        text += settings.emailAddress;
    return text;
}

} // namespace tavrin::uberf
