/*
 * Compares the room each control has for its text with what QFontMetrics says the text needs, and
 * takes the tightest control as the measure of a font. If that control's text does not fit, the
 * point size is searched downwards from the starting font. The window is fitted in three passes
 * whose order matters: controls fitted alone start from the window's original font, the shared
 * controls then decide the window's new font, and setting labels start from that new font.
 */
#include "text_fit.h"

#include "font_size_fit.h"
#include "qt_conversions.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>

#include <algorithm>
#include <limits>
#include <string>

namespace tavrin {
namespace {

// How much the text could grow and still fit; below 1 when it does not fit.
double ratio(QSize room, QSize needed) {
    // The smaller of the two directions decides: a room of 100 x 20 for a text of 125 x 16 gives
    // min(0.8, 1.25) = 0.8. Needed sizes count as at least 1, so an empty text does not divide by
    // zero.
    return std::min(double(room.width()) / std::max(needed.width(), 1),
                    double(room.height()) / std::max(needed.height(), 1));
}

double labelRoomRatio(const QLabel& label, const QFontMetrics& metrics) {
    const int margin = label.margin();
    const QRect room = label.contentsRect().adjusted(margin, margin, -margin, -margin);
    // With word wrap the text is laid out in the room's width, so a larger font mostly shows as
    // more lines, that is, as height.
    const int flags = int(label.alignment()) | (label.wordWrap() ? Qt::TextWordWrap : 0);
    return ratio(room.size(), metrics.boundingRect(room, flags, label.text()).size());
}

double buttonRoomRatio(const QPushButton& button, const QFontMetrics& metrics) {
    QStyleOptionButton option;
    option.initFrom(&button);
    const QRect room =
        button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
    // The width is what the style leaves for the contents, but the height is the whole button's,
    // so the style's vertical padding does not count against the text.
    return ratio({room.width(), button.height()},
                 {metrics.horizontalAdvance(button.text()), metrics.height()});
}

double comboBoxRoomRatio(const QComboBox& comboBox, const QFontMetrics& metrics) {
    QStyleOptionComboBox option;
    option.initFrom(&comboBox);
    option.editable = comboBox.isEditable();
    const QRect field = comboBox.style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                         QStyle::SC_ComboBoxEditField, &comboBox);
    int widest = 0;
    for (int i = 0; i < comboBox.count(); ++i)
        widest = std::max(widest, metrics.horizontalAdvance(comboBox.itemText(i)));
    return double(field.width() - lineEditTextMargins) / std::max(widest, 1);
}

double roomRatio(const QWidget& control, const QFontMetrics& metrics) {
    if (const auto* label = qobject_cast<const QLabel*>(&control))
        return labelRoomRatio(*label, metrics);
    if (const auto* button = qobject_cast<const QPushButton*>(&control))
        return buttonRoomRatio(*button, metrics);
    if (const auto* comboBox = qobject_cast<const QComboBox*>(&control))
        return comboBoxRoomRatio(*comboBox, metrics);
    // Infinity is neutral in the minimum, so such a control never limits the font.
    return std::numeric_limits<double>::infinity();
}

double smallestRoomRatio(const QList<const QWidget*>& controls, const QFont& font) {
    const QFontMetrics metrics(font);
    double smallest = std::numeric_limits<double>::infinity();
    for (const QWidget* control : controls)
        smallest = std::min(smallest, roomRatio(*control, metrics));
    return smallest;
}

} // namespace

QFont largestFittingFont(QFont font, const QList<const QWidget*>& controls) {
    const qreal start = font.pointSizeF();
    const double ratio = smallestRoomRatio(controls, font);
    if (ratio >= 1 || start <= 0) // fits already, or sized in pixels (no point steps)
        return font;

    // The size at which the scaled texts would just fit: usually the answer or one step off.
    const double guess = start * ratio;
    // Each try changes `font` itself, which may be left at a size that was tried and rejected;
    // hence the size found is set again afterwards.
    const double size = largestFittingPointSize(start, guess, [&](double tried) {
        font.setPointSizeF(tried);
        return smallestRoomRatio(controls, font) >= 1;
    });
    font.setPointSizeF(size);
    return font;
}

void fitWindowFont(QWidget& window, const WindowDescription& description) {
    const auto row = [&](const QWidget* child) -> const ControlDescription* {
        const std::string name = toUtf8(child->objectName());
        for (const ControlDescription& c : description.controls)
            if (c.name == name)
                return &c;
        // Null for a child the description does not name; the loops below then treat it as an
        // ordinary shared control.
        return nullptr;
    };
    QList<QWidget*> children = window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // A size set by the search makes setFont mark the child with WA_SetFont, by which the next
    // loop leaves it out.
    for (QWidget* child : children)
        if (const ControlDescription* c = row(child); c && c->fitsAlone && !c->font)
            child->setFont(largestFittingFont(window.font(), {child}));
    QList<const QWidget*> shared;
    QList<QWidget*> settingLabels;
    for (QWidget* child : children) {
        if (child->testAttribute(Qt::WA_SetFont))
            continue;
        const ControlDescription* c = row(child);
        if (c && showsSetting(*c))
            settingLabels.append(child);
        else
            shared.append(child);
    }
    // Children without a font of their own inherit this one.
    window.setFont(largestFittingFont(window.font(), shared));
    for (QWidget* label : settingLabels) {
        const QFont fitted = largestFittingFont(window.font(), {label});
        // An equal font is not set, so the label goes on inheriting the window's.
        if (fitted != window.font())
            label->setFont(fitted);
    }
}

} // namespace tavrin
