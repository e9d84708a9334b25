#include "message_box.h"

#include "qt_conversions.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QIcon>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>

namespace tavrin {
namespace {

// What a window manager's title bar takes besides the caption: its close box (and whatever
// other buttons it draws, even for a box that has none), the icon and the margins.
constexpr int titleBarButtonsRoom = 120;

} // namespace

int messageBoxWidthFor(const QString& caption) {
    // Window managers draw captions in their own font, often bold: measured in the desktop's
    // title font made bold, the caption gets at least the room it needs.
    QFont titleFont = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    titleFont.setBold(true);
    return QFontMetrics(titleFont).horizontalAdvance(caption) + titleBarButtonsRoom;
}

void ModalMessageBox::show(QWidget* owner, std::string_view caption, std::string_view text) {
    const QString shownCaption = toQString(caption);
    QMessageBox box(QMessageBox::NoIcon, shownCaption, toQString(text), QMessageBox::Ok, owner);
    // A text with a setting in it (an address) shows as it stands, never as markup.
    box.setTextFormat(Qt::PlainText);
    // Some styles give dialog buttons a picture; this box shows none at all.
    box.button(QMessageBox::Ok)->setIcon(QIcon());
    // The box sizes itself to its text, which is shorter than its caption; it ignores a
    // minimum width, but not a spacer across its whole layout.
    if (auto* layout = qobject_cast<QGridLayout*>(box.layout()))
        layout->addItem(new QSpacerItem(messageBoxWidthFor(shownCaption), 0, QSizePolicy::Minimum,
                                        QSizePolicy::Minimum),
                        layout->rowCount(), 0, 1, layout->columnCount());
    box.exec();
}

} // namespace tavrin
