// Who made the program and how to reach them, as shown and linked in the About window.
#pragma once

#include <string>

namespace tavrin {

struct AboutSettings {
    std::string authorName;      // UTF-8, shown by the author link
    std::string emailAddress;    // where the author link writes to
    std::string homepageAddress; // shown and opened by the homepage link

    friend bool operator==(const AboutSettings&, const AboutSettings&) = default;
};

// The values this build was configured with.
AboutSettings builtInAboutSettings();

} // namespace tavrin
