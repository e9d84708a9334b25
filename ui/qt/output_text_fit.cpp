#include "output_text_fit.h"

#include "form_builder.h"
#include "output_font.h"

#include <QEvent>
#include <QFont>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>
#include <cmath>

namespace tavrin {
namespace {

// QLineEdit's horizontal margin on each side of its text, inside the contents rect.
constexpr int lineEditMargin = 2;

int contentsWidth(const QLineEdit& box) {
    QStyleOptionFrame option;
    option.initFrom(&box);
    option.lineWidth =
        box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box) : 0;
    const QMargins margins = box.textMargins();
    return box.style()->subElementRect(QStyle::SE_LineEditContents, &option, &box).width() -
           margins.left() - margins.right();
}

// The start font at the chosen size and stretch.
QFont withOutputFont(QFont start, OutputFont chosen) {
    start.setPointSizeF(chosen.pointSize);
    if (chosen.stretch != 100) // else keep the window's stretch
        start.setStretch(chosen.stretch);
    return start;
}

// Whether the whole text fits in the box in this font, measured as QLineEdit lays it out:
// contents width minus margins, including the last character's ink.
bool showsWhole(const QLineEdit& box, const QFont& font, const QString& text) {
    const QFontMetricsF metrics(font, &box);
    // The last character's ink may reach past its advance.
    const double overhang = text.isEmpty() ? 0 : std::max(0.0, -metrics.rightBearing(text.back()));
    const double needed = std::ceil(metrics.horizontalAdvance(text) + overhang);
    return needed <= contentsWidth(box) - 2 * lineEditMargin;
}

} // namespace

OutputTextFit::OutputTextFit(QLineEdit& box) : QObject(&box), box(box) {
    connect(&box, &QLineEdit::textChanged, this, &OutputTextFit::fit);
    if (QWidget* window = box.parentWidget())
        window->installEventFilter(this);
    fit();
}

bool OutputTextFit::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::FontChange)
        fit();
    return false;
}

void OutputTextFit::fit() {
    const QFont start = box.parentWidget() ? box.parentWidget()->font() : box.font();
    const qreal startSize = start.pointSizeF();
    if (startSize <= 0) // sized in pixels: nothing to step through
        return;
    const QString text = box.text();
    const double needed = QFontMetricsF(start, &box).horizontalAdvance(text);
    const double room = contentsWidth(box) - 2 * lineEditMargin;
    const double guess = needed > 0 ? startSize * room / needed : startSize;
    const OutputFont chosen = outputFont(startSize, guess, [&](OutputFont font) {
        return showsWhole(box, withOutputFont(start, font), text);
    });
    box.setFont(withOutputFont(start, chosen));
}

void fitOutputTexts(QWidget& window, const WindowDescription& description) {
    for (const ControlDescription& control : description.controls)
        if (control.kind == ControlKind::TextBox && !control.enabled)
            new OutputTextFit(*controlNamed<QLineEdit>(window, control.name));
}

} // namespace tavrin
