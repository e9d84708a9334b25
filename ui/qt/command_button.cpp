#include "command_button.h"

#include <QKeyEvent>

namespace tavrin {

CommandButton::CommandButton(QWidget* parent) : QPushButton(parent) {
    // A default button would take Enter from every control of the window.
    setAutoDefault(false);
}

void CommandButton::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (enter && plain && !event->isAutoRepeat()) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

} // namespace tavrin
