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
    application.setWindowIcon(windowIcon());
    installClickableLabelAccessibility();
}

} // namespace tavrin
