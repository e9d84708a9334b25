/*
 * Builds the window from the tables in uberf::window and uberf::handlers and routes its events to
 * the actions. The actions work back on the window through three callbacks: colour a link, show a
 * message, close.
 */
#include "uberf.h"

#include "form_builder.h"
#include "qt_conversions.h"
#include "text_fit.h"
#include "uberf_description.h"

#include <QCloseEvent>
#include <QPainter>
#include <QScreen>

namespace tavrin {
namespace {

void setTextColour(QWidget* widget, Colour colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, toQColor(colour));
    widget->setPalette(palette);
}

} // namespace

// The actions get the member `settings`, since the parameter has been moved from by then. The
// message box is kept as a pointer, so it must outlive the window.
Uberf::Uberf(AboutSettings aboutSettings, Launcher& launcher,
             MessageBoxShower<QWidget*>& messageBox, QWidget* parent)
    : QWidget(parent, windowFlagsOf(uberf::window.frame)), settings(std::move(aboutSettings)),
      background(QStringLiteral(":/pictures/veneer.jpg")),
      actions(settings, launcher,
              {.showLinkColour =
                   [this](const ControlDescription& link, Colour colour) {
                       setTextColour(controlNamed<QWidget>(*this, link.name), colour);
                   },
               .showMessage =
                   [this, shower = &messageBox](std::string_view caption, std::string_view text) {
                       shower->show(this, caption, text);
                   },
               .close = [this] { close(); }}) {
    describeWindow(*this, uberf::window);
    setAttribute(Qt::WA_DeleteOnClose);
    // The place is relative to the window's screen: (100, 50) on a screen starting at (1920, 0)
    // becomes (2020, 50). The description must give a place, as it is dereferenced unchecked.
    move(screen()->geometry().topLeft() + toQPoint(*uberf::window.place));
    // Without tracking, Qt reports moves only while a mouse button is held.
    setMouseTracking(true);

    buildControls(*this, uberf::window, settings);
    connectHandlers(*this, uberf::window, uberf::handlers,
                    [this](const EventHandler<uberf::Action>& handler) { actions.run(handler); });

    focusFirstControl(*this, uberf::window);
    // Must follow buildControls, because it measures the children that exist.
    fitWindowFont(*this, uberf::window);
}

void Uberf::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    if (event->isAccepted())
        emit closed();
}

// The picture at its own size from the top left; the window clips any excess.
void Uberf::paintEvent(QPaintEvent*) { QPainter(this).drawPixmap(0, 0, background); }

void Uberf::mouseMoveEvent(QMouseEvent*) {
    raiseWindowEvent(uberf::window, uberf::handlers, Event::MouseMove,
                     [this](const EventHandler<uberf::Action>& handler) { actions.run(handler); });
}

} // namespace tavrin
