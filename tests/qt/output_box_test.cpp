// The output box shows every text the program writes whole, a longer copied input from its
// start, and the longest input whole, in a readable colour.
// Runs at 100 %, 125 %, 150 % and 200 % (QT_SCALE_FACTOR).
#include "contrast.h"
#include "input_limit.h"
#include "longest_outputs.h"
#include "output_font.h"
#include "text_fit.h"
#include "unit_list.h"
#include "window_test.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <map>

namespace tavrin {
namespace {

double contrast(QColor a, QColor b) {
    return contrastRatio({a.red(), a.green(), a.blue()}, {b.red(), b.green(), b.blue()});
}

// The first and last columns (device pixels) with ink, i.e. pixels that stand out from the
// background (the image's most common colour). -1, -1 if none.
std::pair<int, int> inkedColumns(const QImage& drawn) {
    std::map<QRgb, int> counts;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            ++counts[drawn.pixel(x, y)];
    const QColor background = std::max_element(counts.begin(), counts.end(), [](auto a, auto b) {
                                  return a.second < b.second;
                              })->first;
    int first = -1, last = -1;
    for (int x = 0; x < drawn.width(); ++x)
        for (int y = 0; y < drawn.height(); ++y)
            if (contrast(drawn.pixelColor(x, y), background) >= 1.5) {
                first = first < 0 ? x : first;
                last = x;
                break;
            }
    return {first, last};
}

// The font's stretch in percent; 100 when the font does not set one.
int stretchOf(const QFont& font) {
    return font.stretch() == QFont::AnyStretch ? 100 : font.stretch();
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

    // The box as drawn, inside its frame, in device pixels.
    QImage drawnText2() const {
        const qreal ratio = text2->devicePixelRatioF();
        const QRect inside = text2->rect().adjusted(3, 3, -3, -3);
        const QImage image = text2->grab().toImage();
        return image.copy(QRect(inside.topLeft() * ratio, inside.size() * ratio));
    }

    // The area where a line edit draws its text, in device pixels: only pixels wholly inside
    // it, without the frame's corners above and below.
    QImage drawnContents() const {
        QStyleOptionFrame option;
        option.initFrom(text2);
        option.lineWidth =
            text2->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, text2);
        const QRectF contents =
            QRectF(text2->style()->subElementRect(QStyle::SE_LineEditContents, &option, text2))
                .adjusted(0, option.lineWidth, 0, -option.lineWidth);
        const qreal ratio = text2->devicePixelRatioF();
        const QPoint topLeft(int(std::ceil(contents.left() * ratio)),
                             int(std::ceil(contents.top() * ratio)));
        const QPoint bottomRight(int(std::floor(contents.right() * ratio)) - 1,
                                 int(std::floor(contents.bottom() * ratio)) - 1);
        return text2->grab().toImage().copy(QRect(topLeft, bottomRight));
    }

    // The text drawn in the box's font and colours on its own, with nothing in the way.
    QImage drawnAlone(const QString& text) const {
        const qreal ratio = text2->devicePixelRatioF();
        const QFontMetrics metrics = text2->fontMetrics();
        const QSize size(metrics.horizontalAdvance(text) + 20, metrics.height() + 4);
        QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        const QPalette palette = text2->palette();
        image.fill(palette.color(QPalette::Disabled, QPalette::Base));
        QPainter painter(&image);
        painter.setFont(text2->font());
        painter.setPen(palette.color(QPalette::Disabled, QPalette::Text));
        painter.drawText(QPointF(10, 2 + metrics.ascent()), text);
        return image;
    }

    // The ink spans the text's own width, inside the contents' left and right edges: no
    // character is cut off at either end.
    void verifyShownWhole(const QString& written) const {
        const QImage drawn = drawnContents();
        const auto [first, last] = inkedColumns(drawn);
        QVERIFY(first > 0);
        QVERIFY2(last < drawn.width() - 1, qPrintable(QString::number(last)));
        const auto [firstAlone, lastAlone] = inkedColumns(drawnAlone(written));
        const int inkWidth = lastAlone - firstAlone + 1;
        QVERIFY2(last - first + 1 >= inkWidth - 1,
                 qPrintable(QStringLiteral("%1 of %2").arg(last - first + 1).arg(inkWidth)));
    }

private slots:
    void init() {
        WindowTest::init();
        text1 = formControl<QLineEdit>("Text1");
        text2 = formControl<QLineEdit>("Text2");
    }

    // Each longest text the program writes, converted as a user would: the box shows it whole,
    // in a font no smaller than the minimum.
    void everyWrittenTextShowsWhole_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("source");
        QTest::addColumn<int>("target");
        QTest::addColumn<QString>("written");
        for (const scenarios::WrittenOutput& output : scenarios::longestOutputs())
            QTest::newRow(output.written.c_str())
                << toQString(output.input) << int(output.source) << int(output.target)
                << toQString(output.written);
    }

    void everyWrittenTextShowsWhole() {
        QFETCH(QString, input);
        QFETCH(int, source);
        QFETCH(int, target);
        QFETCH(QString, written);
        convert(input, UnitIndex(source), UnitIndex(target));
        QCOMPARE(text2->text(), written);
        QVERIFY(text2->font().pointSizeF() >= smallestPointSize);
        QVERIFY(stretchOf(text2->font()) >= narrowestStretch);
        // Smaller only when the window's font is too large for it.
        QVERIFY(text2->font().pointSizeF() <= form->font().pointSizeF());

        verifyShownWhole(written);
        if (QTest::currentTestFailed())
            return;
        qInfo("%s: %.1f points at %d %% of the usual width", qPrintable(written),
              text2->font().pointSizeF(), stretchOf(text2->font()));
    }

    // A short text is shown in the window's font again after a long one.
    void aShortTextAfterALongOneHasTheWindowsFont() {
        const scenarios::WrittenOutput longest = scenarios::longestOutputs().front();
        convert(toQString(longest.input), longest.source, longest.target);
        QVERIFY(text2->font().pointSizeF() < form->font().pointSizeF());
        convert(QStringLiteral("12"), unit::Feet, unit::Inch);
        QCOMPARE(text2->text(), QStringLiteral("144"));
        QCOMPARE(text2->font(), form->font());
    }

    // When the window's font changes (a desktop setting), the shown text is fitted again.
    void aShownTextIsFittedAgainToANewWindowFont() {
        QFont other = form->font();
        other.setPointSizeF(other.pointSizeF() + 1);
        form->setFont(other);
        QCOMPARE(text2->font(), form->font()); // "1" fits in it

        const scenarios::WrittenOutput widest = scenarios::longestOutputs().front();
        convert(toQString(widest.input), widest.source, widest.target);
        QFont larger = form->font();
        larger.setPointSizeF(12);
        form->setFont(larger);
        QVERIFY(text2->font().pointSizeF() < 12);
        QVERIFY(text2->font().pointSizeF() >= smallestPointSize);
        verifyShownWhole(toQString(widest.written));
    }

    // A copied input longer than any written text does not fit even at the minimum size: the
    // box shows it from its first character, as it does a text that fits.
    void aLongerCopiedInputShowsFromItsFirstCharacter() {
        const QString copied(200, u'7');
        convert(copied, unit::Km, unit::Km);
        QCOMPARE(text2->text(), copied);
        QCOMPARE(text2->font().pointSizeF(), smallestPointSize);
        QCOMPARE(stretchOf(text2->font()), narrowestStretch);
        QVERIFY(text2->fontMetrics().horizontalAdvance(copied) >
                text2->width() - lineEditTextMargins);
        QCOMPARE(text2->cursorPosition(), 0);

        // Its first character is drawn where it would be before other digits of the same width
        // (in the first three quarters of its columns, which the second digit does not reach).
        const QImage drawn = drawnText2();
        text2->setText(copied.left(1) + QString(copied.size() - 1, u'4'));
        text2->setCursorPosition(0);
        QCOMPARE(stretchOf(text2->font()), narrowestStretch);
        const QImage firstBeforeOthers = drawnText2();
        const int columns = int(text2->fontMetrics().horizontalAdvance(copied.left(1)) *
                                text2->devicePixelRatioF() * 3 / 4);
        QCOMPARE(drawn.copy(0, 0, columns, drawn.height()),
                 firstBeforeOthers.copy(0, 0, columns, firstBeforeOthers.height()));
    }

    void theOutputBoxStaysDisabledButReadable() {
        QVERIFY(!text2->isEnabled());
        const QPalette palette = text2->palette();
        const double ratio = contrast(palette.color(QPalette::Disabled, QPalette::Text),
                                      palette.color(QPalette::Disabled, QPalette::Base));
        QVERIFY2(ratio >= 4.5, qPrintable(QString::number(ratio)));

        // And as drawn: the darkest text pixel against the box's background.
        text2->setText(QStringLiteral("8888"));
        text2->setCursorPosition(0);
        const QImage drawn = drawnText2();
        const QColor background = drawn.pixelColor(drawn.width() - 1, drawn.height() / 2);
        double strongest = 1;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                strongest = std::max(strongest, contrast(drawn.pixelColor(x, y), background));
        QVERIFY2(strongest >= 4.5, qPrintable(QString::number(strongest)));

        // The user cannot type into it, select its text or focus it.
        QTest::mouseDClick(text2, Qt::LeftButton);
        QTest::keyClicks(text2, QStringLiteral("12"));
        QCOMPARE(text2->text(), QStringLiteral("8888"));
        QVERIFY(!text2->hasSelectedText());
        QVERIFY(!text2->hasFocus());
    }

    // The longest text the input box takes: the output box shows all of it, from its start.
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
