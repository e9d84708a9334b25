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

// A bare name is looked up in the Windows folder, never in the current folder or the PATH.
std::wstring programPath(const std::string& program, const std::string& programFolder) {
    if (program.find_first_of("\\/:") != std::string::npos)
        return wideFromUtf8(program);
    const std::wstring folder =
        programFolder.empty() ? windowsFolder() : wideFromUtf8(programFolder);
    if (folder.empty())
        return {};
    return folder + L'\\' + wideFromUtf8(program);
}

// CreateProcessW takes at most 32,767 characters with the NUL. It passes a longer command line
// on cut short instead of failing, so a wrong address would open. Longer ones are refused.
constexpr std::size_t longestCommandLine = 32'767 - 1;

} // namespace

struct SystemLauncher::Watches {};

SystemLauncher::SystemLauncher() = default;
SystemLauncher::SystemLauncher(std::string programFolder)
    : programFolder(std::move(programFolder)) {}
SystemLauncher::~SystemLauncher() = default;

bool SystemLauncher::watching() const { return false; }

// CreateProcessW says at once whether the command started. explorer.exe's exit status says
// nothing about the address, so there is no later failure to report.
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
    // Not waited for, so the handles are closed at once.
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return true;
}

} // namespace tavrin
