// Another program that has copied a text: it owns the X clipboard with that many digits until
// it is ended, as a copy in an editor leaves it.
//   clipboard_owner LENGTH
// Prints "ready" once the clipboard is its.
#include <QClipboard>
#include <QGuiApplication>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
    QGuiApplication application(argc, argv);
    const qsizetype length = argc > 1 ? std::atoll(argv[1]) : 0;
    QGuiApplication::clipboard()->setText(QString(length, QLatin1Char('7')));
    QTimer ready;
    QObject::connect(&ready, &QTimer::timeout, [&] {
        if (!QGuiApplication::clipboard()->ownsClipboard())
            return;
        ready.stop();
        std::puts("ready");
        std::fflush(stdout);
    });
    ready.start(10);
    return application.exec();
}
