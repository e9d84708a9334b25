// The accessibility view of a unit list: a fixed name ("Ausgangseinheit"), the edit field's text
// as its value, and the no-unit warning at the start of its description when needed.
// Qt's own view names a combo box by its text on Linux, so both lists would be heard only by
// their units. Qt has no state for AT-SPI's invalid-entry, so the description carries it.
#pragma once

namespace tavrin {

// Call once per application.
void installUnitListAccessibility();

} // namespace tavrin
