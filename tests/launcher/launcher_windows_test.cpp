// The real Windows launcher, starting a recorder in place of explorer.exe.
#include "launcher.h"
#include "windows_command_line.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <shellapi.h>

#include <chrono>
#include <iterator>
#include <string>
#include <thread>

namespace tavrin {
namespace {

// UTF-16 never takes more units than UTF-8 takes bytes, so a buffer of utf8.size() is enough; the
// returned count then trims it. "ä" is two bytes and ends as one unit.
std::wstring wide(const std::string& utf8) {
    std::wstring text(utf8.size(), L'\0');
    text.resize(std::size_t(MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()),
                                                text.data(), int(text.size()))));
    return text;
}

std::string utf8(const std::wstring& text) {
    // Three bytes per UTF-16 unit is the most UTF-8 can need: a surrogate pair takes four bytes
    // for its two units.
    std::string bytes(text.size() * 3, '\0');
    bytes.resize(
        std::size_t(WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), bytes.data(),
                                        int(bytes.size()), nullptr, nullptr)));
    return bytes;
}

std::wstring folderOfThisProgram() {
    wchar_t path[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder(path, length);
    // Leaves no trailing separator, so callers put a backslash before the subfolder they append.
    return folder.substr(0, folder.find_last_of(L"\\/"));
}

bool exists(const std::wstring& path) {
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// Gives up after 400 sleeps of 50 ms, about 20 seconds, with one last look after the final sleep.
bool waitFor(const std::wstring& path) {
    for (int i = 0; i < 400 && !exists(path); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return exists(path);
}

struct Record {
    std::wstring commandLine;
    // Both stay -1 if no record could be opened, a value the recorder never writes for
    // usesShowWindow.
    int usesShowWindow = -1;
    int showWindow = -1;
};

Record read(const std::wstring& path) {
    Record record;
    FILE* file = _wfopen(path.c_str(), L"rb");
    if (!file)
        return record;
    std::wstring text;
    wchar_t buffer[4096];
    while (const std::size_t read = std::fread(buffer, sizeof(wchar_t), std::size(buffer), file))
        text.append(buffer, read);
    std::fclose(file);
    // The first line break ends the command line and the two numbers follow: "explorer.exe
    // x\n1\n2\n" gives "explorer.exe x", 1 and 2.
    const std::size_t end = text.find(L'\n');
    record.commandLine = text.substr(0, end);
    swscanf(text.c_str() + end + 1, L"%d\n%d", &record.usesShowWindow, &record.showWindow);
    return record;
}

// Starts one command through a SystemLauncher that finds the recorder as explorer.exe, and
// checks that start() returned while the recorder was still waiting to be released.
class LauncherTest : public testing::Test {
protected:
    void SetUp() override {
        wchar_t temp[MAX_PATH];
        GetTempPathW(MAX_PATH, temp);
        record = std::wstring(temp) + L"tavrin-launcher-" + std::to_wstring(GetCurrentProcessId()) +
                 L".txt";
        // A file left under the same process id would pass for this run's record, or make start()
        // look as if it had waited.
        for (const wchar_t* suffix : {L"", L".done"})
            DeleteFileW((record + suffix).c_str());
        // The recorder takes both names from its environment, so they have to be set before a test
        // calls start().
        SetEnvironmentVariableW(L"TAVRIN_RECORD_FILE", record.c_str());
        // Unique to this process: parallel tests share the Wine server, where one name would
        // be one event, released by whichever test ends first.
        const std::wstring releaseName =
            L"TavrinLauncherTestRelease-" + std::to_wstring(GetCurrentProcessId());
        SetEnvironmentVariableW(L"TAVRIN_RELEASE_EVENT", releaseName.c_str());
        // Manual reset: once set it stays set, so a recorder that opens it late still gets
        // through. For a name already in use CreateEventW also returns a handle, and only the last
        // error tells the difference.
        release = CreateEventW(nullptr, TRUE, FALSE, releaseName.c_str());
        ASSERT_NE(release, nullptr);
        ASSERT_NE(GetLastError(), DWORD(ERROR_ALREADY_EXISTS)) << "the event was there already";
    }
    void TearDown() override {
        // The order matters: the recorder writes its .done file only after the release, and
        // deleting before that would leave the file behind. Without a record there is nothing to
        // wait for, which spares the refusing test the full 20 seconds.
        SetEvent(release);
        if (exists(record))
            waitFor(record + L".done");
        CloseHandle(release);
        for (const wchar_t* suffix : {L"", L".done"})
            DeleteFileW((record + suffix).c_str());
    }

    Record startAndRecord(const ShellCommand& command) {
        SystemLauncher launcher(utf8(folderOfThisProgram() + L"\\fake-windows"));
        EXPECT_TRUE(launcher.start(command, {}));
        EXPECT_TRUE(waitFor(record)) << "the recorder did not start";
        // The recorder waits for an event that only TearDown sets, so a missing .done file here
        // means it is still running after start() has returned.
        EXPECT_FALSE(exists(record + L".done")) << "start() waited for the started program";
        return read(record);
    }

    std::wstring record;
    HANDLE release = nullptr;
};

TEST_F(LauncherTest, MailLinkStartsExplorerMinimizedWithFocus) {
    const Record got = startAndRecord({"explorer.exe", "mailto:erika@example.org", 2});
    EXPECT_EQ(got.commandLine, L"explorer.exe mailto:erika@example.org");
    // The show value counts only when the startup flags say it is used, hence both checks. The 2
    // in the command is SW_SHOWMINIMIZED.
    EXPECT_EQ(got.usesShowWindow, 1);
    EXPECT_EQ(got.showWindow, SW_SHOWMINIMIZED);
}

TEST_F(LauncherTest, AnAddressWithACommaAndASpaceStaysOneArgument) {
    const std::string address = "https://www.example.org/a,b c";
    const Record got = startAndRecord({"explorer.exe", address, 2});
    EXPECT_EQ(got.commandLine, wide(windowsCommandLine({"explorer.exe", address, 2})));
    // Splits the recorded line again with Windows' own parser, so the quoting is tested by its
    // effect as well as its text.
    int count = 0;
    LPWSTR* arguments = CommandLineToArgvW(got.commandLine.c_str(), &count);
    ASSERT_NE(arguments, nullptr);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(std::wstring(arguments[0]), L"explorer.exe");
    EXPECT_EQ(std::wstring(arguments[1]), wide(address));
    // The array and its strings are one block, freed by one call.
    LocalFree(arguments);
    EXPECT_EQ(got.showWindow, SW_SHOWMINIMIZED);
}

// An address that makes the command line as long as CreateProcessW allows (32,767 characters
// with the terminating NUL) starts whole. One character more and it is not started at all;
// Windows would start it with the line cut short.
std::string addressMakingLineOf(std::size_t length) {
    const std::string start = "https://www.example.org/";
    // For 32,766 this is 32,766 - 13 - 24 = 32,729 letters. The address must hold nothing that
    // needs quotes, which would lengthen the line by two.
    const std::size_t rest = length - std::string("explorer.exe ").size() - start.size();
    return start + std::string(rest, 'a');
}

TEST_F(LauncherTest, TheLongestCommandLineIsStartedWhole) {
    const std::string address = addressMakingLineOf(32'766);
    ASSERT_EQ(windowsCommandLine({"explorer.exe", address, 2}).size(), 32'766u);
    const Record got = startAndRecord({"explorer.exe", address, 2});
    EXPECT_EQ(got.commandLine, L"explorer.exe " + wide(address));
}

TEST_F(LauncherTest, ALongerCommandLineIsRefusedAndNothingStarts) {
    const std::string address = addressMakingLineOf(32'767);
    ASSERT_EQ(windowsCommandLine({"explorer.exe", address, 2}).size(), 32'767u);
    SystemLauncher launcher(utf8(folderOfThisProgram() + L"\\fake-windows"));
    EXPECT_FALSE(launcher.start({"explorer.exe", address, 2}, {}));
    // A recorder started by mistake needs time to write its record; checking at once could miss
    // it.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_FALSE(exists(record)) << "the recorder was started";
}

TEST(SystemLauncher, AProgramThatIsNotThereIsNotStarted) {
    SystemLauncher launcher(utf8(folderOfThisProgram() + L"\\no-such-folder"));
    EXPECT_FALSE(launcher.start({"explorer.exe", "mailto:erika@example.org", 2}, {}));
}

} // namespace
} // namespace tavrin
