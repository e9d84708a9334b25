// The mark at the end of a unit list's edit field while its text names no unit, with its
// tooltip; assistive technology is told as it comes and goes (the list's description then
// begins with the warning).
#pragma once

#include <QWidget>

namespace tavrin {

class UnitList;

class NoUnitMark final : public QWidget {
    Q_OBJECT

public:
    // A child of the list, over its edit field's end; it follows the list's selection.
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
