// The main window's message box, as Qt shows it.
#pragma once

#include "message_box_shower.h"

class QString;
class QWidget;

namespace tavrin {

// Qt's modal message box: the text, an OK button without a picture, no icon, and wide enough
// for the window manager to show its whole caption beside the title bar's buttons. It takes
// only keys pressed while it shows (MessageBoxKeys); closed, it gives the focus back to the
// control that had it.
class ModalMessageBox final : public MessageBoxShower<QWidget*> {
public:
    void show(QWidget* owner, std::string_view caption, std::string_view text) override;
};

// The least width of a message box whose caption is `caption`.
int messageBoxWidthFor(const QString& caption);

} // namespace tavrin
