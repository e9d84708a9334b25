#include "application.h"

#include <QApplication>
#include <QIcon>

namespace tavrin {

QString applicationTitle() { return QStringLiteral("Tavrin Einheitenumrechner Beta"); }

void setUpApplication(QApplication& application) {
    // Not setApplicationDisplayName: on some platforms Qt appends that to every window title.
    application.setApplicationName(applicationTitle());
    application.setApplicationVersion(QStringLiteral(TAVRIN_VERSION));
    // The PNG images rather than the .ico: Qt reads PNG without loading an image plug-in.
    QIcon icon;
    icon.addFile(QStringLiteral(":/icons/einheitenumrechner-16.png"), QSize(16, 16));
    icon.addFile(QStringLiteral(":/icons/einheitenumrechner-32.png"), QSize(32, 32));
    application.setWindowIcon(icon);
}

} // namespace tavrin
