#include "unit_list.h"

#include "qt_conversions.h"

#include <QLineEdit>

#include <limits>

namespace tavrin {

UnitList::UnitList(QWidget* parent) : QComboBox(parent) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    // Completion would change what the user typed into another unit's text.
    setCompleter(nullptr);
    // Whatever the user pastes stays whole, as in the input box.
    lineEdit()->setMaxLength(std::numeric_limits<int>::max());
    // All of them at once: a scroll bar would leave the entries too little room.
    setMaxVisibleItems(int(unitCount));
    for (const UnitRow& row : unitTable)
        addItem(toQString(row.listText));
    connect(lineEdit(), &QLineEdit::textEdited, this, &UnitList::onTextEdited);
}

void UnitList::onTextEdited(const QString& text) {
    const int entry = findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (entry == currentIndex())
        return;
    // Selecting an entry rewrites the edit field (to nothing, for no entry): put back what the
    // user typed, and where the cursor was.
    QLineEdit* edit = lineEdit();
    const int cursor = edit->cursorPosition();
    setCurrentIndex(entry);
    if (edit->text() != text)
        edit->setText(text);
    edit->setCursorPosition(cursor);
}

} // namespace tavrin
