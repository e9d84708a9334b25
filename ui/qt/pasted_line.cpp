#include "pasted_line.h"

#include "input_limit.h"
#include "qt_conversions.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>

namespace tavrin {
namespace {

QString firstLineOf(const QString& text) {
    return text.left(static_cast<qsizetype>(pastedLine(utf16Of(text)).size()));
}

// Like QLineEdit's paste: replaces the selection, even with nothing.
void pasteFirstLine(QLineEdit& edit, QClipboard::Mode mode) {
    const QString line = firstLineOf(QGuiApplication::clipboard()->text(mode));
    if (!line.isEmpty() || edit.hasSelectedText())
        edit.insert(line);
}

// The menu's "Einfügen" action: it has an object name from Qt 6.5; before that, find it by text.
QAction* pasteActionOf(const QMenu& menu) {
    const QString text = QLineEdit::tr("&Paste");
    for (QAction* action : menu.actions())
        if (action->objectName() == QLatin1String("edit-paste") || action->text().startsWith(text))
            return action;
    return nullptr;
}

bool isMiddleClickPaste(const QLineEdit& edit, const QEvent& event) {
    return event.type() == QEvent::MouseButtonRelease &&
           static_cast<const QMouseEvent&>(event).button() == Qt::MiddleButton &&
           QGuiApplication::clipboard()->supportsSelection() && !edit.isReadOnly();
}

} // namespace

PastedLine::PastedLine(QLineEdit& edit) : QObject(&edit), edit(edit) {
    edit.installEventFilter(this);
    // A combo box receives its edit field's keys and context menu events and forwards them
    // past the field's event filters, so filter the combo box too.
    if (QWidget* keys = edit.focusProxy())
        keys->installEventFilter(this);
}

void PastedLine::putOn(QLineEdit& edit) { new PastedLine(edit); }

bool PastedLine::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
        if (!static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste) || edit.isReadOnly())
            return false;
        pasteFirstLine(edit, QClipboard::Clipboard);
        return true;
    case QEvent::ContextMenu: {
        // The line edit's standard menu, with "Einfügen" pasting only the first line.
        QMenu* menu = edit.createStandardContextMenu();
        if (QAction* paste = pasteActionOf(*menu)) {
            disconnect(paste, &QAction::triggered, nullptr, nullptr);
            connect(paste, &QAction::triggered, &edit,
                    [this] { pasteFirstLine(edit, QClipboard::Clipboard); });
        }
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    }
    case QEvent::Drop: {
        if (watched != &edit)
            return false;
        auto* drop = static_cast<QDropEvent*>(event);
        const QMimeData* data = drop->mimeData();
        if (!data->hasText() || firstLineOf(data->text()) == data->text())
            return false;
        // Resend the drop with only the first line; the line edit inserts it at the drop point.
        QMimeData line;
        line.setText(firstLineOf(data->text()));
        QDropEvent cut(drop->position(), drop->possibleActions(), &line, drop->buttons(),
                       drop->modifiers());
        cut.setDropAction(drop->dropAction());
        QCoreApplication::sendEvent(&edit, &cut);
        drop->setDropAction(cut.dropAction());
        drop->setAccepted(cut.isAccepted());
        return true;
    }
    default:
        if (watched != &edit || !isMiddleClickPaste(edit, *event))
            return false;
        edit.deselect();
        pasteFirstLine(edit, QClipboard::Selection);
        return true;
    }
}

} // namespace tavrin
