// The About window's settings the windows' tests build it with: those the shared scenarios
// expect it to show and to open.
#pragma once

#include "about_settings.h"
#include "uberf_scenarios.h"

#include <string>

namespace tavrin {

inline const AboutSettings testAboutSettings{std::string(scenarios::uberf::authorName),
                                             std::string(scenarios::uberf::mailAddress),
                                             std::string(scenarios::uberf::homepageAddress)};

} // namespace tavrin
