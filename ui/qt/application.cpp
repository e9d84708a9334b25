#include "application.h"

#include "build_values.h"
#include "clickable_label.h"
#include "form1_description.h"
#include "qt_conversions.h"
#include "unit_list_accessibility.h"
#include "window_icon.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace tavrin {

void setUpApplication(QApplication& application) {
    // The title message boxes show (Qt's display name falls back to it). Not set as the display
    // name itself: on some platforms Qt appends that to every window title.
    application.setApplicationName(toQString(form1::applicationTitle));
    application.setApplicationVersion(toQString(build::version));
    // Lets the desktop find the installed entry (and its icon) for the program's windows.
    QGuiApplication::setDesktopFileName(toQString(build::appId));
    application.setWindowIcon(windowIcon());
    installClickableLabelAccessibility();
    installUnitListAccessibility();
    installGermanQtTexts(application);
}

// Qt's own texts (the edit boxes' context menus, the message box's button) in German like
// the program's, whatever the desktop's language: the program speaks German only.
void installGermanQtTexts(QApplication& application) {
    auto* translator = new QTranslator(&application);
    if (translator->load(QStringLiteral("qtbase_de"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace tavrin
