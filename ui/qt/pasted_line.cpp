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

// As QLineEdit pastes: the selection replaced, even by nothing.
void pasteFirstLine(QLineEdit& edit, QClipboard::Mode mode) {
    const QString line = firstLineOf(QGuiApplication::clipboard()->text(mode));
    if (!line.isEmpty() || edit.hasSelectedText())
        edit.insert(line);
}

// The menu's "Einfügen": named so from Qt 6.5, and before known by its text alone.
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
    // A combo box takes the keys and the context menu for its edit field and hands them on
    // past the field's event filters.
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
        // The line edit's own menu, its "Einfügen" pasting the first line.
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
        // The same drop with the first line: the line edit places it where it was dropped.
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
