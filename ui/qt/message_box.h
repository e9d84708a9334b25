// The program's message box in Qt.
#pragma once

#include "message_box_shower.h"

class QString;
class QWidget;

namespace tavrin {

// Qt's modal message box with the text and a plain OK button, no icon. It is wide enough for
// the whole caption beside the title bar's buttons, takes only keys pressed while it is shown
// (MessageBoxKeys), and gives the focus back to the previous control when closed.
class ModalMessageBox final : public MessageBoxShower<QWidget*> {
public:
    void show(QWidget* owner, std::string_view caption, std::string_view text) override;
};

// The minimum width of a message box with this caption.
int messageBoxWidthFor(const QString& caption);

} // namespace tavrin
