/*
 * Builds the main window on freshly reset recorders before each test function and destroys it
 * afterwards; the About window opens through a real button click.
 */
#include "window_test.h"

#include "application.h"
#include "uberf.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

namespace tavrin {

Uberf* WindowTest::openAbout() {
    QTest::mouseClick(formControl<QPushButton>("Command1"), Qt::LeftButton);
    Uberf* about = form->aboutWindow();
    if (!about || !QTest::qWaitForWindowExposed(about))
        return nullptr;
    return about;
}

void WindowTest::initTestCase() { setUpApplication(*qApp); }

void WindowTest::init() {
    // Also undoes a test's changes, such as succeeds set to false.
    launcher = RecordingLauncher();
    messageBoxes = RecordingMessageBox<QWidget*>();
    form = std::make_unique<Form1>(aboutSettings, launcher, messageBoxes);
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
}

// Ends the window before the next init() resets the recorders it was built with.
void WindowTest::cleanup() { form.reset(); }

} // namespace tavrin
