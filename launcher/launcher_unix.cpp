#include "launcher.h"

#include <QProcess>
#include <QString>

namespace tavrin {

bool SystemLauncher::start(const ShellCommand& command) {
#ifdef Q_OS_MACOS
    const QString opener = QStringLiteral("open");
#else
    const QString opener = QStringLiteral("xdg-open");
#endif
    // startDetached runs the opener as a grandchild, so it never stays behind as a zombie.
    return QProcess::startDetached(opener, {QString::fromStdString(command.argument)});
}

} // namespace tavrin
