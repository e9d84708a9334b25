/*
 * Runs a callback at the first WM_GETOBJECT sent to a window or its descendants, before the
 * message goes on to the control's own procedure. watch subclasses the windows that exist when it
 * is called, and each subclass holds a plain pointer to the one request object, whose flag they
 * thereby share.
 */
#include "accessibility_request.h"

#include <commctrl.h>

namespace tavrin::win32 {
namespace {

constexpr UINT_PTR subclassId = 0x4143; // 'AC'

LRESULT CALLBACK watchedProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                  DWORD_PTR request) {
    if (message == WM_GETOBJECT)
        reinterpret_cast<FirstAccessibilityRequest*>(request)->answer();
    else if (message == WM_NCDESTROY)
        RemoveWindowSubclass(window, watchedProcedure, subclassId);
    return DefSubclassProc(window, message, wParam, lParam);
}

void listenTo(HWND window, FirstAccessibilityRequest& request) {
    // Procedure and ID identify a subclass, so watching a window again replaces its request
    // pointer and adds no second listener.
    SetWindowSubclass(window, watchedProcedure, subclassId, reinterpret_cast<DWORD_PTR>(&request));
}

BOOL CALLBACK listenToChild(HWND child, LPARAM request) {
    auto& watched = *reinterpret_cast<FirstAccessibilityRequest*>(request);
    listenTo(child, watched);
    COMBOBOXINFO combo{};
    combo.cbSize = sizeof combo;
    if (GetComboBoxInfo(child, &combo) && combo.hwndList)
        listenTo(combo.hwndList, watched);
    return TRUE;
}

} // namespace

void FirstAccessibilityRequest::watch(HWND window) {
    listenTo(window, *this);
    EnumChildWindows(window, listenToChild, reinterpret_cast<LPARAM>(this));
}

void FirstAccessibilityRequest::answer() {
    if (asked)
        return;
    // Set before the callback runs, so that a request arriving during it does not start it again.
    asked = true;
    if (onFirstRequest)
        onFirstRequest();
}

} // namespace tavrin::win32
