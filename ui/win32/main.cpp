#include "about_settings.h"
#include "dynamic_annotations.h"
#include "form1.h"
#include "form1_description.h"
#include "launcher.h"
#include "message_box.h"
#include "message_loop.h"
#include "wide_text.h"

#include <windows.h>

#include <commctrl.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int showCommand) {
    // COM is started where it is used, by the controls' annotations and the About window's
    // picture, once the main window is on the screen.
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);

    tavrin::SystemLauncher launcher;
    tavrin::win32::ModalMessageBox messageBox;
    tavrin::win32::DynamicAnnotations annotations;
    int exitCode = 0;
    {
        tavrin::win32::Form1 form1(tavrin::builtInAboutSettings(), launcher, messageBox,
                                   annotations);
        // Without a desktop for its window the program says so, if a box can still be shown,
        // and ends.
        if (!form1.handle()) {
            MessageBoxW(nullptr, tavrin::wideFromUtf8(tavrin::form1::windowNotOpened).c_str(),
                        tavrin::wideFromUtf8(tavrin::form1::applicationTitle).c_str(),
                        MB_OK | MB_ICONERROR);
            return 1;
        }
        form1.onDestroyed = [] { PostQuitMessage(0); };
        form1.show(showCommand);
        exitCode = tavrin::win32::runMessageLoop();
    }
    return exitCode;
}
