/*
 * Puts a window's controls in tab order and resolves their texts, each taken from the control's
 * row or, through a member pointer, from the settings passed in. accessibleName falls back on
 * shownText, so a label that shows a setting is named by it too.
 */
#include "form_description.h"

#include <algorithm>
#include <climits>
#include <stdexcept>

namespace tavrin {

void throwNoSuchControl(std::string_view window, std::string_view control) {
    throw std::out_of_range(std::string(window) + " has no control " + std::string(control));
}

void throwOtherKindOfControl(std::string_view window, std::string_view control, std::string_view is,
                             std::string_view asked) {
    throw std::out_of_range(std::string(window) + "'s control " + std::string(control) + " is " +
                            std::string(is) + ", not " + std::string(asked));
}

std::vector<const ControlDescription*> inTabOrder(const WindowDescription& window) {
    std::vector<const ControlDescription*> ordered;
    for (const ControlDescription& control : window.controls)
        ordered.push_back(&control);
    // A negative index counts as INT_MAX, or it would sort first: indices 2, -1, 0 come out as 0,
    // 2, -1.
    const auto place = [](const ControlDescription* c) {
        return c->tabIndex < 0 ? INT_MAX : c->tabIndex;
    };
    // Stable, so that controls with equal places, such as those at -1, keep their row order.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [&](auto* a, auto* b) { return place(a) < place(b); });
    return ordered;
}

// A setting's view points into the settings' own string and is valid only while that string lives
// unchanged.
std::string_view shownText(const ControlDescription& control, const AboutSettings& settings) {
    return showsSetting(control) ? std::string_view(settings.*control.textFrom) : control.text;
}

std::string_view accessibleName(const ControlDescription& control, const AboutSettings& settings) {
    if (!control.accessibleName.empty())
        return control.accessibleName;
    // A text box's text is its content, not a name, so boxes and lists get an empty one.
    const bool captioned =
        control.kind == ControlKind::Label || control.kind == ControlKind::Button;
    return captioned ? shownText(control, settings) : std::string_view{};
}

std::string accessibleDescription(const ControlDescription& control,
                                  const AboutSettings& settings) {
    std::string description(control.accessibleDescription);
    if (control.descriptionEndsWith)
        description += settings.*control.descriptionEndsWith;
    return description;
}

} // namespace tavrin
