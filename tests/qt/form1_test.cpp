#include "application.h"
#include "form1.h"
#include "recording_launcher.h"
#include "uberf.h"
#include "unit_list.h"
#include "window_test_support.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

namespace tavrin {

// What a message box showed before the test answered it.
struct SeenMessageBox {
    bool seen = false;
    QString text;
    QString caption;
    QMessageBox::StandardButtons buttons;
    QMessageBox::Icon icon = QMessageBox::Question;
    bool modal = false;
};

class Form1Test : public QObject {
    Q_OBJECT

    RecordingLauncher launcher;
    std::unique_ptr<Form1> form;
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

    // Clicks the label while a timer looks at the modal widget that the click brings up and
    // presses its OK button. A box that never closes is closed after five seconds.
    SeenMessageBox clickLabel1AndAnswerMessageBox() {
        SeenMessageBox seen;
        QTimer::singleShot(0, this, [&seen] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            seen = {true,        box->text(),   box->windowTitle(), box->standardButtons(),
                    box->icon(), box->isModal()};
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        });
        QTimer::singleShot(5000, this, [] {
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
        });
        clickLabel1();
        return seen;
    }

private slots:
    void initTestCase() { setUpApplication(*qApp); }

    void init() {
        form = std::make_unique<Form1>(AboutSettings{"A", "a@example.org", "https://example.org"},
                                       launcher);
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        text1 = control<QLineEdit>(form.get(), "Text1");
        text2 = control<QLineEdit>(form.get(), "Text2");
        combo1 = control<UnitList>(form.get(), "Combo1");
        combo2 = control<UnitList>(form.get(), "Combo2");
        label1 = control<QLabel>(form.get(), "Label1");
        command1 = control<QPushButton>(form.get(), "Command1");
    }

    void cleanup() { form.reset(); }

    void opensShowingOneKilometreAsOneKilometre() {
        QCOMPARE(form->objectName(), QStringLiteral("Form1"));
        QCOMPARE(form->windowTitle(), QStringLiteral("Tavrin Einheitenumrechner"));
        QCOMPARE(text1->text(), QStringLiteral("1"));
        QCOMPARE(text2->text(), QStringLiteral("1"));
        for (UnitList* list : {combo1, combo2}) {
            QCOMPARE(list->listIndex(), unit::Km);
            QCOMPARE(list->currentText(), QStringLiteral("Km"));
            QCOMPARE(list->count(), 14);
            QCOMPARE(list->itemText(8), QStringLiteral("°Réaumur"));
            QCOMPARE(list->itemText(13), QStringLiteral("Pound(Lbs)"));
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

    void refusesAnInvalidNumberWithTheRealMessageBox() {
        text2->setText(QStringLiteral("vorher"));
        setInput(QStringLiteral("12a"));
        combo1->setCurrentIndex(unit::Feet);
        combo2->setCurrentIndex(unit::Inch);

        const SeenMessageBox box = clickLabel1AndAnswerMessageBox();
        QVERIFY(box.seen);
        QCOMPARE(box.text, QStringLiteral("Ungültige Zahl"));
        QCOMPARE(box.caption, QStringLiteral("Tavrin Einheitenumrechner Beta"));
        QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(box.icon, QMessageBox::NoIcon);
        QVERIFY(box.modal);
        QCOMPARE(text2->text(), QStringLiteral("vorher"));
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }

    void refusesAllowedCharactersThatMakeNoNumber() {
        setInput(QStringLiteral("1,2,3"));
        combo2->setCurrentIndex(unit::Cm);
        const SeenMessageBox box = clickLabel1AndAnswerMessageBox();
        QVERIFY(box.seen);
        QCOMPARE(box.text, QStringLiteral("Ungültige Zahl"));
        QCOMPARE(text2->text(), QStringLiteral("1"));
    }

    void typedUnitTextsSelectTheirEntryOrNone() {
        typeUnit(combo1, QStringLiteral("Meilen"));
        QCOMPARE(combo1->listIndex(), unit::Meilen);
        clickLabel1(); // Meilen -> Km
        QCOMPARE(text2->text(), QStringLiteral("1,609"));

        typeUnit(combo1, QStringLiteral("meilen")); // not exactly an entry's text
        QCOMPARE(combo1->listIndex(), noUnit);
        QCOMPARE(combo1->currentText(), QStringLiteral("meilen"));
        QCOMPARE(combo1->count(), 14);
        text2->setText(QStringLiteral("vorher"));
        clickLabel1(); // no source: nothing happens
        QCOMPARE(text2->text(), QStringLiteral("vorher"));

        typeUnit(combo1, QStringLiteral("Km"));
        typeUnit(combo2, QStringLiteral("Zoll"));
        QCOMPARE(combo2->listIndex(), noUnit);
        clickLabel1(); // no target: the source's message
        QCOMPARE(text2->text(), QStringLiteral("Keine Längeneinheit!"));

        QTest::keyClick(combo2->lineEdit(), Qt::Key_Return); // Enter adds nothing either
        QCOMPARE(combo2->count(), 14);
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
