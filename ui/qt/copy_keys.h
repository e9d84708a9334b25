// Ctrl+C, and the platform's other copy keys, anywhere in a window: in a field with a selection
// they copy it, as the field does; elsewhere (a field with nothing selected, a button) they run
// the window's own copy.
#pragma once

#include <QObject>

#include <functional>

class QWidget;

namespace tavrin {

class CopyKeys final : public QObject {
public:
    // On the window and on each of its widgets there now: a field takes the keys itself, even
    // with nothing to copy, before they could reach the window.
    CopyKeys(QWidget& window, std::function<void()> copy);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window;
    const std::function<void()> copy;
};

} // namespace tavrin
