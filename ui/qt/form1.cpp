#include "form1.h"

#include "clickable_label.h"
#include "command_button.h"
#include "convert_request.h"
#include "form1_accessibility.h"
#include "form1_description.h"
#include "form_builder.h"
#include "message_box.h"
#include "qt_conversions.h"
#include "text_fit.h"
#include "uberf.h"
#include "unit_list.h"

#include <QGuiApplication>
#include <QLineEdit>

namespace tavrin {

Form1::Form1(AboutSettings aboutSettings, Launcher& launcher, MessageBoxShower& messageBox,
             QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      text1(addControl<QLineEdit>(*this, form1::window, "Text1")),
      combo1(addControl<UnitList>(*this, form1::window, "Combo1")),
      label1(addControl<ClickableLabel>(*this, form1::window, "Label1")),
      text2(addControl<QLineEdit>(*this, form1::window, "Text2")),
      combo2(addControl<UnitList>(*this, form1::window, "Combo2")),
      command1(addControl<CommandButton>(*this, form1::window, "Command1")),
      aboutWindowSettings(std::move(aboutSettings)), launcher(launcher), messageBox(messageBox) {
    describeWindow(*this, form1::window);
    describeForAssistiveTechnology();
    chainTabOrder(*this, form1::window);

    connect(label1, &ClickableLabel::clicked, this, &Form1::onLabel1Click);
    connect(command1, &CommandButton::clicked, this, &Form1::onCommand1Click);

    // What the window shows when it opens: one kilometre as one kilometre.
    combo1->setListIndex(unit::Km);
    combo2->setListIndex(unit::Km);
    combo1->setFocus();

    fitWindowFont(*this, form1::window);
}

// What a screen reader says of each control. The label is a button to assistive technology,
// and its press action converts, as a click does.
void Form1::describeForAssistiveTechnology() {
    setAccessibleName(windowTitle());
    setAccessibleDescription(
        QStringLiteral("Rechnet eine Zahl von einer Einheit in eine andere um"));
    // The boxes and lists have no caption to be known by: their names are the shared ones.
    for (const form1::AccessibleName& entry : form1::accessibleNames)
        for (const ControlDescription& control : form1::controls)
            if (control.id == entry.id)
                findChild<QWidget*>(toQString(control.name), Qt::FindDirectChildrenOnly)
                    ->setAccessibleName(toQString(entry.name));
    text1->setAccessibleDescription(
        QStringLiteral("Die Zahl, die umgerechnet wird, mit Komma vor den Nachkommastellen"));
    // On Linux Qt gives a list's selected text as its name, so the description names it too.
    combo1->setAccessibleDescription(
        QStringLiteral("Ausgangseinheit: die Einheit der eingegebenen Zahl"));
    label1->setAccessibleRole(QAccessible::Button);
    label1->setAccessibleName(label1->text());
    label1->setAccessibleDescription(
        QStringLiteral("Rechnet die Zahl von der Ausgangseinheit in die Zieleinheit um"));
    text2->setAccessibleDescription(QStringLiteral("Die umgerechnete Zahl oder ein Hinweis"));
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
    const ConvertOutcome outcome =
        convertRequest(toUtf8(text1->text()), combo1->listIndex(), combo2->listIndex());
    switch (outcome.kind) {
    case ConvertOutcome::Kind::Rejected:
        messageBox.show(this, toQString(form1::applicationTitle), toQString(outcome.text));
        break;
    case ConvertOutcome::Kind::Written: showOutput(toQString(outcome.text)); break;
    case ConvertOutcome::Kind::Unchanged: break;
    }
}

// From its first character: a text longer than the box would otherwise show its end, and a
// number's sign or a message's first word would be out of view.
void Form1::showOutput(const QString& text) {
    text2->setText(text);
    text2->setCursorPosition(0);
}

void Form1::onCommand1Click() {
    // A closed window is gone even while it waits to be deleted: a click queued behind OK
    // gets a new one.
    if (!uberf) {
        uberf = new Uberf(aboutWindowSettings, launcher, this);
        connect(uberf, &Uberf::closed, this, [this] { uberf = nullptr; });
    }
    uberf->show();
    // Some window managers let the user minimize it all the same (openbox, KWin), and it has
    // no entry in the task bar to come back from: the button brings it back.
    uberf->setWindowState(uberf->windowState() & ~Qt::WindowMinimized);
    uberf->raise();
    uberf->activateWindow();
}

} // namespace tavrin
