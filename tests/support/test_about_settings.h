// The About window's settings the windows' tests build it with: those the shared scenarios
// expect it to show and to open.
#pragma once

#include "about_settings.h"
#include "uberf_scenarios.h"

#include <initializer_list>
#include <string>
#include <utility>

namespace tavrin {

// Every setting, so that a setting more is named here or the build warns of it.
inline const AboutSettings testAboutSettings{std::string(scenarios::uberf::authorName),
                                             std::string(scenarios::uberf::mailAddress),
                                             std::string(scenarios::uberf::homepageAddress)};

// The test's settings with those named changed, the others as they are:
// aboutSettingsWith({{&AboutSettings::authorName, "Erika"}}).
inline AboutSettings aboutSettingsWith(
    std::initializer_list<std::pair<std::string AboutSettings::*, std::string>> changed) {
    AboutSettings settings = testAboutSettings;
    for (const auto& [setting, value] : changed)
        settings.*setting = value;
    return settings;
}

} // namespace tavrin
