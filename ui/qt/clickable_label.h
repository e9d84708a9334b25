// A label that reports clicks and pointer movement, as the windows' links and convert label need.
#pragma once

#include <QAccessible>
#include <QLabel>

namespace tavrin {

class ClickableLabel : public QLabel {
    Q_OBJECT

public:
    explicit ClickableLabel(QWidget* parent = nullptr);

    // What assistive technology is told the label is (a button, a link); its press action
    // is a click.
    QAccessible::Role accessibleRole() const { return role; }
    void setAccessibleRole(QAccessible::Role accessibleRole) { role = accessibleRole; }

    // What a click does, for callers other than the mouse.
    void click() { emit clicked(); }

signals:
    // A left-button press and release, both over the label. A double-click (or a triple-click)
    // is one click. Where the label takes the focus (a link), Enter and Space on it are a click
    // too, once however long they are held.
    void clicked();
    // Only sent without a pressed button when mouse tracking is on.
    void mouseMoved();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // With the focus, a dotted frame around the label in its text colour, which reads on its
    // background whatever the theme, as the text does.
    void paintEvent(QPaintEvent* event) override;

private:
    bool leftButtonPressed = false;
    bool inDoubleClick = false;
    ulong lastDoubleClickPress = 0; // the time of the double-click's last press, in ms
    QAccessible::Role role = QAccessible::StaticText;
};

// Gives assistive technology its view of every ClickableLabel; installed once per application.
void installClickableLabelAccessibility();

} // namespace tavrin
