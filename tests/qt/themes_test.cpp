// The windows under a dark palette (from a dark style or colour scheme): text on a fixed
// background stays readable, and every other control turns dark too, whether the palette
// changes while the windows are open or is set before they open.
#include "form1_description.h"
#include "theme_contrast.h"
#include "uberf.h"
#include "uberf_description.h"
#include "window_test.h"

#include <QApplication>
#include <QPalette>
#include <QStringList>
#include <QTest>

namespace tavrin {

class ThemesTest : public WindowTest {
    Q_OBJECT

    QPalette lightPalette;
    const QImage picture{QStringLiteral(":/pictures/veneer.jpg")};

    // Light text on dark grey, as in dark styles.
    static QPalette darkPalette() {
        QPalette dark(QColor(53, 53, 53));
        for (const QPalette::ColorRole role :
             {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::BrightText})
            dark.setColor(role, QColor(240, 240, 240));
        dark.setColor(QPalette::Base, QColor(36, 36, 36));
        return dark;
    }

    // The shortfalls in the window as it draws itself; empty if none.
    QString shortfalls(QWidget* window, const WindowDescription& description, bool dark) const {
        const QImage image = window->grab().toImage();
        if (image.size() != toQSize(description.clientSize))
            return QStringLiteral("%1 drawn at another size").arg(window->objectName());
        QStringList failed;
        for (const Measure& measure : measureWindow(image, description, picture, dark))
            if (!measure.passed)
                failed.append(measure.line);
        return failed.join(QStringLiteral("; "));
    }

    // The focus frame along a link's edge: the pixels that differ from the window drawn with the
    // focus elsewhere, and how many of them reach 3 : 1 contrast.
    struct Frame {
        int edge = 0, marked = 0, clear = 0;
    };
    static Frame frameOf(const QImage& framed, const QImage& unfocused, QRect place) {
        Frame frame;
        for (int y = place.top(); y <= place.bottom(); ++y)
            for (int x = place.left(); x <= place.right(); ++x) {
                if (x != place.left() && x != place.right() && y != place.top() &&
                    y != place.bottom())
                    continue;
                ++frame.edge;
                const QColor shown = framed.pixelColor(x, y), behind = unfocused.pixelColor(x, y);
                if (shown != behind)
                    ++frame.marked;
                if (contrastRatio(theme_contrast::rgbOf(shown), theme_contrast::rgbOf(behind)) >= 3)
                    ++frame.clear;
            }
        return frame;
    }

private slots:
    void initTestCase() {
        WindowTest::initTestCase();
        lightPalette = QApplication::palette();
        QVERIFY(!picture.isNull());
    }

    void cleanup() {
        WindowTest::cleanup();
        QApplication::setPalette(lightPalette);
    }

    void textsOnFixedBackgroundsReadUnderALightAndADarkPalette() {
        Uberf* about = openAbout();
        QVERIFY(about);
        QCOMPARE(shortfalls(form.get(), form1::window, false), QString());
        QCOMPARE(shortfalls(about, uberf::window, false), QString());

        QApplication::setPalette(darkPalette());
        QCoreApplication::processEvents();
        QCOMPARE(shortfalls(form.get(), form1::window, true), QString());
        QCOMPARE(shortfalls(about, uberf::window, true), QString());

        // Reopened under the dark palette.
        about->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        about = openAbout();
        QVERIFY(about);
        QCOMPARE(shortfalls(about, uberf::window, true), QString());
    }

    // A focused link has a frame along its edge that stands out from the picture like its text,
    // under a light and a dark palette; the frame goes when the focus does.
    void aLinkWithTheFocusIsFramed_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }

    void aLinkWithTheFocusIsFramed() {
        QFETCH(bool, dark);
        if (dark)
            QApplication::setPalette(darkPalette());
        Uberf* about = openAbout();
        QVERIFY(about);
        about->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(about));
        QWidget* first = control<QWidget>(about, uberf::window.firstFocus);
        QTRY_VERIFY(first->hasFocus());
        const QImage unfocused = about->grab().toImage();
        for (const ControlDescription& c : uberf::window.controls) {
            if (!c.link)
                continue;
            QWidget* link = control<QWidget>(about, c.name);
            link->setFocus(Qt::TabFocusReason);
            QTRY_VERIFY(link->hasFocus());
            const Frame frame = frameOf(about->grab().toImage(), unfocused, toQRect(c.place));
            qInfo("%s: %d of %d edge pixels marked, %d of them at 3 : 1 or more",
                  qPrintable(link->objectName()), frame.marked, frame.edge, frame.clear);
            QVERIFY2(frame.marked >= frame.edge / 3, qPrintable(link->objectName()));
            QVERIFY2(frame.clear >= frame.marked * 9 / 10, qPrintable(link->objectName()));
            first->setFocus(Qt::TabFocusReason);
            QTRY_VERIFY(first->hasFocus());
            QCOMPARE(frameOf(about->grab().toImage(), unfocused, toQRect(c.place)).marked, 0);
        }
    }
};

} // namespace tavrin

QTEST_MAIN(tavrin::ThemesTest)
#include "themes_test.moc"
