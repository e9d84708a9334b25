#include "application.h"

#include "clickable_label.h"
#include "window_icon.h"

#include <QApplication>

namespace tavrin {

QString applicationTitle() { return QStringLiteral("Tavrin Einheitenumrechner Beta"); }

void setUpApplication(QApplication& application) {
    // Not setApplicationDisplayName: on some platforms Qt appends that to every window title.
    application.setApplicationName(applicationTitle());
    application.setApplicationVersion(QStringLiteral(TAVRIN_VERSION));
    // Lets the desktop find the installed entry (and its icon) for the program's windows.
    QGuiApplication::setDesktopFileName(QStringLiteral(TAVRIN_APP_ID));
    application.setWindowIcon(windowIcon());
    installClickableLabelAccessibility();
}

} // namespace tavrin
