// Builds a window's controls from its shared description: the Windows control class and styles
// of each kind, its text, and its place at the window's DPI.
#pragma once

#include "about_settings.h"
#include "form_description.h"

#include <windows.h>

#include <commctrl.h>

#include <string>

namespace tavrin::win32 {

// The text a control shows, as shownText gives it, with its line breaks made CR LF: static
// controls break lines there.
std::wstring controlText(const ControlDescription& control, const AboutSettings& settings);

// One control of the window, made but not yet placed (placeControls does that).
HWND createControl(HWND window, const ControlDescription& control, const AboutSettings& settings);

// Every control at its place in pixels at the DPI. A combo box sets its closed height itself from
// its font, so it needs fitComboBoxHeights once it has the font it keeps.
void placeControls(HWND window, const WindowDescription& description, int dpi);

// Gives the control the window opens with the focus, its text selected where it has one, as Tab
// selects it: what is typed first replaces it.
void focusFirstControl(HWND window, const WindowDescription& description);

// Each combo box's closed height made the description's, in the font it has, and its drop-down
// list tall enough for every unit of the catalogue.
void fitComboBoxHeights(HWND window, const WindowDescription& description, int dpi);

} // namespace tavrin::win32
