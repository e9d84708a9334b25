// The About settings the window tests use: the ones the shared scenarios expect to be shown
// and opened.
#pragma once

#include "about_settings.h"
#include "uberf_scenarios.h"

#include <initializer_list>
#include <string>
#include <utility>

namespace tavrin {

// Sets every member, so a new setting must be added here or the build warns.
inline const AboutSettings testAboutSettings{std::string(scenarios::uberf::authorName),
                                             std::string(scenarios::uberf::mailAddress),
                                             std::string(scenarios::uberf::homepageAddress)};

// The test settings with the named ones changed:
// aboutSettingsWith({{&AboutSettings::authorName, "Erika"}}).
inline AboutSettings aboutSettingsWith(
    std::initializer_list<std::pair<std::string AboutSettings::*, std::string>> changed) {
    AboutSettings settings = testAboutSettings;
    for (const auto& [setting, value] : changed)
        settings.*setting = value;
    return settings;
}

} // namespace tavrin
