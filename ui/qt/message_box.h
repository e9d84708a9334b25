// How the main window tells the user something that needs an answer: a modal box with an OK
// button. Given to the window, so that tests can see what it says without answering a box.
#pragma once

class QString;
class QWidget;

namespace tavrin {

class MessageBoxShower {
public:
    virtual ~MessageBoxShower() = default;
    // Returns once the user has answered.
    virtual void show(QWidget* owner, const QString& caption, const QString& text) = 0;
};

// Qt's modal message box: the text, an OK button without a picture, no icon, and wide enough
// for the window manager to show its whole caption beside the title bar's buttons.
class ModalMessageBox final : public MessageBoxShower {
public:
    void show(QWidget* owner, const QString& caption, const QString& text) override;
};

// The least width of a message box whose caption is `caption`.
int messageBoxWidthFor(const QString& caption);

} // namespace tavrin
