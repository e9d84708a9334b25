#include "clickable_label.h"

#include <QAccessibleWidget>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleHints>

#include <utility>

namespace tavrin {
namespace {

class AccessibleClickableLabel final : public QAccessibleWidget {
public:
    explicit AccessibleClickableLabel(ClickableLabel* label) : QAccessibleWidget(label) {}

    // Read each time: the interface may be created before the role is set.
    QAccessible::Role role() const override { return label()->accessibleRole(); }

    QString text(QAccessible::Text kind) const override {
        const QString text = QAccessibleWidget::text(kind);
        if (kind == QAccessible::Name && text.isEmpty())
            return label()->text();
        return text;
    }

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString& action) override {
        if (action == pressAction())
            label()->click();
    }

    // No shortcut: links are reached with Tab, like every control.
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    ClickableLabel* label() const { return static_cast<ClickableLabel*>(widget()); }
};

QAccessibleInterface* clickableLabelAccessibility(const QString& className, QObject* object) {
    Q_UNUSED(className);
    if (auto* label = qobject_cast<ClickableLabel*>(object))
        return new AccessibleClickableLabel(label);
    return nullptr;
}

} // namespace

void installClickableLabelAccessibility() {
    QAccessible::installFactory(clickableLabelAccessibility);
}

ClickableLabel::ClickableLabel(QWidget* parent) : QLabel(parent) {}

void ClickableLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    // A press soon after a double-click is a triple-click: no new click.
    if (inDoubleClick && event->timestamp() - lastDoubleClickPress <=
                             ulong(QGuiApplication::styleHints()->mouseDoubleClickInterval())) {
        lastDoubleClickPress = event->timestamp();
        return;
    }
    inDoubleClick = false;
    leftButtonPressed = true;
}

// The second press of a double-click: the first press already clicked. (QLabel would treat
// it as a press, and its release as a second click.)
void ClickableLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    inDoubleClick = true;
    lastDoubleClickPress = event->timestamp();
    leftButtonPressed = false;
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    const bool wasPressed = std::exchange(leftButtonPressed, false);
    if (wasPressed && rect().contains(event->position().toPoint()))
        emit clicked();
}

// Not passed on, so a move over the label never reaches the window.
void ClickableLabel::mouseMoveEvent(QMouseEvent*) { emit mouseMoved(); }

void ClickableLabel::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const bool clickKey = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
    if (!clickKey || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        QLabel::keyPressEvent(event);
        return;
    }
    if (!event->isAutoRepeat())
        emit clicked();
}

void ClickableLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    // Every other pixel, like a standard focus rectangle.
    QPen dotted(palette().color(foregroundRole()), 1);
    dotted.setDashPattern({1, 1});
    QPainter painter(this);
    painter.setPen(dotted);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace tavrin
