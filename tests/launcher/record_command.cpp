// Stands in for explorer.exe in the launcher test. Writes its command line and window style to
// the file TAVRIN_RECORD_FILE names, then waits for the event TAVRIN_RELEASE_EVENT names, so
// the test can see the launcher return while this still runs.
#include <windows.h>

#include <cstdio>
#include <string>

int main() {
    wchar_t record[MAX_PATH];
    wchar_t releaseName[MAX_PATH];
    if (!GetEnvironmentVariableW(L"TAVRIN_RECORD_FILE", record, MAX_PATH) ||
        !GetEnvironmentVariableW(L"TAVRIN_RELEASE_EVENT", releaseName, MAX_PATH))
        return 2;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    GetStartupInfoW(&startup);

    // Written under another name and renamed, so the test never reads half a record.
    const std::wstring partial = std::wstring(record) + L".partial";
    FILE* file = _wfopen(partial.c_str(), L"wb");
    if (!file)
        return 3;
    const wchar_t* commandLine = GetCommandLineW();
    std::fwrite(commandLine, sizeof(wchar_t), wcslen(commandLine), file);
    std::fwprintf(file, L"\n%d\n%d\n", (startup.dwFlags & STARTF_USESHOWWINDOW) ? 1 : 0,
                  int(startup.wShowWindow));
    std::fclose(file);
    MoveFileExW(partial.c_str(), record, MOVEFILE_REPLACE_EXISTING);

    if (HANDLE release = OpenEventW(SYNCHRONIZE, FALSE, releaseName)) {
        WaitForSingleObject(release, 30000);
        CloseHandle(release);
    }
    const std::wstring done = std::wstring(record) + L".done";
    if (FILE* marker = _wfopen(done.c_str(), L"wb"))
        std::fclose(marker);
    return 0;
}
