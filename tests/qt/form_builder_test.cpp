// A window built from a test description (with an extra label): each row becomes a control of
// its kind's class, at its place and as described, with nothing else needed.
#include "clickable_label.h"
#include "command_button.h"
#include "form_builder.h"
#include "probe_window.h"
#include "unit_list.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <functional>
#include <stdexcept>
#include <string>

namespace tavrin {
namespace {

// The message of a failing lookup; empty if it does not fail.
QString failureOf(const std::function<void()>& lookUp) {
    // Only out_of_range, which the lookups throw, is turned into a text. An exception of another
    // type passes through and fails the test instead of looking like an expected message.
    try {
        lookUp();
    } catch (const std::out_of_range& failure) {
        return QString::fromUtf8(failure.what());
    }
    return {};
}

} // namespace

// Each test builds a window of its own from the probe description in a fixed order:
// describeWindow() for the window itself, buildControls() for the rows and, where the focus
// matters, focusFirstControl() before showing it.
class FormBuilderTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once before all tests. It has to come before the first query for a clickable label's
    // interface, as Qt would otherwise report a plain label and not a link.
    void initTestCase() { installClickableLabelAccessibility(); }

    void everyRowBecomesAControlOfItsKind() {
        QWidget built;
        describeWindow(built, probe::window);
        buildControls(built, probe::window, probe::settings);
        QCOMPARE(built.objectName(), toQString(probe::window.name));
        QCOMPARE(built.accessibleName(), toQString(probe::window.caption));
        // Counts direct children only, because a list brings an edit field of its own that no row
        // describes. Equal numbers mean that no row was left out and nothing was added.
        QCOMPARE(built.findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size(),
                 qsizetype(std::size(probe::rows)));
        for (const ControlDescription& row : probe::rows) {
            // The lookup throws when it finds nothing, so the pointer needs no check of its own.
            const QWidget* control = controlNamed<QWidget>(built, row.name);
            QCOMPARE(control->geometry(), toQRect(row.place));
            QCOMPARE(control->isEnabled(), row.enabled);
        }

        const ControlDescription& numberRow = probe::row("Number");
        const auto* number = controlNamed<QLineEdit>(built, numberRow.name);
        QCOMPARE(number->text(), toQString(numberRow.text));
        QCOMPARE(number->accessibleName(), toQString(numberRow.accessibleName));
        // The results of this lookup and the next are not needed: a control of another class would
        // throw, and that is the check.
        controlNamed<UnitList>(built, "Units");
        controlNamed<CommandButton>(built, "Ok");
        QCOMPARE(controlNamed<QLineEdit>(built, "Result")->text(),
                 toQString(probe::row("Result").text));

        // A plain label is not clickable; it keeps its row's wrap and background, and its text
        // on that background has the default text colour.
        const ControlDescription& noteRow = probe::row("Note");
        auto* note = controlNamed<QLabel>(built, noteRow.name);
        // Asking for a QLabel also accepts classes derived from it, so the clickable kind has to
        // be ruled out separately.
        QVERIFY(!qobject_cast<ClickableLabel*>(note));
        QVERIFY(note->wordWrap());
        // Without this property a child widget does not paint its palette's window colour, and the
        // background would be set but not seen.
        QVERIFY(note->autoFillBackground());
        QCOMPARE(note->palette().color(QPalette::Window), toQColor(*noteRow.background));
        QCOMPARE(note->palette().color(QPalette::WindowText), toQColor(colour::defaultText));
        QCOMPARE(note->text(), toQString(noteRow.text));

        const ControlDescription& linkRow = probe::row("Link");
        auto* link = controlNamed<ClickableLabel>(built, linkRow.name);
        // The link's text comes from the settings and not from its row, so the same address is
        // expected again at the end of the description.
        const QString homepage = toQString(probe::settings.homepageAddress);
        QCOMPARE(link->text(), homepage);
        QCOMPARE(link->palette().color(QPalette::WindowText), toQColor(*linkRow.textColour));
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
        // With tracking on, the label gets mouse moves even while no button is held.
        QVERIFY(link->hasMouseTracking());
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(link);
        QVERIFY(accessible);
        QCOMPARE(accessible->role(), QAccessible::Link);
        QCOMPARE(accessible->text(QAccessible::Description),
                 toQString(linkRow.accessibleDescription) + homepage);
    }

    void theFocusStartsWhereTheDescriptionSaysAndFollowsTheTabIndices() {
        QWidget built;
        describeWindow(built, probe::window);
        buildControls(built, probe::window, probe::settings);
        focusFirstControl(built, probe::window);
        built.show();
        // No widget of the application has the focus until one of its windows is active, so the
        // first comparison would otherwise find null.
        QVERIFY(QTest::qWaitForWindowActive(&built));
        QTRY_COMPARE(QApplication::focusWidget(),
                     controlNamed<QWidget>(built, probe::window.firstFocus));
        for (const char* next : {"Number", "Ok"}) {
            // Each Tab goes to whichever widget has the focus now, so the loop follows the chain
            // two steps on from the first control.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), controlNamed<QWidget>(built, next));
        }
    }

    // A wrong name, a control of another class, or Enter/Escape keys that name no control fail
    // at the lookup, naming the window and the control.
    void aWrongNameOrKindFailsNamingTheControl() {
        QWidget built;
        describeWindow(built, probe::window);
        buildControls(built, probe::window, probe::settings);
        QCOMPARE(failureOf([&] { controlNamed<QWidget>(built, "Nope"); }),
                 QStringLiteral("Probe has no control Nope"));
        // The control exists but has another class, so the message names both the class found and
        // the class asked for.
        QCOMPARE(failureOf([&] { controlNamed<UnitList>(built, "Note"); }),
                 QStringLiteral("Probe's control Note is a QLabel, not a tavrin::UnitList"));
        // The same name looked up in the description, without a built window, has to fail with the
        // same words.
        QCOMPARE(failureOf([&] { control(probe::window, "Nope"); }),
                 QStringLiteral("Probe has no control Nope"));
        // A lookup that succeeds yields an empty text, which shows that failureOf() does not
        // report failures by itself.
        QCOMPARE(failureOf([&] { controlNamed<QLineEdit>(built, "Number"); }), QString());

        // A changed copy, in which only the control that Escape clicks is wrong, so the failure
        // can come from nothing else.
        WindowDescription wrong = probe::window;
        wrong.escapeClicks = "Nowhere";
        QWidget other;
        // describeWindow() is not called for this window, so its name is set by hand.
        other.setObjectName(QStringLiteral("Probe"));
        QCOMPARE(failureOf([&] { buildControls(other, wrong, probe::settings); }),
                 QStringLiteral("Probe has no control Nowhere"));
    }
};

} // namespace tavrin

QTEST_MAIN(tavrin::FormBuilderTest)
#include "form_builder_test.moc"
