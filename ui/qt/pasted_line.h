// A line edit takes of a pasted text what the Win32 edit field takes: its first line (pastedLine),
// whether it comes by Ctrl+V or Shift+Insert, the context menu's "Einfügen", the middle button
// (X11's selection) or a drop. Qt's own line edit would keep the line breaks and all that
// follows them.
#pragma once

#include <QObject>

class QLineEdit;

namespace tavrin {

class PastedLine final : public QObject {
    Q_OBJECT

public:
    // Put on the edit, which owns it from then on, and on the widget that takes the edit's keys
    // (its focus proxy: a combo box's edit field's list).
    static void putOn(QLineEdit& edit);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit PastedLine(QLineEdit& edit);

    QLineEdit& edit;
};

} // namespace tavrin
