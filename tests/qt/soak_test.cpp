// Thousands of conversions through the real window, checked against the conversion core, and
// the About window opened and closed many times. Nothing may stick, block or leak (the
// sanitizer build reports leaks at exit).
#include "convert_request.h"
#include "qt_conversions.h"
#include "uberf.h"
#include "unit_list.h"
#include "window_test.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <random>

namespace tavrin {
namespace {

// Random inputs: numbers, other texts of allowed characters, and sometimes a character that is
// not allowed.
QString randomInput(std::mt19937& random) {
    static const QString allowed = QStringLiteral("0123456789,-");
    static const QString others = QStringLiteral("a.+ e°é\t");
    std::uniform_int_distribution<int> kind(0, 9), length(0, 12), digit(0, 9);
    QString text;
    switch (kind(random)) {
    case 0: // allowed characters in any order, often no number
        for (int i = length(random); i > 0; --i)
            text += allowed[std::uniform_int_distribution<int>(0, int(allowed.size()) - 1)(random)];
        break;
    case 1: // one character that is not allowed, somewhere
        text = QString::number(digit(random) * 37);
        text.insert(std::uniform_int_distribution<int>(0, int(text.size()))(random),
                    others[std::uniform_int_distribution<int>(0, int(others.size()) - 1)(random)]);
        break;
    default: { // a number: sign, digits, maybe a comma with more digits
        if (digit(random) < 3)
            text += QLatin1Char('-');
        for (int i = length(random) + 1; i > 0; --i)
            text += QChar(u'0' + digit(random));
        if (digit(random) < 5) {
            text += QLatin1Char(',');
            for (int i = length(random) / 2; i > 0; --i)
                text += QChar(u'0' + digit(random));
        }
    }
    }
    return text;
}

} // namespace

class SoakTest : public WindowTest {
    Q_OBJECT

    // The event loop still runs: a queued call runs at once.
    static bool responsive() {
        bool ran = false;
        QMetaObject::invokeMethod(
            qApp, [&ran] { ran = true; }, Qt::QueuedConnection);
        QCoreApplication::processEvents();
        return ran;
    }

public:
    SoakTest() { aboutSettings = builtInAboutSettings(); }

private slots:
    void tenThousandConversionsAgreeWithTheCore() {
        auto* text1 = formControl<QLineEdit>("Text1");
        auto* text2 = formControl<QLineEdit>("Text2");
        auto* combo1 = formControl<UnitList>("Combo1");
        auto* combo2 = formControl<UnitList>("Combo2");
        auto* label1 = formControl<QLabel>("Label1");

        std::mt19937 random(20261222); // fixed seed, so a failure can be repeated
        std::uniform_int_distribution<int> unit(0, int(unitCount) - 1), rarely(0, 19);
        int written = 0, unchanged = 0, rejected = 0;
        for (int i = 0; i < 10000; ++i) {
            const QString input = randomInput(random);
            text1->setText(input);
            for (UnitList* list : {combo1, combo2}) {
                if (rarely(random) == 0) { // a typed text that names no unit: no selection
                    list->lineEdit()->selectAll();
                    QTest::keyClicks(list->lineEdit(), QStringLiteral("Zoll"));
                } else {
                    list->setListIndex(UnitIndex(unit(random)));
                }
            }
            const QString before = text2->text();
            const std::size_t boxesBefore = messageBoxes.shown.size();
            const ConvertOutcome expected =
                convertRequest(toUtf8(input), combo1->listIndex(), combo2->listIndex());

            QTest::mouseClick(label1, Qt::LeftButton);

            const QString context = QStringLiteral("#%1 \"%2\" %3 -> %4")
                                        .arg(i)
                                        .arg(input)
                                        .arg(combo1->listIndex())
                                        .arg(combo2->listIndex());
            switch (expected.kind) {
            case ConvertOutcome::Kind::Written:
                ++written;
                QVERIFY2(text2->text() == toQString(expected.text), qPrintable(context));
                QVERIFY2(messageBoxes.shown.size() == boxesBefore, qPrintable(context));
                break;
            case ConvertOutcome::Kind::Unchanged:
                ++unchanged;
                QVERIFY2(text2->text() == before, qPrintable(context));
                break;
            case ConvertOutcome::Kind::Rejected:
                ++rejected;
                QVERIFY2(messageBoxes.shown.size() == boxesBefore + 1, qPrintable(context));
                QVERIFY2(text2->text() == before, qPrintable(context));
                break;
            }
            QVERIFY2(!QApplication::activeModalWidget(), qPrintable(context));
            if (i % 100 == 0)
                QVERIFY2(responsive(), qPrintable(context));
        }
        qInfo("written %d, unchanged %d, rejected %d", written, unchanged, rejected);
        // Every kind of outcome came up often enough to matter.
        QVERIFY(written > 1000);
        QVERIFY(unchanged > 50);
        QVERIFY(rejected > 500);
    }

    void theAboutWindowOpensAndClosesAThousandTimes() {
        auto* command1 = formControl<QPushButton>("Command1");
        for (int i = 0; i < 1000; ++i) {
            QTest::mouseClick(command1, Qt::LeftButton);
            QPointer<Uberf> about = form->aboutWindow();
            QVERIFY2(about && about->isVisible(), qPrintable(QString::number(i)));
            QTest::mouseClick(control<QPushButton>(about, "Command1"), Qt::LeftButton);
            QTRY_VERIFY2(about.isNull(), qPrintable(QString::number(i)));
            if (i % 100 == 0)
                QVERIFY(responsive());
        }
        QVERIFY(form->findChildren<Uberf*>().isEmpty());
        QVERIFY(form->isVisible());
    }
};

} // namespace tavrin

QTEST_MAIN(tavrin::SoakTest)
#include "soak_test.moc"
