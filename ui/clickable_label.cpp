#include "clickable_label.h"

#include <QMouseEvent>

#include <utility>

namespace tavrin {

ClickableLabel::ClickableLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}

void ClickableLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        leftButtonPressed = true;
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    const bool wasPressed = std::exchange(leftButtonPressed, false);
    if (wasPressed && rect().contains(event->position().toPoint()))
        emit clicked();
}

// Handled here and not passed on, so that a move over the label never reaches its window.
void ClickableLabel::mouseMoveEvent(QMouseEvent*) { emit mouseMoved(); }

} // namespace tavrin
