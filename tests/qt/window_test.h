// What the windows' tests share: the application set up as the program sets it up, a launcher
// and a message box that only record, the main window built anew for each test function, and
// ways to find its controls and to open the About window.
//
// A test class derives from WindowTest; its own init() or cleanup(), if it has one, calls the
// fixture's first.
#pragma once

#include "about_settings.h"
#include "form1.h"
#include "qt_conversions.h"
#include "recording_launcher.h"
#include "recording_message_box.h"
#include "test_about_settings.h"

#include <QObject>
#include <QString>
#include <QTest>
#include <QWidget>

#include <memory>
#include <vector>

namespace tavrin {

class Uberf;

// How QCOMPARE shows a command that is not the one expected.
inline char* toString(const ShellCommand& command) {
    return QTest::toString(QStringLiteral("{%1, %2, %3}")
                               .arg(toQString(command.program), toQString(command.argument))
                               .arg(command.windowStyle));
}

// The control of that objectName in the window; a test without it cannot go on.
template <typename Control> Control* control(const QWidget* window, const char* name) {
    auto* found = window->findChild<Control*>(toQString(name));
    if (!found)
        qFatal("no control %s in %s", name, qPrintable(window->objectName()));
    return found;
}

class WindowTest : public QObject {
    Q_OBJECT

protected:
    // The main window is built with these; a test class may set others in its constructor.
    AboutSettings aboutSettings = testAboutSettings;
    RecordingLauncher launcher;
    RecordingMessageBox<QWidget*> messageBoxes;
    std::unique_ptr<Form1> form;

    template <typename Control> Control* formControl(const char* name) const {
        return control<Control>(form.get(), name);
    }

    // Clicks "Über dieses Programm" and waits until the About window shows; null if none does.
    Uberf* openAbout();

    // Protected, so that QtTest calls them around each test function but runs none as a test.
protected slots:
    void initTestCase();
    void init();
    void cleanup();
};

} // namespace tavrin
