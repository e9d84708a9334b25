// A drop-down list of the fourteen units with an edit field, as both unit lists are.
#pragma once

#include "unit_catalogue.h"

#include <QComboBox>

namespace tavrin {

class UnitList : public QComboBox {
    Q_OBJECT

public:
    explicit UnitList(QWidget* parent = nullptr);

    // The selected unit, or noUnit. Typing selects the entry whose text is exactly the typed
    // text, and any other text leaves no entry selected; typed texts never join the list.
    UnitIndex listIndex() const { return static_cast<UnitIndex>(currentIndex()); }
    void setListIndex(UnitIndex index) { setCurrentIndex(index); }

private:
    void onTextEdited(const QString& text);
};

} // namespace tavrin
