/*
 * Lays out a small frameless window in code, with every place given in twips, and reacts to its
 * two links and its button. Moves over a link turn it black, moves that reach the window turn both
 * links blue again, and a click hands the link's target to the launcher. The texts of the links
 * come from the settings. The constructor's order matters: the controls must exist with their
 * geometry and text before they are described and the font is fitted.
 */
#include "uberf.h"

#include "clickable_label.h"
#include "launcher.h"
#include "text_fit.h"
#include "twips.h"

#include <QPainter>
#include <QPushButton>
#include <QScreen>

namespace tavrin {
namespace {

// Fixed colours, independent of the desktop's palette: blue at rest, black under the pointer.
const QColor linkColour(0x00, 0x00, 0xFF);
const QColor linkUnderPointerColour(0x00, 0x00, 0x00);

void setTextColour(QWidget* widget, const QColor& colour) {
    // Works on a copy of the widget's palette, so its other colours stay as they are.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

template <typename Label>
Label* addLabel(QWidget* window, const char* name, const QString& text, QRect place) {
    // The window is the label's parent and deletes it; the returned pointer does not own it.
    auto* label = new Label(text, window);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(place);
    return label;
}

// The notice breaks where it is meant to, whatever the font: two lines of rights, one disclaimer.
const char* const rightsNotice = "Copyright © 2026 Tavrin\n"
                                 "Alle Rechte vorbehalten.\n"
                                 "Alle Angaben ohne Gewähr.";

} // namespace

Uberf::Uberf(AboutSettings aboutSettings, Launcher& launcher, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint), settings(std::move(aboutSettings)),
      launcher(launcher), background(QStringLiteral(":/pictures/veneer.jpg")) {
    setObjectName(QStringLiteral("Uberf"));
    // An accepted close deletes the window, so it must be created with new, and a plain pointer to
    // it is not valid for long after that.
    setAttribute(Qt::WA_DeleteOnClose);
    // At 15 twips a pixel, rounded, this is 254 by 196 pixels.
    setFixedSize(sizeFromTwips(3804, 2940));
    // 214 pixels across and 150 down from the corner of the window's screen; if that screen starts
    // at 1920, the window's left edge is at 2134.
    move(screen()->geometry().topLeft() + pointFromTwips(3204, 2256));
    setMouseTracking(true);

    auto* label1 = addLabel<QLabel>(this, "Label1", QStringLiteral("Tavrin Einheitenumrechner"),
                                    rectFromTwips(120, 120, 3252, 252));
    QFont titleFont(QStringLiteral("Arial"), 12, QFont::Bold, true);
    // A font set on the label itself also keeps it out of fitWindowFont, so the title stays at 12
    // points whatever the other texts need.
    label1->setFont(titleFont);

    addLabel<QLabel>(this, "Label2", QString::fromUtf8(rightsNotice),
                     rectFromTwips(240, 480, 2172, 612));
    // The mark's box is nine pixels square: it gets a font of its own, small enough to fit.
    auto* label3 =
        addLabel<QLabel>(this, "Label3", QStringLiteral("®"), rectFromTwips(3360, 120, 132, 132));
    label3->setAlignment(Qt::AlignCenter);
    // Geometry and alignment are set first because the fitting measures with them. Setting the
    // result on the label excludes it from the window's fitting below, where its tiny box would
    // shrink every other text.
    label3->setFont(largestFittingFont(label3->font(), {label3}));
    addLabel<QLabel>(this, "Label4", QStringLiteral("Progammiert von:"),
                     rectFromTwips(360, 1200, 1332, 252));
    label5 = addLabel<ClickableLabel>(this, "Label5", settings.authorName,
                                      rectFromTwips(360, 1560, 1932, 252));
    addLabel<QLabel>(this, "Label8", QStringLiteral("Homepage:"),
                     rectFromTwips(360, 1920, 1572, 252));
    label9 = addLabel<ClickableLabel>(this, "Label9", settings.homepageAddress,
                                      rectFromTwips(360, 2160, 2412, 252));
    for (ClickableLabel* link : {label5, label9}) {
        setTextColour(link, linkColour);
        // Lets the link report moves without a pressed button, on which its change of colour
        // depends.
        link->setMouseTracking(true);
        link->setCursor(Qt::PointingHandCursor);
    }

    command1 = new QPushButton(QStringLiteral("OK"), this);
    command1->setObjectName(QStringLiteral("Command1"));
    command1->setGeometry(rectFromTwips(1080, 2520, 1572, 252));
    command1->setAutoDefault(false);

    connect(label5, &ClickableLabel::mouseMoved, this, &Uberf::onLabel5MouseMove);
    connect(label9, &ClickableLabel::mouseMoved, this, &Uberf::onLabel9MouseMove);
    connect(label5, &ClickableLabel::clicked, this, &Uberf::onLabel5Click);
    connect(label9, &ClickableLabel::clicked, this, &Uberf::onLabel9Click);
    connect(command1, &QPushButton::clicked, this, &Uberf::onCommand1Click);

    describeForAssistiveTechnology();
    // Stays last: a control added or resized after it would not be taken into account.
    fitWindowFont(*this);
}

// The links are links to assistive technology, and their press action opens them.
void Uberf::describeForAssistiveTechnology() {
    setAccessibleName(QStringLiteral("Über Tavrin Einheitenumrechner"));
    for (ClickableLabel* link : {label5, label9}) {
        link->setAccessibleRole(QAccessible::Link);
        // Copies the text shown now; a link whose text is changed later needs its name set again.
        link->setAccessibleName(link->text());
    }
    label5->setAccessibleDescription(
        QStringLiteral("Schreibt eine E-Mail an %1").arg(settings.emailAddress));
    label9->setAccessibleDescription(QStringLiteral("Öffnet die Homepage"));
    command1->setAccessibleName(command1->text());
    command1->setAccessibleDescription(QStringLiteral("Schließt dieses Fenster"));
}

// Drawn at its own size from the corner; the window cuts off what is larger than itself.
void Uberf::paintEvent(QPaintEvent*) { QPainter(this).drawPixmap(0, 0, background); }

// Gives both links their resting colour, since the event does not tell which of them the pointer
// has left.
void Uberf::mouseMoveEvent(QMouseEvent*) {
    setTextColour(label5, linkColour);
    setTextColour(label9, linkColour);
}

void Uberf::onLabel5MouseMove() { setTextColour(label5, linkUnderPointerColour); }

void Uberf::onLabel9MouseMove() { setTextColour(label9, linkUnderPointerColour); }

void Uberf::onLabel5Click() {
    // The program and its argument are separate entries of the list. The mailto: prefix makes the
    // address a URI, which opens in the user's mail program; toStdString encodes it as UTF-8.
    launcher.start({"explorer.exe", "mailto:" + settings.emailAddress.toStdString()});
}

void Uberf::onLabel9Click() {
    // The address goes out exactly as the settings hold it and as the label shows it, with no
    // scheme added.
    launcher.start({"explorer.exe", settings.homepageAddress.toStdString()});
}

// Because of WA_DeleteOnClose this also ends the window's life, but Qt defers the deletion to the
// event loop, so the button's signal can still return.
void Uberf::onCommand1Click() { close(); }

} // namespace tavrin
