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
    // The window deletes itself when OK closes it. The message box tells of a link that could
    // not be opened.
    Uberf(AboutSettings aboutSettings, Launcher& launcher, MessageBoxShower<QWidget*>& messageBox,
          QWidget* parent);

signals:
    // Sent as the window closes, before it is deleted (which waits for the event loop): from
    // then on it must not be shown again.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // Only moves over the background arrive here: the labels keep theirs.
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    AboutSettings settings;
    QPixmap background;
    AboutActions actions; // after the settings, which it reads
};

} // namespace tavrin
