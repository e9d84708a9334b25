// The context menus of a window's controls, built from its menu entry rows. Qt sends a disabled
// control no context menu event and passes it to the window instead, so the window opens the
// menu of the control under the click.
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

// An entry as shown, with its action and whether it is available now (else greyed out).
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

// Adds the window's menu entry rows to its controls' menus. `run` gets the chosen row;
// `available` says whether a row is offered or greyed. The rows (a constant table) are kept by
// reference.
template <typename Entries, typename Run, typename Available>
void offerContextMenus(QWidget& window, const Entries& rows, Run run, Available available) {
    std::vector<ShownMenuEntry> shown;
    for (const auto& row : rows)
        shown.push_back({toQString(row.control), toQString(shownEntryText(row)),
                         [run, &row] { run(row); }, [available, &row] { return available(row); }});
    new ContextMenus(window, std::move(shown));
}

} // namespace tavrin
