/*
 * Finds the largest font in which fixed-size controls show their texts whole. fitWindowFont
 * gathers the controls that follow the window's font, largestFittingFont lowers the size step by
 * step, and showsTextWhole measures each control by its type at every step. Sizes and texts are
 * taken as they are at the call, so both must be set beforehand.
 */
#include "text_fit.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>

namespace tavrin {
namespace {

constexpr qreal smallestPointSize = 6;
constexpr qreal pointSizeStep = 0.5;

// A line edit keeps two pixels each side of its text, and one for the cursor.
constexpr int lineEditTextMargins = 2 * 2 + 1;

bool fits(const QFontMetrics& metrics, const QRect& room, int flags, const QString& text) {
    // With word wrap in the flags the text is broken at the room's width; the result may still
    // exceed the room, by a long word in width or by too many lines in height.
    const QRect needed = metrics.boundingRect(room, flags, text);
    return needed.width() <= room.width() && needed.height() <= room.height();
}

bool labelFits(const QLabel& label, const QFontMetrics& metrics) {
    const int margin = label.margin();
    const QRect room = label.contentsRect().adjusted(margin, margin, -margin, -margin);
    const int flags = int(label.alignment()) | (label.wordWrap() ? Qt::TextWordWrap : 0);
    return fits(metrics, room, flags, label.text());
}

bool buttonFits(const QPushButton& button, const QFontMetrics& metrics) {
    QStyleOptionButton option;
    option.initFrom(&button);
    // The width is checked against what the style leaves inside its frame, but the height against
    // the whole button, so the style's padding above and below does not count.
    const QRect room =
        button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
    return metrics.horizontalAdvance(button.text()) <= room.width() &&
           metrics.height() <= button.height();
}

bool comboBoxFits(const QComboBox& comboBox, const QFontMetrics& metrics) {
    QStyleOptionComboBox option;
    option.initFrom(&comboBox);
    // initFrom copies only general widget state; the style needs to know about the edit field to
    // place it.
    option.editable = comboBox.isEditable();
    const QRect field = comboBox.style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                         QStyle::SC_ComboBoxEditField, &comboBox);
    for (int i = 0; i < comboBox.count(); ++i)
        if (metrics.horizontalAdvance(comboBox.itemText(i)) + lineEditTextMargins > field.width())
            return false;
    return true;
}

} // namespace

bool showsTextWhole(const QWidget& control, const QFont& font) {
    const QFontMetrics metrics(font);
    if (const auto* label = qobject_cast<const QLabel*>(&control))
        return labelFits(*label, metrics);
    if (const auto* button = qobject_cast<const QPushButton*>(&control))
        return buttonFits(*button, metrics);
    if (const auto* comboBox = qobject_cast<const QComboBox*>(&control))
        return comboBoxFits(*comboBox, metrics);
    // Controls of other types never hold the font size down.
    return true;
}

QFont largestFittingFont(QFont font, const QList<const QWidget*>& controls) {
    const auto allFit = [&] {
        // The font is captured by reference, so each call measures the size the loop has just set.
        return std::all_of(controls.begin(), controls.end(),
                           [&](const QWidget* control) { return showsTextWhole(*control, font); });
    };
    if (font.pointSizeF() <= 0) // sized in pixels: nothing to step through
        return font;
    // From 9 points it tries 8.5, 8 and so on to 6, where the next step of 5.5 ends the loop. A
    // font that starts below 6 is returned unchanged.
    while (!allFit() && font.pointSizeF() - pointSizeStep >= smallestPointSize)
        font.setPointSizeF(font.pointSizeF() - pointSizeStep);
    return font;
}

void fitWindowFont(QWidget& window) {
    QList<const QWidget*> controls;
    // WA_SetFont marks a child that was given its own font: it would not take the window's, so it
    // must not shrink it either.
    for (const QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->testAttribute(Qt::WA_SetFont))
            controls.append(child);
    window.setFont(largestFittingFont(window.font(), controls));
}

} // namespace tavrin
