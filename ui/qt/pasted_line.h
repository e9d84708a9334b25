// Makes a line edit keep only the first line of a paste (pastedLine), like the Win32 edit field.
// Covers Ctrl+V, Shift+Insert, the context menu's "Einfügen", middle-click (X11 selection) and
// drops. Qt's line edit would otherwise keep the line breaks and everything after them.
#pragma once

#include <QObject>

class QLineEdit;

namespace tavrin {

class PastedLine final : public QObject {
    Q_OBJECT

public:
    // Installs on the edit (which then owns it) and on its focus proxy, which takes the edit's
    // keys (for a combo box's edit field: the combo box).
    static void putOn(QLineEdit& edit);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit PastedLine(QLineEdit& edit);

    QLineEdit& edit;
};

} // namespace tavrin
