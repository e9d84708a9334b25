#include "uberf.h"

#include "about_links.h"
#include "form1_description.h"
#include "form_builder.h"
#include "launcher.h"
#include "link_colours.h"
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

Uberf::Uberf(AboutSettings aboutSettings, Launcher& launcher,
             MessageBoxShower<QWidget*>& messageBox, QWidget* parent)
    : QWidget(parent, windowFlagsOf(uberf::window.frame)), settings(std::move(aboutSettings)),
      launcher(launcher), messageBox(messageBox),
      background(QStringLiteral(":/pictures/veneer.jpg")) {
    describeWindow(*this, uberf::window);
    setAttribute(Qt::WA_DeleteOnClose);
    move(screen()->geometry().topLeft() + toQPoint(*uberf::window.place));
    setMouseTracking(true);

    buildControls(*this, uberf::window, settings);
    connectHandlers(*this, uberf::window, uberf::handlers,
                    [this](const EventHandler<uberf::Action>& handler) { run(handler); });

    focusFirstControl(*this, uberf::window);
    fitWindowFont(*this, uberf::window);
}

void Uberf::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    if (event->isAccepted())
        emit closed();
}

// Drawn at its own size from the corner; the window cuts off what is larger than itself.
void Uberf::paintEvent(QPaintEvent*) { QPainter(this).drawPixmap(0, 0, background); }

void Uberf::mouseMoveEvent(QMouseEvent*) {
    raiseWindowEvent(uberf::window, uberf::handlers, Event::MouseMove,
                     [this](const EventHandler<uberf::Action>& handler) { run(handler); });
}

void Uberf::run(const EventHandler<uberf::Action>& handler) {
    switch (handler.action) {
    case uberf::Action::ShowLinksAtRest:
        linkColours.pointerOnBackground();
        showLinkColours();
        break;
    case uberf::Action::ShowPointerOnLink:
        linkColours.pointerOn(handler.control);
        showLinkColours();
        break;
    case uberf::Action::OpenLink:
        open(linkCommand(*control(uberf::window, handler.control).link, settings));
        break;
    case uberf::Action::Close: close(); break;
    }
}

void Uberf::showLinkColours() {
    for (const LinkColour& shown : linkColours.links())
        setTextColour(controlNamed<QWidget>(*this, shown.link->name), shown.colour);
}

// Only a start that fails is told: the opener is not waited for, so what it does with the
// address afterwards is its own to tell.
void Uberf::open(const ShellCommand& command) {
    if (!launcher.start(command))
        messageBox.show(this, form1::applicationTitle, linkNotOpenedMessage(command));
}

} // namespace tavrin
