#include "program_windows.h"

#include <algorithm>
#include <vector>

namespace tavrin::win32 {
namespace {

// Registered on the one thread that makes the windows, a few classes in all.
std::vector<ATOM>& programWindowClasses() {
    static std::vector<ATOM> classes;
    return classes;
}

} // namespace

void recordProgramWindowClass(ATOM windowClass) {
    if (windowClass != 0)
        programWindowClasses().push_back(windowClass);
}

bool isProgramWindow(HWND window) {
    const auto windowClass = static_cast<ATOM>(GetClassLongPtrW(window, GCW_ATOM));
    const std::vector<ATOM>& classes = programWindowClasses();
    return windowClass != 0 &&
           std::find(classes.begin(), classes.end(), windowClass) != classes.end();
}

} // namespace tavrin::win32
