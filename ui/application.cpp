#include "application.h"

#include "clickable_label.h"
#include "window_icon.h"

#include <QApplication>

namespace tavrin {

void setUpApplication(QApplication& application) {
    // The title message boxes show (Qt's display name falls back to it). Not set as the display
    // name itself: on some platforms Qt appends that to every window title.
    application.setApplicationName(QStringLiteral("Tavrin Einheitenumrechner Beta"));
    application.setApplicationVersion(QStringLiteral(TAVRIN_VERSION));
    // Lets the desktop find the installed entry (and its icon) for the program's windows.
    QGuiApplication::setDesktopFileName(QStringLiteral(TAVRIN_APP_ID));
    application.setWindowIcon(windowIcon());
    installClickableLabelAccessibility();
}

} // namespace tavrin
