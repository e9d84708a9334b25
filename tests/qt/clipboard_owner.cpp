// Another program that has copied a text: it owns the X clipboard and the selection (which the
// middle button pastes) with that many digits, and then the text AFTER (a line break and what
// follows it, say), until it is ended, as a copy in an editor leaves it.
//   clipboard_owner LENGTH [AFTER]
// Prints "ready" once the clipboard and the selection are its.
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
