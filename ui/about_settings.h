// Who made the program and where to reach them, as the About window shows and links them.
#pragma once

#include <QString>

namespace tavrin {

struct AboutSettings {
    QString authorName;
    QString emailAddress;
    QString homepageAddress;
};

// The values this build was configured with.
AboutSettings builtInAboutSettings();

} // namespace tavrin
