#include "about_settings.h"
#include "application.h"
#include "display_check.h"
#include "form1.h"
#include "launcher.h"
#include "message_box.h"

#include <QApplication>

#include <cstdio>

int main(int, char* argv[]) {
    if (!tavrin::graphicalDisplayFound()) {
        std::fprintf(stderr, "%s\n", tavrin::noDisplayMessage);
        return 1;
    }
    // The program takes no arguments, and Qt is given none of the command line: its own
    // options (-reverse, -style, -qwindowtitle, ...) would change the windows.
    int argumentCount = 1;
    char* arguments[] = {argv[0], nullptr};
    QApplication application(argumentCount, arguments);
    tavrin::setUpApplication(application);

    tavrin::SystemLauncher launcher;
    tavrin::ModalMessageBox messageBox;
    tavrin::Form1 form1(tavrin::builtInAboutSettings(), launcher, messageBox);
    form1.show();
    return application.exec();
}
