#include "form1.h"

#include "convert_request.h"
#include "form1_description.h"
#include "form_builder.h"
#include "input_limit.h"
#include "length_limit.h"
#include "message_box.h"
#include "qt_conversions.h"
#include "text_fit.h"
#include "uberf.h"
#include "unit_list.h"

#include <QGuiApplication>
#include <QLineEdit>

namespace tavrin {

Form1::Form1(AboutSettings aboutSettings, Launcher& launcher,
             MessageBoxShower<QWidget*>& messageBox, QWidget* parent)
    : QWidget(parent, windowFlagsOf(form1::window.frame)),
      aboutWindowSettings(std::move(aboutSettings)), launcher(launcher), messageBox(messageBox) {
    describeWindow(*this, form1::window);
    buildControls(*this, form1::window);
    text1 = controlNamed<QLineEdit>(*this, "Text1");
    combo1 = controlNamed<UnitList>(*this, "Combo1");
    text2 = controlNamed<QLineEdit>(*this, "Text2");
    combo2 = controlNamed<UnitList>(*this, "Combo2");

    const auto handle = [this](const EventHandler<form1::Action>& handler) { run(handler.action); };
    connectHandlers(*this, form1::window, form1::handlers, handle);
    for (const QLineEdit* edit : {text1, combo1->lineEdit(), combo2->lineEdit()})
        connect(LengthLimit::of(*edit), &LengthLimit::refused, this, &Form1::onInputRefused);

    raiseWindowEvent(form1::window, form1::handlers, Event::Load, handle);
    focusFirstControl(*this, form1::window);

    fitWindowFont(*this, form1::window);
}

Uberf* Form1::aboutWindow() const { return uberf; }

void Form1::closeEvent(QCloseEvent* event) {
    if (uberf)
        uberf->close();
    QWidget::closeEvent(event);
}

void Form1::run(form1::Action action) {
    switch (action) {
    case form1::Action::SelectStartUnits: selectStartUnits(); break;
    case form1::Action::Convert: convert(); break;
    case form1::Action::ShowAboutWindow: showAboutWindow(); break;
    }
}

// What the window shows when it opens: one kilometre as one kilometre.
void Form1::selectStartUnits() {
    combo1->setListIndex(unit::Km);
    combo2->setListIndex(unit::Km);
}

void Form1::convert() {
    const ConvertOutcome outcome =
        convertRequest(toUtf8(text1->text()), combo1->listIndex(), combo2->listIndex());
    switch (outcome.kind) {
    case ConvertOutcome::Kind::Rejected:
        messageBox.show(this, form1::applicationTitle, outcome.text);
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

// The limit refuses an edit before the field has undone it: the message box, which runs an
// event loop of its own, waits until the field shows its text again.
void Form1::onInputRefused() {
    if (refusalToTell)
        return;
    refusalToTell = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            messageBox.show(this, form1::applicationTitle, inputTooLongMessage());
            refusalToTell = false;
        },
        Qt::QueuedConnection);
}

void Form1::showAboutWindow() {
    // A closed window is gone even while it waits to be deleted: a click queued behind OK
    // gets a new one.
    if (!uberf) {
        uberf = new Uberf(aboutWindowSettings, launcher, messageBox, this);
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
