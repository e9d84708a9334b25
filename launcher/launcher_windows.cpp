#include "launcher.h"
#include "utf16.h"
#include "windows_command_line.h"

#include <windows.h>

#include <string>
#include <utility>
#include <vector>

namespace tavrin {
namespace {

std::wstring windowsFolder() {
    wchar_t folder[MAX_PATH];
    const UINT length = GetWindowsDirectoryW(folder, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return {};
    return std::wstring(folder, length);
}

// A bare name is taken from the Windows folder, never from the current one or the PATH.
std::wstring programPath(const std::string& program, const std::string& programFolder) {
    if (program.find_first_of("\\/:") != std::string::npos)
        return wideFromUtf8(program);
    const std::wstring folder =
        programFolder.empty() ? windowsFolder() : wideFromUtf8(programFolder);
    if (folder.empty())
        return {};
    return folder + L'\\' + wideFromUtf8(program);
}

// CreateProcessW takes at most 32,767 characters with the terminating NUL, and hands a longer
// command line over cut short rather than failing: the started program would open some other
// address. So a longer one is not started at all.
constexpr std::size_t longestCommandLine = 32'767 - 1;

} // namespace

struct SystemLauncher::Watches {};

SystemLauncher::SystemLauncher() = default;
SystemLauncher::SystemLauncher(std::string programFolder)
    : programFolder(std::move(programFolder)) {}
SystemLauncher::~SystemLauncher() = default;

bool SystemLauncher::watching() const { return false; }

// CreateProcessW tells at once whether the command started; explorer.exe's exit status says
// nothing of the address, so there is no later failure to tell.
bool SystemLauncher::start(const ShellCommand& command, FailedLater) {
    const std::wstring application = programPath(command.program, programFolder);
    if (application.empty())
        return false;
    std::wstring commandLine = wideFromUtf8(windowsCommandLine(command));
    if (commandLine.size() > longestCommandLine)
        return false;
    std::vector<wchar_t> writable(commandLine.begin(), commandLine.end()); // CreateProcessW
    writable.push_back(L'\0');                                             // may write to it

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = static_cast<WORD>(command.windowStyle);
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(application.c_str(), writable.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        nullptr, &startup, &process))
        return false;
    // Not waited for: the handles are all this program keeps of it.
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return true;
}

} // namespace tavrin
