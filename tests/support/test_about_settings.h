// The About window's settings the windows' tests build it with: a homepage address with a
// comma and a space, which a command line must keep in one piece.
#pragma once

#include "about_settings.h"

namespace tavrin {

inline const AboutSettings testAboutSettings{"Erika Mustermann", "erika@example.org",
                                             "https://www.example.org/a,b c"};

} // namespace tavrin
