// The windows under a dark palette, as a dark style or a dark colour scheme gives it: each text
// on a background the program fixes still reads, whether the palette changes while the windows
// are open or was there before they opened, and every other control turns dark with it.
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

    // Light text on dark grey, as dark styles have it.
    static QPalette darkPalette() {
        QPalette dark(QColor(53, 53, 53));
        for (const QPalette::ColorRole role :
             {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::BrightText})
            dark.setColor(role, QColor(240, 240, 240));
        dark.setColor(QPalette::Base, QColor(36, 36, 36));
        return dark;
    }

    // What falls short in the window as it draws itself; empty when nothing does.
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

        // Opened anew under the dark palette.
        about->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        about = openAbout();
        QVERIFY(about);
        QCOMPARE(shortfalls(about, uberf::window, true), QString());
    }
};

} // namespace tavrin

QTEST_MAIN(tavrin::ThemesTest)
#include "themes_test.moc"
