#include "form1.h"

#include "context_menus.h"
#include "copy_keys.h"
#include "form1_description.h"
#include "form_builder.h"
#include "input_limit.h"
#include "length_limit.h"
#include "message_box.h"
#include "output_text_fit.h"
#include "qt_conversions.h"
#include "text_fit.h"
#include "uberf.h"
#include "unit_list.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>

namespace tavrin {

Form1::Form1(AboutSettings aboutSettings, Launcher& launcher,
             MessageBoxShower<QWidget*>& messageBox, QWidget* parent)
    : QWidget(parent, windowFlagsOf(form1::window.frame)),
      aboutWindowSettings(std::move(aboutSettings)), launcher(launcher), messageBox(messageBox) {
    describeWindow(*this, form1::window);
    buildControls(*this, form1::window);
    toolkit = {
        .text =
            [this](std::string_view box) {
                return toUtf8(controlNamed<QLineEdit>(*this, box)->text());
            },
        .showOutput =
            [this](std::string_view box, std::string_view text) {
                auto* shown = controlNamed<QLineEdit>(*this, box);
                shown->setText(toQString(text));
                shown->setCursorPosition(0);
            },
        .listIndex =
            [this](std::string_view list) {
                return controlNamed<UnitList>(*this, list)->listIndex();
            },
        .setListIndex =
            [this](std::string_view list, UnitIndex unit) {
                controlNamed<UnitList>(*this, list)->setListIndex(unit);
            },
        .showMessage =
            [this](std::string_view caption, std::string_view text) {
                this->messageBox.show(this, caption, text);
            },
        .showAboutWindow = [this] { showAboutWindow(); },
        // Qt's clipboard reports no failure: the program serves the text until another program
        // takes the clipboard.
        .copyToClipboard =
            [](std::string_view text) {
                QGuiApplication::clipboard()->setText(toQString(text));
                return true;
            },
    };

    const auto handle = [this](const EventHandler<form1::Action>& handler) {
        runMainWindowAction(handler.action, toolkit);
    };
    connectHandlers(*this, form1::window, form1::handlers, handle);
    if (const auto* copy = handlerOf(form1::handlers, form1::window.name, Event::CopyKey))
        new CopyKeys(*this, [handle, copy] { handle(*copy); });
    offerContextMenus(
        *this, form1::menuEntries,
        [this](const MenuEntry<form1::Action>& entry) {
            runMainWindowAction(entry.action, toolkit);
        },
        [this](const MenuEntry<form1::Action>& entry) {
            return mainWindowActionAvailable(entry.action, toolkit);
        });
    // The builder put a LengthLimit on each field the user types into.
    for (const LengthLimit* limit : findChildren<LengthLimit*>())
        connect(limit, &LengthLimit::refused, this, &Form1::onInputRefused);

    raiseWindowEvent(form1::window, form1::handlers, Event::Load, handle);
    focusFirstControl(*this, form1::window);

    fitWindowFont(*this, form1::window);
    fitOutputTexts(*this, form1::window);
}

Uberf* Form1::aboutWindow() const { return uberf; }

void Form1::closeEvent(QCloseEvent* event) {
    if (uberf)
        uberf->close();
    QWidget::closeEvent(event);
}

// The limit refuses an edit before the field has undone it. The message box runs its own event
// loop, so it is queued until the field shows its old text again.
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
    // A closed window counts as gone even before it is deleted, so a click queued behind OK
    // opens a new one.
    if (!uberf) {
        uberf = new Uberf(aboutWindowSettings, launcher, messageBox, this);
        connect(uberf, &Uberf::closed, this, [this] { uberf = nullptr; });
    }
    uberf->show();
    // Some window managers (openbox, KWin) let the user minimize it anyway, and it has no
    // task-bar entry to restore it from: the button brings it back.
    uberf->setWindowState(uberf->windowState() & ~Qt::WindowMinimized);
    uberf->raise();
    uberf->activateWindow();
}

} // namespace tavrin
