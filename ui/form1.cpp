/*
 * Builds a fixed-size window that converts a typed number between units. The constructor places
 * the controls, names them for assistive technology and picks the starting units; a conversion
 * then runs only on a click. Clicking the label passes text1 and both list indices to
 * convertRequest, whose outcome decides between a message box, new text in text2 and no change.
 * Clicking the button opens an About window, which later clicks reuse while it exists and which
 * closes with this one.
 */
#include "form1.h"

#include "clickable_label.h"
#include "convert_request.h"
#include "text_fit.h"
#include "twips.h"
#include "uberf.h"
#include "unit_list.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace tavrin {
namespace {

// Passes the length explicitly, so a NUL inside the string does not cut the text short.
QString fromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

// CustomizeWindowHint drops the default title bar buttons; the hints after it bring back the title
// and the close button, but none to minimize or maximize.
Form1::Form1(AboutSettings settings, Launcher& launcher, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      text1(new QLineEdit(QStringLiteral("1"), this)), combo1(new UnitList(this)),
      label1(new ClickableLabel(QStringLiteral("Umwandeln in"), this)),
      text2(new QLineEdit(QStringLiteral("1"), this)), combo2(new UnitList(this)),
      command1(new QPushButton(QStringLiteral("Über dieses Programm"), this)),
      aboutSettings(std::move(settings)), launcher(launcher) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Tavrin Einheitenumrechner"));
    // At 96 pixels per inch 15 twips make one pixel, so a width of 3480 is 232 pixels.
    setFixedSize(sizeFromTwips(3480, 1896));

    text1->setObjectName(QStringLiteral("Text1"));
    text1->setGeometry(rectFromTwips(240, 120, 1692, 285));

    combo1->setObjectName(QStringLiteral("Combo1"));
    combo1->setGeometry(rectFromTwips(2040, 120, 1215, 288));

    label1->setObjectName(QStringLiteral("Label1"));
    label1->setGeometry(rectFromTwips(1320, 600, 972, 492));
    label1->setAlignment(Qt::AlignCenter);
    label1->setWordWrap(true);
    label1->setFrameStyle(QFrame::Box | QFrame::Plain);
    // A label leaves its background unpainted by default; without this the grey set below would
    // not show.
    label1->setAutoFillBackground(true);
    QPalette grey = label1->palette();
    grey.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
    label1->setPalette(grey);

    text2->setObjectName(QStringLiteral("Text2"));
    text2->setGeometry(rectFromTwips(240, 1200, 1692, 285));
    text2->setEnabled(false);

    combo2->setObjectName(QStringLiteral("Combo2"));
    combo2->setGeometry(rectFromTwips(2040, 1200, 1215, 288));

    command1->setObjectName(QStringLiteral("Command1"));
    command1->setGeometry(rectFromTwips(120, 1560, 3252, 252));
    command1->setAutoDefault(false);

    // Needs the window title set already, since it becomes the accessible name.
    describeForAssistiveTechnology();

    // Creation order would put text1 first; these calls lead from combo1 through combo2 and text1
    // to command1. Disabled text2 takes no focus.
    setTabOrder(combo1, combo2);
    setTabOrder(combo2, text1);
    setTabOrder(text1, command1);

    // No signal of the lists or of text1 is connected here, so after an edit text2 keeps the last
    // result until the next click.
    connect(label1, &ClickableLabel::clicked, this, &Form1::onLabel1Click);
    connect(command1, &QPushButton::clicked, this, &Form1::onCommand1Click);

    // What the window shows when it opens: one kilometre as one kilometre.
    combo1->setListIndex(unit::Km);
    combo2->setListIndex(unit::Km);
    combo1->setFocus();

    fitWindowFont(*this);
}

// What a screen reader says of each control. The label is a button to assistive technology,
// and its press action converts, as a click does.
void Form1::describeForAssistiveTechnology() {
    setAccessibleName(windowTitle());
    setAccessibleDescription(
        QStringLiteral("Rechnet eine Zahl von einer Einheit in eine andere um"));
    text1->setAccessibleName(QStringLiteral("Zahl"));
    text1->setAccessibleDescription(
        QStringLiteral("Die Zahl, die umgerechnet wird, mit Komma vor den Nachkommastellen"));
    combo1->setAccessibleName(QStringLiteral("Ausgangseinheit"));
    // On Linux Qt gives a list's selected text as its name, so the description names it too.
    combo1->setAccessibleDescription(
        QStringLiteral("Ausgangseinheit: die Einheit der eingegebenen Zahl"));
    label1->setAccessibleRole(QAccessible::Button);
    label1->setAccessibleName(label1->text());
    label1->setAccessibleDescription(
        QStringLiteral("Rechnet die Zahl von der Ausgangseinheit in die Zieleinheit um"));
    text2->setAccessibleName(QStringLiteral("Ergebnis"));
    text2->setAccessibleDescription(QStringLiteral("Die umgerechnete Zahl oder ein Hinweis"));
    combo2->setAccessibleName(QStringLiteral("Zieleinheit"));
    combo2->setAccessibleDescription(
        QStringLiteral("Zieleinheit: die Einheit, in die umgerechnet wird"));
    command1->setAccessibleName(command1->text());
    command1->setAccessibleDescription(QStringLiteral("Zeigt, wer das Programm gemacht hat"));
}

Uberf* Form1::aboutWindow() const { return uberf; }

void Form1::closeEvent(QCloseEvent* event) {
    if (uberf)
        uberf->close();
    QWidget::closeEvent(event);
}

void Form1::onLabel1Click() {
    // Kept in a named variable because the string_view below only points into its bytes, which
    // must last through the call.
    const QByteArray input = text1->text().toUtf8();
    const ConvertOutcome outcome = convertRequest(std::string_view(input.data(), input.size()),
                                                  combo1->listIndex(), combo2->listIndex());
    switch (outcome.kind) {
    // text2 is left alone, so an earlier result stays visible after a rejected input.
    case ConvertOutcome::Kind::Rejected: {
        QMessageBox box(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(),
                        fromUtf8(outcome.text), QMessageBox::Ok, this);
        box.exec();
        break;
    }
    case ConvertOutcome::Kind::Written: text2->setText(fromUtf8(outcome.text)); break;
    case ConvertOutcome::Kind::Unchanged: break;
    }
}

void Form1::onCommand1Click() {
    if (!uberf)
        uberf = new Uberf(aboutSettings, launcher, this);
    // For a window already open behind others show changes nothing: raise brings it forward and
    // activateWindow asks for the keyboard focus.
    uberf->show();
    uberf->raise();
    uberf->activateWindow();
}

} // namespace tavrin
