#include "no_unit_mark.h"

#include "no_unit_warning.h"
#include "qt_conversions.h"
#include "unit_list.h"

#include <QAccessible>
#include <QEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>

namespace tavrin {
namespace {

QRectF cells(const noUnitWarning::GridRect& r, qreal cell) {
    return {r.left * cell, r.top * cell, r.width * cell, r.height * cell};
}

} // namespace

NoUnitMark::NoUnitMark(UnitList& list) : QWidget(&list), list(list) {
    const int side = pixelsFromTwips(noUnitWarning::side);
    resize(side, side);
    setToolTip(toQString(noUnitWarning::text));
    // A click on the mark acts like one on the field: the list takes the focus.
    setFocusPolicy(Qt::NoFocus);
    hide();
    list.lineEdit()->installEventFilter(this);
    connect(&list, &UnitList::currentIndexChanged, this, &NoUnitMark::followList);
    followList();
}

void NoUnitMark::followList() {
    const bool namesNoUnit = list.listIndex() == noUnit;
    // isHidden(), not isVisible(): nothing is visible before the window is first shown.
    if (namesNoUnit == !isHidden())
        return;
    QLineEdit* field = list.lineEdit();
    const int room = pixelsFromTwips(noUnitWarning::side + 2 * noUnitWarning::gap);
    field->setTextMargins(0, 0, namesNoUnit ? room : 0, 0);
    // The tooltip covers the whole field, not only the small mark.
    field->setToolTip(namesNoUnit ? toolTip() : QString());
    place();
    setVisible(namesNoUnit);
    raise();
    QAccessibleEvent changed(&list, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
}

// At the field's right end, centred vertically.
void NoUnitMark::place() {
    const QRect field = list.lineEdit()->geometry();
    const int gap = pixelsFromTwips(noUnitWarning::gap);
    move(field.right() + 1 - gap - width(), field.top() + (field.height() - height()) / 2);
}

bool NoUnitMark::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize)
        place();
    return false;
}

// The triangle in the field's text colour, the exclamation mark in its background colour, so it
// is as readable as the field's text in any theme.
void NoUnitMark::paintEvent(QPaintEvent*) {
    namespace mark = noUnitWarning;
    const QPalette& colours = list.lineEdit()->palette();
    const qreal cell = qreal(width()) / mark::grid;
    QPainterPath triangle;
    triangle.moveTo(mark::triangle[0].x * cell, mark::triangle[0].y * cell);
    for (const mark::GridPoint& p : mark::triangle)
        triangle.lineTo(p.x * cell, p.y * cell);
    triangle.closeSubpath();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(triangle, colours.color(QPalette::Text));
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const mark::GridRect& r : {mark::bar, mark::dot})
        painter.fillRect(cells(r, cell), colours.color(QPalette::Base));
}

} // namespace tavrin
