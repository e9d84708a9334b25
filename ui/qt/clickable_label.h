// A label that reports clicks and pointer moves, for the links and the convert label.
#pragma once

#include <QAccessible>
#include <QLabel>

namespace tavrin {

class ClickableLabel : public QLabel {
    Q_OBJECT

public:
    explicit ClickableLabel(QWidget* parent = nullptr);

    // The role for assistive technology (button or link); its press action is a click.
    QAccessible::Role accessibleRole() const { return role; }
    void setAccessibleRole(QAccessible::Role accessibleRole) { role = accessibleRole; }

    // Clicks the label without the mouse.
    void click() { emit clicked(); }

signals:
    // A left press and release, both over the label. A double- or triple-click counts once.
    // If the label takes the focus (a link), Enter and Space click too, once per press.
    void clicked();
    // Without a pressed button, only sent when mouse tracking is on.
    void mouseMoved();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // When focused, draws a dotted frame in the text colour, so it is as readable as the text
    // in any theme.
    void paintEvent(QPaintEvent* event) override;

private:
    bool leftButtonPressed = false;
    bool inDoubleClick = false;
    ulong lastDoubleClickPress = 0; // time of the double-click's last press, in ms
    QAccessible::Role role = QAccessible::StaticText;
};

// Registers the accessibility interface for ClickableLabel; call once per application.
void installClickableLabelAccessibility();

} // namespace tavrin
