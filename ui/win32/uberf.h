// The About window: name, rights notice, author and homepage as links, over a veneer picture.
#pragma once

#include "about_actions.h"
#include "about_settings.h"
#include "accessibility.h"
#include "control_fonts.h"
#include "controls.h"
#include "message_box_shower.h"
#include "uberf_description.h"
#include "window_procedure.h"

#include <windows.h>

#include <optional>

namespace tavrin {
class Launcher;
} // namespace tavrin

namespace tavrin::win32 {

class Uberf {
public:
    inline static constexpr wchar_t className[] = L"TavrinUberf";

    // Made at its place, owned by the main window, with its links blue, its controls
    // annotated for assistive technology; not yet shown. The message box tells of a link that
    // could not be opened.
    Uberf(AboutSettings settings, Launcher& launcher, MessageBoxShower<HWND>& messageBox,
          AccessibleAnnotations& annotations, HWND owner);
    ~Uberf();
    Uberf(const Uberf&) = delete;
    Uberf& operator=(const Uberf&) = delete;

    void show();
    // Null once OK has closed it (or its owner has gone).
    HWND handle() const { return hwnd; }
    HWND control(int id) const { return GetDlgItem(hwnd, id); }
    // The picture as the window draws it, at the window's DPI.
    HBITMAP background() const { return picture; }

    void layOut(int dpi);

private:
    template <typename Window> friend LRESULT CALLBACK windowProcedure(HWND, UINT, WPARAM, LPARAM);
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);

    void buildControls();
    void describeForAssistiveTechnology();
    void onPaint();
    void releasePicture();

    HWND hwnd = nullptr;
    int currentDpi = USER_DEFAULT_SCREEN_DPI;
    AboutSettings settings;
    AccessibleAnnotations& annotations;
    AboutActions actions; // after the settings, which it reads
    WindowFonts fonts;
    HBITMAP ownPicture = nullptr;
    HBITMAP picture = nullptr;
    HBRUSH pictureBrush = nullptr;    // the labels fill their backgrounds with it
    std::optional<Controls> controls; // made with the window
};

} // namespace tavrin::win32
