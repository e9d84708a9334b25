#include "message_box.h"

#include "message_box_keys.h"
#include "qt_conversions.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSpacerItem>
#include <QWindow>

namespace tavrin {
namespace {

// Title bar room besides the caption: the close box (and other buttons some window managers
// draw anyway), the icon and the margins.
constexpr int titleBarButtonsRoom = 120;

// While it exists, the box's controls only get events of keys pressed while the box is shown.
class KeysPressedWhileShown final : public QObject {
public:
    explicit KeysPressedWhileShown(QWidget& box) : box(box) { qApp->installEventFilter(this); }
    ~KeysPressedWhileShown() override { qApp->removeEventFilter(this); }
    KeysPressedWhileShown(const KeysPressedWhileShown&) = delete;
    KeysPressedWhileShown& operator=(const KeysPressedWhileShown&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool press = event->type() == QEvent::KeyPress;
        if (!press && event->type() != QEvent::KeyRelease)
            return false;
        auto* to = qobject_cast<QWidget*>(watched);
        if (!to || (to != &box && !box.isAncestorOf(to)))
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // X11 may send a key repeat as a release and a press with the same timestamp; Qt only
        // marks them as repeats when it reads both at once.
        const bool repeated = key->isAutoRepeat() || (press && key->key() == lastRelease.key &&
                                                      key->timestamp() == lastRelease.timestamp);
        if (!press)
            lastRelease = {key->key(), key->timestamp()};
        const KeyEvent what = repeated ? KeyEvent::Repeat
                              : press  ? KeyEvent::Press
                                       : KeyEvent::Release;
        return !keys.takes(key->key(), what);
    }

private:
    struct Release {
        int key = 0;
        quint64 timestamp = 0;
    };

    QWidget& box;
    MessageBoxKeys keys;
    Release lastRelease;
};

// Gives the focus back to the control once the box is gone. When the box closes, the window
// manager activates a window of its choice (xfwm4 picks the main window). If that is not the
// control's window, we ask for the control's window. Asking at once could be overridden by the
// window manager's choice, so we wait for the first activation, or the user's next key or click.
class FocusReturn final : public QObject {
public:
    explicit FocusReturn(QWidget& control) : QObject(&control), control(control) {
        control.setFocus(Qt::ActiveWindowFocusReason);
        if (control.isActiveWindow()) {
            deleteLater();
            return;
        }
        watching =
            connect(qApp, &QGuiApplication::focusWindowChanged, this, &FocusReturn::onChange);
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress)
            stop();
        return false;
    }

private:
    void onChange(QWindow* active) {
        if (!active)
            return;
        if (active != control.window()->windowHandle())
            control.activateWindow();
        stop();
    }

    void stop() {
        disconnect(watching);
        qApp->removeEventFilter(this);
        deleteLater();
    }

    QWidget& control;
    QMetaObject::Connection watching;
};

} // namespace

int messageBoxWidthFor(const QString& caption) {
    // Window managers draw captions in their own font, often bold. Measuring in the desktop's
    // title font, made bold, gives at least the room needed.
    QFont titleFont = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    titleFont.setBold(true);
    return QFontMetrics(titleFont).horizontalAdvance(caption) + titleBarButtonsRoom;
}

void ModalMessageBox::show(QWidget* owner, std::string_view caption, std::string_view text) {
    const QString shownCaption = toQString(caption);
    QMessageBox box(QMessageBox::NoIcon, shownCaption, toQString(text), QMessageBox::Ok, owner);
    // Plain text: a setting in the text (an address) must never be read as markup.
    box.setTextFormat(Qt::PlainText);
    // Some styles put icons on dialog buttons; this box shows none.
    box.button(QMessageBox::Ok)->setIcon(QIcon());
    // The box sizes itself to its text, which is shorter than its caption. It ignores a minimum
    // width, but not a spacer across its whole layout.
    if (auto* layout = qobject_cast<QGridLayout*>(box.layout()))
        layout->addItem(new QSpacerItem(messageBoxWidthFor(shownCaption), 0, QSizePolicy::Minimum,
                                        QSizePolicy::Minimum),
                        layout->rowCount(), 0, 1, layout->columnCount());
    // After closing, give the focus back to the control that had it (the window manager would
    // activate a window of its own choice).
    const QPointer<QWidget> focus = QApplication::focusWidget();
    {
        const KeysPressedWhileShown keys(box);
        box.exec();
    }
    if (focus && focus->isVisible())
        new FocusReturn(*focus);
}

} // namespace tavrin
