// The window tests' fixture: the application set up as in the program, a recording launcher
// and message box, a new main window for each test function, and helpers to find controls and
// open the About window.
//
// A test class derives from WindowTest; its own init() or cleanup() must call the fixture's
// first.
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

// How QCOMPARE prints a command.
inline char* toString(const ShellCommand& command) {
    return QTest::toString(QStringLiteral("{%1, %2, %3}")
                               .arg(toQString(command.program), toQString(command.argument))
                               .arg(command.windowStyle));
}

// The named control, of the given class, looked up as the windows do. If it is missing the test
// stops there, naming the window and the control.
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
    // The main window is built with these; a test class may change them in its constructor.
    AboutSettings aboutSettings = testAboutSettings;
    RecordingLauncher launcher;
    RecordingMessageBox<QWidget*> messageBoxes;
    std::unique_ptr<Form1> form;

    template <typename Control> Control* formControl(std::string_view name) const {
        return control<Control>(form.get(), name);
    }

    // Clicks "Über dieses Programm" and waits for the About window; null if it does not show.
    Uberf* openAbout();

    // Protected, so QtTest calls them around each test function but does not run them as tests.
protected slots:
    void initTestCase();
    void init();
    void cleanup();
};

} // namespace tavrin
