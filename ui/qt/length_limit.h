// Keeps a line edit's text within longestInput characters: an edit that would make it longer,
// typed, pasted, dropped, from an input method or set through assistive technology, is refused
// whole.
#pragma once

#include <QString>
#include <QValidator>

class QLineEdit;

namespace tavrin {

class LengthLimit final : public QValidator {
    Q_OBJECT

public:
    // Put on the edit, which owns it from then on.
    static void putOn(QLineEdit& edit);

    State validate(QString& text, int& cursor) const override;

signals:
    // An edit was refused. Sent while the edit is being undone: whoever tells the user waits
    // for the event loop (a queued connection), when the field shows its text again.
    void refused() const;

private:
    explicit LengthLimit(QLineEdit& edit);

    // A text set as a whole (QLineEdit::setText, which assistive technology's edits go
    // through) is validated but not undone: the field gets back the text it had.
    void onTextChanged(const QString& text);

    QLineEdit& edit;
    QString lastTaken;
};

} // namespace tavrin
