// Ctrl+C (and the platform's other copy keys) anywhere in a window: a field with a selection
// copies it as usual; anywhere else (no selection, a button) runs the window's own copy.
#pragma once

#include <QObject>

#include <functional>

class QWidget;

namespace tavrin {

class CopyKeys final : public QObject {
public:
    // Filters the window and each of its current widgets: a field takes the copy keys even
    // with nothing selected, so they would never reach the window.
    CopyKeys(QWidget& window, std::function<void()> copy);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window;
    const std::function<void()> copy;
};

} // namespace tavrin
