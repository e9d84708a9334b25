// A control whose texts assistive technology tells though the focus is elsewhere (a live region,
// as UI Automation's LiveSetting marks it): each text set into it is told with
// EVENT_OBJECT_LIVEREGIONCHANGED, the same text set again too.
#pragma once

#include <windows.h>

namespace tavrin::win32 {

void tellEachTextSet(HWND control);

} // namespace tavrin::win32
