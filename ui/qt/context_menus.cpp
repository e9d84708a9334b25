#include "context_menus.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QWidget>

#include <algorithm>

namespace tavrin {

ContextMenus::ContextMenus(QWidget& window, std::vector<ShownMenuEntry> entries)
    : QObject(&window), window(window), entries(std::move(entries)) {
    window.installEventFilter(this);
}

// A control with its own menu takes the event first; only the others, disabled ones included,
// pass it to the window.
bool ContextMenus::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &window || event->type() != QEvent::ContextMenu)
        return false;
    const auto* asked = static_cast<QContextMenuEvent*>(event);
    QWidget* control = window.childAt(asked->pos());
    while (control && control->parentWidget() != &window)
        control = control->parentWidget();
    const auto ofControl = [control](const ShownMenuEntry& entry) {
        return entry.control == control->objectName();
    };
    if (!control || std::none_of(entries.begin(), entries.end(), ofControl))
        return false;
    auto* menu = new QMenu(&window);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (const ShownMenuEntry& entry : entries) {
        if (!ofControl(entry))
            continue;
        QAction* action = menu->addAction(entry.text);
        action->setEnabled(entry.available());
        connect(action, &QAction::triggered, this, entry.run);
    }
    // Not exec(), so the window keeps running while the menu is open.
    menu->popup(asked->globalPos());
    return true;
}

} // namespace tavrin
