// Who made the program and where to reach them, as the About window shows and links them.
#pragma once

#include <string>

namespace tavrin {

struct AboutSettings {
    std::string authorName;      // UTF-8, shown by the author link
    std::string emailAddress;    // where the author link writes to
    std::string homepageAddress; // shown by the homepage link, and opened by it

    friend bool operator==(const AboutSettings&, const AboutSettings&) = default;
};

// The values this build was configured with.
AboutSettings builtInAboutSettings();

} // namespace tavrin
