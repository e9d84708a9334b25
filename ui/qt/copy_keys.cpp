/*
 * Sees key presses ahead of the window's widgets and decides by the current focus, not the watched
 * object, whether to run the copy callback or let them through.
 */
#include "copy_keys.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>

namespace tavrin {
namespace {

// Whether the focused line edit (or a list's edit field) has a selection.
bool focusHasSelection() {
    QWidget* focused = QApplication::focusWidget();
    if (auto* list = qobject_cast<QComboBox*>(focused))
        focused = list->lineEdit();
    const auto* field = qobject_cast<QLineEdit*>(focused);
    return field && field->hasSelectedText();
}

} // namespace

CopyKeys::CopyKeys(QWidget& window, std::function<void()> copy)
    : QObject(&window), window(window), copy(std::move(copy)) {
    window.installEventFilter(this);
    // The search also finds child windows and their contents; the window() check leaves those out.
    for (QWidget* widget : window.findChildren<QWidget*>())
        if (widget->window() == &window)
            widget->installEventFilter(this);
}

bool CopyKeys::eventFilter(QObject*, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    if (!static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy) || focusHasSelection())
        return false;
    copy();
    // Consumed, so the press cannot climb to a filtered parent and copy twice.
    return true;
}

} // namespace tavrin
