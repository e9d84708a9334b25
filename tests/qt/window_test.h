// What the windows' tests share: the application set up as the program sets it up, a launcher
// and a message box that only record, the main window built anew for each test function, and
// ways to find its controls and to open the About window.
//
// A test class derives from WindowTest; its own init() or cleanup(), if it has one, calls the
// fixture's first.
#pragma once

#include "about_settings.h"
#include "form1.h"
#include "form_builder.h"
#include "qt_conversions.h"
#include "recording_launcher.h"
#include "recording_message_box.h"
#include "test_about_settings.h"

#include <QObject>
#include <QString>
#include <QTest>
#include <QWidget>

#include <memory>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace tavrin {

class Uberf;

// How QCOMPARE shows a command that is not the one expected.
inline char* toString(const ShellCommand& command) {
    return QTest::toString(QStringLiteral("{%1, %2, %3}")
                               .arg(toQString(command.program), toQString(command.argument))
                               .arg(command.windowStyle));
}

// The control of that name in the window, of that class, as the windows look their controls up;
// a test without it cannot go on, and stops there, naming the window and the control.
template <typename Control> Control* control(const QWidget* window, std::string_view name) {
    try {
        return controlNamed<Control>(*window, name);
    } catch (const std::out_of_range& missing) {
        qFatal("%s", missing.what());
    }
}

class WindowTest : public QObject {
    Q_OBJECT

protected:
    // The main window is built with these; a test class may set others in its constructor.
    AboutSettings aboutSettings = testAboutSettings;
    RecordingLauncher launcher;
    RecordingMessageBox<QWidget*> messageBoxes;
    std::unique_ptr<Form1> form;

    template <typename Control> Control* formControl(std::string_view name) const {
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
