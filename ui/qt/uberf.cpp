#include "uberf.h"

#include "about_links.h"
#include "clickable_label.h"
#include "command_button.h"
#include "form_builder.h"
#include "launcher.h"
#include "link_colours.h"
#include "qt_conversions.h"
#include "text_fit.h"
#include "uberf_description.h"
#include "window_manager_hints.h"

#include <QCloseEvent>
#include <QPainter>
#include <QScreen>
#include <QShowEvent>

namespace tavrin {
namespace {

void setTextColour(QWidget* widget, Colour colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, toQColor(colour));
    widget->setPalette(palette);
}

} // namespace

Uberf::Uberf(AboutSettings aboutSettings, Launcher& launcher, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint), settings(std::move(aboutSettings)),
      launcher(launcher), background(QStringLiteral(":/pictures/veneer.jpg")) {
    describeWindow(*this, uberf::window);
    setAttribute(Qt::WA_DeleteOnClose);
    move(screen()->geometry().topLeft() + toQPoint(*uberf::window.place));
    setMouseTracking(true);

    for (const char* name : {"Label1", "Label2", "Label4", "Label8"})
        addControl<QLabel>(*this, uberf::window, name);
    // The mark's box is nine pixels square: it gets a font of its own, small enough to fit.
    auto* label3 = addControl<QLabel>(*this, uberf::window, "Label3");
    label3->setFont(largestFittingFont(label3->font(), {label3}));
    label5 = addControl<ClickableLabel>(*this, uberf::window, "Label5", settings);
    label9 = addControl<ClickableLabel>(*this, uberf::window, "Label9", settings);
    for (ClickableLabel* link : {label5, label9}) {
        link->setMouseTracking(true);
        link->setCursor(Qt::PointingHandCursor);
    }
    command1 = addControl<CommandButton>(*this, uberf::window, "Command1");
    chainTabOrder(*this, uberf::window);

    connect(label5, &ClickableLabel::mouseMoved, this, &Uberf::onLabel5MouseMove);
    connect(label9, &ClickableLabel::mouseMoved, this, &Uberf::onLabel9MouseMove);
    connect(label5, &ClickableLabel::clicked, this, &Uberf::onLabel5Click);
    connect(label9, &ClickableLabel::clicked, this, &Uberf::onLabel9Click);
    connect(command1, &CommandButton::clicked, this, &Uberf::onCommand1Click);

    describeForAssistiveTechnology();
    fitWindowFont(*this, uberf::window);
}

// The links are links to assistive technology, and their press action opens them.
void Uberf::describeForAssistiveTechnology() {
    setAccessibleName(QStringLiteral("Über Tavrin Einheitenumrechner"));
    for (ClickableLabel* link : {label5, label9}) {
        link->setAccessibleRole(QAccessible::Link);
        link->setAccessibleName(link->text());
    }
    label5->setAccessibleDescription(
        QStringLiteral("Schreibt eine E-Mail an %1").arg(toQString(settings.emailAddress)));
    label9->setAccessibleDescription(QStringLiteral("Öffnet die Homepage"));
    command1->setAccessibleName(command1->text());
    command1->setAccessibleDescription(QStringLiteral("Schließt dieses Fenster"));
}

void Uberf::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    if (event->isAccepted())
        emit closed();
}

// The user cannot move the window: its native window is made by now, and not yet shown.
// A spontaneous show comes from the window system, for a window it has mapped before.
void Uberf::showEvent(QShowEvent* event) {
    if (!event->spontaneous())
        askForFixedPlace(*this);
    QWidget::showEvent(event);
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

void Uberf::onLabel5Click() { launcher.start(authorLinkCommand(settings)); }

void Uberf::onLabel9Click() { launcher.start(homepageLinkCommand(settings)); }

void Uberf::onCommand1Click() { close(); }

} // namespace tavrin
