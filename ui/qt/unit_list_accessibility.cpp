/*
 * Gives Qt a factory that makes an accessibility view for unit lists and leaves other objects
 * alone. The view stores no state of its own: each query reads the widget, its edit field or its
 * popup list at that moment.
 */
#include "unit_list_accessibility.h"

#include "no_unit_warning.h"
#include "qt_conversions.h"
#include "unit_list.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QLineEdit>

namespace tavrin {
namespace {

// Its children are the list and the edit field, as for any combo box: a screen reader walks the
// list's entries and reads the field.
class AccessibleUnitList final : public QAccessibleWidget {
public:
    explicit AccessibleUnitList(UnitList* list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

    QString text(QAccessible::Text kind) const override {
        switch (kind) {
        case QAccessible::Name: return list()->accessibleName();
        // The field's text rather than the selected entry, so a text that names no unit is read
        // out too.
        case QAccessible::Value: return list()->lineEdit()->text();
        case QAccessible::Description: {
            const QString description = list()->accessibleDescription();
            if (list()->listIndex() != noUnit)
                return description;
            // Built anew for each query and not written back to the widget, so the warning goes as
            // soon as the text names a unit.
            return toQString(noUnitWarning::describedNamingNoUnit(toUtf8(description)));
        }
        default: return QAccessibleWidget::text(kind);
        }
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        state.expanded = list()->view()->isVisible();
        return state;
    }

    int childCount() const override { return 2; }

    // The numbering (0 the list, 1 the field) must agree with childCount and indexOfChild.
    QAccessibleInterface* child(int index) const override {
        switch (index) {
        case 0: return QAccessible::queryAccessibleInterface(list()->view());
        case 1: return QAccessible::queryAccessibleInterface(list()->lineEdit());
        default: return nullptr;
        }
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child)
            return -1;
        if (child->object() == list()->view())
            return 0;
        if (child->object() == list()->lineEdit())
            return 1;
        return -1;
    }

    // The point is in screen coordinates, so the field's rectangle is mapped there first. With the
    // field at (200, 100) and 120 x 24 in size, (210, 110) finds it, while (330, 110) gives null:
    // no child there.
    QAccessibleInterface* childAt(int x, int y) const override {
        const QLineEdit* field = list()->lineEdit();
        if (QRect(field->mapToGlobal(QPoint(0, 0)), field->size()).contains(x, y))
            return child(1);
        return nullptr;
    }

    // The list is its field's focus proxy: while it has the focus, typing goes to the field.
    QAccessibleInterface* focusChild() const override {
        return list()->hasFocus() ? child(1) : nullptr;
    }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }

    // Both actions toggle the popup, so either one also closes an open list.
    void doAction(const QString& action) override {
        if (action != showMenuAction() && action != pressAction())
            return;
        if (list()->view()->isVisible())
            list()->hidePopup();
        else
            list()->showPopup();
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    // The cast holds because the factory creates this view only for a UnitList.
    UnitList* list() const { return static_cast<UnitList*>(widget()); }
};

// Null lets Qt go on to other factories and its own views. A view returned here belongs to Qt,
// which deletes it.
QAccessibleInterface* unitListAccessibility(const QString&, QObject* object) {
    if (auto* list = qobject_cast<UnitList*>(object))
        return new AccessibleUnitList(list);
    return nullptr;
}

} // namespace

void installUnitListAccessibility() { QAccessible::installFactory(unitListAccessibility); }

} // namespace tavrin
