#include "about_settings.h"
#include "application.h"
#include "form1.h"
#include "launcher.h"
#include "message_box.h"
#include "platform_choice.h"
#include "platform_start.h"

#include <QApplication>

#include <cstdio>
#include <optional>
#include <vector>

int main(int, char* argv[]) {
    std::optional<tavrin::PlatformChoice> platform = tavrin::choosePlatforms();
    if (!platform) {
        std::fprintf(stderr, "%s\n", tavrin::noDisplayMessage);
        return 1;
    }
    // The program takes no arguments, and Qt gets none from the command line: its options
    // (-reverse, -style, -qwindowtitle, ...) would change the windows. Qt only gets the chosen
    // platforms.
    char platformOption[] = "-platform";
    std::vector<char*> arguments{argv[0]};
    if (platform->asOption)
        arguments.insert(arguments.end(), {platformOption, platform->platforms.data()});
    int argumentCount = int(arguments.size());
    arguments.push_back(nullptr);

    tavrin::PlatformStartWatch platformStart(platform->platforms);
    QApplication application(argumentCount, arguments.data());
    platformStart.end();
    tavrin::setUpApplication(application);

    tavrin::SystemLauncher launcher;
    tavrin::ModalMessageBox messageBox;
    tavrin::Form1 form1(tavrin::builtInAboutSettings(), launcher, messageBox);
    form1.show();
    return application.exec();
}
