#include "launcher.h"

#include <QFile>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QString>

#include <fcntl.h>
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <list>
#include <utility>

extern char** environ;

namespace tavrin {
namespace {

// What the watcher writes when the opener ended otherwise than with a status of its own.
constexpr unsigned char endedBySignal = 255;
constexpr int notExecuted = 127; // as a shell says of a program it could not run

// The watcher: a child of the program that starts the opener as its own child, waits for it
// and writes its exit status to the pipe. When the alarm rings first, the watcher ends without
// a word and the opener, orphaned, goes on alone; the system reaps it. Between fork and exec
// only calls that are safe there.
[[noreturn]] void watchOpener(const char* path, char* const arguments[], int statusPipe,
                              unsigned seconds) {
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    signal(SIGALRM, SIG_DFL);
    const pid_t opener = fork();
    if (opener == 0) {
        close(statusPipe);
        execve(path, arguments, environ);
        _exit(notExecuted);
    }
    unsigned char code = notExecuted;
    if (opener > 0) {
        alarm(seconds);
        int status = 0;
        pid_t ended;
        while ((ended = waitpid(opener, &status, 0)) < 0 && errno == EINTR) {
        }
        code = ended == opener && WIFEXITED(status)
                   ? static_cast<unsigned char>(WEXITSTATUS(status))
                   : endedBySignal;
    }
    [[maybe_unused]] const ssize_t written = write(statusPipe, &code, 1);
    _exit(0);
}

struct Watch {
    pid_t watcher;
    int statusPipe; // the reading end
    Launcher::FailedLater failedLater;
    QSocketNotifier* notifier;
};

// The watcher has written or ended: reaps it, which waits no longer than its own end.
void endWatch(const Watch& watch) {
    while (waitpid(watch.watcher, nullptr, 0) < 0 && errno == EINTR) {
    }
    close(watch.statusPipe);
}

} // namespace

struct SystemLauncher::Watches {
    QObject notifiers; // owns them, also those whose deletion waits for the event loop
    std::list<Watch> running;

    ~Watches() {
        for (Watch& watch : running) {
            delete watch.notifier;
            kill(watch.watcher, SIGKILL); // the watcher only: the opener goes on alone
            endWatch(watch);
        }
    }

    void add(pid_t watcher, int statusPipe, FailedLater failedLater) {
        auto* notifier = new QSocketNotifier(statusPipe, QSocketNotifier::Read, &notifiers);
        const auto watch =
            running.insert(running.end(), {watcher, statusPipe, std::move(failedLater), notifier});
        QObject::connect(notifier, &QSocketNotifier::activated, [this, watch] { answered(watch); });
    }

    void answered(std::list<Watch>::iterator watch) {
        unsigned char code = 0;
        ssize_t read;
        while ((read = ::read(watch->statusPipe, &code, 1)) < 0 && errno == EINTR) {
        }
        // Nothing to read: the watch ran out, and the opener is left alone.
        const bool failed = read == 1 && code != 0;
        watch->notifier->setEnabled(false);
        watch->notifier->deleteLater(); // in its own signal: not deleted at once
        endWatch(*watch);
        FailedLater failedLater = std::move(watch->failedLater);
        running.erase(watch); // before telling, whose message box runs the event loop
        if (failed && failedLater)
            failedLater();
    }
};

SystemLauncher::SystemLauncher() : watches(std::make_unique<Watches>()) {}
SystemLauncher::SystemLauncher(std::string programFolder)
    : programFolder(std::move(programFolder)), watches(std::make_unique<Watches>()) {}
SystemLauncher::~SystemLauncher() = default;

bool SystemLauncher::watching() const { return !watches->running.empty(); }

bool SystemLauncher::start(const ShellCommand& command, FailedLater failedLater) {
#ifdef Q_OS_MACOS
    const QString opener = QStringLiteral("open");
#else
    const QString opener = QStringLiteral("xdg-open");
#endif
    const QString path = QStandardPaths::findExecutable(opener);
    if (path.isEmpty())
        return false;
    // Made before the fork: the watcher must not allocate.
    QByteArray file = QFile::encodeName(path);
    QByteArray name = QFile::encodeName(opener);
    QByteArray argument = QByteArray::fromStdString(command.argument);
    char* const arguments[] = {name.data(), argument.data(), nullptr};

    int statusPipe[2];
    if (pipe(statusPipe) != 0)
        return false;
    // Not handed on to the opener, nor to any other program the program starts.
    fcntl(statusPipe[0], F_SETFD, FD_CLOEXEC);
    fcntl(statusPipe[1], F_SETFD, FD_CLOEXEC);
    const pid_t watcher = fork();
    if (watcher == 0) {
        close(statusPipe[0]);
        watchOpener(file.constData(), arguments, statusPipe[1],
                    static_cast<unsigned>(openerWatch.count()));
    }
    close(statusPipe[1]);
    if (watcher < 0) {
        close(statusPipe[0]);
        return false;
    }
    watches->add(watcher, statusPipe[0], std::move(failedLater));
    return true;
}

} // namespace tavrin
