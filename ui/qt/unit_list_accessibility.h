// What assistive technology is told of a unit list: its row's name ("Ausgangseinheit"), which
// stays whatever it shows, the text of its edit field as its value, and while that text names no
// unit, the warning ahead of its description. (Qt's own view of a combo box names it by its
// text on Linux, so that both lists were heard by their units alone.) Qt's accessibility states
// have none for an entry that is not valid (AT-SPI's invalid-entry): the description says it.
#pragma once

namespace tavrin {

// Installed once per application.
void installUnitListAccessibility();

} // namespace tavrin
