// What assistive technology sees of both windows, through Qt's accessibility interfaces.
#include "uberf.h"
#include "unit_list.h"
#include "window_test.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace tavrin {

class AccessibilityTest : public WindowTest {
    Q_OBJECT

    static QAccessibleInterface* accessible(QWidget* widget) {
        QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(widget);
        if (!interface)
            qFatal("no accessible interface for %s", qPrintable(widget->objectName()));
        return interface;
    }

private slots:
    void theBoxesAndListsHaveGermanNamesAndTheLabelIsAButton_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("role");
        QTest::newRow("Text1") << "Text1"
                               << "Zahl" << int(QAccessible::EditableText);
        QTest::newRow("Combo1") << "Combo1"
                                << "Ausgangseinheit" << int(QAccessible::ComboBox);
        QTest::newRow("Label1") << "Label1"
                                << "Umwandeln in" << int(QAccessible::Button);
        QTest::newRow("Text2") << "Text2"
                               << "Ergebnis" << int(QAccessible::EditableText);
        QTest::newRow("Combo2") << "Combo2"
                                << "Zieleinheit" << int(QAccessible::ComboBox);
        QTest::newRow("Command1") << "Command1"
                                  << "Über dieses Programm" << int(QAccessible::Button);
    }

    void theBoxesAndListsHaveGermanNamesAndTheLabelIsAButton() {
        QFETCH(QString, control);
        QFETCH(QString, name);
        QFETCH(int, role);
        auto* widget = form->findChild<QWidget*>(control);
        QVERIFY(widget);
        QAccessibleInterface* interface = accessible(widget);
        QCOMPARE(widget->accessibleName(), name);
        QCOMPARE(int(interface->role()), role);
        QVERIFY(!interface->text(QAccessible::Description).isEmpty());
        QCOMPARE(interface->text(QAccessible::Name), name);
    }

    // A list keeps its name whatever it shows; what it shows is its value. Its parts are its
    // list of entries and its edit field, as for any combo box, and it opens and closes by
    // its action.
    void theListsAreNamedByTheirRolesAndShowTheirUnitsAsValues() {
        for (const char* name : {"Combo1", "Combo2"}) {
            auto* list = formControl<UnitList>(name);
            QAccessibleInterface* interface = accessible(list);
            const QString role = list->accessibleName();
            QCOMPARE(interface->text(QAccessible::Value), QStringLiteral("Km"));
            list->setListIndex(unit::Reaumur);
            QCOMPARE(interface->text(QAccessible::Name), role);
            QCOMPARE(interface->text(QAccessible::Value), QStringLiteral("°Réaumur"));

            QCOMPARE(interface->childCount(), 2);
            QAccessibleInterface* entries = interface->child(0);
            QAccessibleInterface* field = interface->child(1);
            QVERIFY(entries && field);
            QCOMPARE(entries->role(), QAccessible::List);
            QCOMPARE(entries->childCount(), int(unitCount));
            QCOMPARE(entries->parent(), interface);
            QCOMPARE(interface->indexOfChild(entries), 0);
            QCOMPARE(field->object(), list->lineEdit());
            QCOMPARE(field->parent(), interface);
            QCOMPARE(interface->indexOfChild(field), 1);
            QCOMPARE(field->textInterface()->text(0, field->textInterface()->characterCount()),
                     QStringLiteral("°Réaumur"));

            QVERIFY(interface->state().expandable);
            QVERIFY(!interface->state().expanded);
            QAccessibleActionInterface* actions = interface->actionInterface();
            QVERIFY(actions);
            actions->doAction(QAccessibleActionInterface::showMenuAction());
            QTRY_VERIFY(list->view()->isVisible());
            QVERIFY(interface->state().expanded);
            actions->doAction(QAccessibleActionInterface::showMenuAction());
            QTRY_VERIFY(!list->view()->isVisible());
        }
    }

    void theWindowsHaveNames() {
        QCOMPARE(accessible(form.get())->text(QAccessible::Name),
                 QStringLiteral("Tavrin Einheitenumrechner"));
        Uberf* about = openAbout();
        QVERIFY(about);
        QCOMPARE(accessible(about)->text(QAccessible::Name),
                 QStringLiteral("Über Tavrin Einheitenumrechner"));
    }

    void pressingTheConvertButtonConverts() {
        formControl<QLineEdit>("Text1")->setText(QStringLiteral("12"));
        formControl<UnitList>("Combo1")->setListIndex(unit::Feet);
        formControl<UnitList>("Combo2")->setListIndex(unit::Inch);

        QAccessibleInterface* button = accessible(formControl<QLabel>("Label1"));
        QVERIFY(button->actionInterface());
        QCOMPARE(button->actionInterface()->actionNames(),
                 QStringList{QAccessibleActionInterface::pressAction()});
        QVERIFY(button->actionInterface()
                    ->keyBindingsForAction(QAccessibleActionInterface::pressAction())
                    .isEmpty());
        button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(formControl<QLineEdit>("Text2")->text(), QStringLiteral("144"));
    }

    void theConvertButtonAddsNoFocusStop() {
        auto* label1 = formControl<QLabel>("Label1");
        QCOMPARE(label1->focusPolicy(), Qt::NoFocus);
        QVERIFY(!accessible(label1)->state().focusable);
        QVERIFY(label1->text().indexOf(QLatin1Char('&')) < 0); // no access key
    }

    void theDisabledOutputBoxCanBeRead() {
        auto* text2 = formControl<QLineEdit>("Text2");
        text2->setText(QStringLiteral("0,621"));
        QAccessibleInterface* output = accessible(text2);
        QVERIFY(output->state().disabled);
        QCOMPARE(output->text(QAccessible::Value), QStringLiteral("0,621"));
        QVERIFY(output->textInterface());
        QCOMPARE(output->textInterface()->text(0, output->textInterface()->characterCount()),
                 QStringLiteral("0,621"));
    }

    void theLinksAreLinksThatOpenOnPress() {
        Uberf* about = openAbout();
        QVERIFY(about);
        QAccessibleInterface* author = accessible(control<QLabel>(about, "Label5"));
        QAccessibleInterface* homepage = accessible(control<QLabel>(about, "Label9"));
        QCOMPARE(author->role(), QAccessible::Link);
        QCOMPARE(homepage->role(), QAccessible::Link);
        QCOMPARE(author->text(QAccessible::Name), QStringLiteral("Erika Mustermann"));
        QCOMPARE(homepage->text(QAccessible::Name),
                 QStringLiteral("https://www.example.org/a,b c"));
        QVERIFY(
            author->text(QAccessible::Description).contains(QStringLiteral("erika@example.org")));
        QCOMPARE(author->text(QAccessible::Description),
                 QStringLiteral("Schreibt eine E-Mail an erika@example.org"));
        QCOMPARE(homepage->text(QAccessible::Description), QStringLiteral("Öffnet die Homepage"));
        QCOMPARE(
            accessible(control<QPushButton>(about, "Command1"))->text(QAccessible::Description),
            QStringLiteral("Schließt dieses Fenster"));

        author->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        homepage->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(launcher.commands.size(), std::size_t(2));
        QCOMPARE(launcher.commands[0], (ShellCommand{"explorer.exe", "mailto:erika@example.org"}));
        QCOMPARE(launcher.commands[1],
                 (ShellCommand{"explorer.exe", "https://www.example.org/a,b c"}));
    }
};

} // namespace tavrin

QTEST_MAIN(tavrin::AccessibilityTest)
#include "accessibility_test.moc"
