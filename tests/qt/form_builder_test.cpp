// A window built from a description of its own: each row, a label more among them, becomes a
// control of its kind's class, at its place, with what its row says, and nothing else is needed.
#include "clickable_label.h"
#include "command_button.h"
#include "form_builder.h"
#include "test_about_settings.h"
#include "unit_list.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace tavrin {
namespace {

constexpr ControlDescription rows[] = {
    {.name = "Number",
     .id = 1,
     .kind = ControlKind::TextBox,
     .place = {120, 120, 1500, 285},
     .text = "7",
     .tabIndex = 1,
     .accessibleName = "Zahl"},
    {.name = "Units",
     .id = 2,
     .kind = ControlKind::ComboBox,
     .place = {1800, 120, 1215, 288},
     .tabIndex = 0,
     .accessibleName = "Einheit"},
    {.name = "Note",
     .id = 3,
     .kind = ControlKind::Label,
     .place = {120, 600, 1500, 600},
     .text = "Ein Hinweis, der umbricht",
     .textColour = colour::blue,
     .wordWrap = true},
    {.name = "Link",
     .id = 4,
     .kind = ControlKind::Label,
     .place = {120, 1300, 1500, 252},
     .textFrom = &AboutSettings::homepageAddress,
     .clickable = true,
     .cursor = Cursor::Hand,
     .role = AccessibleRole::Link,
     .accessibleDescription = "Öffnet ",
     .descriptionEndsWith = &AboutSettings::homepageAddress},
    {.name = "Ok",
     .id = 5,
     .kind = ControlKind::Button,
     .place = {120, 1600, 1500, 252},
     .text = "OK",
     .tabIndex = 2},
};

constexpr WindowDescription window{
    .name = "Probe",
    .caption = "Probefenster",
    .clientSize = {3480, 1896},
    .place = std::nullopt,
    .controls = rows,
    .firstFocus = "Units",
};

} // namespace

class FormBuilderTest : public QObject {
    Q_OBJECT

    const AboutSettings settings =
        aboutSettingsWith({{&AboutSettings::authorName, "Erika"},
                           {&AboutSettings::homepageAddress, "https://www.example.org/"}});

private slots:
    void initTestCase() { installClickableLabelAccessibility(); }

    void everyRowBecomesAControlOfItsKind() {
        QWidget built;
        describeWindow(built, window);
        buildControls(built, window, settings);
        QCOMPARE(built.objectName(), QStringLiteral("Probe"));
        QCOMPARE(built.accessibleName(), QStringLiteral("Probefenster"));
        QCOMPARE(built.findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size(),
                 qsizetype(std::size(rows)));
        for (const ControlDescription& row : rows) {
            const QWidget* control = controlNamed<QWidget>(built, row.name);
            QVERIFY2(control, row.name.data());
            QCOMPARE(control->geometry(), toQRect(row.place));
        }

        const auto* number = controlNamed<QLineEdit>(built, "Number");
        QVERIFY(number);
        QCOMPARE(number->text(), QStringLiteral("7"));
        QCOMPARE(number->accessibleName(), QStringLiteral("Zahl"));
        QVERIFY(controlNamed<UnitList>(built, "Units"));
        QVERIFY(controlNamed<CommandButton>(built, "Ok"));

        // A plain label is no clickable one; its row's wrap and colour hold.
        auto* note = controlNamed<QLabel>(built, "Note");
        QVERIFY(note);
        QVERIFY(!qobject_cast<ClickableLabel*>(note));
        QVERIFY(note->wordWrap());
        QCOMPARE(note->palette().color(QPalette::WindowText), toQColor(colour::blue));
        QCOMPARE(note->text(), QStringLiteral("Ein Hinweis, der umbricht"));

        auto* link = controlNamed<ClickableLabel>(built, "Link");
        QVERIFY(link);
        QCOMPARE(link->text(), QStringLiteral("https://www.example.org/"));
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(link->hasMouseTracking());
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(link);
        QVERIFY(accessible);
        QCOMPARE(accessible->role(), QAccessible::Link);
        QCOMPARE(accessible->text(QAccessible::Description),
                 QStringLiteral("Öffnet https://www.example.org/"));
    }

    void theFocusStartsWhereTheDescriptionSaysAndFollowsTheTabIndices() {
        QWidget built;
        describeWindow(built, window);
        buildControls(built, window, settings);
        focusFirstControl(built, window);
        built.show();
        QVERIFY(QTest::qWaitForWindowActive(&built));
        QTRY_COMPARE(QApplication::focusWidget(), controlNamed<QWidget>(built, "Units"));
        for (const char* next : {"Number", "Ok"}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), controlNamed<QWidget>(built, next));
        }
    }
};

} // namespace tavrin

QTEST_MAIN(tavrin::FormBuilderTest)
#include "form_builder_test.moc"
