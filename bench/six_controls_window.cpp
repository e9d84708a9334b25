// The start-up benchmark's closest floor: the main window's six controls as plain Qt widgets,
// in their places and with their texts, and nothing more (no fitted fonts, accessibility,
// handlers or launcher). Whatever the program takes beyond this is its own code.
#include "form1_description.h"
#include "unit_catalogue.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

namespace {

QString text(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

QWidget* plainControl(const tavrin::ControlDescription& row, QWidget& window) {
    using tavrin::ControlKind;
    switch (row.kind) {
    case ControlKind::TextBox: return new QLineEdit(text(row.text), &window);
    case ControlKind::ComboBox: {
        auto* list = new QComboBox(&window);
        list->setEditable(true);
        for (const tavrin::UnitRow& unit : tavrin::unitTable)
            list->addItem(text(unit.listText));
        return list;
    }
    case ControlKind::Label: {
        auto* label = new QLabel(text(row.text), &window);
        label->setAlignment(Qt::AlignCenter);
        label->setFrameShape(QFrame::Box);
        return label;
    }
    case ControlKind::Button: return new QPushButton(text(row.text), &window);
    }
    return nullptr;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const tavrin::WindowDescription& description = tavrin::form1::window;
    QWidget window;
    window.setWindowTitle(text(description.caption));
    window.setFixedSize(tavrin::pixelsFromTwips(description.clientSize.width),
                        tavrin::pixelsFromTwips(description.clientSize.height));
    for (const tavrin::ControlDescription& row : description.controls) {
        QWidget* control = plainControl(row, window);
        control->setGeometry(
            tavrin::pixelsFromTwips(row.place.left), tavrin::pixelsFromTwips(row.place.top),
            tavrin::pixelsFromTwips(row.place.width), tavrin::pixelsFromTwips(row.place.height));
        control->setEnabled(row.enabled);
    }
    window.show();
    return application.exec();
}
