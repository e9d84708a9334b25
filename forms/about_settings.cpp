/*
 * Fills the settings by position, so the build values must follow AboutSettings' member order.
 */
#include "about_settings.h"

#include "build_values.h"

namespace tavrin {

AboutSettings builtInAboutSettings() {
    return {build::authorName, build::authorEmail, build::homepage};
}

} // namespace tavrin
