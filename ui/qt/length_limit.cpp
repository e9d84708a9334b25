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
    // Qt's line edit records a paste character by character in its undo history, so a paste of
    // millions of characters would take seconds and a gigabyte before the limit could refuse
    // it. A max length just past the limit cuts it early; the limit then refuses the edit and
    // the line edit undoes all of it.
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
    // Queued: the line edit reports the new text to assistive technology after this, and the
    // restored text must come after that.
    QMetaObject::invokeMethod(
        this, [this] { edit.setText(lastTaken); }, Qt::QueuedConnection);
}

} // namespace tavrin
