// A label that reports clicks and pointer movement, as the windows' links and convert label need.
#pragma once

#include <QLabel>

namespace tavrin {

class ClickableLabel : public QLabel {
    Q_OBJECT

public:
    explicit ClickableLabel(const QString& text, QWidget* parent = nullptr);

signals:
    // A left-button press and release, both over the label.
    void clicked();
    // Only sent without a pressed button when mouse tracking is on.
    void mouseMoved();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    bool leftButtonPressed = false;
};

} // namespace tavrin
