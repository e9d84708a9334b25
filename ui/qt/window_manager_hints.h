// What the program asks of the desktop's window manager for a window beyond what Qt's window
// flags say.
#pragma once

class QWidget;

namespace tavrin {

// Asks the window manager to let the user neither move nor resize, minimize or maximize the
// window, only close it, and to keep it out of the task bar and the pager. On X11 these are the
// Motif hints' functions, which window managers also apply to their own ways of moving a
// window (a modifier key and a drag anywhere in it, a window menu's keys); Qt writes that hint
// with every function allowed. KWin reads them only of a window without a window type, so under
// KWin the window names none; Openbox lets the user minimize every window but a toolbar or a
// menu, so under Openbox the window is a toolbar. Call it once the window has its native window
// and before it is mapped (in its show event). Elsewhere it does nothing: Wayland compositors
// move a window only when its program asks them to.
void askForFixedPlace(QWidget& window);

} // namespace tavrin
