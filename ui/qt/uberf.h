// The About window: name, rights notice, author and homepage as links, over a veneer picture.
#pragma once

#include "about_actions.h"
#include "about_settings.h"
#include "message_box_shower.h"
#include "uberf_description.h"

#include <QPixmap>
#include <QWidget>

namespace tavrin {

class Launcher;

class Uberf : public QWidget {
    Q_OBJECT

public:
    // The window deletes itself when closed. The message box reports links that fail to open.
    Uberf(AboutSettings aboutSettings, Launcher& launcher, MessageBoxShower<QWidget*>& messageBox,
          QWidget* parent);

signals:
    // Sent on close, before the deferred delete: from then on it must not be shown again.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // Only moves over the background arrive here; the labels do not pass theirs on.
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    AboutSettings settings;
    QPixmap background;
    AboutActions actions; // declared after the settings, which it reads
};

} // namespace tavrin
