// Window manager hints beyond what Qt's window flags can say.
#pragma once

class QWidget;

namespace tavrin {

// Asks the window manager to allow only closing the window (no move, resize, minimize or
// maximize) and to keep it out of the task bar and pager. Call after the native window exists
// and before it is mapped (in the show event).
// - On X11 this uses the Motif hints' functions, which also block the window manager's own
//   moves (Alt+drag, window menu keys). Qt writes that hint with every function allowed.
// - KWin reads the Motif functions only for a window without a window type, so there it has none.
// - Openbox lets the user minimize any window except a toolbar or menu, so there it is a toolbar.
// - Elsewhere it does nothing: Wayland compositors move a window only when its program asks.
void askForFixedPlace(QWidget& window);

} // namespace tavrin
