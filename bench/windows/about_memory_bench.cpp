// Memory of the Windows program over many About windows. Starts the program, then opens, draws
// and closes its About window again and again from outside (button clicks sent as notifications,
// each handled before the next), and prints its private memory after each step.
// A leak shows as memory that keeps growing; memory that settles after a few openings is the
// one-off cost of opening the window at all.
//   about_memory_bench PROGRAM.exe [OPENINGS [STEPS]]   (default: 5000 openings in 10 steps)
// The last line gives the growth per opening after the first step.
// Run under Wine (tools/bench-about-memory) or on Windows.

#include "form1_description.h"
#include "uberf_description.h"

#include <windows.h>

#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

struct Search {
    DWORD thread;
    const wchar_t* className;
    HWND found = nullptr;
};

// The program's top-level window of the class, if it has one.
HWND findWindow(DWORD thread, const wchar_t* className) {
    Search search{thread, className};
    EnumThreadWindows(
        thread,
        [](HWND window, LPARAM data) {
            auto* search = reinterpret_cast<Search*>(data);
            wchar_t name[64] = {};
            GetClassNameW(window, name, 64);
            if (_wcsicmp(name, search->className) == 0) {
                search->found = window;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Sends the button's click notification to its window, which has handled it when this returns.
void click(HWND window, int buttonId) {
    SendMessageW(window, WM_COMMAND, MAKEWPARAM(buttonId, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(window, buttonId)));
}

struct Memory {
    SIZE_T privateBytes;
    SIZE_T workingSet;
};

// Private memory is the commit charge. Windows reports it in both PagefileUsage and PrivateUsage;
// for another process Wine fills only PagefileUsage (anonymous pages, resident or swapped out).
Memory memoryOf(HANDLE process) {
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    GetProcessMemoryInfo(process, &counters, sizeof counters);
    return {counters.PagefileUsage, counters.WorkingSetSize};
}

void print(int openings, Memory memory, Memory start) {
    const auto kib = [](SIZE_T bytes) { return static_cast<long long>(bytes / 1024); };
    std::printf("%7d openings: private %7lld KiB (%+6lld), working set %7lld KiB\n", openings,
                kib(memory.privateBytes), kib(memory.privateBytes) - kib(start.privateBytes),
                kib(memory.workingSet));
    std::fflush(stdout);
}

} // namespace

int wmain(int argc, wchar_t* argv[]) {
    if (argc < 2 || argc > 4) {
        std::fprintf(stderr, "usage: about_memory_bench PROGRAM.exe [OPENINGS [STEPS]]\n");
        return 2;
    }
    const int openings = argc > 2 ? std::max(1, _wtoi(argv[2])) : 5000;
    const int steps = argc > 3 ? std::max(1, _wtoi(argv[3])) : 10;

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    std::wstring commandLine = L"\"" + std::wstring(argv[1]) + L"\"";
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process)) {
        std::fprintf(stderr, "about_memory_bench: cannot start the program\n");
        return 1;
    }
    WaitForInputIdle(process.hProcess, 10000);
    HWND form = nullptr;
    for (int tries = 0; tries < 500 && !form; ++tries) {
        form = findWindow(process.dwThreadId, L"TavrinForm1");
        if (!form)
            Sleep(20);
    }
    int status = 0;
    if (!form) {
        std::fprintf(stderr, "about_memory_bench: no main window\n");
        status = 1;
    }

    const Memory start = form ? memoryOf(process.hProcess) : Memory{};
    if (form)
        print(0, start, start);
    const int step = std::max(1, openings / steps);
    Memory firstStep{};
    for (int opened = 1; form && opened <= openings; ++opened) {
        click(form, tavrin::form1::Command1);
        HWND about = findWindow(process.dwThreadId, L"TavrinUberf");
        if (!about) {
            std::fprintf(stderr, "about_memory_bench: no About window at opening %d\n", opened);
            status = 1;
            break;
        }
        // Draw it as on screen, labels included, before it closes.
        UpdateWindow(about);
        click(about, tavrin::uberf::Command1);
        if (IsWindow(about)) {
            std::fprintf(stderr, "about_memory_bench: OK did not close the About window\n");
            status = 1;
            break;
        }
        if (opened % step == 0 || opened == openings) {
            const Memory now = memoryOf(process.hProcess);
            print(opened, now, start);
            if (opened == step)
                firstStep = now;
            else if (opened == openings)
                // The first step includes the one-off cost of what the first About window loads.
                std::printf("from %d to %d openings: %+.1f bytes each\n", step, openings,
                            (static_cast<double>(now.privateBytes) -
                             static_cast<double>(firstStep.privateBytes)) /
                                (openings - step));
        }
    }

    if (form)
        PostMessageW(form, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(process.hProcess, 10000) != WAIT_OBJECT_0)
        TerminateProcess(process.hProcess, 1);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return status;
}
