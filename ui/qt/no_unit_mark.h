// The warning mark and tooltip at the end of a unit list's edit field while its text names no
// unit. Assistive technology is told when it appears or goes (the list's description then
// starts with the warning).
#pragma once

#include <QWidget>

namespace tavrin {

class UnitList;

class NoUnitMark final : public QWidget {
    Q_OBJECT

public:
    // A child of the list, over the edit field's right end; follows the list's selection.
    explicit NoUnitMark(UnitList& list);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void followList();
    void place();

    UnitList& list;
};

} // namespace tavrin
