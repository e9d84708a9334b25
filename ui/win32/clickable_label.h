// Labels that report whole clicks and pointer movement to their window, as the convert label
// and the About window's links need; a static control alone reports a click on the press.
#pragma once

#include <windows.h>

namespace tavrin::win32 {

// Sent to the label's window when the pointer moves over the label: wParam is the label's ID.
inline constexpr UINT labelMouseMoved = WM_APP + 1;

enum class LabelCursor { Arrow, Hand };

// From now on a left press and release, both over the label, sends the window
// WM_COMMAND with STN_CLICKED, once; the second press of a double-click counts as no press,
// and so does a third that follows within the double-click time.
// Every pointer move over it sends labelMouseMoved. With the focus (a link, which is a tab
// stop), Enter and Space send the same STN_CLICKED, once however long they are held.
void makeClickable(HWND label, LabelCursor cursor = LabelCursor::Arrow);

} // namespace tavrin::win32
