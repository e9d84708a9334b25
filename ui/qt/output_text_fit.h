// The output box's font, fitted to its text each time the program writes one: the window's font
// where the text fits in it, else smaller and then narrower as output_font.h chooses.
#pragma once

#include "form_description.h"
#include <QObject>

class QLineEdit;

namespace tavrin {

class OutputTextFit final : public QObject {
    Q_OBJECT

public:
    // Fits the box's font to its text now and whenever its text or its window's font changes.
    explicit OutputTextFit(QLineEdit& box);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fit();

    QLineEdit& box;
};

// An OutputTextFit on each of the window's disabled text boxes: those that show what the program
// writes. Put on once the window's font is fitted.
void fitOutputTexts(QWidget& window, const WindowDescription& description);

} // namespace tavrin
