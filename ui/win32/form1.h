// The main window: input box, source and target lists, the convert label, the output box, and
// the button that opens the About window.
#pragma once

#include "about_settings.h"
#include "accessibility.h"
#include "control_fonts.h"
#include "controls.h"
#include "form1_description.h"
#include "main_window_actions.h"
#include "message_box_shower.h"
#include "unit_list.h"
#include "window_procedure.h"

#include <windows.h>

#include <functional>
#include <memory>
#include <optional>

namespace tavrin {
class Launcher;
}

namespace tavrin::win32 {

class Uberf;

class Form1 {
public:
    inline static constexpr wchar_t className[] = L"TavrinForm1";

    // Made and laid out at its DPI, not shown. The launcher opens the links, the message box
    // shows errors, the annotations serve assistive technology; all must outlive the window.
    // If the system makes no window, handle() is null and show() does nothing.
    Form1(AboutSettings aboutSettings, Launcher& launcher, MessageBoxShower<HWND>& messageBox,
          AccessibleAnnotations& annotations);
    ~Form1();
    Form1(const Form1&) = delete;
    Form1& operator=(const Form1&) = delete;

    // Shows the window with the focus on the source list. The annotations for assistive
    // technology are made right after the first show, before the focus is set.
    void show(int showCommand = SW_SHOWNORMAL);

    HWND handle() const { return hwnd; }
    HWND control(int id) const { return GetDlgItem(hwnd, id); }
    // The ListIndex of Combo1 or Combo2.
    UnitIndex listIndex(int comboId) const;
    // Whether Combo1's or Combo2's field shows that its text names no unit.
    bool showsNoUnitMark(int comboId) const;
    int dpi() const { return currentDpi; }
    // The About window while it is open, else null.
    Uberf* aboutWindow() const;

    // Called once the window is gone, closed by the user or destroyed.
    std::function<void()> onDestroyed;

private:
    template <typename Window> friend LRESULT CALLBACK windowProcedure(HWND, UINT, WPARAM, LPARAM);
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);

    void buildControls();
    void describeForAssistiveTechnology();
    void layOut(int dpi, const POINT* topLeft);
    // What the window does on an event its handler rows name.
    void run(form1::Action action);
    void onInputRefused();
    void showAboutWindow();
    // copyKeyPressed: whether the window copies the output, the focused field having nothing
    // selected to copy.
    bool takeCopyKey();

    HWND hwnd = nullptr;
    int currentDpi = USER_DEFAULT_SCREEN_DPI;
    AboutSettings aboutSettings;
    Launcher& launcher;
    MessageBoxShower<HWND>& messageBox;
    AccessibleAnnotations& annotations;
    std::optional<Controls> controls; // made with the window
    WindowFonts fonts;
    HICON bigIcon = nullptr;
    HICON smallIcon = nullptr;
    HWND focusBeforeDeactivation = nullptr;
    // Annotated once the window is on the screen: the annotation service needs COM, whose
    // loading would otherwise delay the window.
    bool described = false;
    bool showing = false;
    std::unique_ptr<Uberf> uberf;
    // What the handler rows do, with this window's controls.
    MainWindowToolkit toolkit;
};

} // namespace tavrin::win32
