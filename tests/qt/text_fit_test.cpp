// Every text of both windows shows whole in its control, whatever font the platform gives.
#include "form1_description.h"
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

#include <memory>

namespace tavrin {

class TextFitTest : public WindowTest {
    Q_OBJECT

    // A single line's box may be a pixel taller than its label, as long as the letters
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
    // Runs at 100 % and, with QT_SCALE_FACTOR=2, at 200 %: the windows keep their layout in
    // device-independent pixels and are drawn with proportionally more device pixels.
    void theWindowsScaleWithTheScreen() {
        const qreal scale = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                                ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                                : 1.0;
        QCOMPARE(form->devicePixelRatioF(), scale);
        const QPixmap drawn = form->grab();
        const QSizeF clientSize(pixelsFromTwips(form1::window.clientSize.width),
                                pixelsFromTwips(form1::window.clientSize.height));
        QCOMPARE(drawn.deviceIndependentSize(), clientSize);
        QCOMPARE(drawn.size(), (clientSize * scale).toSize());

        // A 16-pixel icon at 200 % is the 32-pixel image, not the small one scaled up.
        QImage icon = QApplication::windowIcon().pixmap(QSize(16, 16), scale).toImage();
        icon.setDevicePixelRatio(1);
        QCOMPARE(icon.convertToFormat(QImage::Format_ARGB32),
                 iconImage(scale >= 2 ? 32 : 16).convertToFormat(QImage::Format_ARGB32));
    }

    // A setting of any length (here 300 characters: words, or one long word) shrinks only its
    // own label's font and stays on one line; every other text keeps its usual font.
    void aLongSettingShrinksItsOwnLabelOnly_data() {
        QString words;
        while (words.size() < 300)
            words += QStringLiteral("Erika Mustermann ");
        words.truncate(300);
        const QString address = QStringLiteral("https://www.example.org/") + QString(276, u'x');
        QTest::addColumn<QString>("author");
        QTest::addColumn<QString>("homepage");
        QTest::addColumn<QString>("shrunk");
        QTest::newRow("author's name")
            << words << QStringLiteral("https://www.example.org") << QStringLiteral("Label5");
        QTest::newRow("homepage of words")
            << QStringLiteral("Erika Mustermann") << words << QStringLiteral("Label9");
        QTest::newRow("homepage address")
            << QStringLiteral("Erika Mustermann") << address << QStringLiteral("Label9");
    }

    void aLongSettingShrinksItsOwnLabelOnly() {
        QFETCH(QString, author);
        QFETCH(QString, homepage);
        QFETCH(QString, shrunk);
        const Uberf* usual = openAbout();
        QVERIFY(usual);
        const std::unique_ptr<Uberf> withLong = std::make_unique<Uberf>(
            aboutSettingsWith({{&AboutSettings::authorName, toUtf8(author)},
                               {&AboutSettings::homepageAddress, toUtf8(homepage)}}),
            launcher, messageBoxes, form.get());
        withLong->show();
        QVERIFY(QTest::qWaitForWindowExposed(withLong.get()));

        for (const QWidget* control : usual->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            const QWidget* same = withLong->findChild<QWidget*>(control->objectName());
            QVERIFY(same);
            const qreal usualSize = control->font().pointSizeF();
            const qreal size = same->font().pointSizeF();
            if (control->objectName() == shrunk) {
                QVERIFY2(size < usualSize, qPrintable(QString::number(size)));
                QVERIFY2(size >= 6, qPrintable(QString::number(size)));
            } else {
                QVERIFY2(size == usualSize, qPrintable(control->objectName()));
            }
        }

        // One line: its blue letters are no taller than one line of its font.
        auto* link = withLong->findChild<QLabel*>(shrunk);
        const QImage drawn = link->grab().toImage();
        int first = -1, last = -1;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x) {
                const QColor c = drawn.pixelColor(x, y);
                if (c.alpha() > 128 && c.blue() > 160 && c.red() < 90 && c.green() < 90) {
                    first = first < 0 ? y : first;
                    last = y;
                    break;
                }
            }
        QVERIFY(first >= 0);
        QVERIFY2((last - first + 1) / drawn.devicePixelRatio() <= link->fontMetrics().height(),
                 qPrintable(QString::number(last - first + 1)));
    }

    void bothWindowsShowTheirTextsWhole() {
        // The fixture's settings are as long as their labels allow in the window's chosen font.
        verifyTextsShowWhole(form.get());
        Uberf* about = openAbout();
        QVERIFY(about);
        verifyTextsShowWhole(about);
    }
};

} // namespace tavrin

QTEST_MAIN(tavrin::TextFitTest)
#include "text_fit_test.moc"
