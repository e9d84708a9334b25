#include "length_limit.h"

#include "input_limit.h"

#include <QLineEdit>

namespace tavrin {

void LengthLimit::putOn(QLineEdit& edit) {
    auto* limit = new LengthLimit(&edit);
    edit.setValidator(limit);
    // Qt's line edit takes a text character by character into its undo history: a paste of
    // millions of characters would take seconds and a gigabyte before the limit could refuse
    // it. So it takes at most one character beyond the limit, which the limit then refuses
    // with the rest, and the line edit undoes the whole edit.
    edit.setMaxLength(longestInput + 1);
}

QValidator::State LengthLimit::validate(QString& text, int&) const {
    if (text.size() <= longestInput)
        return Acceptable;
    emit refused();
    return Invalid;
}

} // namespace tavrin
