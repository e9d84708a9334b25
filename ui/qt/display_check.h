// Whether the program has a graphical display to open its windows on, asked before Qt is: on
// Linux, without one, Qt aborts with a message about reinstalling the program.
#pragma once

namespace tavrin {

// False when Qt would look for an X server or a Wayland compositor (the platform left to Qt,
// or set to xcb or wayland) and none is there. True for any other platform Qt is told to use.
bool graphicalDisplayFound();

// The one line the program says on standard error before it ends for want of a display.
inline constexpr char noDisplayMessage[] = "Einheitenumrechner: Keine grafische Anzeige gefunden.";

} // namespace tavrin
