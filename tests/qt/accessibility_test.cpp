// What assistive technology sees of both windows, through Qt's accessibility interfaces.
#include "uberf.h"
#include "uberf_scenario_runs.h"
#include "unit_list.h"
#include "window_test.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <string>
#include <string_view>

namespace tavrin {

// Asks each widget for its accessible interface directly, inside the test process, so no screen
// reader has to run. The tests read names, roles, states and values from these interfaces and
// carry out actions through them, then check the widgets for the effect.
class AccessibilityTest : public WindowTest {
    Q_OBJECT

    static QAccessibleInterface* accessible(QWidget* widget) {
        // Qt keeps the interface in its own cache and removes it with its widget, so callers use
        // the plain pointer only while the widget lives and never delete it.
        QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(widget);
        // QVERIFY cannot stand here because it leaves by a plain return, which a function
        // returning a pointer does not allow. Ending the whole program instead means that callers
        // may use the result without checking it.
        if (!interface)
            qFatal("no accessible interface for %s", qPrintable(widget->objectName()));
        return interface;
    }

private slots:
    // The role travels as an int, and the test casts the interface's role the same way before
    // comparing. The description has its own column because it is read apart from the name.
    void theBoxesAndListsHaveGermanNamesAndTheLabelIsAButton_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("description");
        QTest::newRow("Text1")
            << "Text1"
            << "Zahl" << int(QAccessible::EditableText)
            << "Die Zahl, die umgerechnet wird, mit Komma vor den Nachkommastellen";
        QTest::newRow("Combo1") << "Combo1"
                                << "Ausgangseinheit" << int(QAccessible::ComboBox)
                                << "Die Einheit der eingegebenen Zahl";
        // This control is a QLabel, which Qt would by itself report as static text. The button
        // role is what tells a user that it can be pressed.
        QTest::newRow("Label1") << "Label1"
                                << "Umwandeln in" << int(QAccessible::Button)
                                << "Rechnet die Zahl von der Ausgangseinheit in die Zieleinheit um";
        // The output box is disabled, yet it keeps the role of an edit field; its description
        // names the two ways to copy from it.
        QTest::newRow("Text2") << "Text2"
                               << "Ergebnis" << int(QAccessible::EditableText)
                               << "Die umgerechnete Zahl oder ein Hinweis, zu kopieren mit Strg+C "
                                  "oder über das Kontextmenü";
        QTest::newRow("Combo2") << "Combo2"
                                << "Zieleinheit" << int(QAccessible::ComboBox)
                                << "Die Einheit, in die umgerechnet wird";
        QTest::newRow("Command1") << "Command1"
                                  << "Über dieses Programm" << int(QAccessible::Button)
                                  << "Zeigt, wer das Programm gemacht hat";
    }

    void theBoxesAndListsHaveGermanNamesAndTheLabelIsAButton() {
        QFETCH(QString, control);
        QFETCH(QString, name);
        QFETCH(int, role);
        QFETCH(QString, description);
        auto* widget = form->findChild<QWidget*>(control);
        // A control name that is not in the form must end the row here, since accessible() reads
        // the widget's object name for its own failure message and would follow a null pointer.
        QVERIFY(widget);
        QAccessibleInterface* interface = accessible(widget);
        // The name is checked at both ends: here as the property set on the widget, and last as
        // the interface's answer, which a class with an interface of its own could work out
        // differently.
        QCOMPARE(widget->accessibleName(), name);
        QCOMPARE(int(interface->role()), role);
        QCOMPARE(interface->text(QAccessible::Description), description);
        QCOMPARE(interface->text(QAccessible::Name), name);
    }

    // A list's name stays fixed and its text is its value. Its children are the entry list
    // and the edit field, as for any combo box; its action opens and closes it.
    void theListsAreNamedByTheirRolesAndShowTheirUnitsAsValues() {
        for (const char* name : {"Combo1", "Combo2"}) {
            auto* list = formControl<UnitList>(name);
            QAccessibleInterface* interface = accessible(list);
            // Read before the unit changes and compared afterwards, so a name that followed the
            // selected unit would be caught.
            const QString role = list->accessibleName();
            // Both lists open on this unit, so the check has to come before setListIndex() changes
            // it.
            QCOMPARE(interface->text(QAccessible::Value), QStringLiteral("Km"));
            list->setListIndex(unit::Reaumur);
            QCOMPARE(interface->text(QAccessible::Name), role);
            QCOMPARE(interface->text(QAccessible::Value), QStringLiteral("°Réaumur"));

            // Child 0 is the entry list and child 1 the edit field. Each is checked downwards with
            // child() and upwards with parent() and indexOfChild(), because a screen reader walks
            // the tree both ways and the answers must agree.
            QCOMPARE(interface->childCount(), 2);
            QAccessibleInterface* entries = interface->child(0);
            QAccessibleInterface* field = interface->child(1);
            QVERIFY(entries && field);
            QCOMPARE(entries->role(), QAccessible::List);
            QCOMPARE(entries->childCount(), int(unitCount));
            QCOMPARE(entries->parent(), interface);
            QCOMPARE(interface->indexOfChild(entries), 0);
            // The child has to stand for the list's real edit field, not for a stand-alone copy of
            // its text.
            QCOMPARE(field->object(), list->lineEdit());
            QCOMPARE(field->parent(), interface);
            QCOMPARE(interface->indexOfChild(field), 1);
            // The end offset is exclusive, so characterCount() as the end reads the whole text:
            // here offsets 0 to 8 for the eight characters.
            QCOMPARE(field->textInterface()->text(0, field->textInterface()->characterCount()),
                     QStringLiteral("°Réaumur"));

            // A closed list is expandable but not expanded. Only the second state changes when the
            // entries are shown.
            QVERIFY(interface->state().expandable);
            QVERIFY(!interface->state().expanded);
            QAccessibleActionInterface* actions = interface->actionInterface();
            QVERIFY(actions);
            // The same action works as a switch: this call opens the entries, and the one below,
            // sent while they are open, closes them.
            actions->doAction(QAccessibleActionInterface::showMenuAction());
            QTRY_VERIFY(list->view()->isVisible());
            QVERIFY(interface->state().expanded);
            actions->doAction(QAccessibleActionInterface::showMenuAction());
            // Waits in the event loop until the entries are hidden, so the pass for the second
            // list starts with no popup open.
            QTRY_VERIFY(!list->view()->isVisible());
        }
    }

    void theWindowsHaveNames() {
        QCOMPARE(accessible(form.get())->text(QAccessible::Name),
                 QStringLiteral("Tavrin Einheitenumrechner"));
        QCOMPARE(accessible(form.get())->text(QAccessible::Description),
                 QStringLiteral("Rechnet eine Zahl von einer Einheit in eine andere um"));
        // The about window is opened first because its interface can only be asked for once the
        // widget exists.
        Uberf* about = openAbout();
        QVERIFY(about);
        QCOMPARE(accessible(about)->text(QAccessible::Name),
                 QStringLiteral("Über Tavrin Einheitenumrechner"));
    }

    // A foot has 12 inches, so 12 feet give 12 * 12 = 144. The result is whole, which keeps
    // rounding and the decimal comma out of this test.
    void pressingTheConvertButtonConverts() {
        formControl<QLineEdit>("Text1")->setText(QStringLiteral("12"));
        formControl<UnitList>("Combo1")->setListIndex(unit::Feet);
        formControl<UnitList>("Combo2")->setListIndex(unit::Inch);

        QAccessibleInterface* button = accessible(formControl<QLabel>("Label1"));
        QVERIFY(button->actionInterface());
        // The whole list is compared, so a further action, such as one that sets the focus, would
        // fail here. That fits a button which is no focus stop.
        QCOMPARE(button->actionInterface()->actionNames(),
                 QStringList{QAccessibleActionInterface::pressAction()});
        QVERIFY(button->actionInterface()
                    ->keyBindingsForAction(QAccessibleActionInterface::pressAction())
                    .isEmpty());
        // The action converts before it returns, so the output is read on the next line without
        // waiting.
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
        // The text is set directly, so what the interface reports does not depend on a conversion.
        // It must come back both as the value and through the text interface, as readers use
        // either.
        text2->setText(QStringLiteral("0,621"));
        QAccessibleInterface* output = accessible(text2);
        QVERIFY(output->state().disabled);
        QCOMPARE(output->text(QAccessible::Value), QStringLiteral("0,621"));
        QVERIFY(output->textInterface());
        QCOMPARE(output->textInterface()->text(0, output->textInterface()->characterCount()),
                 QStringLiteral("0,621"));
    }

    // A link is a tab stop and reports itself focusable; when focused, it reports that too.
    void theLinksTakeTheFocus() {
        Uberf* about = openAbout();
        QVERIFY(about);
        // A widget has the focus only while its window is active, so without this step hasFocus()
        // below would stay false.
        about->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(about));
        for (std::string_view name : scenarios::uberf::links()) {
            auto* link = control<QLabel>(about, name);
            QAccessibleInterface* shown = accessible(link);
            QVERIFY(shown->state().focusable);
            // Checked before each link's turn, so the link before it must have given up its
            // focused state when the focus was set on the next one.
            QVERIFY(!shown->state().focused);
            link->setFocus(Qt::TabFocusReason);
            QTRY_VERIFY(link->hasFocus());
            QVERIFY(shown->state().focused);
            QCOMPARE(shown->role(), QAccessible::Link);
        }
    }

    void theLinksAreLinksThatOpenOnPress() {
        Uberf* about = openAbout();
        QVERIFY(about);
        QAccessibleInterface* author = accessible(control<QLabel>(about, "Label5"));
        QAccessibleInterface* homepage = accessible(control<QLabel>(about, "Label9"));
        // A string_view need not end in a null character, so the name is copied into a
        // std::string, which lives until the whole comparison is done.
        for (std::string_view link : scenarios::uberf::links())
            QCOMPARE(accessible(control<QLabel>(about, std::string(link).c_str()))->role(),
                     QAccessible::Link);
        QCOMPARE(author->text(QAccessible::Name), QStringLiteral("Erika Mustermann"));
        // The address is expected just as written, with its comma and space and without percent
        // encoding.
        QCOMPARE(homepage->text(QAccessible::Name),
                 QStringLiteral("https://www.example.org/a,b c"));
        QVERIFY(
            author->text(QAccessible::Description).contains(QStringLiteral("erika@example.org")));
        QCOMPARE(author->text(QAccessible::Description),
                 QStringLiteral("Schreibt eine E-Mail an erika@example.org"));
        QCOMPARE(homepage->text(QAccessible::Description), QStringLiteral("Öffnet die Homepage"));
        // The main window has a Command1 too. The lookup goes through the about window, so this is
        // that window's own button.
        QCOMPARE(
            accessible(control<QPushButton>(about, "Command1"))->text(QAccessible::Description),
            QStringLiteral("Schließt dieses Fenster"));

        // Pressed in the scenario's order, each starts its command.
        for (const scenarios::uberf::Click& click : scenarios::uberf::clicks) {
            // The argument is dereferenced below, so clicks that start no command have to be
            // passed over first.
            if (!scenarios::uberf::startsACommand(click))
                continue;
            // The launcher keeps the commands of the earlier presses as well. Comparing with the
            // count before this press shows that it added exactly one, and so that back() is the
            // command it started.
            const std::size_t before = launcher.commands.size();
            accessible(control<QLabel>(about, std::string(click.control).c_str()))
                ->actionInterface()
                ->doAction(QAccessibleActionInterface::pressAction());
            QCOMPARE(launcher.commands.size(), before + 1);
            // The parentheses keep the commas inside the braces from splitting the macro's
            // arguments.
            QCOMPARE(launcher.commands.back(),
                     (ShellCommand{std::string(scenarios::uberf::commandProgram),
                                   std::string(*click.argument)}));
        }
    }
};

} // namespace tavrin

QTEST_MAIN(tavrin::AccessibilityTest)
#include "accessibility_test.moc"
