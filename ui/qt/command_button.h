// A push button that Return and the keypad's Enter press while it has the focus, as Space
// does, without being the window's default button: Enter elsewhere in the window does nothing.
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
