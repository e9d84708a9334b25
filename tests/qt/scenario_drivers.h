// Qt drivers for the shared scenarios: they type, pick, click and read with QTest events and the
// widgets' own accessors.
#pragma once

#include "copy_scenarios.h"
#include "form1.h"
#include "form1_scenario_runs.h"
#include "input_limit_scenarios.h"
#include "no_unit_mark.h"
#include "qt_conversions.h"
#include "shown_messages.h"
#include "uberf.h"
#include "uberf_scenario_runs.h"
#include "unit_list.h"
#include "unopened_link_scenarios.h"
#include "window_test.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTest>

// Runs a scenario in a test function; fails listing every difference found.
#define QVERIFY_SCENARIO(run)                                                                      \
    do {                                                                                           \
        const ::tavrin::scenarios::Mismatches found = (run);                                       \
        QVERIFY2(found.none(), found.report().c_str());                                            \
    } while (false)

namespace tavrin {

// The widget's rectangle in its parent, in device pixels.
inline scenarios::PixelRect devicePlace(const QWidget* widget, QRect logical) {
    // Position and size are rounded separately, so the right edge can land a pixel away from the
    // rounded edge. At ratio 1.5, x 1 and width 1 become 2 and 2, a right edge of 4, where scaling
    // the edge itself gives 3.
    const qreal ratio = widget->devicePixelRatioF();
    return {qRound(logical.x() * ratio), qRound(logical.y() * ratio),
            qRound(logical.width() * ratio), qRound(logical.height() * ratio)};
}

// A ratio of 1.25 gives 120 dpi and a ratio of 1 gives 96.
inline int dpiOf(const QWidget* widget) { return qRound(96 * widget->devicePixelRatioF()); }

// Plays the scenarios against a Form1. Controls are named by string and looked up afresh in each
// call, so no widget pointer is kept between steps. Methods that send keys through the
// application's focus widget need the form to be shown and active, since setFocus() gives no focus
// in an inactive window.
class QtForm1Driver {
public:
    QtForm1Driver(Form1& form, const RecordingMessageBox<QWidget*>& boxes)
        : form(form), boxes(boxes) {}

    // The form is not one of its own children, so its name is answered before the lookup among the
    // controls.
    QWidget* widget(std::string_view name) const {
        if (name == form1::window.name)
            return &form;
        return control<QWidget>(&form, name);
    }
    UnitList* list(std::string_view name) const { return control<UnitList>(&form, name); }
    // Whether the control is a list (whose field takes the keys).
    bool isList(std::string_view name) const { return qobject_cast<UnitList*>(widget(name)); }

    // The kinds are tried in turn: the form gives its title, a list its current text, then line
    // edit and label. Any other name is taken to be a push button.
    std::string text(std::string_view name) const {
        QWidget* w = widget(name);
        if (w == &form)
            return toUtf8(form.windowTitle());
        if (auto* l = qobject_cast<UnitList*>(w))
            return toUtf8(l->currentText());
        if (auto* e = qobject_cast<QLineEdit*>(w))
            return toUtf8(e->text());
        if (auto* l = qobject_cast<QLabel*>(w))
            return toUtf8(l->text());
        return toUtf8(control<QPushButton>(&form, name)->text());
    }
    void typeInto(std::string_view name, std::string_view text) {
        // A list's field is emptied with keys, so the list sees the same edits as from a user. A
        // plain line edit is emptied with clear(), which emits textChanged but not textEdited.
        // Either way the new text replaces the old, and an empty text leaves the field empty.
        if (isList(name)) {
            QLineEdit* field = list(name)->lineEdit();
            field->selectAll();
            QTest::keyClick(field, Qt::Key_Backspace);
            QTest::keyClicks(field, toQString(text));
        } else {
            auto* edit = control<QLineEdit>(&form, name);
            edit->clear();
            QTest::keyClicks(edit, toQString(text));
        }
    }
    // Sets the text without key events, so textEdited is not emitted. The name must be that of a
    // line edit; a list is not handled here.
    void setText(std::string_view name, std::string_view text) {
        control<QLineEdit>(&form, name)->setText(toQString(text));
    }
    // Selects by index in code, without opening the list or sending it keys.
    void pick(std::string_view name, UnitIndex unit) { list(name)->setCurrentIndex(unit); }
    void clickConvert() { QTest::mouseClick(widget("Label1"), Qt::LeftButton); }
    void rightClick(std::string_view name) { QTest::mouseClick(widget(name), Qt::RightButton); }
    // The press lands on the centre of the control and the release five pixels beyond its top left
    // corner, so a button sees a press that does not end as a click.
    void releaseOutside(std::string_view name) {
        QTest::mousePress(widget(name), Qt::LeftButton);
        QTest::mouseRelease(widget(name), Qt::LeftButton, {}, QPoint(-5, -5));
    }
    // Sent to the focused widget, as the keyboard does; a list holds the focus for its field.
    void pressEnter(std::string_view name) { pressKey(name, Qt::Key_Return); }
    void pressEscape(std::string_view name) { pressKey(name, Qt::Key_Escape); }
    // The mark may not exist, which counts as no warning. isVisible() also needs every ancestor to
    // be shown, so the answer is false while the form is hidden.
    bool warnsOfNoUnit(std::string_view name) const {
        const auto* mark = list(name)->findChild<NoUnitMark*>();
        return mark && mark->isVisible();
    }
    std::string accessibleName(std::string_view name) const {
        return accessibleText(name, QAccessible::Name);
    }
    std::string accessibleValue(std::string_view name) const {
        return accessibleText(name, QAccessible::Value);
    }
    std::string accessibleDescription(std::string_view name) const {
        return accessibleText(name, QAccessible::Description);
    }
    // Types at the caret where it stands and replaces any selection, unlike typeInto(), which
    // empties the field first, and typeAtEnd(), which moves the caret.
    void typeOn(std::string_view name, std::string_view text) {
        QTest::keyClicks(list(name)->lineEdit(), toQString(text));
    }
    void pressInList(std::string_view name, scenarios::form1::Edit edit) {
        using scenarios::form1::Edit;
        // An edit that is none of the four tested here is sent as the Left key.
        const Qt::Key key = edit == Edit::Backspace ? Qt::Key_Backspace
                            : edit == Edit::Delete  ? Qt::Key_Delete
                            : edit == Edit::End     ? Qt::Key_End
                            : edit == Edit::Home    ? Qt::Key_Home
                                                    : Qt::Key_Left;
        QTest::keyClick(list(name)->lineEdit(), key);
    }
    // The field that takes the keys: the line edit, or the list's edit field.
    QLineEdit* edit(std::string_view name) const {
        return isList(name) ? list(name)->lineEdit() : control<QLineEdit>(&form, name);
    }
    // Ctrl+V to the focused widget (a list takes the keys for its field), then process the
    // queued events: a refusal is reported from the event loop.
    void paste(std::string_view name, std::string_view text, scenarios::form1::PasteOver over) {
        QGuiApplication::clipboard()->setText(toQString(text));
        QLineEdit* e = edit(name);
        e->setFocus();
        // Selecting everything makes the paste replace the text; end(false) drops the selection
        // and puts the caret last, so the paste is appended. With "12" in the field, an accepted
        // "3" gives "3" in the first case and "123" in the second.
        if (over == scenarios::form1::PasteOver::AllOfTheText)
            e->selectAll();
        else
            e->end(false);
        // The field of a list has the list as its focus proxy, so the keys go there; a plain line
        // edit has no proxy and gets them itself.
        QTest::keySequence(e->focusProxy() ? e->focusProxy() : e, QKeySequence::Paste);
        QCoreApplication::processEvents();
    }
    void typeAtEnd(std::string_view name, std::string_view text) {
        QLineEdit* e = edit(name);
        e->setFocus();
        e->end(false);
        QTest::keyClicks(e, toQString(text));
        // Lets queued work run before returning, so that messages() already holds what the typing
        // caused.
        QCoreApplication::processEvents();
    }
    void setClipboard(std::string_view text) {
        QGuiApplication::clipboard()->setText(toQString(text));
    }
    std::string clipboard() const { return toUtf8(QGuiApplication::clipboard()->text()); }
    // The keys go to the focused widget, as from the keyboard.
    void pressCopyKeys(std::string_view name, bool selectAll) {
        QWidget* target = widget(name);
        target->setFocus();
        // Selection is set just for controls with editable text; a button or label gets the copy
        // keys as it is. With end(false) nothing is selected, so the keys act on a field without a
        // selection.
        if (auto* field = qobject_cast<QLineEdit*>(target); field || isList(name)) {
            if (selectAll)
                edit(name)->selectAll();
            else
                edit(name)->end(false);
        }
        QTest::keySequence(QApplication::focusWidget(), QKeySequence::Copy);
    }
    // A right click through the window, as from the mouse; then the menu entry is clicked.
    std::vector<scenarios::form1::ShownMenuEntry> menuOf(std::string_view name,
                                                         std::optional<std::string_view> choose) {
        const QWidget* target = widget(name);
        // The click goes to the native window, so the position has to be in form coordinates, and
        // the form must have been shown for windowHandle() to exist.
        QTest::mouseClick(form.windowHandle(), Qt::RightButton, {},
                          target->mapTo(&form, target->rect().center()));
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return {};
        // Texts and enabled states are copied before the menu is clicked or closed, so the result
        // does not depend on the menu afterwards.
        std::vector<scenarios::form1::ShownMenuEntry> shown;
        QAction* chosen = nullptr;
        // Separators are listed too, as entries with their own text, usually empty. The text is
        // compared in full, including any mnemonic ampersand, and the last of several equal
        // entries is chosen.
        for (QAction* action : menu->actions()) {
            shown.push_back({toUtf8(action->text()), action->isEnabled()});
            if (choose && action->text() == toQString(*choose))
                chosen = action;
        }
        // A requested text that matches no entry closes the menu just as no request does; the
        // caller can tell from the returned list.
        if (chosen)
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(chosen).center());
        else
            menu->close();
        // A menu left open would swallow the next test's clicks.
        if (!QTest::qWaitFor([] { return !QApplication::activePopupWidget(); }))
            qFatal("the menu did not close");
        return shown;
    }
    void focus(std::string_view name) { widget(name)->setFocus(); }
    std::string focused() const {
        // Focus may sit on a widget inside a control, so the search climbs through the parents
        // until it meets a named control placed directly on the form. Focus in a list's edit field
        // is thus reported as the list. No focus, or focus elsewhere, gives "nothing".
        for (const QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
            for (const ControlDescription& c : form1::window.controls)
                if (w->objectName() == toQString(c.name) && w->parentWidget() == &form)
                    return std::string(c.name);
        return "nothing";
    }
    void pressTab(bool backwards) {
        // Shift+Tab reaches widgets as Key_Backtab with the Shift modifier, not as Key_Tab.
        if (backwards)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        else
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // The pointer serves as an identity: comparing the results of two calls shows whether the same
    // window came up again. It is null when there is no window or it is hidden.
    const void* openAbout() {
        QTest::mouseClick(widget("Command1"), Qt::LeftButton);
        const Uberf* about = form.aboutWindow();
        return about && about->isVisible() ? about : nullptr;
    }
    // Counts hidden windows as well, as long as they are descendants of the form.
    int aboutWindows() const { return int(form.findChildren<Uberf*>().size()); }
    bool isEnabled(std::string_view name) const { return widget(name)->isEnabled(); }
    std::optional<Colour> background(std::string_view name) const {
        const QWidget* w = widget(name);
        // Without autoFillBackground the widget paints no background of its own from the palette,
        // so no colour is reported.
        if (!w->autoFillBackground())
            return std::nullopt;
        const QColor c = w->palette().color(w->backgroundRole());
        // Red goes in the lowest byte, then green, then blue: red 255, green 128, blue 0 gives 255
        // + 128 * 256 = 33023.
        return Colour{std::uint32_t(c.red() | c.green() << 8 | c.blue() << 16)};
    }
    std::string selectedText(std::string_view name) const {
        return toUtf8(list(name)->lineEdit()->selectedText());
    }
    std::string textBeforeCaret(std::string_view name) const {
        const QLineEdit* edit = list(name)->lineEdit();
        // With the caret at position 2 in "metre" this gives "me".
        return toUtf8(edit->text().left(edit->cursorPosition()));
    }
    UnitIndex listIndex(std::string_view name) const { return list(name)->listIndex(); }
    int entryCount(std::string_view name) const { return list(name)->count(); }
    std::string entry(std::string_view name, int index) const {
        return toUtf8(list(name)->itemText(index));
    }

    std::vector<scenarios::form1::ShownMessage> messages() const {
        return shownMessages(boxes, &form);
    }

    scenarios::PixelRect place(std::string_view name) const {
        const QWidget* w = widget(name);
        return devicePlace(w, w->geometry());
    }
    // The size leaves out the window frame, and the origin is fixed at 0, 0 because position does
    // not matter here.
    scenarios::PixelRect clientSize() const {
        return devicePlace(&form, QRect(QPoint(0, 0), form.size()));
    }
    int dpi() const { return dpiOf(&form); }
    int layoutDpi() const { return standardDpi; } // Qt lays out at 96 dpi and scales

private:
    void pressKey(std::string_view name, Qt::Key key) {
        widget(name)->setFocus();
        // The focus widget is asked for after setFocus(), since a focus proxy may have passed the
        // focus on to another widget.
        QTest::keyClick(QApplication::focusWidget(), key);
    }
    std::string accessibleText(std::string_view name, QAccessible::Text kind) const {
        // Qt owns the returned interface, so it is not deleted here. The widget must have one, as
        // the standard Qt widgets do.
        return toUtf8(QAccessible::queryAccessibleInterface(widget(name))->text(kind));
    }

    // Both are borrowed and must outlive the driver.
    Form1& form;
    const RecordingMessageBox<QWidget*>& boxes;
};

// Plays the scenarios against an Uberf window. Clicks go to the window's controls, and their
// effects are read back from the recording launcher and message boxes, which must be the ones the
// window itself uses.
class QtUberfDriver {
public:
    static constexpr std::string_view lineBreak = "\n";

    QtUberfDriver(Uberf& about, RecordingLauncher& launcher,
                  const RecordingMessageBox<QWidget*>& boxes)
        : about(about), launcher(launcher), boxes(boxes) {}

    // The window's own name has no special case here, unlike in QtForm1Driver; only controls can
    // be named.
    QWidget* widget(std::string_view name) const { return control<QWidget>(&about, name); }
    std::string text(std::string_view name) const {
        if (auto* label = qobject_cast<QLabel*>(widget(name)))
            return toUtf8(label->text());
        return toUtf8(control<QPushButton>(&about, name)->text());
    }
    scenarios::uberf::ShownFont font(std::string_view name) const {
        // These are the values of the font set on the widget, not of the font the system finds for
        // it. pointSize() is -1 if the size was given in pixels.
        const QFont f = widget(name)->font();
        return {toUtf8(f.family()), f.pointSize(), f.bold(), f.italic()};
    }
    Colour textColour(std::string_view name) const {
        const QColor c = widget(name)->palette().color(QPalette::WindowText);
        // Packed with red lowest, as in QtForm1Driver::background(): pure blue gives 255 * 65536 =
        // 16711680.
        return Colour{std::uint32_t(c.red() | c.green() << 8 | c.blue() << 16)};
    }
    // Real moves with no button pressed, through the window system.
    void moveOver(std::string_view name) {
        const QWidget* target = widget(name);
        QTest::mouseMove(&about, target->mapTo(&about, target->rect().center()));
    }
    // The point is in window coordinates and must stay clear of the controls for the move to count
    // as leaving them.
    void moveToBackground() { QTest::mouseMove(&about, QPoint(5, 100)); }
    void click(std::string_view name) { QTest::mouseClick(widget(name), Qt::LeftButton); }
    void rightClick(std::string_view name) { QTest::mouseClick(widget(name), Qt::RightButton); }
    // A reference to the launcher's own list, so commands recorded later show up in it too.
    const std::vector<ShellCommand>& commands() const { return launcher.commands; }
    void failStartedCommands() { launcher.failStartedCommands(); }
    std::vector<scenarios::form1::ShownMessage> messages() const {
        return shownMessages(boxes, &about);
    }
    bool isShown() const { return about.isVisible(); }
    void pressEscape() {
        // This asks the window for its focus widget, not the application, and falls back to the
        // window itself when no child has had the focus.
        QTest::keyClick(about.focusWidget() ? about.focusWidget() : &about, Qt::Key_Escape);
    }
    scenarios::PixelRect windowPlace() const {
        // The screen's origin is subtracted so that the place is relative to its screen: on a
        // screen starting at x 1920, a window at 2000 is at 80, or 120 device pixels at ratio 1.5.
        // pos() includes the window frame while size() does not.
        return devicePlace(&about,
                           QRect(about.pos() - about.screen()->geometry().topLeft(), about.size()));
    }
    scenarios::PixelRect place(std::string_view name) const {
        const QWidget* w = widget(name);
        return devicePlace(w, w->geometry());
    }
    int dpi() const { return dpiOf(&about); }

private:
    // All three are borrowed and must outlive the driver.
    Uberf& about;
    RecordingLauncher& launcher;
    const RecordingMessageBox<QWidget*>& boxes;
};

} // namespace tavrin
