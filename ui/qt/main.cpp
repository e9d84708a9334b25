#include "about_settings.h"
#include "application.h"
#include "form1.h"
#include "launcher.h"
#include "message_box.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    tavrin::setUpApplication(application);

    tavrin::SystemLauncher launcher;
    tavrin::ModalMessageBox messageBox;
    tavrin::Form1 form1(tavrin::builtInAboutSettings(), launcher, messageBox);
    form1.show();
    return application.exec();
}
