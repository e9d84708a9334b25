// Paste benchmark of the Qt windows: after Ctrl+V pastes a text of digits into a box, how long
// until the window responds again, and the peak memory of the paste, by text length.
//   paste_bench [RUNS]   (default 5; a paste slower than a second is timed once)
// Run on $DISPLAY, its own Xvfb (tools/bench-paste). A paste is timed from the key press until
// the window has handled it, repainted and emptied its queue, i.e. until it would take the next
// key. Four boxes: a line edit and a unit list with no length limit (as the main window's boxes
// were before their limit), and the main window's input box and source list, which refuse texts
// longer than longestInput. The benchmark owns the clipboard, so only the box is timed, not a
// transfer between programs.

#include "application.h"
#include "form1.h"
#include "input_limit.h"
#include "paste_table.h"
#include "recording_launcher.h"
#include "recording_message_box.h"
#include "unit_list.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Peak resident memory since the last reset, in MiB (VmHWM). Writing 5 to clear_refs resets it
// (Linux 4.0 and later).
void resetPeakMemory() { std::ofstream("/proc/self/clear_refs") << "5"; }
double memoryMiB(const char* key) {
    std::ifstream status("/proc/self/status");
    std::string name;
    while (status >> name) {
        if (name == key) {
            double kib = 0;
            status >> kib;
            return kib / 1024;
        }
        status.ignore(1 << 12, '\n');
    }
    return 0;
}

void drainEvents() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

Paste pasteOnce(QLineEdit& edit, QWidget& window, const QString& text) {
    edit.clear();
    edit.setFocus();
    drainEvents();
    const double before = memoryMiB("VmRSS:");
    resetPeakMemory();

    const auto start = Clock::now();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_V, Qt::ControlModifier);
    QApplication::sendEvent(&edit, &press);
    QApplication::sendEvent(&edit, &release);
    window.repaint();
    drainEvents();
    const double milliseconds =
        std::chrono::duration<double, std::milli>(Clock::now() - start).count();

    const Paste paste{milliseconds, memoryMiB("VmHWM:") - before, edit.text() == text};
    edit.clear();
    drainEvents();
    return paste;
}

struct Box : PasteColumn {
    QLineEdit* edit;
    QWidget* window;
};

} // namespace

int main(int argc, char* argv[]) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    QApplication application(argc, argv);
    tavrin::setUpApplication(application);

    // The boxes as before their limit: any length, with QLineEdit's own limit of 32767 lifted.
    QWidget bare;
    auto* layout = new QVBoxLayout(&bare);
    auto* anyLength = new QLineEdit;
    auto* anyLengthList = new tavrin::UnitList;
    for (QLineEdit* edit : {anyLength, anyLengthList->lineEdit()})
        edit->setMaxLength(std::numeric_limits<int>::max());
    layout->addWidget(anyLength);
    layout->addWidget(anyLengthList);
    bare.resize(232, 80);
    bare.show();

    tavrin::RecordingLauncher launcher;
    tavrin::RecordingMessageBox<QWidget*> messages;
    tavrin::Form1 form(tavrin::builtInAboutSettings(), launcher, messages);
    form.move(260, 0);
    form.show();
    drainEvents();

    std::vector<Box> boxes{
        {{"line edit, any length"}, anyLength, &bare},
        {{"unit list, any length"}, anyLengthList->lineEdit(), &bare},
        {{"Text1"}, form.findChild<QLineEdit*>(QStringLiteral("Text1")), &form},
        {{"Combo1"},
         form.findChild<tavrin::UnitList*>(QStringLiteral("Combo1"))->lineEdit(),
         &form},
    };

    std::printf("Qt: time from Ctrl+V until the window answers again, median of %d runs, and "
                "the memory the paste took at its peak; Text1 and Combo1 refuse a text longer "
                "than %d characters\n",
                runs, tavrin::longestInput);
    QString text;
    printPasteTable(
        boxes, 33, runs, messages.shown,
        [&](std::size_t length) {
            text = QString(qsizetype(length), QLatin1Char('7'));
            QGuiApplication::clipboard()->setText(text);
            drainEvents();
            return true;
        },
        [&](Box& box, std::size_t) { return pasteOnce(*box.edit, *box.window, text); },
        [](const PasteCell& cell, char* figure, std::size_t size) {
            std::snprintf(figure, size, "%9.1f ms %7.1f MiB %s%s", cell.median, cell.peakMiB,
                          cell.outcome, cell.felt);
        });
    return 0;
}
