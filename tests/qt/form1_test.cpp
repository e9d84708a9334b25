#include "form1.h"
#include "message_box.h"
#include "uberf.h"
#include "unit_list.h"
#include "window_test.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

#include <memory>

namespace tavrin {
namespace {

// A style that gives dialog buttons pictures, as some desktops' styles do.
class StyleWithButtonPictures final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

} // namespace

class Form1Test : public WindowTest {
    Q_OBJECT

    QLineEdit* text1 = nullptr;
    QLineEdit* text2 = nullptr;
    UnitList* combo1 = nullptr;
    UnitList* combo2 = nullptr;
    QLabel* label1 = nullptr;
    QPushButton* command1 = nullptr;

    void setInput(const QString& text) {
        text1->clear();
        QTest::keyClicks(text1, text);
    }
    void typeUnit(UnitList* list, const QString& text) {
        list->lineEdit()->selectAll();
        QTest::keyClick(list->lineEdit(), Qt::Key_Backspace);
        QTest::keyClicks(list->lineEdit(), text);
    }
    void clickLabel1() { QTest::mouseClick(label1, Qt::LeftButton); }

    // The one message the window showed since the test began, or nothing.
    QString shownMessage() const {
        if (messageBoxes.shown.size() != 1)
            return QStringLiteral("%1 messages").arg(messageBoxes.shown.size());
        return messageBoxes.shown[0].text;
    }

private slots:
    void init() {
        WindowTest::init();
        text1 = formControl<QLineEdit>("Text1");
        text2 = formControl<QLineEdit>("Text2");
        combo1 = formControl<UnitList>("Combo1");
        combo2 = formControl<UnitList>("Combo2");
        label1 = formControl<QLabel>("Label1");
        command1 = formControl<QPushButton>("Command1");
    }

    void opensShowingOneKilometreAsOneKilometre() {
        QCOMPARE(form->objectName(), QStringLiteral("Form1"));
        QCOMPARE(form->windowTitle(), QStringLiteral("Tavrin Einheitenumrechner"));
        QCOMPARE(text1->text(), QStringLiteral("1"));
        QCOMPARE(text2->text(), QStringLiteral("1"));
        for (UnitList* list : {combo1, combo2}) {
            QCOMPARE(list->listIndex(), unit::Km);
            QCOMPARE(list->currentText(), QStringLiteral("Km"));
            QCOMPARE(list->count(), int(unitCount));
            QCOMPARE(list->itemText(0), QStringLiteral("Km"));
            QCOMPARE(list->itemText(unit::Reaumur), QStringLiteral("°Réaumur"));
            QCOMPARE(list->itemText(int(unitCount) - 1), QStringLiteral("Pound(Lbs)"));
        }
        QCOMPARE(label1->text(), QStringLiteral("Umwandeln in"));
        QCOMPARE(command1->text(), QStringLiteral("Über dieses Programm"));
        QVERIFY(!text2->isEnabled());

        clickLabel1();
        QCOMPARE(text2->text(), QStringLiteral("1"));
    }

    void isAFixedWindowWithTheCloseBoxOnly() {
        QCOMPARE(form->size(), QSize(232, 126));
        QCOMPARE(form->minimumSize(), form->maximumSize());
        const Qt::WindowFlags flags = form->windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QCOMPARE(combo1->geometry(), QRect(136, 8, 81, 19));
        QCOMPARE(label1->geometry(), QRect(88, 40, 65, 33));
        QCOMPARE(command1->geometry(), QRect(8, 104, 217, 17));
    }

    void focusStartsOnTheSourceListAndTabsThroughTheInputs() {
        QCOMPARE(QApplication::focusWidget(), combo1);
        const QWidget* expected[] = {combo2, text1, command1, combo1};
        for (const QWidget* next : expected) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
        QCOMPARE(label1->focusPolicy(), Qt::NoFocus);
        QVERIFY(!command1->isDefault());
        QVERIFY(!command1->autoDefault());
    }

    // Return and the keypad's Enter press the focused button, as Space does; no button is a
    // default button, so Enter in the input box does nothing.
    void enterPressesTheFocusedButtonOnly_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
        QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier);
    }

    void enterPressesTheFocusedButtonOnly() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        const auto press = [&](QWidget* focused) {
            focused->setFocus();
            QTest::keyClick(focused, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        };
        if (key != Qt::Key_Space) {
            setInput(QStringLiteral("12a")); // a conversion would show a message
            press(text1);
            QCOMPARE(form->aboutWindow(), nullptr);
            QVERIFY(messageBoxes.shown.empty());
            QCOMPARE(text2->text(), QStringLiteral("1"));
        }

        press(command1);
        Uberf* about = form->aboutWindow();
        QVERIFY(about);
        QVERIFY(about->isVisible());
        QPointer<Uberf> closed = about;
        press(control<QPushButton>(about, "Command1"));
        QTRY_VERIFY(closed.isNull());
        QVERIFY(messageBoxes.shown.empty());
    }

    // Qt's texts too, whatever the language of the desktop: its edit boxes' context menus.
    void qtsOwnTextsAreGerman() {
        const QStringList german{
            QStringLiteral("&Rückgängig\tStrg+Z"),    QStringLiteral("Wieder&herstellen\tStrg+Y"),
            QStringLiteral("&Ausschneiden\tStrg+X"),  QStringLiteral("&Kopieren\tStrg+C"),
            QStringLiteral("Einf&ügen\tStrg+V"),      QStringLiteral("Löschen"),
            QStringLiteral("Alles auswählen\tStrg+A")};
        for (QLineEdit* edit : {text1, combo1->lineEdit()}) {
            const std::unique_ptr<QMenu> menu(edit->createStandardContextMenu());
            QStringList texts;
            for (const QAction* action : menu->actions())
                if (!action->isSeparator())
                    texts << action->text();
            QCOMPARE(texts, german);
        }
    }

    void convertsTwelveFeetToInches() {
        setInput(QStringLiteral("12"));
        combo1->setCurrentIndex(unit::Feet);
        combo2->setCurrentIndex(unit::Inch);
        clickLabel1();
        QCOMPARE(text2->text(), QStringLiteral("144"));
    }

    void writesTheSourceCategorysMessageAcrossCategories() {
        combo1->setCurrentIndex(unit::Celsius);
        combo2->setCurrentIndex(unit::Kg);
        clickLabel1();
        QCOMPARE(text2->text(), QStringLiteral("Keine Gradeinheit!"));
    }

    void refusesAnInvalidNumberWithAMessage() {
        text2->setText(QStringLiteral("vorher"));
        setInput(QStringLiteral("12a"));
        combo1->setCurrentIndex(unit::Feet);
        combo2->setCurrentIndex(unit::Inch);
        clickLabel1();
        QCOMPARE(shownMessage(), QStringLiteral("Ungültige Zahl"));
        QCOMPARE(messageBoxes.shown[0].caption, QStringLiteral("Tavrin Einheitenumrechner Beta"));
        QCOMPARE(messageBoxes.shown[0].owner, form.get());
        QCOMPARE(text2->text(), QStringLiteral("vorher"));
    }

    void refusesAllowedCharactersThatMakeNoNumber() {
        setInput(QStringLiteral("1,2,3"));
        combo2->setCurrentIndex(unit::Cm);
        clickLabel1();
        QCOMPARE(shownMessage(), QStringLiteral("Ungültige Zahl"));
        QCOMPARE(text2->text(), QStringLiteral("1"));
    }

    // The one test that shows Qt's own box, through the window, and answers it as a user would.
    void theRealMessageBoxIsModalWithOKOnlyAndNoPicture() {
        const QString styleBefore = QApplication::style()->name();
        QApplication::setStyle(new StyleWithButtonPictures(styleBefore));
        const auto restoreStyle = qScopeGuard([&] { QApplication::setStyle(styleBefore); });
        ModalMessageBox realBox;
        Form1 window(aboutSettings, launcher, realBox);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        control<QLineEdit>(&window, "Text1")->setText(QStringLiteral("12a"));

        struct Seen {
            bool seen = false;
            QString text, caption;
            QMessageBox::StandardButtons buttons;
            QMessageBox::Icon icon = QMessageBox::Question;
            bool modal = false;
            bool buttonHasIcon = true;
            int width = 0;
        } seen;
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
        // A box nobody answered must not hang the test run.
        QTimer::singleShot(5000, this, [] {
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
        QVERIFY2(seen.width >= messageBoxWidthFor(seen.caption),
                 qPrintable(QString::number(seen.width)));
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QCOMPARE(control<QLineEdit>(&window, "Text2")->text(), QStringLiteral("1"));
    }

    void aDoubleClickOnTheLabelConvertsOnce() {
        setInput(QStringLiteral("12a")); // each conversion shows a message: they can be counted
        QTest::mouseDClick(form->windowHandle(), Qt::LeftButton, {},
                           label1->mapTo(form.get(), label1->rect().center()));
        QCOMPARE(messageBoxes.shown.size(), std::size_t(1));
        clickLabel1();
        QCOMPARE(messageBoxes.shown.size(), std::size_t(2));
    }

    void typedUnitTextsSelectTheirEntryOrNone() {
        typeUnit(combo1, QStringLiteral("Meilen"));
        QCOMPARE(combo1->listIndex(), unit::Meilen);
        QCOMPARE(combo1->currentText(), QStringLiteral("Meilen"));
        clickLabel1(); // Meilen -> Km
        QCOMPARE(text2->text(), QStringLiteral("1,609"));

        typeUnit(combo1, QStringLiteral("Meilenx")); // no unit's text
        QCOMPARE(combo1->listIndex(), noUnit);
        QCOMPARE(combo1->currentText(), QStringLiteral("Meilenx"));
        QCOMPARE(combo1->count(), int(unitCount));
        text2->setText(QStringLiteral("vorher"));
        clickLabel1(); // no source: nothing happens
        QCOMPARE(text2->text(), QStringLiteral("vorher"));

        typeUnit(combo1, QStringLiteral("Km"));
        typeUnit(combo2, QStringLiteral("Zoll"));
        QCOMPARE(combo2->listIndex(), noUnit);
        clickLabel1(); // no target: the source's message
        QCOMPARE(text2->text(), QStringLiteral("Keine Längeneinheit!"));

        QTest::keyClick(combo2->lineEdit(), Qt::Key_Return); // Enter adds nothing either
        QCOMPARE(combo2->count(), int(unitCount));
        QCOMPARE(combo2->currentText(), QStringLiteral("Zoll"));

        combo2->setCurrentIndex(unit::Cm); // picking after typing selects again
        QCOMPARE(combo2->listIndex(), unit::Cm);
        clickLabel1();
        QCOMPARE(text2->text(), QStringLiteral("100000"));
    }

    // What the edit field shows as the keys are typed, and what of it is selected: the
    // completion, which the next key typed replaces.
    void typedBeginningsCompleteInline_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<int>("listIndex");
        QTest::newRow("me") << QStringLiteral("me") << QStringLiteral("Meilen")
                            << QStringLiteral("ilen") << int(unit::Meilen);
        QTest::newRow("k: Km before Kg")
            << QStringLiteral("k") << QStringLiteral("Km") << QStringLiteral("m") << int(unit::Km);
        QTest::newRow("kg") << QStringLiteral("kg") << QStringLiteral("Kg") << QString()
                            << int(unit::Kg);
        QTest::newRow("km") << QStringLiteral("km") << QStringLiteral("Km") << QString()
                            << int(unit::Km);
        QTest::newRow("°") << QStringLiteral("°") << QStringLiteral("°F") << QStringLiteral("F")
                           << int(unit::Fahrenheit);
        QTest::newRow("°c") << QStringLiteral("°c") << QStringLiteral("°C") << QString()
                            << int(unit::Celsius);
        QTest::newRow("°rÉ") << QStringLiteral("°rÉ") << QStringLiteral("°Réaumur")
                             << QStringLiteral("aumur") << int(unit::Reaumur);
        QTest::newRow("°RÉAUMUR") << QStringLiteral("°RÉAUMUR") << QStringLiteral("°Réaumur")
                                  << QString() << int(unit::Reaumur);
        QTest::newRow("pound(lbs)") << QStringLiteral("pound(lbs)") << QStringLiteral("Pound(Lbs)")
                                    << QString() << int(unit::Pound);
        QTest::newRow("trailing space: named, not completed")
            << QStringLiteral("km ") << QStringLiteral("Km ") << QString() << int(unit::Km);
        QTest::newRow("leading spaces: named, not completed")
            << QStringLiteral("  meilen") << QStringLiteral("  meilen") << QString()
            << int(unit::Meilen);
        QTest::newRow("no unit's text")
            << QStringLiteral("Meilenx") << QStringLiteral("Meilenx") << QString() << int(noUnit);
        QTest::newRow("no unit's beginning")
            << QStringLiteral("zoll") << QStringLiteral("zoll") << QString() << int(noUnit);
    }

    void typedBeginningsCompleteInline() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, selected);
        QFETCH(int, listIndex);
        for (UnitList* list : {combo1, combo2}) {
            typeUnit(list, typed);
            QCOMPARE(list->currentText(), shown);
            QCOMPARE(list->lineEdit()->selectedText(), selected);
            QCOMPARE(list->lineEdit()->cursorPosition(), shown.size()); // the completion's end
            QCOMPARE(list->listIndex(), UnitIndex(listIndex));
            QCOMPARE(list->count(), int(unitCount));
            QCOMPARE(list->itemText(unit::Reaumur), QStringLiteral("°Réaumur"));
        }
    }

    // Backspace and Delete take away what they take, and the completion does not come back
    // until a character is typed again.
    void deletingDoesNotCompleteAgain() {
        QLineEdit* edit = combo1->lineEdit();
        typeUnit(combo1, QStringLiteral("me"));
        QCOMPARE(edit->selectedText(), QStringLiteral("ilen"));
        QTest::keyClick(edit, Qt::Key_Backspace); // the completion goes, its capital stays
        QCOMPARE(edit->text(), QStringLiteral("Me"));
        QCOMPARE(combo1->listIndex(), noUnit);
        QTest::keyClick(edit, Qt::Key_Backspace);
        QCOMPARE(edit->text(), QStringLiteral("M"));
        QTest::keyClicks(edit, QStringLiteral("e")); // typing on completes again
        QCOMPARE(edit->text(), QStringLiteral("Meilen"));
        QCOMPARE(edit->selectedText(), QStringLiteral("ilen"));
        QCOMPARE(combo1->listIndex(), unit::Meilen);

        QTest::keyClick(edit, Qt::Key_End);
        QTest::keyClick(edit, Qt::Key_Backspace); // one character off the whole text
        QCOMPARE(edit->text(), QStringLiteral("Meile"));
        QCOMPARE(edit->selectedText(), QString());
        QCOMPARE(combo1->listIndex(), noUnit);

        QTest::keyClick(edit, Qt::Key_Left);
        QTest::keyClick(edit, Qt::Key_Delete);
        QCOMPARE(edit->text(), QStringLiteral("Meil"));
        QCOMPARE(combo1->listIndex(), noUnit);

        // Typed in the middle, nothing is completed either.
        edit->setText(QStringLiteral("c"));
        QTest::keyClick(edit, Qt::Key_Home);
        QTest::keyClicks(edit, QStringLiteral("°"));
        QCOMPARE(edit->text(), QStringLiteral("°c"));
        QCOMPARE(edit->selectedText(), QString());
        QCOMPARE(combo1->listIndex(), unit::Celsius);

        // A picked entry is what the next edit starts from: Backspace takes its last letter.
        combo1->setCurrentIndex(unit::Pound);
        edit->end(false);
        QTest::keyClick(edit, Qt::Key_Backspace);
        QCOMPARE(edit->text(), QStringLiteral("Pound(Lbs"));
        QCOMPARE(combo1->listIndex(), noUnit);
    }

    // "Km" above and " meilen " typed below: the click converts from the unit named, read at
    // the moment of the click, though the field still has the focus; leaving the field shows
    // the unit's own text.
    void aTypedNameConvertsAsItsUnitAndShowsAsTheListWritesIt() {
        setInput(QStringLiteral("1"));
        typeUnit(combo2, QStringLiteral("km"));
        typeUnit(combo1, QStringLiteral(" meilen "));
        QCOMPARE(QApplication::focusWidget(), combo1);
        clickLabel1();
        QCOMPARE(text2->text(), QStringLiteral("1,609"));
        QCOMPARE(combo1->currentText(), QStringLiteral(" meilen "));

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), combo2);
        QCOMPARE(combo1->currentText(), QStringLiteral("Meilen"));
        QCOMPARE(combo1->listIndex(), unit::Meilen);

        typeUnit(combo2, QStringLiteral("Zoll")); // a text of no unit stays as typed
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(combo2->currentText(), QStringLiteral("Zoll"));
        QCOMPARE(combo2->listIndex(), noUnit);
    }

    void label1ConvertsOnAWholeLeftClickOnly() {
        setInput(QStringLiteral("5"));
        text2->setText(QStringLiteral("vorher"));
        QTest::mouseClick(label1, Qt::RightButton);
        QCOMPARE(text2->text(), QStringLiteral("vorher"));
        QTest::mousePress(label1, Qt::LeftButton);
        QTest::mouseRelease(label1, Qt::LeftButton, {}, QPoint(-5, -5)); // released outside
        QCOMPARE(text2->text(), QStringLiteral("vorher"));
        clickLabel1();
        QCOMPARE(text2->text(), QStringLiteral("5"));
    }

    void opensOneAboutWindowWithoutBlocking() {
        QTest::mouseClick(command1, Qt::LeftButton);
        Uberf* first = form->aboutWindow();
        QVERIFY(first);
        QVERIFY(first->isVisible());
        QVERIFY(!first->isModal());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);

        QTest::mouseClick(command1, Qt::LeftButton);
        QCOMPARE(form->aboutWindow(), first);
        QCOMPARE(form->findChildren<Uberf*>().size(), 1);

        // The main window goes on converting while the About window is open.
        setInput(QStringLiteral("2"));
        combo2->setCurrentIndex(unit::Cm);
        clickLabel1();
        QCOMPARE(text2->text(), QStringLiteral("200000"));
    }
};

} // namespace tavrin

QTEST_MAIN(tavrin::Form1Test)
#include "form1_test.moc"
