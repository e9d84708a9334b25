// The real Linux launcher with fake xdg-open scripts on the PATH, each exiting as a real one
// would, and the launcher's late failure reports when they end.
#include "launcher.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QtCore/qtestsupport_core.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace tavrin {
namespace {

const ShellCommand homepage{"explorer.exe", "https://www.example.org/ä?a=1&b=2", 2};

// Longer than any watch, so a watch that never ends fails the test instead of hanging it.
constexpr int longestWait = 30'000;

class UnixLauncherTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        path = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(folder.path()) + ':' + path);
    }
    void TearDown() override { qputenv("PATH", path); }

    // The fake xdg-open: a shell script with this body.
    void writeOpener(const QByteArray& body, const QByteArray& interpreter = "#!/bin/sh\n") {
        QFile script(file("xdg-open"));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(interpreter + body);
        script.close();
        ASSERT_TRUE(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    // An opener that prints its process id and runs until the test releases it.
    void writeHeldOpener() {
        ASSERT_EQ(mkfifo(QFile::encodeName(file("xdg-open.gate")).constData(), 0600), 0);
        writeOpener("echo $$ > \"$0.pid.new\" && mv \"$0.pid.new\" \"$0.pid\"\n"
                    "read line < \"$0.gate\"\nexit 4\n");
    }
    pid_t heldOpener() {
        if (!QTest::qWaitFor([&] { return QFile::exists(file("xdg-open.pid")); }, longestWait))
            return 0;
        QFile pid(file("xdg-open.pid"));
        return pid.open(QIODevice::ReadOnly) ? pid_t(pid.readAll().trimmed().toInt()) : 0;
    }
    // Lets the held opener end; it then fails, after any watch has given up on it.
    void release() {
        const int gate =
            open(QFile::encodeName(file("xdg-open.gate")).constData(), O_WRONLY | O_NONBLOCK);
        ASSERT_GE(gate, 0) << "the opener does not wait at its gate";
        ASSERT_EQ(write(gate, "\n", 1), 1);
        close(gate);
    }
    QString file(const char* name) const { return folder.filePath(QString::fromUtf8(name)); }

    QTemporaryDir folder;
    QByteArray path;
    int toldFailures = 0;
    Launcher::FailedLater countFailure = [this] { ++toldFailures; };
};

struct OpenerCase {
    const char* name;
    const char* interpreter;
    const char* body;
    bool fails;
};

// xdg-open's statuses: 0 done, 3 no tool for the address, 4 the tool failed; plus an opener
// that cannot run or is killed.
constexpr OpenerCase openers[] = {
    {"opens", "#!/bin/sh\n", "printf '%s' \"$1\" > \"$0.address\"\n", false},
    {"no tool", "#!/bin/sh\n", "exit 3\n", true},
    {"the tool failed", "#!/bin/sh\n", "exit 4\n", true},
    {"another error", "#!/bin/sh\n", "exit 1\n", true},
    {"killed", "#!/bin/sh\n", "kill -9 $$\n", true},
    {"cannot run", "#!/nonexistent/interpreter\n", "", true},
};

TEST_F(UnixLauncherTest, AnOpenerThatFailsIsToldOnceAndOneThatOpensIsNot) {
    for (const OpenerCase& c : openers) {
        SCOPED_TRACE(c.name);
        writeOpener(c.body, c.interpreter);
        toldFailures = 0;
        SystemLauncher launcher;
        ASSERT_TRUE(launcher.start(homepage, countFailure));
        EXPECT_TRUE(launcher.watching());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !launcher.watching(); }, longestWait));
        EXPECT_EQ(toldFailures, c.fails ? 1 : 0);
        if (!c.fails) {
            QFile address(file("xdg-open.address"));
            ASSERT_TRUE(address.open(QIODevice::ReadOnly));
            EXPECT_EQ(address.readAll().toStdString(), homepage.argument);
            address.remove();
        }
    }
}

TEST_F(UnixLauncherTest, NoOpenerOnThePathFailsAtOnce) {
    qputenv("PATH", QFile::encodeName(folder.path())); // holds no xdg-open
    SystemLauncher launcher;
    EXPECT_FALSE(launcher.start(homepage, countFailure));
    EXPECT_FALSE(launcher.watching());
    EXPECT_EQ(toldFailures, 0); // the caller reports it, on the false return
}

TEST_F(UnixLauncherTest, AnOpenerThatRunsOnIsLeftAloneAndItsFailureNotTold) {
    writeHeldOpener();
    SystemLauncher launcher;
    ASSERT_TRUE(launcher.start(homepage, countFailure));
    const pid_t opener = heldOpener();
    ASSERT_GT(opener, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !launcher.watching(); }, longestWait));
    EXPECT_EQ(kill(opener, 0), 0) << "the opener was ended with the watch";
    release();
    EXPECT_EQ(toldFailures, 0);
}

TEST_F(UnixLauncherTest, ALauncherGoneWhileWatchingLeavesTheOpenerRunning) {
    writeHeldOpener();
    pid_t opener = 0;
    {
        SystemLauncher launcher;
        ASSERT_TRUE(launcher.start(homepage, countFailure));
        opener = heldOpener();
        ASSERT_GT(opener, 0);
        EXPECT_TRUE(launcher.watching());
    }
    EXPECT_EQ(kill(opener, 0), 0) << "the opener was ended with the launcher";
    release();
    QCoreApplication::processEvents();
    EXPECT_EQ(toldFailures, 0);
}

} // namespace
} // namespace tavrin

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    QCoreApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
