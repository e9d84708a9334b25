#include "live_region.h"

#include "subclass.h"

#include <optional>

namespace tavrin::win32 {
namespace {

std::optional<LRESULT> toldWhenSet(HWND control, UINT message, WPARAM wParam, LPARAM lParam,
                                   DWORD_PTR) {
    if (message != WM_SETTEXT)
        return std::nullopt;
    const LRESULT answer = DefSubclassProc(control, message, wParam, lParam);
    NotifyWinEvent(EVENT_OBJECT_LIVEREGIONCHANGED, control, OBJID_CLIENT, CHILDID_SELF);
    return answer;
}

} // namespace

void tellEachTextSet(HWND control) { addSubclass<toldWhenSet>(control); }

} // namespace tavrin::win32
