// Acts as another program that copied a text, as an editor does: it owns the X clipboard and
// the selection (pasted by the middle button) until it is ended. The text is LENGTH digits
// followed by AFTER (say, a line break and more).
//   clipboard_owner LENGTH [AFTER]
// Prints "ready" once it owns the clipboard and the selection.
#include <QClipboard>
#include <QGuiApplication>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
    QGuiApplication application(argc, argv);
    const qsizetype length = argc > 1 ? std::atoll(argv[1]) : 0;
    const QString after = argc > 2 ? QString::fromUtf8(argv[2]) : QString();
    QClipboard* clipboard = QGuiApplication::clipboard();
    const QString text = QString(length, QLatin1Char('7')) + after;
    clipboard->setText(text);
    clipboard->setText(text, QClipboard::Selection);
    QTimer ready;
    QObject::connect(&ready, &QTimer::timeout, [&] {
        if (!clipboard->ownsClipboard() || !clipboard->ownsSelection())
            return;
        ready.stop();
        std::puts("ready");
        std::fflush(stdout);
    });
    ready.start(10);
    return application.exec();
}
