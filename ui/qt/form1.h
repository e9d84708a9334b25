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
    // The launcher opens the About window's links; the message box shower reports refused
    // input and links that failed to open. Both must outlive the window.
    Form1(AboutSettings aboutSettings, Launcher& launcher, MessageBoxShower<QWidget*>& messageBox,
          QWidget* parent = nullptr);

    // The open About window, else null (also while a closed one awaits deletion).
    Uberf* aboutWindow() const;

protected:
    // Closes the About window too, so the program ends.
    void closeEvent(QCloseEvent* event) override;

private:
    void onInputRefused();
    void showAboutWindow();

    AboutSettings aboutWindowSettings;
    Launcher& launcher;
    MessageBoxShower<QWidget*>& messageBox;
    QPointer<Uberf> uberf;
    // The actions' access to this window's controls.
    MainWindowToolkit toolkit;
    // A refusal is reported once the event loop runs again; further refusals until then share
    // that one message.
    bool refusalToTell = false;
};

} // namespace tavrin
