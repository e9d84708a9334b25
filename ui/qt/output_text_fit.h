// Fits the output box's font to each new text: the window's font if the text fits, else
// smaller and then narrower, as output_font.h chooses.
#pragma once

#include "form_description.h"
#include <QObject>

class QLineEdit;

namespace tavrin {

class OutputTextFit final : public QObject {
    Q_OBJECT

public:
    // Fits now, and again whenever the text or the window's font changes.
    explicit OutputTextFit(QLineEdit& box);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fit();

    QLineEdit& box;
};

// Puts an OutputTextFit on each disabled text box (the output boxes). Call after the window's
// font is fitted.
void fitOutputTexts(QWidget& window, const WindowDescription& description);

} // namespace tavrin
