// The windows under a real window manager, with real input through the X server (xdotool):
// what only shows there. Run by under_window_manager.sh.
#include "uberf.h"
#include "window_test.h"

#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>

namespace tavrin {

class RealInputTest : public WindowTest {
    Q_OBJECT

    // One run of xdotool: its commands, with a pause after each one, as a user's hand has.
    static void xdotool(const QList<QStringList>& commands) {
        QStringList arguments;
        for (const QStringList& command : commands)
            arguments << command << QStringLiteral("sleep") << QStringLiteral("0.02");
        QCOMPARE(QProcess::execute(QStringLiteral("xdotool"), arguments), 0);
    }

    static QStringList moveTo(QPoint global) {
        return {QStringLiteral("mousemove"), QString::number(global.x()),
                QString::number(global.y())};
    }

    static QPoint centreOf(const QWidget* widget) {
        return widget->mapToGlobal(widget->rect().center());
    }

    // Alt and a drag from the point, in steps, as a user moves a window anywhere inside it.
    static void altDrag(QPoint from, QPoint by) {
        QList<QStringList> commands{moveTo(from),
                                    {QStringLiteral("keydown"), QStringLiteral("alt")},
                                    {QStringLiteral("mousedown"), QStringLiteral("1")}};
        for (int step = 1; step <= 8; ++step)
            commands << moveTo(from + by * step / 8);
        commands << QStringList{QStringLiteral("mouseup"), QStringLiteral("1")}
                 << QStringList{QStringLiteral("keyup"), QStringLiteral("alt")};
        xdotool(commands);
        QTest::qWait(100);
    }

    static void clickRepeatedly(const QWidget* target, int times) {
        xdotool({moveTo(centreOf(target)),
                 {QStringLiteral("click"), QStringLiteral("--repeat"), QString::number(times),
                  QStringLiteral("--delay"), QStringLiteral("50"), QStringLiteral("1")}});
    }

private slots:
    void theAboutWindowCannotBeMoved() {
        Uberf* about = openAbout();
        QVERIFY(about);
        const QPoint place = about->pos();
        altDrag(about->mapToGlobal(QPoint(5, 100)), QPoint(80, 60));
        QCOMPARE(about->pos(), place);
        QVERIFY(about->isVisible());

        // What it asked for: to be closed, and neither moved, resized, minimized nor maximized.
        QProcess xprop;
        xprop.start(QStringLiteral("xprop"),
                    {QStringLiteral("-id"), QString::number(about->winId()),
                     QStringLiteral("_MOTIF_WM_HINTS")});
        QVERIFY(xprop.waitForFinished());
        QCOMPARE(QString::fromLocal8Bit(xprop.readAllStandardOutput()).trimmed(),
                 QStringLiteral("_MOTIF_WM_HINTS(_MOTIF_WM_HINTS) = 0x3, 0x20, 0x0, 0x0, 0x0"));

        // The same drag moves the main window: the window manager took it.
        const QPoint formPlace = form->pos();
        altDrag(form->mapToGlobal(QPoint(5, 60)), QPoint(80, 60));
        QTRY_COMPARE(form->pos(), formPlace + QPoint(80, 60));
        QCOMPARE(about->pos(), place);
    }

    // xdotool's clicks come at 50 ms, well inside the double-click interval.
    void aDoubleOrTripleClickOnALinkStartsOneCommand_data() {
        QTest::addColumn<int>("clicks");
        QTest::newRow("a click") << 1;
        QTest::newRow("a double-click") << 2;
        QTest::newRow("a triple-click") << 3;
    }

    void aDoubleOrTripleClickOnALinkStartsOneCommand() {
        QFETCH(int, clicks);
        Uberf* about = openAbout();
        QVERIFY(about);
        clickRepeatedly(control<QLabel>(about, "Label5"), clicks);
        QTRY_COMPARE(launcher.commands.size(), std::size_t(1));
        clickRepeatedly(control<QLabel>(about, "Label9"), clicks);
        QTRY_COMPARE(launcher.commands.size(), std::size_t(2));
        QTest::qWait(100); // the clicks' last events are in by now: nothing more comes
        QCOMPARE(launcher.commands.size(), std::size_t(2));
        QCOMPARE(launcher.commands[1].argument, aboutSettings.homepageAddress);
    }

    void aDoubleClickOnTheLabelConvertsOnce() {
        formControl<QLineEdit>("Text1")->setText(QStringLiteral("12a")); // a message each time
        clickRepeatedly(formControl<QLabel>("Label1"), 2);
        QTRY_COMPARE(messageBoxes.shown.size(), std::size_t(1));
        QTest::qWait(100);
        QCOMPARE(messageBoxes.shown.size(), std::size_t(1));
    }
};

} // namespace tavrin

QTEST_MAIN(tavrin::RealInputTest)
#include "real_input_test.moc"
