#include "form_builder.h"

#include "qt_conversions.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>

#include <limits>

namespace tavrin {
namespace {

void describeLabel(QLabel& label, const WindowDescription& window,
                   const ControlDescription& description, const QString& text) {
    // A setting's text shows as it stands: markup in an author's name is no markup.
    label.setTextFormat(Qt::PlainText);
    label.setText(text);
    label.setWordWrap(description.wordWrap);
    if (description.centred)
        label.setAlignment(Qt::AlignCenter);
    if (description.border)
        label.setFrameStyle(QFrame::Box | QFrame::Plain);
    QPalette palette = label.palette();
    if (const std::optional<Colour> textColour = shownTextColour(window, description))
        palette.setColor(QPalette::WindowText, toQColor(*textColour));
    if (description.background)
        palette.setColor(QPalette::Window, toQColor(*description.background));
    label.setPalette(palette);
    label.setAutoFillBackground(description.background.has_value());
}

void describeTextBox(QLineEdit& edit, const QString& text) {
    // A text of any length: Qt's line edit would cut it at 32767 characters.
    edit.setMaxLength(std::numeric_limits<int>::max());
    edit.setText(text);
    if (!edit.isEnabled()) {
        // A disabled box is read, not only seen: its text keeps the colour of enabled text
        // rather than the style's faint grey, and the box keeps its disabled background.
        QPalette palette = edit.palette();
        palette.setColor(QPalette::Disabled, QPalette::Text,
                         palette.color(QPalette::Active, QPalette::Text));
        edit.setPalette(palette);
    }
}

} // namespace

void describeWindow(QWidget& window, const WindowDescription& description) {
    window.setObjectName(toQString(description.name));
    window.setWindowTitle(toQString(description.caption));
    window.setFixedSize(toQSize(description.clientSize));
}

void describeControl(QWidget& control, const WindowDescription& window,
                     const ControlDescription& description, const AboutSettings& settings) {
    control.setObjectName(toQString(description.name));
    control.setGeometry(toQRect(description.place));
    control.setEnabled(description.enabled);
    if (description.font) {
        const FontDescription& font = *description.font;
        control.setFont(QFont(toQString(font.family), font.pointSize,
                              font.bold ? QFont::Bold : QFont::Normal, font.italic));
    }
    const QString text = toQString(shownText(description, settings));
    if (auto* label = qobject_cast<QLabel*>(&control))
        describeLabel(*label, window, description, text);
    else if (auto* button = qobject_cast<QAbstractButton*>(&control))
        button->setText(text);
    else if (auto* edit = qobject_cast<QLineEdit*>(&control))
        describeTextBox(*edit, text);
}

void chainTabOrder(QWidget& window, const WindowDescription& description) {
    QWidget* previous = nullptr;
    for (const ControlDescription* c : inTabOrder(description)) {
        if (c->tabIndex < 0)
            break;
        auto* next = window.findChild<QWidget*>(toQString(c->name), Qt::FindDirectChildrenOnly);
        if (previous && next)
            QWidget::setTabOrder(previous, next);
        if (next)
            previous = next;
    }
}

} // namespace tavrin
