// The main window: input box, source and target lists, the convert label, the output box.
#pragma once

#include "about_settings.h"
#include "form1_description.h"
#include "main_window_actions.h"
#include "message_box_shower.h"

#include <QPointer>
#include <QWidget>

namespace tavrin {

class Launcher;
class Uberf;

class Form1 : public QWidget {
    Q_OBJECT

public:
    // The launcher starts the About window's links, the message box shower tells of a refused
    // input and of a link that could not be opened; both must outlive the window.
    Form1(AboutSettings aboutSettings, Launcher& launcher, MessageBoxShower<QWidget*>& messageBox,
          QWidget* parent = nullptr);

    // The About window while it is open, else null (also while a closed one waits to be
    // deleted).
    Uberf* aboutWindow() const;

protected:
    // The About window belongs to this one: it closes with it, and the program ends.
    void closeEvent(QCloseEvent* event) override;

private:
    void onInputRefused();
    void showAboutWindow();

    AboutSettings aboutWindowSettings;
    Launcher& launcher;
    MessageBoxShower<QWidget*>& messageBox;
    QPointer<Uberf> uberf;
    // What the handler rows do, with this window's controls.
    MainWindowToolkit toolkit;
    // A refused paste or key is told once the event loop runs again; those refused before then
    // are told with it.
    bool refusalToTell = false;
};

} // namespace tavrin
