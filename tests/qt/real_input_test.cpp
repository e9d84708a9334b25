// The windows under a real window manager, with real input through the X server (xdotool), for
// what only shows there. Run by under_window_manager.sh, which sets TAVRIN_WINDOW_MANAGER.
#include "copy_scenarios.h"
#include "form1_scenario_runs.h"
#include "input_limit.h"
#include "launcher.h"
#include "message_box.h"
#include "no_unit_mark.h"
#include "pixel_places.h"
#include "uberf.h"
#include "uberf_description.h"
#include "unit_list.h"
#include "unopened_link_scenarios.h"
#include "window_test.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <algorithm>

namespace tavrin {
namespace {

// The About window's place on the screen, in pixels at 100 %.
QPoint aboutWindowPlace() {
    const scenarios::PixelRect place = scenarios::aboutWindowPlace(standardDpi);
    return {place.left, place.top};
}

// A point of the window's own background, left of every control, halfway down.
QPoint backgroundPoint(const WindowDescription& window) {
    int left = window.clientSize.width;
    for (const ControlDescription& c : window.controls)
        left = std::min(left, c.place.left);
    return {pixelsFromTwips(left) / 2, pixelsFromTwips(window.clientSize.height) / 2};
}

} // namespace

// Counts the repeats of a held key that reach a message box, from when it is created.
class RepeatsIntoTheBox final : public QObject {
public:
    explicit RepeatsIntoTheBox(QWidget& box) : box(box) { qApp->installEventFilter(this); }
    ~RepeatsIntoTheBox() override { qApp->removeEventFilter(this); }
    int repeats = 0;
    bool released = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool press = event->type() == QEvent::KeyPress;
        if (!press && event->type() != QEvent::KeyRelease)
            return false;
        auto* to = qobject_cast<QWidget*>(watched);
        if (!to || to->window() != &box || to != QApplication::focusWidget())
            return false;
        const bool repeated = static_cast<QKeyEvent*>(event)->isAutoRepeat();
        if (press && repeated)
            ++repeats;
        if (!press && !repeated)
            released = true;
        return false;
    }

private:
    QWidget& box;
};

class RealInputTest : public WindowTest {
    Q_OBJECT

    static bool underKWin() {
        return qEnvironmentVariable("TAVRIN_WINDOW_MANAGER") == QLatin1String("kwin_x11");
    }
    static bool underOpenbox() {
        return qEnvironmentVariable("TAVRIN_WINDOW_MANAGER") == QLatin1String("openbox");
    }

    // xdotool's path, found before the first test: one test changes PATH to hide the desktop's
    // opener and still drives the windows with xdotool.
    static inline QString xdotoolProgram;

    // One xdotool run: its commands, with a short pause after each, like a user's hand.
    static void xdotool(const QList<QStringList>& commands) {
        QStringList arguments;
        for (const QStringList& command : commands)
            arguments << command << QStringLiteral("sleep") << QStringLiteral("0.02");
        QCOMPARE(QProcess::execute(xdotoolProgram, arguments), 0);
    }

    static QStringList moveTo(QPoint global) {
        return {QStringLiteral("mousemove"), QString::number(global.x()),
                QString::number(global.y())};
    }

    static QPoint centreOf(const QWidget* widget) {
        return widget->mapToGlobal(widget->rect().center());
    }

    // Holds the move key and drags from the point in steps, as a user moves a window from
    // anywhere inside it: Alt for most window managers, the Windows key (Meta) for KWin.
    static void modifierDrag(QPoint from, QPoint by) {
        const QString modifier = underKWin() ? QStringLiteral("super") : QStringLiteral("alt");
        QList<QStringList> commands{moveTo(from),
                                    {QStringLiteral("keydown"), modifier},
                                    {QStringLiteral("mousedown"), QStringLiteral("1")}};
        for (int step = 1; step <= 8; ++step)
            commands << moveTo(from + by * step / 8);
        commands << QStringList{QStringLiteral("mouseup"), QStringLiteral("1")}
                 << QStringList{QStringLiteral("keyup"), modifier};
        xdotool(commands);
        QTest::qWait(100);
    }

    static void press(const QString& key) { xdotool({{QStringLiteral("key"), key}}); }

    // How many KWin menus are open: its window menu, and a submenu.
    static int kwinMenusOpen() {
        QProcess search;
        search.start(xdotoolProgram, {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                      QStringLiteral("--classname"), QStringLiteral("kwin_x11")});
        if (!search.waitForFinished())
            return -1;
        return int(search.readAllStandardOutput().count('\n'));
    }

    // Waits until KWin shows that many menus. A key pressed before its menu is open would go
    // to the window instead.
    static bool menusOpen(int count) {
        return QTest::qWaitFor([count] { return kwinMenusOpen() == count; }, 10000);
    }

    // Opens KWin's window menu (Alt+F3) and "More Actions" (M) on the active window. Then M
    // picks "Move" if offered: the menus close and the arrow keys move the window until Return
    // (KWin's keyboard move).
    static bool openMoreActions() {
        if (!menusOpen(0))
            return false;
        press(QStringLiteral("alt+F3"));
        if (!menusOpen(1))
            return false;
        press(QStringLiteral("m"));
        return menusOpen(2);
    }

    static void clickRepeatedly(const QWidget* target, int times) {
        xdotool({moveTo(centreOf(target)),
                 {QStringLiteral("click"), QStringLiteral("--repeat"), QString::number(times),
                  QStringLiteral("--delay"), QStringLiteral("50"), QStringLiteral("1")}});
    }

    // A window property as xprop shows it; empty if the window has none.
    static QString property(const QWidget* window, const char* name) {
        QProcess xprop;
        xprop.start(
            QStringLiteral("xprop"),
            {QStringLiteral("-id"), QString::number(window->winId()), QString::fromLatin1(name)});
        if (!xprop.waitForFinished())
            return {};
        const QString shown = QString::fromLocal8Bit(xprop.readAllStandardOutput()).trimmed();
        return shown.contains(QLatin1String("not found")) ? QString() : shown;
    }

    // The actions the window manager allows on the window, once it has set them.
    static QString allowedActions(const QWidget* window) {
        QString actions;
        const auto said = [&] {
            actions = property(window, "_NET_WM_ALLOWED_ACTIONS");
            return !actions.isEmpty();
        };
        return QTest::qWaitFor(said, 3000) ? actions : QString();
    }

    // Starts another program (clipboard_owner.cpp) that owns the clipboard and the selection
    // with `length` sevens followed by `after`; returns once it owns them.
    static void startClipboardOwner(QProcess& owner, qsizetype length, const QString& after) {
        owner.start(QStringLiteral(TAVRIN_CLIPBOARD_OWNER), {QString::number(length), after});
        QVERIFY(owner.waitForReadyRead(10'000));
        QCOMPARE(owner.readLine().trimmed(), QByteArray("ready"));
    }
    static void endClipboardOwner(QProcess& owner) {
        owner.kill();
        owner.waitForFinished();
    }

    // The About window's tab stops, starting from its first focus.
    static QStringList aboutFocusCycle() {
        QStringList stops;
        for (const ControlDescription* c : inTabOrder(uberf::window))
            if (takesFocus(*c))
                stops << toQString(c->name);
        const auto first = stops.indexOf(toQString(uberf::window.firstFocus));
        return stops.mid(first) + stops.first(first);
    }

    // Opens the About window of a main window the test made, with the fixture's hidden so that
    // no click reaches it. A click before the window manager has placed the window is lost: it
    // is clicked again until the About window shows.
    Uberf* openAboutOf(Form1& window) {
        form->hide();
        window.show();
        if (!QTest::qWaitForWindowActive(&window))
            return nullptr;
        const auto shown = [&] {
            return window.aboutWindow() && window.aboutWindow()->isVisible();
        };
        const auto clickedUntilShown = [&] {
            clickRepeatedly(control<QPushButton>(&window, "Command1"), 1);
            return QTest::qWaitFor(shown, 1000);
        };
        return QTest::qWaitFor(clickedUntilShown, 20000) ? window.aboutWindow() : nullptr;
    }

    // Replaces the field's text by typing. (xdotool's type takes all arguments after it.)
    static void retype(const QString& text) {
        xdotool({{QStringLiteral("key"), QStringLiteral("ctrl+a")}});
        QCOMPARE(QProcess::execute(xdotoolProgram, {QStringLiteral("type"), text}), 0);
    }

    // Presses the key on the next message box once it is active, from inside the box's event
    // loop. If the key does not close the box, it is closed anyway; `closedByKey` tells which.
    static void answerTheNextBox(const QString& key, bool& closedByKey) {
        closedByKey = false;
        auto* poll = new QTimer(qApp);
        QObject::connect(poll, &QTimer::timeout, poll, [poll, key, &closedByKey] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isActiveWindow())
                return;
            poll->deleteLater();
            poll->disconnect();
            xdotool({{QStringLiteral("key"), key}});
            closedByKey = QTest::qWaitFor([&] { return !box->isVisible(); }, 5000);
            if (!closedByKey)
                box->reject();
        });
        poll->start(20);
    }

private slots:
    void initTestCase() {
        WindowTest::initTestCase();
        xdotoolProgram = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
        QVERIFY2(!xdotoolProgram.isEmpty(), "no xdotool on the PATH");
    }

    void theAboutWindowCannotBeMoved() {
        Uberf* about = openAbout();
        QVERIFY(about);
        const QPoint place = about->pos();
        QCOMPARE(place, aboutWindowPlace());
        modifierDrag(about->mapToGlobal(backgroundPoint(uberf::window)), QPoint(80, 60));
        QCOMPARE(about->pos(), place);
        QVERIFY(about->isVisible());

        // What it asked for: close only; no move, resize, minimize or maximize.
        QCOMPARE(property(about, "_MOTIF_WM_HINTS"),
                 QStringLiteral("_MOTIF_WM_HINTS(_MOTIF_WM_HINTS) = 0x3, 0x20, 0x0, 0x0, 0x0"));
        // What the window manager offers: no move, no resize, and no minimize from the window
        // menu (Alt+Space), except under KWin, which offers minimize anyway.
        const QString actions = allowedActions(about);
        QVERIFY2(actions.contains(QLatin1String("_NET_WM_ACTION_CLOSE")), qPrintable(actions));
        QVERIFY2(!actions.contains(QLatin1String("_NET_WM_ACTION_MOVE")), qPrintable(actions));
        QVERIFY2(!actions.contains(QLatin1String("_NET_WM_ACTION_RESIZE")), qPrintable(actions));
        if (!underKWin())
            QVERIFY2(!actions.contains(QLatin1String("_NET_WM_ACTION_MINIMIZE")),
                     qPrintable(actions));

        // The same drag moves the main window, so the window manager did get it.
        const QPoint formPlace = form->pos();
        const QPoint grabbed = form->mapToGlobal(backgroundPoint(form1::window));
        QVERIFY2(!about->frameGeometry().contains(grabbed), "the About window covers the point");
        modifierDrag(grabbed, QPoint(80, 60));
        QTRY_COMPARE(form->pos(), formPlace + QPoint(80, 60));
        QCOMPARE(about->pos(), place);
    }

    // No frame, at its fixed place, not in the task bar or pager.
    void theAboutWindowKeepsItsLook() {
        Uberf* about = openAbout();
        QVERIFY(about);
        QCOMPARE(about->pos(), aboutWindowPlace());
        const QString frame = property(about, "_NET_FRAME_EXTENTS");
        QVERIFY2(frame.isEmpty() || frame.endsWith(QLatin1String("= 0, 0, 0, 0")),
                 qPrintable(frame));
        const QString state = property(about, "_NET_WM_STATE");
        QVERIFY2(state.contains(QLatin1String("_NET_WM_STATE_SKIP_TASKBAR")), qPrintable(state));
        QVERIFY2(state.contains(QLatin1String("_NET_WM_STATE_SKIP_PAGER")), qPrintable(state));
    }

    // Its OK button has the focus: Return and Space close the window, and so does Escape.
    void theAboutWindowClosesByKey_data() {
        QTest::addColumn<QString>("key");
        QTest::newRow("Return") << QStringLiteral("Return");
        QTest::newRow("Space") << QStringLiteral("space");
        QTest::newRow("Escape") << QStringLiteral("Escape");
    }

    void theAboutWindowClosesByKey() {
        QFETCH(QString, key);
        Uberf* about = openAbout();
        QVERIFY(about);
        QTRY_VERIFY(about->isActiveWindow());
        xdotool({{QStringLiteral("key"), key}});
        QTRY_VERIFY(!form->aboutWindow());
    }

    // If minimized anyway (a task bar or pager can ask for it), it has no task-bar entry to
    // restore it from: the button brings it back.
    void theButtonBringsBackAMinimizedAboutWindow() {
        if (underOpenbox())
            QSKIP("openbox minimizes no toolbar, which the About window is there");
        const QPointer<Uberf> about = openAbout();
        QVERIFY(about);
        xdotool({{QStringLiteral("windowminimize"), QString::number(about->winId())}});
        QTRY_VERIFY(about->windowState() & Qt::WindowMinimized);
        QTest::qWait(100);
        if (form->windowState() & Qt::WindowMinimized)
            QSKIP("the window manager minimized the main window with it: they come back "
                  "together");
        clickRepeatedly(formControl<QPushButton>("Command1"), 1);
        QTRY_VERIFY(about && !(about->windowState() & Qt::WindowMinimized));
        QCOMPARE(form->aboutWindow(), about.data());
        QTRY_VERIFY(about->isActiveWindow());
        QCOMPARE(about->pos(), aboutWindowPlace());
    }

    // KWin can also move a window from its window menu, with the arrow keys.
    void theAboutWindowCannotBeMovedByKeyboard() {
        if (!underKWin())
            QSKIP("the window menu's keys are KWin's");
        const QPointer<Uberf> about = openAbout();
        QVERIFY(about);
        QTRY_VERIFY(about->isActiveWindow());
        const QPoint place = about->pos();
        QVERIFY(openMoreActions());
        // No "Move": M leaves the menus open, and Escape (after KWin handled the M) closes the
        // submenu. If KWin had picked "Move", the menus would be closed and the window moving.
        press(QStringLiteral("m"));
        press(QStringLiteral("Escape"));
        QVERIFY2(menusOpen(1), "KWin took \"Move\" for the About window");
        press(QStringLiteral("Escape"));
        QVERIFY(menusOpen(0));
        QVERIFY(about);
        QCOMPARE(about->pos(), place);

        // The same keys move the main window four steps to the right.
        form->activateWindow();
        QTRY_VERIFY(form->isActiveWindow());
        const QPoint formPlace = form->pos();
        QVERIFY(openMoreActions());
        press(QStringLiteral("m"));
        QVERIFY2(menusOpen(0), "KWin did not take \"Move\" for the main window");
        xdotool({{QStringLiteral("key"), QStringLiteral("Right")},
                 {QStringLiteral("key"), QStringLiteral("Right")},
                 {QStringLiteral("key"), QStringLiteral("Right")},
                 {QStringLiteral("key"), QStringLiteral("Right")},
                 {QStringLiteral("key"), QStringLiteral("Return")}});
        QTRY_VERIFY(form->pos().x() > formPlace.x());
        QCOMPARE(form->pos().y(), formPlace.y());
        QCOMPARE(about->pos(), place);
    }

    // Their size is fixed, which every window manager treats as "no maximize".
    void theMainWindowAndTheMessageBoxOfferNoMaximize() {
        const QString formActions = allowedActions(form.get());
        QVERIFY2(formActions.contains(QLatin1String("_NET_WM_ACTION_CLOSE")),
                 qPrintable(formActions));
        QVERIFY2(!formActions.contains(QLatin1String("MAXIMIZE")), qPrintable(formActions));

        // The box blocks in its own event loop, so it is read and closed from inside that loop.
        QString boxActions;
        QTimer::singleShot(0, this, [&] {
            QDialog* box = nullptr;
            const auto managed = [&] {
                box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                return box && !property(box, "_NET_WM_ALLOWED_ACTIONS").isEmpty();
            };
            if (QTest::qWaitFor(managed, 5000))
                boxActions = property(box, "_NET_WM_ALLOWED_ACTIONS");
            if (box)
                box->reject();
        });
        ModalMessageBox().show(form.get(), "Tavrin Einheitenumrechner Beta", "Ungültige Zahl");
        QVERIFY2(boxActions.contains(QLatin1String("_NET_WM_ACTION_CLOSE")),
                 qPrintable(boxActions));
        QVERIFY2(!boxActions.contains(QLatin1String("MAXIMIZE")), qPrintable(boxActions));
    }

    // xdotool's clicks are 50 ms apart, well within the double-click interval.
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
        QTest::qWait(100); // the clicks' last events have arrived by now
        QCOMPARE(launcher.commands.size(), std::size_t(2));
        QCOMPARE(launcher.commands[1].argument, aboutSettings.homepageAddress);
    }

    // The program's one job without a mouse: the focus starts on the source list, Tab moves to
    // the target list and the input box, and Enter converts in each. In an open list Enter
    // picks the entry and does not convert.
    void enterConvertsWithTheKeyboardAlone() {
        auto* text2 = formControl<QLineEdit>("Text2");
        auto* combo2 = formControl<UnitList>("Combo2");
        QTRY_VERIFY(formControl<UnitList>("Combo1")->hasFocus());
        retype(QStringLiteral("Meilen"));
        press(QStringLiteral("Return"));
        QTRY_COMPARE(text2->text(), QStringLiteral("1,609"));
        // As many Tabs as there are stops from the source list to the input box.
        for (int tab = scenarios::form1::tabsBetween("Combo1", "Text1"); tab > 0; --tab)
            press(QStringLiteral("Tab"));
        retype(QStringLiteral("5"));
        press(QStringLiteral("Return"));
        QTRY_COMPARE(text2->text(), QStringLiteral("8,045"));
        QVERIFY(formControl<QLineEdit>("Text1")->hasFocus());

        for (int tab = scenarios::form1::tabsBetween("Combo2", "Text1"); tab > 0; --tab)
            press(QStringLiteral("shift+Tab"));
        press(QStringLiteral("alt+Down"));
        QTRY_VERIFY(combo2->view()->isVisible());
        for (int down = unit::Km; down < unit::Meilen; ++down) // from Km down to Meilen
            press(QStringLiteral("Down"));
        press(QStringLiteral("Return"));
        QTRY_VERIFY(!combo2->view()->isVisible());
        QTRY_COMPARE(combo2->listIndex(), unit::Meilen);
        // Home (which does not convert) is queued after Return's last events, so once the
        // caret is at the start, those have been handled.
        QVERIFY(combo2->lineEdit()->cursorPosition() > 0);
        press(QStringLiteral("Home"));
        QTRY_COMPARE(combo2->lineEdit()->cursorPosition(), 0);
        QCOMPARE(text2->text(), QStringLiteral("8,045"));
        press(QStringLiteral("Return"));
        QTRY_COMPARE(text2->text(), QStringLiteral("5"));
        QVERIFY(messageBoxes.shown.empty());
    }

    // Pointing at the no-unit mark shows the reason, in German.
    void theNoUnitMarkSaysWhyUnderThePointer() {
        auto* combo1 = formControl<UnitList>("Combo1");
        auto* mark = combo1->findChild<NoUnitMark*>();
        QVERIFY(mark);
        QTRY_VERIFY(combo1->hasFocus());
        retype(QStringLiteral("xyz"));
        QTRY_VERIFY(mark->isVisible());
        xdotool({moveTo(centreOf(mark))});
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), QStringLiteral("Keine Einheit dieser Liste"));
        retype(QStringLiteral("Kg"));
        QTRY_VERIFY(!mark->isVisible());
        QCOMPARE(combo1->listIndex(), unit::Kg);
    }

    // Another program's text, pasted with Ctrl+V through the X server over the box's text. Its
    // first line is taken up to the limit; a longer one (even ten megabytes) is refused whole,
    // with the message. Anything after a line break is ignored, as for a number copied from a
    // spreadsheet cell or a terminal.
    void aPasteFromAnotherProgramIsTakenOrRefusedWhole_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<qsizetype>("length"); // the number of digits in the first line
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("taken");
        const QString text1 = QStringLiteral("Text1");
        const QString longLine = QLatin1Char('\n') + QString(3000, QLatin1Char('7'));
        QTest::newRow("as long as the box takes")
            << text1 << qsizetype(longestInput) << QString() << true;
        QTest::newRow("one character longer")
            << text1 << qsizetype(longestInput + 1) << QString() << false;
        QTest::newRow("ten megabytes") << text1 << qsizetype(10'000'000) << QString() << false;
        QTest::newRow("a line") << text1 << qsizetype(2) << QStringLiteral("\n") << true;
        QTest::newRow("a line with CR LF")
            << text1 << qsizetype(2) << QStringLiteral("\r\n") << true;
        QTest::newRow("a short line before a long one")
            << text1 << qsizetype(1) << longLine << true;
        QTest::newRow("a full line before a long one")
            << text1 << qsizetype(longestInput) << longLine << true;
        // The list takes the keys for its field.
        QTest::newRow("a line into the source list")
            << QStringLiteral("Combo1") << qsizetype(2) << QStringLiteral("\r\n34") << true;
        QTest::newRow("one character too many into the source list")
            << QStringLiteral("Combo1") << qsizetype(longestInput + 1) << QString() << false;
    }

    void aPasteFromAnotherProgramIsTakenOrRefusedWhole() {
        QFETCH(QString, field);
        QFETCH(qsizetype, length);
        QFETCH(QString, after);
        QFETCH(bool, taken);
        QProcess owner;
        const auto endOwner = qScopeGuard([&] { endClipboardOwner(owner); });
        startClipboardOwner(owner, length, after);
        if (QTest::currentTestFailed())
            return;

        QLineEdit* edit = field == QLatin1String("Text1")
                              ? formControl<QLineEdit>("Text1")
                              : formControl<UnitList>(qPrintable(field))->lineEdit();
        const QString before = edit->text();
        xdotool({moveTo(centreOf(edit)),
                 {QStringLiteral("click"), QStringLiteral("1")},
                 {QStringLiteral("key"), QStringLiteral("ctrl+a")},
                 {QStringLiteral("key"), QStringLiteral("ctrl+v")}});
        if (taken) {
            const QString line(length, QLatin1Char('7'));
            QTRY_VERIFY2(edit->text() == line, qPrintable(edit->text().left(80)));
            // Taken, so nothing was refused and no message is pending.
            QVERIFY(messageBoxes.shown.empty());
            return;
        }
        QTRY_COMPARE_WITH_TIMEOUT(messageBoxes.shown.size(), std::size_t(1), 20'000);
        QCOMPARE(edit->text(), before);
        QCOMPARE(toQString(messageBoxes.shown[0].text), toQString(inputTooLongMessage()));
    }

    // The middle button pastes the first line of another program's selection.
    void aMiddleClickPastesTheFirstLineOfTheSelection() {
        QProcess owner;
        const auto endOwner = qScopeGuard([&] { endClipboardOwner(owner); });
        startClipboardOwner(owner, 2, QStringLiteral("\n34"));
        if (QTest::currentTestFailed())
            return;
        auto* text1 = formControl<QLineEdit>("Text1");
        text1->clear();
        xdotool({moveTo(centreOf(text1)), {QStringLiteral("click"), QStringLiteral("2")}});
        QTRY_COMPARE(text1->text(), QStringLiteral("77"));
        QVERIFY(messageBoxes.shown.empty());
    }

    // The system launcher with no opener, one that cannot start, ones that fail like xdg-open
    // (3: no tool for the address, 4: the tool failed), and one that works. Each failure is
    // reported over the About window.
    void aLinkWhoseOpenerCannotStartSaysSo_data() {
        QTest::addColumn<QByteArray>("opener"); // the xdg-open script; empty for none
        QTest::addColumn<bool>("told");
        QTest::newRow("no xdg-open") << QByteArray() << true;
        QTest::newRow("an xdg-open that cannot start")
            << QByteArray("#!/nonexistent/interpreter\n") << true;
        QTest::newRow("an xdg-open with no tool") << QByteArray("#!/bin/sh\nexit 3\n") << true;
        QTest::newRow("an xdg-open whose tool fails") << QByteArray("#!/bin/sh\nexit 4\n") << true;
        QTest::newRow("an xdg-open that starts")
            << QByteArray("#!/bin/sh\nprintf '%s' \"$1\" > \"$0.address\"\n") << false;
    }

    void aLinkWhoseOpenerCannotStartSaysSo() {
        QFETCH(QByteArray, opener);
        QFETCH(bool, told);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        if (!opener.isEmpty()) {
            QFile script(folder.filePath(QStringLiteral("xdg-open")));
            QVERIFY(script.open(QIODevice::WriteOnly));
            script.write(opener);
            script.close();
            QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        }
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(folder.path()));
        const auto restorePath = qScopeGuard([&] { qputenv("PATH", path); });

        SystemLauncher system;
        Form1 window(aboutSettings, system, messageBoxes);
        Uberf* about = openAboutOf(window);
        QVERIFY(about);
        QVERIFY(QTest::qWaitForWindowExposed(about));
        clickRepeatedly(control<QLabel>(about, "Label9"), 1);

        if (told) {
            QTRY_COMPARE(messageBoxes.shown.size(), std::size_t(1));
            QCOMPARE(toQString(messageBoxes.shown[0].text),
                     toQString(scenarios::uberf::unopenedMessage(aboutSettings.homepageAddress)));
            QCOMPARE(toQString(messageBoxes.shown[0].caption),
                     toQString(scenarios::messageCaption));
            QCOMPARE(messageBoxes.shown[0].owner, about);
        } else {
            QFile address(folder.filePath(QStringLiteral("xdg-open.address")));
            QTRY_VERIFY(address.exists() && address.size() > 0);
            QVERIFY(address.open(QIODevice::ReadOnly));
            QCOMPARE(address.readAll(), QByteArray::fromStdString(aboutSettings.homepageAddress));
            QVERIFY(messageBoxes.shown.empty());
        }
        QVERIFY(about->isVisible());
    }

    // The window opens with the source list's text selected, so the first key replaces it.
    void theFirstKeyTypedReplacesTheSourceListsText_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("unit"); // the list's selection afterwards
        QTest::newRow("a number") << QStringLiteral("5") << int(noUnit);
        QTest::newRow("a unit's name") << QStringLiteral("Kg") << int(unit::Kg);
    }

    void theFirstKeyTypedReplacesTheSourceListsText() {
        QFETCH(QString, typed);
        QFETCH(int, unit);
        auto* combo1 = formControl<UnitList>("Combo1");
        QTRY_VERIFY(combo1->hasFocus());
        QCOMPARE(QProcess::execute(xdotoolProgram, {QStringLiteral("type"), typed}), 0);
        QTRY_COMPARE(combo1->currentText(), typed);
        QCOMPARE(int(combo1->listIndex()), unit);
        QCOMPARE(combo1->findChild<NoUnitMark*>()->isVisible(), unit == noUnit);
    }

    // Tab and Shift+Tab reach the links in tab order; the focused link is framed; Enter and
    // Space open it like a click; Escape still closes the window.
    void theLinksAreReachedAndStartedWithTheKeyboard() {
        Uberf* about = openAbout();
        QVERIFY(about);
        QTRY_VERIFY(about->isActiveWindow());
        const QStringList cycle = aboutFocusCycle();
        QTRY_COMPARE(QApplication::focusWidget()->objectName(), cycle[0]);
        for (qsizetype i = 1; i <= cycle.size(); ++i) {
            press(QStringLiteral("Tab"));
            QTRY_COMPARE(QApplication::focusWidget()->objectName(), cycle[i % cycle.size()]);
        }
        for (qsizetype i = cycle.size() - 1; i >= 0; --i) {
            press(QStringLiteral("shift+Tab"));
            QTRY_COMPARE(QApplication::focusWidget()->objectName(), cycle[i]);
        }

        struct Start {
            const char* link;
            QString key;
            Setting argument;
        };
        const Start starts[] = {
            {"Label5", QStringLiteral("Return"), &AboutSettings::emailAddress},
            {"Label9", QStringLiteral("space"), &AboutSettings::homepageAddress}};
        for (const Start& start : starts) {
            while (QApplication::focusWidget()->objectName() != QLatin1String(start.link)) {
                const QString before = QApplication::focusWidget()->objectName();
                press(QStringLiteral("Tab"));
                QTRY_VERIFY(QApplication::focusWidget()->objectName() != before);
            }
            const std::size_t before = launcher.commands.size();
            press(start.key);
            QTRY_COMPARE(launcher.commands.size(), before + 1);
            QVERIFY(launcher.commands.back().argument.ends_with(aboutSettings.*start.argument));
        }
        QVERIFY(control<QLabel>(about, "Label9")->hasFocus());
        press(QStringLiteral("Escape"));
        QTRY_VERIFY(!form->aboutWindow());
        QCOMPARE(launcher.commands.size(), std::size_t(2));
    }

    // After the message for a link that cannot open is closed, the previous control has the
    // focus again, and Escape closes the About window.
    void theFocusComesBackAfterTheMessageOfALinkThatCannotOpen_data() {
        QTest::addColumn<bool>("byKeyboard"); // else clicked, with the focus on OK
        QTest::newRow("a link started with Enter") << true;
        QTest::newRow("a link clicked") << false;
    }

    void theFocusComesBackAfterTheMessageOfALinkThatCannotOpen() {
        QFETCH(bool, byKeyboard);
        QTemporaryDir noOpener; // a PATH without xdg-open
        QVERIFY(noOpener.isValid());
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(noOpener.path()));
        const auto restorePath = qScopeGuard([&] { qputenv("PATH", path); });
        SystemLauncher system;
        ModalMessageBox boxes;
        Form1 window(aboutSettings, system, boxes);
        Uberf* about = openAboutOf(window);
        QVERIFY(about);
        QTRY_VERIFY(about->isActiveWindow());
        QWidget* focused = control<QPushButton>(about, "Command1");
        QTRY_VERIFY(focused->hasFocus());

        bool closedByKey = false;
        answerTheNextBox(QStringLiteral("Return"), closedByKey);
        if (byKeyboard) {
            // The stop before the first focus, a link.
            const QString before = aboutFocusCycle().last();
            QVERIFY(control(uberf::window, toUtf8(before)).link);
            focused = control<QLabel>(about, qPrintable(before));
            press(QStringLiteral("shift+Tab"));
            QTRY_VERIFY(focused->hasFocus());
            press(QStringLiteral("Return"));
        } else {
            clickRepeatedly(control<QLabel>(about, "Label9"), 1);
        }
        QTRY_VERIFY(closedByKey);
        const auto active = [] {
            QWidget* window = QApplication::activeWindow();
            return window ? window->objectName() + " " + window->metaObject()->className()
                          : QStringLiteral("none");
        };
        QTRY_VERIFY2(about->isActiveWindow(), qPrintable("active: " + active()));
        QTRY_VERIFY(focused->hasFocus());
        press(QStringLiteral("Escape"));
        QTRY_VERIFY(!window.aboutWindow());
    }

    // Enter held down on a refused number: its repeats and release leave the message box open;
    // only a new press answers it.
    void aHeldEnterDoesNotAnswerItsOwnMessage() {
        ModalMessageBox boxes;
        Form1 window(aboutSettings, launcher, boxes);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto* text1 = control<QLineEdit>(&window, "Text1");
        text1->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(text1->hasFocus());
        retype(QStringLiteral("abc"));
        QTRY_COMPARE(text1->text(), QStringLiteral("abc"));

        // Counted from inside the box's own event loop.
        int repeatsWhileShown = 0;
        bool shownAfterRelease = false, closedByNewPress = false;
        std::unique_ptr<RepeatsIntoTheBox> seen;
        QPointer<QMessageBox> box;
        auto* poll = new QTimer(this);
        connect(poll, &QTimer::timeout, this, [&] {
            if (!seen) {
                box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (box && box->isActiveWindow())
                    seen = std::make_unique<RepeatsIntoTheBox>(*box);
                return;
            }
            if (!box || !box->isVisible() || seen->repeats < 3)
                return;
            poll->stop();
            repeatsWhileShown = seen->repeats;
            xdotool({{QStringLiteral("keyup"), QStringLiteral("Return")}});
            const bool released = QTest::qWaitFor([&] { return seen->released || !box; }, 5000);
            shownAfterRelease = released && box && box->isVisible();
            if (!shownAfterRelease)
                return;
            xdotool({{QStringLiteral("key"), QStringLiteral("Return")}});
            closedByNewPress = QTest::qWaitFor([&] { return !box || !box->isVisible(); }, 5000);
            if (box)
                box->reject();
        });
        poll->start(20);
        const auto letGo = qScopeGuard([&] {
            poll->deleteLater();
            xdotool({{QStringLiteral("keyup"), QStringLiteral("Return")}});
        });
        xdotool({{QStringLiteral("keydown"), QStringLiteral("Return")}});
        // Repeats start after the X server's delay, at its rate (xset q shows both).
        QTRY_VERIFY_WITH_TIMEOUT(repeatsWhileShown >= 3 || (seen && !box), 20000);
        QVERIFY2(repeatsWhileShown >= 3, "the box closed while Enter was held");
        QVERIFY(shownAfterRelease);
        QVERIFY(closedByNewPress);
        QCOMPARE(control<QLineEdit>(&window, "Text2")->text(), QStringLiteral("1"));
    }

    // Ctrl+C through the X server copies a field's selection as usual; with nothing selected,
    // or on the About button, it copies the output. A right click on the disabled output box
    // opens its menu, and "Kopieren" copies it too.
    void theOutputIsCopiedWithTheKeysAndFromItsMenu() {
        namespace copying = scenarios::form1;
        QClipboard* clipboard = QGuiApplication::clipboard();
        const QString output = toQString(copying::outputToCopy);
        const QString before = toQString(copying::clipboardBefore);
        auto* text1 = formControl<QLineEdit>("Text1");
        auto* text2 = formControl<QLineEdit>("Text2");
        text1->setText(toQString(copying::inputToCopy));
        text2->setText(output);

        xdotool({moveTo(centreOf(text1)),
                 {QStringLiteral("click"), QStringLiteral("1")},
                 {QStringLiteral("key"), QStringLiteral("ctrl+a")},
                 {QStringLiteral("key"), QStringLiteral("ctrl+c")}});
        QTRY_COMPARE(clipboard->text(), text1->text());
        press(QStringLiteral("End"));
        QTRY_VERIFY(!text1->hasSelectedText());
        press(QStringLiteral("ctrl+c"));
        QTRY_COMPARE(clipboard->text(), output);

        clipboard->setText(before);
        for (int tab = scenarios::form1::tabsBetween("Text1", "Command1"); tab > 0; --tab)
            press(QStringLiteral("Tab"));
        QTRY_VERIFY(formControl<QPushButton>("Command1")->hasFocus());
        press(QStringLiteral("ctrl+c"));
        QTRY_COMPARE(clipboard->text(), output);

        clipboard->setText(before);
        xdotool({moveTo(centreOf(text2)), {QStringLiteral("click"), QStringLiteral("3")}});
        QMenu* menu = nullptr;
        QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())));
        QCOMPARE(menu->actions().size(), 1);
        QAction* copy = menu->actions().front();
        QCOMPARE(copy->text(), toQString(copying::copyEntry));
        QTRY_VERIFY(menu->isVisible() && !menu->actionGeometry(copy).isEmpty());
        xdotool({moveTo(menu->mapToGlobal(menu->actionGeometry(copy).center())),
                 {QStringLiteral("click"), QStringLiteral("1")}});
        QTRY_COMPARE(clipboard->text(), output);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QCOMPARE(text2->text(), output);
        QVERIFY(messageBoxes.shown.empty());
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
