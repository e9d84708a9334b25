#include "form_builder.h"

#include "clickable_label.h"
#include "command_button.h"
#include "length_limit.h"
#include "no_unit_mark.h"
#include "pasted_line.h"
#include "unit_list.h"
#include "window_manager_hints.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include <functional>
#include <limits>
#include <string>
#include <utility>

namespace tavrin {
namespace {

// Asks the window manager to keep the window in place after its native window exists and
// before it is mapped. Spontaneous shows come from the window system for an already mapped
// window, so they are skipped.
class FixedPlace final : public QObject {
public:
    explicit FixedPlace(QWidget& window) : QObject(&window) { window.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && !event->spontaneous())
            askForFixedPlace(*static_cast<QWidget*>(watched));
        return false;
    }
};

// A function that clicks the named label or button; empty for an empty name.
std::function<void()> clickOf(const QWidget& window, std::string_view name) {
    if (name.empty())
        return {};
    QWidget* control = controlNamed<QWidget>(window, name);
    if (auto* label = qobject_cast<ClickableLabel*>(control))
        return [label] { label->click(); };
    return [button = controlNamed<QAbstractButton>(window, name)] { button->click(); };
}

// Enter in a text box or a closed list's edit field, and Escape anywhere, click the controls
// the description names. The window only gets keys the focused control leaves alone: a button
// takes its own Enter, and an open list's popup uses Enter to pick. A held key clicks once.
class KeyClicks final : public QObject {
public:
    KeyClicks(QWidget& window, const WindowDescription& description)
        : QObject(&window), window(window), description(description) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        const std::function<void()>* click = nullptr;
        if (key->key() == Qt::Key_Escape)
            click = &escapeClick;
        else if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && focusEntersText())
            click = &enterClick;
        if (!click || !*click)
            return false;
        if (!key->isAutoRepeat())
            (*click)();
        return true;
    }

private:
    // Whether the focus is in a text box or a list (or a part of one, like a list's field).
    // The control is the focused widget's ancestor that is a direct child of the window.
    bool focusEntersText() const {
        const QWidget* focused = window.focusWidget();
        while (focused && focused != &window && focused->parentWidget() != &window)
            focused = focused->parentWidget();
        if (!focused || focused == &window)
            return false;
        for (const ControlDescription& c : description.controls)
            if (focused->objectName() == toQString(c.name))
                return entersText(c.kind);
        return false;
    }

    QWidget& window;
    const WindowDescription& description;
    // Looked up while the window is built, so a wrong name fails there.
    const std::function<void()> enterClick = clickOf(window, description.enterClicks);
    const std::function<void()> escapeClick = clickOf(window, description.escapeClicks);
};

QLabel* newLabel(QWidget& window, const ControlDescription& description) {
    if (!description.clickable)
        return new QLabel(&window);
    auto* label = new ClickableLabel(&window);
    // The window learns of pointer moves over the label only through the label.
    label->setMouseTracking(true);
    switch (description.role) {
    case AccessibleRole::Default: break;
    case AccessibleRole::Button: label->setAccessibleRole(QAccessible::Button); break;
    case AccessibleRole::Link: label->setAccessibleRole(QAccessible::Link); break;
    }
    return label;
}

void describeLabel(QLabel& label, const WindowDescription& window,
                   const ControlDescription& description, const QString& text) {
    // Plain text: markup in an author's name must show as typed.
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
    if (edit.isEnabled()) {
        LengthLimit::putOn(edit);
        PastedLine::putOn(edit);
    } else // output of any length: Qt's line edit would cut it at 32767
        edit.setMaxLength(std::numeric_limits<int>::max());
    edit.setText(text);
    if (!edit.isEnabled()) {
        // The disabled output box must stay readable: normal text colour instead of the style's
        // faint grey, but the disabled background.
        QPalette palette = edit.palette();
        palette.setColor(QPalette::Disabled, QPalette::Text,
                         palette.color(QPalette::Active, QPalette::Text));
        edit.setPalette(palette);
    }
}

// Creates the control for its kind, with the setup only that kind needs.
QWidget* newControl(QWidget& window, const WindowDescription& description,
                    const ControlDescription& control, const QString& text) {
    switch (control.kind) {
    case ControlKind::TextBox: {
        auto* edit = new QLineEdit(&window);
        edit->setEnabled(control.enabled);
        describeTextBox(*edit, text);
        return edit;
    }
    case ControlKind::ComboBox: {
        auto* list = new UnitList(&window);
        new NoUnitMark(*list);
        LengthLimit::putOn(*list->lineEdit());
        PastedLine::putOn(*list->lineEdit());
        return list;
    }
    case ControlKind::Label: {
        QLabel* label = newLabel(window, control);
        describeLabel(*label, description, control, text);
        // A link is reached with Tab; a click opens it without taking the focus.
        if (takesFocus(control))
            label->setFocusPolicy(Qt::TabFocus);
        return label;
    }
    case ControlKind::Button: {
        auto* button = new CommandButton(&window);
        button->setText(text);
        return button;
    }
    }
    return new QWidget(&window);
}

void describeControl(QWidget& control, const ControlDescription& description,
                     const AboutSettings& settings) {
    control.setObjectName(toQString(description.name));
    control.setGeometry(toQRect(description.place));
    control.setEnabled(description.enabled);
    if (description.font) {
        const FontDescription& font = *description.font;
        control.setFont(QFont(toQString(font.family), font.pointSize,
                              font.bold ? QFont::Bold : QFont::Normal, font.italic));
    }
    if (description.cursor == Cursor::Hand)
        control.setCursor(Qt::PointingHandCursor);
    if (const std::string_view name = accessibleName(description, settings); !name.empty())
        control.setAccessibleName(toQString(name));
    if (!description.accessibleDescription.empty())
        control.setAccessibleDescription(toQString(accessibleDescription(description, settings)));
}

void chainTabOrder(QWidget& window, const WindowDescription& description) {
    QWidget* previous = nullptr;
    for (const ControlDescription* c : inTabOrder(description)) {
        if (c->tabIndex < 0)
            break;
        auto* next = controlNamed<QWidget>(window, c->name);
        if (previous)
            QWidget::setTabOrder(previous, next);
        previous = next;
    }
}

} // namespace

Qt::WindowFlags windowFlagsOf(const WindowFrame& frame) {
    Qt::WindowFlags flags = frame.toolWindow ? Qt::Tool : Qt::Window;
    switch (frame.border) {
    case WindowBorder::Caption:
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint;
        break;
    case WindowBorder::None: flags |= Qt::FramelessWindowHint; break;
    }
    return flags;
}

void describeWindow(QWidget& window, const WindowDescription& description) {
    window.setObjectName(toQString(description.name));
    window.setWindowTitle(toQString(description.caption));
    window.setFixedSize(toQSize(description.clientSize));
    window.setAccessibleName(toQString(accessibleName(description)));
    if (!description.accessibleDescription.empty())
        window.setAccessibleDescription(toQString(description.accessibleDescription));
    if (!description.frame.movable)
        new FixedPlace(window);
}

void buildControls(QWidget& window, const WindowDescription& description,
                   const AboutSettings& settings) {
    for (const ControlDescription& control : description.controls) {
        const QString text = toQString(shownText(control, settings));
        describeControl(*newControl(window, description, control, text), control, settings);
    }
    chainTabOrder(window, description);
    if (!description.enterClicks.empty() || !description.escapeClicks.empty())
        new KeyClicks(window, description);
}

void connectEvent(QWidget& window, std::string_view name, Event event,
                  std::function<void()> handler) {
    QWidget* control = controlNamed<QWidget>(window, name);
    if (auto* label = qobject_cast<ClickableLabel*>(control)) {
        if (event == Event::Click) {
            QObject::connect(label, &ClickableLabel::clicked, &window, std::move(handler));
            return;
        }
        if (event == Event::MouseMove) {
            QObject::connect(label, &ClickableLabel::mouseMoved, &window, std::move(handler));
            return;
        }
    }
    if (auto* button = qobject_cast<QAbstractButton*>(control); button && event == Event::Click) {
        QObject::connect(button, &QAbstractButton::clicked, &window, std::move(handler));
        return;
    }
    qFatal("%s of %s raises no such event", std::string(name).c_str(),
           qPrintable(window.objectName()));
}

void focusFirstControl(QWidget& window, const WindowDescription& description) {
    if (description.firstFocus.empty())
        return;
    QWidget* first = controlNamed<QWidget>(window, description.firstFocus);
    first->setFocus();
    // Select the text, as Tab does, so typing replaces it. The real focus comes only once the
    // window is active, with a reason that selects nothing, so select it here.
    if (auto* list = qobject_cast<QComboBox*>(first); list && list->lineEdit())
        list->lineEdit()->selectAll();
    else if (auto* box = qobject_cast<QLineEdit*>(first))
        box->selectAll();
}

} // namespace tavrin
