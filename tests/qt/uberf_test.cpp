#include "scenario_drivers.h"
#include "uberf.h"
#include "window_test.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <string>
#include <utility>

namespace tavrin {

class UberfTest : public WindowTest {
    Q_OBJECT

    Uberf* about = nullptr;
    QLabel* label5 = nullptr;
    QLabel* label9 = nullptr;

    static QColor textColour(const QLabel* label) {
        return label->palette().color(QPalette::WindowText);
    }

    // A real move with no button pressed, through the window system, to a point in the window.
    void moveTo(const QWidget* target) {
        QTest::mouseMove(about, target->mapTo(about, target->rect().center()));
    }
    static void postClick(QWidget* button) {
        const QPointF centre = QRectF(button->rect()).center();
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
            QCoreApplication::postEvent(
                button,
                new QMouseEvent(type, centre, button->mapToGlobal(centre), Qt::LeftButton,
                                type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                Qt::NoModifier));
    }

    QtUberfDriver driver() { return {*about, launcher, messageBoxes}; }

private slots:
    void init() {
        WindowTest::init();
        about = openAbout();
        QVERIFY(about);
        label5 = control<QLabel>(about, "Label5");
        label9 = control<QLabel>(about, "Label9");
    }

    void escapeClosesIt() {
        auto d = driver();
        QVERIFY_SCENARIO(scenarios::uberf::escapeClosesIt(d));
        QTRY_COMPARE(form->aboutWindow(), nullptr);
        QVERIFY(form->isVisible());
    }

    void isABorderlessToolWindowAtItsPlace() {
        QCOMPARE(about->objectName(), QStringLiteral("Uberf"));
        auto d = driver();
        QVERIFY_SCENARIO(scenarios::uberf::placeOnTheScreen(d));
        QVERIFY(about->windowFlags().testFlag(Qt::FramelessWindowHint));
        QCOMPARE(about->windowType(), Qt::Tool); // no task-bar entry
        QVERIFY(about->isWindow());
    }

    // Runs at 100 %, and at 200 % as the test with "_200_percent" after its name.
    void controlsStandWhereTheDescriptionPutsThem() {
        auto d = driver();
        QVERIFY_SCENARIO(scenarios::uberf::layout(d));
    }

    void showsItsTexts() {
        auto d = driver();
        QVERIFY_SCENARIO(scenarios::uberf::itsTexts(d));
    }

    // The settings are plain texts: markup in them is shown, not interpreted.
    void settingsWithMarkupShowAsTheyStand() {
        const AboutSettings markup = aboutSettingsWith(
            {{&AboutSettings::authorName, "<b>Erika</b> <font color=\"red\">M</font>"},
             {&AboutSettings::emailAddress, "e@example.org"},
             {&AboutSettings::homepageAddress, "<a href=\"https://other.example\">Start</a>"}});
        Form1 window(markup, launcher, messageBoxes);
        window.show();
        QTest::mouseClick(control<QPushButton>(&window, "Command1"), Qt::LeftButton);
        const Uberf* shown = window.aboutWindow();
        QVERIFY(shown);
        const std::pair<const char*, std::string> expected[] = {{"Label5", markup.authorName},
                                                                {"Label9", markup.homepageAddress}};
        for (const auto& [name, text] : expected) {
            auto* label = control<QLabel>(shown, name);
            QCOMPARE(label->text(), toQString(text));
            QCOMPARE(label->textFormat(), Qt::PlainText);
            // As wide as the whole text with its tags, not just the few words markup would show.
            QVERIFY2(label->sizeHint().width() >=
                         label->fontMetrics().horizontalAdvance(toQString(text)),
                     name);
        }
        QTest::mouseClick(control<QLabel>(shown, "Label9"), Qt::LeftButton);
        QCOMPARE(launcher.commands.size(), std::size_t(1));
        QCOMPARE(launcher.commands[0].argument, markup.homepageAddress);
    }

    void labelsLetTheVeneerShowThrough() {
        for (const QLabel* label : about->findChildren<QLabel*>())
            QVERIFY2(!label->autoFillBackground(), qPrintable(label->objectName()));
        // A background pixel away from the controls is the picture's own.
        const QImage veneer(QStringLiteral(":/pictures/veneer.jpg"));
        QCOMPARE(veneer.size(), QSize(411, 394));
        const QImage shown = about->grab().toImage();
        QCOMPARE(shown.pixel(3, 190), veneer.pixel(3, 190));
        QCOMPARE(shown.pixel(250, 100), veneer.pixel(250, 100));
    }

    void linksChangeColourUnderThePointer() {
        auto d = driver();
        QVERIFY_SCENARIO(scenarios::uberf::linksChangeColourUnderThePointer(d));
    }

    void eachLinkClickStartsOneCommand() {
        auto d = driver();
        QVERIFY_SCENARIO(scenarios::uberf::eachLinkClickStartsOneCommand(d));
        QVERIFY(messageBoxes.shown.empty()); // no message when the command starts
    }

    // A double-click, both as the window system sends it (press, release, double-click press,
    // release) and as a widget receives it, starts one command.
    void aDoubleClickOnALinkStartsOneCommand() {
        QTest::mouseDClick(about->windowHandle(), Qt::LeftButton, {},
                           label5->mapTo(about, label5->rect().center()));
        QCOMPARE(launcher.commands.size(), std::size_t(1));
        // Leaves the pointer where the window system has it, like the other tests' moves.
        QTest::mouseMove(about->windowHandle(), QPoint(5, 100));

        QTest::mouseClick(label9, Qt::LeftButton);
        QTest::mouseDClick(label9, Qt::LeftButton);
        QTest::mouseRelease(label9, Qt::LeftButton);
        QCOMPARE(launcher.commands.size(), std::size_t(2));
        QCOMPARE(launcher.commands[1].argument, aboutSettings.homepageAddress);

        // A click after the double-click counts again.
        QTest::mouseClick(label9, Qt::LeftButton);
        QCOMPARE(launcher.commands.size(), std::size_t(3));
    }

    void aLinkThatCannotBeOpenedSaysSoAndEverythingRunsOn() {
        launcher.succeeds = false;
        auto d = driver();
        QVERIFY_SCENARIO(scenarios::uberf::aLinkThatCannotBeOpenedSaysSo(d));
        QVERIFY(about->isVisible());
        QVERIFY(form->isVisible());
        QTest::mouseClick(formControl<QLabel>("Label1"), Qt::LeftButton);
        QCOMPARE(formControl<QLineEdit>("Text2")->text(), QStringLiteral("1"));
    }

    void aLinkWhoseOpenerFailsLaterSaysSo() {
        auto d = driver();
        QVERIFY_SCENARIO(scenarios::uberf::aLinkWhoseOpenerFailsLaterSaysSo(d));
    }

    // Once the window is closed, a late failure of its link shows nothing and breaks nothing.
    void anOpenerThatFailsAfterTheWindowClosedIsNotTold() {
        QTest::mouseClick(label9, Qt::LeftButton);
        QCOMPARE(launcher.laterFailures.size(), std::size_t(1));
        QPointer<Uberf> closed = about;
        QTest::mouseClick(control<QPushButton>(about, "Command1"), Qt::LeftButton);
        QTRY_VERIFY(closed.isNull());
        launcher.failStartedCommands();
        QVERIFY(messageBoxes.shown.empty());
        QVERIFY(form->isVisible());
    }

    void closingTheMainWindowClosesTheAboutWindow() {
        QPointer<Uberf> closed = about;
        form->close();
        QTRY_VERIFY(closed.isNull());
        // No window is left open, so the program's event loop ends.
        for (const QWidget* window : QApplication::topLevelWidgets())
            QVERIFY2(!window->isVisible(), qPrintable(window->objectName()));
    }

    // OK and then "Über dieses Programm" clicked while the program is busy: both clicks are
    // queued, and the second arrives before the closed window is deleted.
    void aClickRightAfterOKOpensANewWindow() {
        QPointer<Uberf> closed = about;
        postClick(control<QPushButton>(about, "Command1"));
        postClick(formControl<QPushButton>("Command1"));
        QTRY_VERIFY(closed.isNull());
        Uberf* opened = form->aboutWindow();
        QVERIFY(opened);
        QVERIFY(opened->isVisible());
        QCOMPARE(form->findChildren<Uberf*>().size(), 1);
    }

    void okClosesItAndTheNextOneIsNewWithItsLinksBlue() {
        auto* text2 = formControl<QLineEdit>("Text2");
        text2->setText(QStringLiteral("vorher"));
        moveTo(label5);
        QCOMPARE(textColour(label5), toQColor(scenarios::uberf::black));

        QPointer<Uberf> closed = about;
        QTest::mouseClick(control<QPushButton>(about, "Command1"), Qt::LeftButton);
        QTRY_VERIFY(closed.isNull()); // deleted, not only hidden
        QCOMPARE(form->aboutWindow(), nullptr);
        QVERIFY(form->isVisible());
        QCOMPARE(text2->text(), QStringLiteral("vorher"));

        about = openAbout();
        QVERIFY(about);
        for (std::string_view link : scenarios::uberf::links())
            QCOMPARE(textColour(control<QLabel>(about, std::string(link).c_str())),
                     toQColor(scenarios::uberf::blue));
    }
};

} // namespace tavrin

QTEST_MAIN(tavrin::UberfTest)
#include "uberf_test.moc"
