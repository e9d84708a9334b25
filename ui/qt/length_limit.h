// Keeps a line edit's text within longestInput characters. An edit that would go past it is
// refused whole, whether typed, pasted, dropped, from an input method or from assistive
// technology.
#pragma once

#include <QString>
#include <QValidator>

class QLineEdit;

namespace tavrin {

class LengthLimit final : public QValidator {
    Q_OBJECT

public:
    // Installs a limit on the edit, which then owns it.
    static void putOn(QLineEdit& edit);

    State validate(QString& text, int& cursor) const override;

signals:
    // An edit was refused. Sent while the edit is still being undone, so tell the user through
    // a queued connection, once the field shows its old text again.
    void refused() const;

private:
    explicit LengthLimit(QLineEdit& edit);

    // QLineEdit::setText (also used by assistive technology) is validated but not undone by
    // Qt, so this puts the previous text back.
    void onTextChanged(const QString& text);

    QLineEdit& edit;
    QString lastTaken;
};

} // namespace tavrin
