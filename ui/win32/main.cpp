#include "about_settings.h"
#include "form1.h"
#include "launcher.h"
#include "message_box.h"
#include "message_loop.h"

#include <windows.h>

#include <commctrl.h>
#include <objbase.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int showCommand) {
    // The About window's picture and the controls' annotations are COM objects.
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);

    tavrin::SystemLauncher launcher;
    tavrin::win32::SystemMessageBox messageBox;
    int exitCode = 0;
    {
        tavrin::win32::Form1 form1(tavrin::builtInAboutSettings(), launcher, messageBox);
        form1.onDestroyed = [] { PostQuitMessage(0); };
        form1.show(showCommand);
        exitCode = tavrin::win32::runMessageLoop();
    }
    if (SUCCEEDED(com))
        CoUninitialize();
    return exitCode;
}
