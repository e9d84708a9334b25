// A drop-down list of the catalogue's units with an edit field (both unit lists).
#pragma once

#include "unit_catalogue.h"

#include <QComboBox>

namespace tavrin {

class UnitList : public QComboBox {
    Q_OBJECT

public:
    explicit UnitList(QWidget* parent = nullptr);

    // The selected unit, or noUnit. It follows the typed text: the unit the whole text names,
    // ignoring case and surrounding spaces (unitNamed), else noUnit. A typed prefix is
    // completed, with the completion selected so further typing replaces it. Typed texts are
    // never added to the list.
    UnitIndex listIndex() const { return static_cast<UnitIndex>(currentIndex()); }
    void setListIndex(UnitIndex index) { setCurrentIndex(index); }

protected:
    // On leaving the field, a text that names a unit is rewritten as the list spells it.
    void focusOutEvent(QFocusEvent* event) override;

private:
    void onTextEdited(const QString& text);
    void rememberEditField();

    // The edit field's text and selection length before the current edit. Only an edit that
    // adds text is completed (not Backspace or Delete).
    QString textBefore;
    qsizetype selectedBefore = 0;
};

} // namespace tavrin
