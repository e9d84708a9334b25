/*
 * Drives the main window with key, mouse, clipboard, drop and input method events and compares
 * what it shows afterwards. Before each test init() lets the base class prepare the window and
 * then fetches the control pointers the tests use. Behaviour described as a scenario runs through
 * a driver made from the window and the message box recorder, while details that belong to Qt are
 * checked directly. Messages are recorded instead of shown, so tests often type the invalid "12a"
 * and count messages to count conversions. One test uses a real modal box and has to answer it
 * from a timer.
 */
#include "form1.h"
#include "form1_description.h"
#include "input_limit.h"
#include "message_box.h"
#include "no_unit_mark.h"
#include "scenario_drivers.h"
#include "uberf.h"
#include "unit_list.h"
#include "window_test.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

#include <memory>

namespace tavrin {
namespace {

// A style that puts icons on dialog buttons, as some desktop styles do.
class StyleWithButtonPictures final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    // Passes every other hint on to the wrapped style, so the button icons are the only difference
    // it makes.
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

} // namespace

// The control pointers belong to the window in form and are only borrowed here. They are fetched
// again by init() before each test, so none may be kept from one test to the next.
class Form1Test : public WindowTest {
    Q_OBJECT

    QLineEdit* text1 = nullptr;
    QLineEdit* text2 = nullptr;
    UnitList* combo1 = nullptr;
    QLabel* label1 = nullptr;
    QPushButton* command1 = nullptr;

    // Types the text key by key, so it takes the way of a user's input, which setText() would not.
    // The box is emptied first because keys insert at the cursor and would otherwise add to the
    // old text.
    void setInput(const QString& text) {
        text1->clear();
        QTest::keyClicks(text1, text);
    }
    void clickLabel1() { QTest::mouseClick(label1, Qt::LeftButton); }

    QtForm1Driver driver() { return {*form, messageBoxes}; }

private slots:
    // Qt Test calls the slot with this name before each test. The base class's init() has to run
    // first, because the lookups below search the window it prepares.
    void init() {
        WindowTest::init();
        text1 = formControl<QLineEdit>("Text1");
        text2 = formControl<QLineEdit>("Text2");
        combo1 = formControl<UnitList>("Combo1");
        label1 = formControl<QLabel>("Label1");
        command1 = formControl<QPushButton>("Command1");
    }

    void opensShowingOneKilometreAsOneKilometre() {
        QCOMPARE(form->objectName(), QStringLiteral("Form1"));
        auto d = driver();
        QVERIFY_SCENARIO(scenarios::form1::opening(d));
    }

    // Runs at 100 %, and at 200 % as the test with "_200_percent" after its name.
    void isAFixedWindowWithTheCloseBoxOnly() {
        // Equal smallest and largest sizes are what keeps a Qt window from being resized.
        QCOMPARE(form->minimumSize(), form->maximumSize());
        const Qt::WindowFlags flags = form->windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        auto d = driver();
        QVERIFY_SCENARIO(scenarios::form1::layout(d));
    }

    void focusStartsOnTheSourceListAndTabsThroughTheInputs() {
        auto d = driver();
        QVERIFY_SCENARIO(scenarios::form1::focusGoesRound(d));
        QCOMPARE(label1->focusPolicy(), Qt::NoFocus);
        // Either property could let Enter press this button while the focus is elsewhere, and
        // Enter in the input box has to convert instead.
        QVERIFY(!command1->isDefault());
        QVERIFY(!command1->autoDefault());
    }

    // Return and keypad Enter press the focused button, like Space, and convert in the input
    // box; no button is a default button.
    void enterPressesTheFocusedButtonAndConvertsInTheInputBox_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
        // The keypad's Enter has its own key code and carries a modifier, so code that looks for
        // Key_Return or for no modifiers at all would miss it.
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
        // Space is the counter-example: it presses a focused button like the other two keys, but
        // it starts no conversion in the input box.
        QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier);
    }

    void enterPressesTheFocusedButtonAndConvertsInTheInputBox() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        // The key is sent straight to the widget whether or not it has the focus, so setFocus() is
        // what makes this a press on the focused control.
        const auto press = [&](QWidget* focused) {
            focused->setFocus();
            QTest::keyClick(focused, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        };
        setInput(QStringLiteral("12a")); // a conversion shows a message
        press(text1);
        // Enter in the input box must not reach the button that opens the about window.
        QCOMPARE(form->aboutWindow(), nullptr);
        // One message for Return and for keypad Enter, none for Space. The cast gives both sides
        // the same type, which QCOMPARE needs.
        QCOMPARE(messageBoxes.shown.size(), std::size_t(key == Qt::Key_Space ? 0 : 1));
        // This holds in the Space row too, where nothing is converted, so "1" is the text the
        // window opened with and a refused number leaves it alone.
        QCOMPARE(text2->text(), QStringLiteral("1"));
        QVERIFY(!command1->isDefault());

        press(command1);
        Uberf* about = form->aboutWindow();
        QVERIFY(about);
        QVERIFY(about->isVisible());
        // The pointer turns null when the window is destroyed. The test thus asks for more than a
        // hidden window, and it waits because the deletion may come later from the event loop.
        QPointer<Uberf> closed = about;
        press(control<QPushButton>(about, "Command1"));
        QTRY_VERIFY(closed.isNull());
        // The count is still the one from the input box, so neither button press converted
        // anything.
        QCOMPARE(messageBoxes.shown.size(), std::size_t(key == Qt::Key_Space ? 0 : 1));
    }

    void enterConvertsInTheInputBoxAndInTheLists() {
        auto d = driver();
        QVERIFY_SCENARIO(scenarios::form1::enterConverts(d));
    }

    // A held Enter converts once; its repeats must not show the message again and again.
    void aHeldEnterConvertsOnce() {
        setInput(QStringLiteral("12a"));
        text1->setFocus();
        // One real press and two repeats with no release between them, as the keyboard sends while
        // a key is held. The events are built by hand because QTest::keyClick() does not mark a
        // key as repeated.
        for (const bool repeated : {false, true, true}) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), repeated);
            QApplication::sendEvent(text1, &press);
        }
        QCOMPARE(messageBoxes.shown.size(), std::size_t(1));
    }

    void aListThatNamesNoUnitSaysSo() {
        auto d = driver();
        QVERIFY_SCENARIO(scenarios::form1::aListThatNamesNoUnitSaysSo(d));
    }

    // The mark sits inside the field's right end, and the text stays clear of it.
    void theNoUnitMarkStandsAtTheFieldsEnd() {
        QLineEdit* field = combo1->lineEdit();
        auto* mark = combo1->findChild<NoUnitMark*>();
        QVERIFY(mark);
        QCOMPARE(field->textMargins().right(), 0);
        combo1->setEditText(QStringLiteral("xyz"));
        QTest::keyClick(field, Qt::Key_Backspace); // "xy": typed, not set
        QVERIFY(mark->isVisible());
        // The field's rectangle is moved into the list's coordinates, in which the mark's geometry
        // is given. Without this the two rectangles would have different origins.
        const QRect inField = QRect(field->mapTo(combo1, QPoint(0, 0)), field->size());
        QVERIFY2(inField.contains(mark->geometry()), "the mark outside the field");
        // The margin has to be at least as wide as the mark, or a long text would run beneath it.
        QVERIFY(field->textMargins().right() >= mark->width());
        QCOMPARE(mark->toolTip(), QStringLiteral("Keine Einheit dieser Liste"));
        QCOMPARE(field->toolTip(), mark->toolTip());
        // Naming a unit again has to take back all three changes: the mark, the margin and the
        // field's tool tip.
        combo1->setListIndex(unit::Kg);
        QVERIFY(!mark->isVisible());
        QCOMPARE(field->textMargins().right(), 0);
        QVERIFY(field->toolTip().isEmpty());
    }

    // If the list names no unit and then a unit again before the window first shows, the
    // window opens without the mark.
    void aMarkGoneBeforeTheWindowShowsStaysGone() {
        // A window of its own, because the list has to change before the first show.
        Form1 window(aboutSettings, launcher, messageBoxes);
        auto* list = control<UnitList>(&window, "Combo1");
        auto* mark = list->findChild<NoUnitMark*>();
        QVERIFY(mark);
        list->setEditText(QStringLiteral("xyz"));
        QTest::keyClick(list->lineEdit(), Qt::Key_Backspace); // "xy": typed, not set
        QCOMPARE(list->listIndex(), noUnit);
        // Before the window shows, isVisible() is false for all its widgets and would prove
        // nothing. isHidden() tells whether the mark itself is hidden; as it is not, it would
        // appear along with the window.
        QVERIFY(!mark->isHidden());
        list->setListIndex(unit::Kg);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Now that the window is on the screen, isVisible() gives the real answer.
        QVERIFY(!mark->isVisible());
        QCOMPARE(list->lineEdit()->textMargins().right(), 0);
    }

    // Qt's own texts (the edit boxes' context menus) are German too, whatever the desktop's
    // language.
    void qtsOwnTextsAreGerman() {
        // An action's text holds the access key's ampersand and, after a tab, the shortcut.
        // Comparing whole texts therefore checks the German key names as well as the words.
        const QStringList german{
            QStringLiteral("&Rückgängig\tStrg+Z"),    QStringLiteral("Wieder&herstellen\tStrg+Y"),
            QStringLiteral("&Ausschneiden\tStrg+X"),  QStringLiteral("&Kopieren\tStrg+C"),
            QStringLiteral("Einf&ügen\tStrg+V"),      QStringLiteral("Löschen"),
            QStringLiteral("Alles auswählen\tStrg+A")};
        for (QLineEdit* edit : {text1, combo1->lineEdit()}) {
            // The caller owns the menu this function creates, so the unique_ptr deletes it at the
            // end of each pass.
            const std::unique_ptr<QMenu> menu(edit->createStandardContextMenu());
            QStringList texts;
            // Separators are left out so that the texts line up with the seven expected ones.
            for (const QAction* action : menu->actions())
                if (!action->isSeparator())
                    texts << action->text();
            QCOMPARE(texts, german);
        }
    }

    void convertsOrRefusesAsTheTableSays() {
        auto d = driver();
        QVERIFY_SCENARIO(scenarios::form1::conversionsOfTheTable(d));
    }

    // The only test that shows Qt's real box, through the window, and answers it like a user.
    void theRealMessageBoxIsModalWithOKOnlyAndNoPicture() {
        // The style belongs to the whole application. Its name is kept so that the guard below can
        // set it back on each way out, including the early return of a failed check, and later
        // tests do not run with the icons.
        const QString styleBefore = QApplication::style()->name();
        QApplication::setStyle(new StyleWithButtonPictures(styleBefore));
        const auto restoreStyle = qScopeGuard([&] { QApplication::setStyle(styleBefore); });
        // Declared before the window that is given it, so it is destroyed after that window.
        ModalMessageBox realBox;
        Form1 window(aboutSettings, launcher, realBox);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        control<QLineEdit>(&window, "Text1")->setText(QStringLiteral("12a"));

        // The starting values for the icon, the modality and the button's icon are the opposite of
        // what is expected, so a field that was never filled in cannot pass for a right one.
        struct Seen {
            bool seen = false;
            QString text, caption;
            QMessageBox::StandardButtons buttons;
            QMessageBox::Icon icon = QMessageBox::Question;
            bool modal = false;
            bool buttonHasIcon = true;
            int width = 0;
        } seen;
        // The click further down does not return until the box is closed, so the box can only be
        // looked at from a timer that fires in its event loop, and the timer has to be set before
        // the click. It only records what it sees: a failed check would merely leave the lambda
        // and the box would stay open.
        QTimer::singleShot(0, this, [&seen] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            seen = {true,
                    box->text(),
                    box->windowTitle(),
                    box->standardButtons(),
                    box->icon(),
                    box->isModal(),
                    !box->button(QMessageBox::Ok)->icon().isNull(),
                    box->width()};
            QTest::keyClick(box, Qt::Key_Return);
        });
        // An unanswered box must not hang the test run.
        QTimer::singleShot(5000, this, [] {
            // Closing the box lets the click below return, and the test can then go on to its
            // checks.
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
        });
        QTest::mouseClick(control<QLabel>(&window, "Label1"), Qt::LeftButton);

        QVERIFY(seen.seen);
        QCOMPARE(seen.text, QStringLiteral("Ungültige Zahl"));
        QCOMPARE(seen.caption, QStringLiteral("Tavrin Einheitenumrechner Beta"));
        QCOMPARE(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(seen.icon, QMessageBox::NoIcon);
        QVERIFY(seen.modal);
        QVERIFY(!seen.buttonHasIcon);
        // The box has to be at least as wide as the width worked out for its caption; the actual
        // width is printed if it is not.
        QVERIFY2(seen.width >= messageBoxWidthFor(seen.caption),
                 qPrintable(QString::number(seen.width)));
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QCOMPARE(control<QLineEdit>(&window, "Text2")->text(), QStringLiteral("1"));
    }

    void aDoubleClickOnTheLabelConvertsOnce() {
        setInput(QStringLiteral("12a")); // each conversion shows a message, so they can be counted
        // The double click is sent to the native window, so Qt finds the label and makes the
        // double-click event itself. That is why the label's centre is given in the form's
        // coordinates.
        QTest::mouseDClick(form->windowHandle(), Qt::LeftButton, {},
                           label1->mapTo(form.get(), label1->rect().center()));
        QCOMPARE(messageBoxes.shown.size(), std::size_t(1));
        // A single click afterwards converts again and brings the count from 1 to 2, so the double
        // click leaves nothing blocked.
        clickLabel1();
        QCOMPARE(messageBoxes.shown.size(), std::size_t(2));
    }

    void typedUnitTextsSelectTheirEntryOrNone() {
        auto d = driver();
        QVERIFY_SCENARIO(scenarios::form1::typedUnitTexts(d));
    }

    void typedBeginningsCompleteInline() {
        auto d = driver();
        QVERIFY_SCENARIO(scenarios::form1::completionsAsTyped(d));
    }

    void deletingDoesNotCompleteAgain() {
        auto d = driver();
        QVERIFY_SCENARIO(scenarios::form1::editingDoesNotCompleteAgain(d));
    }

    void aTypedNameConvertsAsItsUnitAndShowsAsTheListWritesIt() {
        auto d = driver();
        QVERIFY_SCENARIO(scenarios::form1::aTypedNameConverts(d));
    }

    void label1ConvertsOnAWholeLeftClickOnly() {
        auto d = driver();
        QVERIFY_SCENARIO(scenarios::form1::label1ConvertsOnAWholeLeftClickOnly(d));
    }

    void takesTextsUpToTheLimitAndRefusesLongerOnesWhole() {
        auto d = driver();
        QVERIFY_SCENARIO(scenarios::form1::textsUpToTheLimit(d));
    }

    // Every way a text gets into a field meets the same limit, in the input box and in a list.
    void everyWayInMeetsTheLimit_data() {
        // Two fields and five ways give ten rows with names such as "Text1, a drop", so a failure
        // tells which pair it was.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("way");
        for (const QString& field : {QStringLiteral("Text1"), QStringLiteral("Combo1")})
            for (const QString& way : {QStringLiteral("Ctrl+V"), QStringLiteral("Shift+Insert"),
                                       QStringLiteral("the context menu"), QStringLiteral("a drop"),
                                       QStringLiteral("an input method")})
                QTest::newRow(qPrintable(field + QLatin1String(", ") + way)) << field << way;
    }

    void everyWayInMeetsTheLimit() {
        QFETCH(QString, field);
        QFETCH(QString, way);
        QLineEdit* edit = field == QLatin1String("Text1")
                              ? text1
                              : formControl<UnitList>(qPrintable(field))->lineEdit();
        // Kept to show that a refused text leaves the field as it was. Combo1 opens with a unit's
        // name in it, so the two fields start with different texts.
        const QString before = edit->text();
        // One character over the limit is the shortest text that has to be refused.
        const QString tooLong(longestInput + 1, QLatin1Char('7'));
        QGuiApplication::clipboard()->setText(tooLong);
        edit->setFocus();
        // Puts the cursor at the end with nothing selected, so a text that got in would be added
        // to the old one and the comparison would fail.
        edit->end(false);
        if (way == QLatin1String("Ctrl+V")) {
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        } else if (way == QLatin1String("Shift+Insert")) {
            QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier);
        } else if (way == QLatin1String("the context menu")) {
            edit->paste(); // what the menu's "Einfügen" does
        } else if (way == QLatin1String("a drop")) {
            edit->insert(tooLong); // what dropping a text does
        } else {
            // An input method hands over its text in one event with no key presses, so a check
            // made only on keys or on pasting would not see it.
            QInputMethodEvent commit;
            commit.setCommitString(tooLong);
            QApplication::sendEvent(edit, &commit);
        }
        // Lets queued events run before the checks, so a message or a change that comes late is
        // counted too.
        QCoreApplication::processEvents();
        // The text is refused whole. Cutting it down to the limit would change the field and fail
        // here.
        QCOMPARE(edit->text(), before);
        QCOMPARE(messageBoxes.shown.size(), std::size_t(1));
        QCOMPARE(toQString(messageBoxes.shown[0].text), toQString(inputTooLongMessage()));
        QCOMPARE(toQString(messageBoxes.shown[0].caption), toQString(form1::applicationTitle));
        // The message belongs to the main window for the list's field as well, not to the field
        // that refused the text.
        QCOMPARE(messageBoxes.shown[0].owner, form.get());
    }

    // Every way of pasting or dropping into a field keeps only the first line.
    void everyWayInTakesTheFirstLine_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("way");
        for (const QString& field : {QStringLiteral("Text1"), QStringLiteral("Combo1")})
            for (const QString& way : {QStringLiteral("Ctrl+V"), QStringLiteral("Shift+Insert"),
                                       QStringLiteral("the context menu"), QStringLiteral("a drop"),
                                       QStringLiteral("the middle button")})
                QTest::newRow(qPrintable(field + QLatin1String(", ") + way)) << field << way;
    }

    void everyWayInTakesTheFirstLine() {
        QFETCH(QString, field);
        QFETCH(QString, way);
        QLineEdit* edit = field == QLatin1String("Text1")
                              ? text1
                              : formControl<UnitList>(qPrintable(field))->lineEdit();
        // Holds both kinds of line break. Only "12" may arrive: a carriage return left at its end,
        // or the lines joined to "1234", would fail the comparison below.
        const QString pasted = QStringLiteral("12\r\n34\n");
        // Where keys and the context menu go: a list takes them for its field.
        QWidget* keys = edit->focusProxy() ? edit->focusProxy() : edit;
        // Pasted over the field's whole text, or dropped into the emptied field.
        const QString before = edit->text();
        edit->setFocus();
        edit->selectAll();
        const bool dropped = way == QLatin1String("a drop");
        if (dropped)
            QTest::keyClick(edit, Qt::Key_Backspace);
        if (way == QLatin1String("Ctrl+V")) {
            QGuiApplication::clipboard()->setText(pasted);
            QTest::keyClick(keys, Qt::Key_V, Qt::ControlModifier);
        } else if (way == QLatin1String("Shift+Insert")) {
            QGuiApplication::clipboard()->setText(pasted);
            QTest::keyClick(keys, Qt::Key_Insert, Qt::ShiftModifier);
        } else if (way == QLatin1String("the context menu")) {
            QGuiApplication::clipboard()->setText(pasted);
            // Asks for the menu as a right click does, at the middle of the widget, which is given
            // both in the widget's own and in screen coordinates.
            QContextMenuEvent opened(QContextMenuEvent::Mouse, keys->rect().center(),
                                     keys->mapToGlobal(keys->rect().center()));
            QApplication::sendEvent(keys, &opened);
            // The menu opens without blocking, so it is already the active popup when sendEvent()
            // returns.
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu);
            QAction* paste = nullptr; // "Einfügen": the menu item with Qt's text for it
            // Only the beginning is compared because the action's text goes on with a tab and the
            // shortcut. The text comes from Qt's own translation, so the search follows the
            // installed language.
            for (QAction* action : menu->actions())
                if (action->text().startsWith(QLineEdit::tr("&Paste")))
                    paste = action;
            QVERIFY(paste);
            paste->trigger();
            // Triggering the action from code does not close the menu as a click on it would.
            menu->close();
        } else if (dropped) {
            QMimeData dragged;
            dragged.setText(pasted);
            // The drag enters the field, is accepted, and is dropped there.
            QDragEnterEvent entered(edit->rect().center(), Qt::CopyAction, &dragged, Qt::LeftButton,
                                    Qt::NoModifier);
            // A field decides on entry whether it takes the dragged data, so this event has to
            // come before the drop, as it does in a real drag.
            QApplication::sendEvent(edit, &entered);
            QVERIFY(entered.isAccepted());
            QDropEvent drop(QPointF(edit->rect().center()), Qt::CopyAction, &dragged,
                            Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(edit, &drop);
            QVERIFY(drop.isAccepted());
        } else {
            // Not every platform has a selection apart from the clipboard. The skip ends only the
            // current row, and the other ways are still tested.
            if (!QGuiApplication::clipboard()->supportsSelection())
                QSKIP("no selection to paste with the middle button on this platform");
            QGuiApplication::clipboard()->setText(pasted, QClipboard::Selection);
            QTest::mouseClick(edit, Qt::MiddleButton);
        }
        QCoreApplication::processEvents();
        QCOMPARE(edit->text(), QStringLiteral("12"));
        // Keeping just the first line is not a refusal, so no message may appear.
        QVERIFY(messageBoxes.shown.empty());
        // Undone as one edit, like any paste. (Not for a list's field: the list resets the
        // field's undo history whenever its unit changes.)
        if (edit == text1 && !dropped) {
            // One undo has to bring back the text from before the paste. A drop is left out
            // because the Backspace that emptied the field was an edit of its own, and one undo
            // would not reach past it.
            edit->undo();
            QCOMPARE(edit->text(), before);
        }
    }

    void copyKeysCopyTheOutputWhereNothingIsSelected() {
        auto d = driver();
        QVERIFY_SCENARIO(scenarios::form1::copyKeysCopyTheOutputWhereNothingIsSelected(d));
    }

    void theOutputBoxsMenuCopiesIt() {
        auto d = driver();
        QVERIFY_SCENARIO(scenarios::form1::theOutputBoxsMenuCopiesIt(d));
    }

    void opensOneAboutWindowWithoutBlocking() {
        auto d = driver();
        QVERIFY_SCENARIO(scenarios::form1::oneAboutWindowBesideTheMainWindow(d));
        // The scenario has to leave the about window open, since the pointer is used here without
        // a check.
        QVERIFY(!form->aboutWindow()->isModal());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }
};

} // namespace tavrin

QTEST_MAIN(tavrin::Form1Test)
#include "form1_test.moc"
