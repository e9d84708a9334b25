#include "unit_list.h"

#include "qt_conversions.h"
#include "unit_names.h"

#include <QLineEdit>

namespace tavrin {

UnitList::UnitList(QWidget* parent) : QComboBox(parent) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    // Qt's completer would not follow the shared rule for unit names.
    setCompleter(nullptr);
    // Show all entries at once: a scroll bar would leave them too little room.
    setMaxVisibleItems(int(unitCount));
    for (const UnitRow& row : unitTable)
        addItem(toQString(row.listText));
    QLineEdit* edit = lineEdit();
    connect(edit, &QLineEdit::textEdited, this, &UnitList::onTextEdited);
    // textChanged comes after textEdited, so the edit is handled by then; texts the program
    // sets (a picked entry, a completion) are also where the next edit starts from.
    connect(edit, &QLineEdit::textChanged, this, &UnitList::rememberEditField);
    // Moving only the cursor or the selection also changes where the next edit starts.
    const auto movedOnly = [this] {
        if (lineEdit()->text() == textBefore)
            rememberEditField();
    };
    connect(edit, &QLineEdit::selectionChanged, this, movedOnly);
    connect(edit, &QLineEdit::cursorPositionChanged, this, movedOnly);
    rememberEditField();
}

void UnitList::rememberEditField() {
    textBefore = lineEdit()->text();
    selectedBefore = lineEdit()->selectedText().size();
}

void UnitList::onTextEdited(const QString& text) {
    QLineEdit* edit = lineEdit();
    const int cursor = edit->cursorPosition();
    const bool typedOn = text.size() > textBefore.size() - selectedBefore &&
                         cursor == text.size() && !edit->hasSelectedText();
    const UnitIndex completion = typedOn ? unitCompleting(toUtf8(text)) : noUnit;
    const QString shown = completion == noUnit ? text : toQString(unitTable[completion].listText);

    // Selecting an entry rewrites the edit field (empties it for no entry), so put back the
    // typed text or its completion, and the cursor.
    const int entry = unitNamed(toUtf8(shown));
    if (entry != currentIndex())
        setCurrentIndex(entry);
    if (edit->text() != shown)
        edit->setText(shown);
    if (completion != noUnit)
        edit->setSelection(cursor, int(shown.size()) - cursor);
    else
        edit->setCursorPosition(cursor);
    rememberEditField();
}

void UnitList::focusOutEvent(QFocusEvent* event) {
    QComboBox::focusOutEvent(event);
    if (listIndex() != noUnit && currentText() != itemText(listIndex()))
        setEditText(itemText(listIndex()));
}

} // namespace tavrin
