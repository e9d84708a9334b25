#include "form_description.h"

#include <algorithm>
#include <climits>

namespace tavrin {

std::vector<const ControlDescription*> inTabOrder(const WindowDescription& window) {
    std::vector<const ControlDescription*> ordered;
    for (const ControlDescription& control : window.controls)
        ordered.push_back(&control);
    const auto place = [](const ControlDescription* c) {
        return c->tabIndex < 0 ? INT_MAX : c->tabIndex;
    };
    std::stable_sort(ordered.begin(), ordered.end(),
                     [&](auto* a, auto* b) { return place(a) < place(b); });
    return ordered;
}

std::string_view shownText(const ControlDescription& control, const AboutSettings& settings) {
    switch (control.textFrom) {
    case TextFrom::Table: return control.text;
    case TextFrom::AuthorName: return settings.authorName;
    case TextFrom::HomepageAddress: return settings.homepageAddress;
    }
    return control.text;
}

} // namespace tavrin
