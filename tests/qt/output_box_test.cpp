// The boxes' texts: the output box shows a written text from its first character and in a
// colour that can be read against its background, and the longest input whole.
// Run at 100 % and, with QT_SCALE_FACTOR=2, at 200 %.
#include "contrast.h"
#include "input_limit.h"
#include "text_fit.h"
#include "unit_list.h"
#include "window_test.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <algorithm>

namespace tavrin {
namespace {

double contrast(QColor a, QColor b) {
    return contrastRatio({a.red(), a.green(), a.blue()}, {b.red(), b.green(), b.blue()});
}

} // namespace

class OutputBoxTest : public WindowTest {
    Q_OBJECT

    QLineEdit* text1 = nullptr;
    QLineEdit* text2 = nullptr;

    void convert(const QString& input, UnitIndex source, UnitIndex target) {
        text1->setText(input);
        formControl<UnitList>("Combo1")->setListIndex(source);
        formControl<UnitList>("Combo2")->setListIndex(target);
        QTest::mouseClick(formControl<QLabel>("Label1"), Qt::LeftButton);
    }

    // The box as drawn, in device pixels, inside its frame.
    QImage drawnText2() const {
        const qreal ratio = text2->devicePixelRatioF();
        const QRect inside = text2->rect().adjusted(3, 3, -3, -3);
        const QImage image = text2->grab().toImage();
        return image.copy(QRect(inside.topLeft() * ratio, inside.size() * ratio));
    }

private slots:
    void init() {
        WindowTest::init();
        text1 = formControl<QLineEdit>("Text1");
        text2 = formControl<QLineEdit>("Text2");
    }

    void aLongTextShowsFromItsFirstCharacter_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("source");
        QTest::addColumn<int>("target");
        QTest::addColumn<QString>("written");
        QTest::newRow("a number with its sign")
            << "32" << int(unit::Fahrenheit) << int(unit::Celsius) << "-1,77000000007865E-05";
        QTest::newRow("a message")
            << "1" << int(unit::Liter) << int(unit::Kg) << "Keine Flüssigkeitseinheit!";
    }

    void aLongTextShowsFromItsFirstCharacter() {
        QFETCH(QString, input);
        QFETCH(int, source);
        QFETCH(int, target);
        QFETCH(QString, written);
        convert(input, UnitIndex(source), UnitIndex(target));
        QCOMPARE(text2->text(), written);
        // Longer than the box, so that it shows only a part.
        QVERIFY(text2->fontMetrics().horizontalAdvance(written) >
                text2->width() - lineEditTextMargins);
        QCOMPARE(text2->cursorPosition(), 0);

        // Drawn as the box draws a text that fits: its first character in the same place (the
        // columns of its first three quarters, which the second's pixels do not reach).
        const QImage drawn = drawnText2();
        text2->setText(written.left(1));
        const QImage firstAlone = drawnText2();
        const int columns = int(text2->fontMetrics().horizontalAdvance(written.left(1)) *
                                text2->devicePixelRatioF() * 3 / 4);
        QCOMPARE(drawn.copy(0, 0, columns, drawn.height()),
                 firstAlone.copy(0, 0, columns, firstAlone.height()));
    }

    void theOutputBoxStaysDisabledButReadable() {
        QVERIFY(!text2->isEnabled());
        const QPalette palette = text2->palette();
        const double ratio = contrast(palette.color(QPalette::Disabled, QPalette::Text),
                                      palette.color(QPalette::Disabled, QPalette::Base));
        QVERIFY2(ratio >= 4.5, qPrintable(QString::number(ratio)));

        // And as drawn: the darkest of the text's pixels against the box's background.
        text2->setText(QStringLiteral("8888"));
        text2->setCursorPosition(0);
        const QImage drawn = drawnText2();
        const QColor background = drawn.pixelColor(drawn.width() - 1, drawn.height() / 2);
        double strongest = 1;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                strongest = std::max(strongest, contrast(drawn.pixelColor(x, y), background));
        QVERIFY2(strongest >= 4.5, qPrintable(QString::number(strongest)));

        // The user can neither type into it, select its text nor give it the focus.
        QTest::mouseDClick(text2, Qt::LeftButton);
        QTest::keyClicks(text2, QStringLiteral("12"));
        QCOMPARE(text2->text(), QStringLiteral("8888"));
        QVERIFY(!text2->hasSelectedText());
        QVERIFY(!text2->hasFocus());
    }

    // As long a text as the input box takes: the output box shows all of it, from its start.
    void theLongestInputIsCopiedWholeAndShownFromItsStart() {
        const QString pasted(longestInput, QLatin1Char('7'));
        QGuiApplication::clipboard()->setText(pasted);
        text1->clear();
        text1->setFocus();
        QTest::keySequence(text1, QKeySequence::Paste);
        QCOMPARE(text1->text().size(), pasted.size());

        convert(text1->text(), unit::Km, unit::Km); // equal units copy the text
        QCOMPARE(text2->text(), pasted);
        QCOMPARE(text2->cursorPosition(), 0);
        QVERIFY(messageBoxes.shown.empty());
    }
};

} // namespace tavrin

QTEST_MAIN(tavrin::OutputBoxTest)
#include "output_box_test.moc"
