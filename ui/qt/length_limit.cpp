#include "length_limit.h"

#include "input_limit.h"
#include "qt_conversions.h"

#include <QLineEdit>

namespace tavrin {

LengthLimit::LengthLimit(QLineEdit& edit) : QValidator(&edit), edit(edit), lastTaken(edit.text()) {
    connect(&edit, &QLineEdit::textChanged, this, &LengthLimit::onTextChanged);
}

void LengthLimit::putOn(QLineEdit& edit) {
    edit.setValidator(new LengthLimit(edit));
    // Qt's line edit takes a text character by character into its undo history: a paste of
    // millions of characters would take seconds and a gigabyte before the limit could refuse
    // it. So it takes no more code units than always make a text too long, which the limit
    // then refuses with the rest, and the line edit undoes the whole edit.
    edit.setMaxLength(unitsBeyondTheLimit);
}

QValidator::State LengthLimit::validate(QString& text, int&) const {
    if (withinTheLimit(utf16Of(text)))
        return Acceptable;
    emit refused();
    return Invalid;
}

void LengthLimit::onTextChanged(const QString& text) {
    if (withinTheLimit(utf16Of(text))) {
        lastTaken = text;
        return;
    }
    // Queued: the line edit tells assistive technology of the text it set only after this,
    // and the restored text is to come after that.
    QMetaObject::invokeMethod(
        this, [this] { edit.setText(lastTaken); }, Qt::QueuedConnection);
}

} // namespace tavrin
