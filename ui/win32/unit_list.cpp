#include "unit_list.h"

#include "wide_text.h"

namespace tavrin::win32 {

UnitIndex unitWithText(std::wstring_view text) {
    const std::string utf8 = utf8FromWide(text);
    for (std::size_t i = 0; i < unitCount; ++i)
        if (unitTable[i].listText == utf8)
            return static_cast<UnitIndex>(i);
    return noUnit;
}

void UnitList::setListIndex(UnitIndex unit) {
    index = isUnit(unit) ? unit : noUnit;
    SendMessageW(combo, CB_SETCURSEL, WPARAM(index), 0);
}

void UnitList::onEditChange() { index = unitWithText(windowText(combo)); }

void UnitList::onSelChange() {
    const auto selected = static_cast<int>(SendMessageW(combo, CB_GETCURSEL, 0, 0));
    index = selected == CB_ERR ? noUnit : static_cast<UnitIndex>(selected);
}

} // namespace tavrin::win32
