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

// Written by the watcher when the opener did not exit normally (e.g. killed by a signal).
constexpr unsigned char endedBySignal = 255;
constexpr int notExecuted = 127; // the shell's code for a program it could not run

// Runs in the forked watcher: starts the opener, waits for it and writes its exit status to the
// pipe. If the alarm comes first, the watcher dies silently; the orphaned opener carries on and
// the system reaps it. Runs after fork, so only async-signal-safe calls.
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

// Reaps a watcher that has written or ended, so the wait is short.
void endWatch(const Watch& watch) {
    while (waitpid(watch.watcher, nullptr, 0) < 0 && errno == EINTR) {
    }
    close(watch.statusPipe);
}

} // namespace

struct SystemLauncher::Watches {
    QObject notifiers; // parent of the notifiers, also those waiting for deleteLater
    std::list<Watch> running;

    ~Watches() {
        for (Watch& watch : running) {
            delete watch.notifier;
            kill(watch.watcher, SIGKILL); // only the watcher; the opener carries on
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
        // Nothing read: the watcher timed out and the opener is left alone.
        const bool failed = read == 1 && code != 0;
        watch->notifier->setEnabled(false);
        watch->notifier->deleteLater(); // we are in its signal: no delete here
        endWatch(*watch);
        FailedLater failedLater = std::move(watch->failedLater);
        running.erase(watch); // first: failedLater's message box runs the event loop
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
    // Keep the pipe out of the opener and of any other program started later.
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
