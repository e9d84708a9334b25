// Unit names as the user types them into a unit list's edit field: matched to a unit whatever
// their capitals and the spaces around them, and completed to a unit's list text while typed.
#pragma once

#include "unit_catalogue.h"

#include <string_view>

namespace tavrin {

// The unit whose list text the typed text (UTF-8) is, capitals or not, with spaces, tabs and
// no-break spaces before and after it or not: "km", " Km ", "°c" and "°RÉAUMUR" name units;
// "Meile" and the empty text name none (noUnit).
UnitIndex unitNamed(std::string_view typed);

// The first unit, in list order, whose list text begins with the typed text, capitals or not:
// the unit the edit field completes the text to ("k" gives Km, "kg" Kg, "°" °F). noUnit for the
// empty text and for a text that begins no unit's (one with a space before it, too).
UnitIndex unitCompleting(std::string_view typed);

} // namespace tavrin
