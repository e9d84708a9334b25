/*
 * Decodes three UTF-8 constants into the QString fields that the About window shows.
 */
#include "about_settings.h"

#include "about_settings_values.h"

namespace tavrin {

AboutSettings builtInAboutSettings() {
    return {QString::fromUtf8(aboutAuthorName), QString::fromUtf8(aboutEmailAddress),
            QString::fromUtf8(aboutHomepageAddress)};
}

} // namespace tavrin
