// Every text of both windows shows whole in its control, in whatever font the platform gives.
#include "text_fit.h"
#include "uberf.h"
#include "window_icon.h"
#include "window_test.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTest>

namespace tavrin {

class TextFitTest : public WindowTest {
    Q_OBJECT

    // A single line may have a line box a pixel taller than its label, as long as the letters
    // themselves, centred as the label draws them, stay inside.
    static bool inkFitsVertically(const QLabel* label) {
        const QFontMetrics metrics = label->fontMetrics();
        const QRect room = label->contentsRect();
        const int baseline = room.top() + (room.height() - metrics.height()) / 2 + metrics.ascent();
        const QRect ink = metrics.tightBoundingRect(label->text()).translated(0, baseline);
        return ink.top() >= 0 && ink.bottom() < label->height();
    }

    static void verifyTextsShowWhole(const QWidget* window) {
        for (const QLabel* label : window->findChildren<QLabel*>()) {
            const QString name = window->objectName() + QLatin1Char('.') + label->objectName();
            if (label->wordWrap()) {
                const int room = label->contentsRect().width();
                for (const QString& word : label->text().split(QLatin1Char(' ')))
                    QVERIFY2(label->fontMetrics().horizontalAdvance(word) <= room,
                             qPrintable(name));
                QVERIFY2(label->heightForWidth(label->width()) <= label->height(),
                         qPrintable(name));
            } else {
                const QSize needed = label->sizeHint();
                QVERIFY2(needed.width() <= label->width(), qPrintable(name));
                if (label->text().contains(QLatin1Char('\n')))
                    QVERIFY2(needed.height() <= label->height(), qPrintable(name));
                else
                    QVERIFY2(inkFitsVertically(label), qPrintable(name));
            }
        }
        for (const QPushButton* button : window->findChildren<QPushButton*>()) {
            const int frame = button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
            QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) + 2 * frame <=
                         button->width(),
                     qPrintable(button->text()));
            QVERIFY2(button->fontMetrics().height() <= button->height(),
                     qPrintable(button->text()));
        }
        for (const QComboBox* list : window->findChildren<QComboBox*>()) {
            const QLineEdit* field = list->lineEdit();
            for (int i = 0; i < list->count(); ++i)
                QVERIFY2(field->fontMetrics().horizontalAdvance(list->itemText(i)) +
                                 lineEditTextMargins <=
                             field->width(),
                         qPrintable(list->itemText(i)));
        }
    }

private slots:
    // Run at 100 % and, with QT_SCALE_FACTOR=2, at 200 %: the windows keep their layout in
    // device-independent pixels and are drawn with as many more device pixels.
    void theWindowsScaleWithTheScreen() {
        const qreal scale = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                                ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                                : 1.0;
        QCOMPARE(form->devicePixelRatioF(), scale);
        const QPixmap drawn = form->grab();
        QCOMPARE(drawn.deviceIndependentSize(), QSizeF(232, 126));
        QCOMPARE(drawn.size(), (QSizeF(232, 126) * scale).toSize());

        // A 16-pixel icon at twice the density is the 32-pixel image, not the small one blown up.
        QImage icon = QApplication::windowIcon().pixmap(QSize(16, 16), scale).toImage();
        icon.setDevicePixelRatio(1);
        QCOMPARE(icon.convertToFormat(QImage::Format_ARGB32),
                 iconImage(scale >= 2 ? 32 : 16).convertToFormat(QImage::Format_ARGB32));
    }

    void bothWindowsShowTheirTextsWhole() {
        // The fixture's settings are as long as their labels have room for in the font the
        // window chose.
        verifyTextsShowWhole(form.get());
        Uberf* about = openAbout();
        QVERIFY(about);
        verifyTextsShowWhole(about);
    }
};

} // namespace tavrin

QTEST_MAIN(tavrin::TextFitTest)
#include "text_fit_test.moc"
