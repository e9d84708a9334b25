// Unit names typed into a unit list's edit field: matched to a unit ignoring case and
// surrounding spaces, and completed to a unit's list text while typing.
#pragma once

#include "unit_catalogue.h"

#include <string_view>

namespace tavrin {

// The unit whose list text equals the typed UTF-8 text, ignoring case and surrounding spaces,
// tabs and no-break spaces. "km", " Km ", "°c" and "°RÉAUMUR" name units; "Meile" and the
// empty text give noUnit.
UnitIndex unitNamed(std::string_view typed);

// The first unit in list order whose list text starts with the typed text, ignoring case:
// what the edit field completes to ("k" gives Km, "kg" Kg, "°" °F). noUnit for the empty
// text and for a text that starts no unit (also one with a leading space).
UnitIndex unitCompleting(std::string_view typed);

} // namespace tavrin
