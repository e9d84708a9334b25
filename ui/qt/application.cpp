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
    // The message boxes' caption (Qt's display name falls back to it). Not set as the display
    // name: on some platforms Qt appends that to every window title.
    application.setApplicationName(toQString(form1::applicationTitle));
    application.setApplicationVersion(toQString(build::version));
    // Lets the desktop match the windows to the installed .desktop entry and its icon.
    QGuiApplication::setDesktopFileName(toQString(build::appId));
    application.setWindowIcon(windowIcon());
    installClickableLabelAccessibility();
    installUnitListAccessibility();
    installGermanQtTexts(application);
}

// The program is German only, so Qt's own texts (edit box context menus, message box buttons)
// are German too, whatever the desktop's language.
void installGermanQtTexts(QApplication& application) {
    auto* translator = new QTranslator(&application);
    if (translator->load(QStringLiteral("qtbase_de"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace tavrin
