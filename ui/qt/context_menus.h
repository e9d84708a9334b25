// The context menus of a window's controls, from its menu entry rows: a right click on a control
// opens its menu, on a disabled control too. Qt gives a disabled control no context menu event
// and hands it on to the window: the window opens the menu of the control under the click.
#pragma once

#include "menu_entries.h"
#include "qt_conversions.h"

#include <QObject>
#include <QString>

#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace tavrin {

// An entry as the menu shows it, with what it does and whether it has anything to do now (a
// greyed entry has not).
struct ShownMenuEntry {
    QString control;
    QString text;
    std::function<void()> run;
    std::function<bool()> available;
};

class ContextMenus final : public QObject {
public:
    ContextMenus(QWidget& window, std::vector<ShownMenuEntry> entries);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window;
    const std::vector<ShownMenuEntry> entries;
};

// The window's menu entry rows in its controls' menus: `run` gets the row when its entry is
// chosen, and `available` tells whether it is offered or greyed. The rows are kept by
// reference, as the window's constant table.
template <typename Entries, typename Run, typename Available>
void offerContextMenus(QWidget& window, const Entries& rows, Run run, Available available) {
    std::vector<ShownMenuEntry> shown;
    for (const auto& row : rows)
        shown.push_back({toQString(row.control), toQString(shownEntryText(row)),
                         [run, &row] { run(row); }, [available, &row] { return available(row); }});
    new ContextMenus(window, std::move(shown));
}

} // namespace tavrin
