// The floors for the start-up benchmark: the least a Qt Widgets program does to show a window.
//   minimal_window         an empty window
//   minimal_window --text  Qt's "Hello world!": a push button at its size hint. Laying out its
//                          text before the window is mapped pays the font set-up (fontconfig,
//                          a font engine) that every window sized by its texts pays
#include <QApplication>
#include <QPushButton>
#include <QWidget>

#include <cstring>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "--text") == 0) {
        QPushButton hello(QStringLiteral("Hello world!"));
        hello.show();
        return application.exec();
    }
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    window.resize(232, 126);
    window.show();
    return application.exec();
}
