// A push button that Return and keypad Enter press when it has the focus, like Space. It is
// not a default button, so Enter elsewhere in the window does not press it.
#pragma once

#include <QPushButton>

namespace tavrin {

class CommandButton : public QPushButton {
    Q_OBJECT

public:
    explicit CommandButton(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace tavrin
