#include "uberf.h"

#include "about_links.h"
#include "clickable_label.h"
#include "command_button.h"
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
    label5 = controlNamed<ClickableLabel>(*this, "Label5");
    label9 = controlNamed<ClickableLabel>(*this, "Label9");
    connect(label5, &ClickableLabel::mouseMoved, this, &Uberf::onLabel5MouseMove);
    connect(label9, &ClickableLabel::mouseMoved, this, &Uberf::onLabel9MouseMove);
    connect(label5, &ClickableLabel::clicked, this, &Uberf::onLabel5Click);
    connect(label9, &ClickableLabel::clicked, this, &Uberf::onLabel9Click);
    connect(controlNamed<CommandButton>(*this, "Command1"), &CommandButton::clicked, this,
            &Uberf::onCommand1Click);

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

void Uberf::mouseMoveEvent(QMouseEvent*) { showLinkColours(PointerOver::Background); }

void Uberf::onLabel5MouseMove() { showLinkColours(PointerOver::AuthorLink); }

void Uberf::onLabel9MouseMove() { showLinkColours(PointerOver::HomepageLink); }

void Uberf::showLinkColours(PointerOver where) {
    linkColours = linkColoursAfterMove(linkColours, where);
    setTextColour(label5, linkColours.author);
    setTextColour(label9, linkColours.homepage);
}

void Uberf::onLabel5Click() { open(authorLinkCommand(settings)); }

void Uberf::onLabel9Click() { open(homepageLinkCommand(settings)); }

// Only a start that fails is told: the opener is not waited for, so what it does with the
// address afterwards is its own to tell.
void Uberf::open(const ShellCommand& command) {
    if (!launcher.start(command))
        messageBox.show(this, form1::applicationTitle, linkNotOpenedMessage(command));
}

void Uberf::onCommand1Click() { close(); }

} // namespace tavrin
