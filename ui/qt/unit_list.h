// A drop-down list of the catalogue's units with an edit field, as both unit lists are.
#pragma once

#include "unit_catalogue.h"

#include <QComboBox>

namespace tavrin {

class UnitList : public QComboBox {
    Q_OBJECT

public:
    explicit UnitList(QWidget* parent = nullptr);

    // The selected unit, or noUnit. It follows the edit field's text as the user types: the
    // unit that the whole text names, capitals and surrounding spaces aside (unitNamed), and
    // no unit for any other text. A typed beginning of a unit's text is completed to it, the
    // completed part selected, so typing on replaces it. Typed texts never join the list.
    UnitIndex listIndex() const { return static_cast<UnitIndex>(currentIndex()); }
    void setListIndex(UnitIndex index) { setCurrentIndex(index); }

protected:
    // A text that names a unit shows as the list writes it once the user leaves the field.
    void focusOutEvent(QFocusEvent* event) override;

private:
    void onTextEdited(const QString& text);
    void rememberEditField();

    // The edit field's text and how much of it was selected, as they were before the edit
    // that is being handled: an edit that makes the text longer than what stays of it typed
    // something, and only that is completed (Backspace and Delete are not).
    QString textBefore;
    qsizetype selectedBefore = 0;
};

} // namespace tavrin
