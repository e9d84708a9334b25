// Uses the installer and the uninstaller from outside, as Windows and a user do, for
// tools/check-windows-packages:
//   installer_driver run COMMAND_LINE
//   installer_driver show CAPTION CONTROL_ID [SECONDS]
//   installer_driver click CAPTION CONTROL_ID [SECONDS]
//   installer_driver height CAPTION CONTROL_ID FACE POINTS WEIGHT
//   installer_driver caption CAPTION CONTROL_ID [SECONDS]
//   installer_driver picture CAPTION CONTROL_ID BMP_FILE
//   installer_driver version FILE
// "run" starts a command line as it stands, as "Apps & features" starts the uninstall entry's
// (a command line, not a list of arguments), waits for it and ends with its exit status (127
// when it cannot be started). "version" prints the version information of a program file, one
// "key<tab>value" a line (ProductName, ProductVersion, FileVersion, FileDescription,
// CompanyName, LegalCopyright, as Explorer shows them), and ends with 1 when it has none. The
// others wait (30 seconds unless told) for a visible top-level window, not disabled, whose
// caption begins with CAPTION and which holds a visible, enabled control with that ID, one
// that the page or message box expected has. "show" then prints each visible control of that
// window, one a line, its fields separated by tabs: ID, class, place (left,top,width,height in
// pixels of the window's client area), text with its line breaks written \n, and "checked" for
// a check box that is. "click" clicks the control, as a button. "height" prints the height the
// control's text needs in its width in the font named (e.g. "MS Shell Dlg" 12 700), then the
// control's height. "caption" prints the window's whole caption. "picture" compares the
// control's pixels on the screen with a 24-bit BMP file's and prints the control's size and
// the picture's, then how far their colours are apart, the most and on average of each
// channel. They end with 0 when done, 1 when no such window came, and every command with 2 on
// wrong arguments.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <string>
#include <vector>

namespace {

struct Found {
    const std::wstring* captionStart;
    int controlId;
    HWND window = nullptr;
    HWND control = nullptr;
};

std::wstring windowText(HWND window) {
    // WM_GETTEXT: GetWindowText does not ask another program's controls for their text.
    std::vector<wchar_t> text(4096);
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()),
                             SMTO_ABORTIFHUNG, 2000, &length))
        return {};
    return std::wstring(text.data(), length);
}

BOOL CALLBACK findControl(HWND control, LPARAM parameter) {
    auto* found = reinterpret_cast<Found*>(parameter);
    if (GetDlgCtrlID(control) == found->controlId && IsWindowVisible(control) &&
        IsWindowEnabled(control)) {
        found->control = control;
        return FALSE;
    }
    return TRUE;
}

BOOL CALLBACK findWindow(HWND window, LPARAM parameter) {
    auto* found = reinterpret_cast<Found*>(parameter);
    // A window that a message box of its own disables is not the one in front of the user.
    if (!IsWindowVisible(window) || !IsWindowEnabled(window) ||
        windowText(window).rfind(*found->captionStart, 0) != 0)
        return TRUE;
    EnumChildWindows(window, findControl, parameter); // all descendants, the pages' too
    if (!found->control)
        return TRUE;
    found->window = window;
    return FALSE;
}

Found waitForWindow(const std::wstring& captionStart, int controlId, double seconds) {
    for (int tries = int(seconds * 20); tries >= 0; --tries) {
        Found found{&captionStart, controlId};
        EnumWindows(findWindow, reinterpret_cast<LPARAM>(&found));
        if (found.window)
            return found;
        Sleep(50);
    }
    return {&captionStart, controlId};
}

// The height a control's text needs in its width, in the font described: the font of another
// program's control cannot be read from outside, so the caller names it.
LONG textHeight(HWND control, const wchar_t* face, int points, int weight) {
    const std::wstring text = windowText(control);
    RECT place{};
    GetClientRect(control, &place);
    HDC screen = GetDC(nullptr);
    HFONT font = CreateFontW(-MulDiv(points, GetDeviceCaps(screen, LOGPIXELSY), 72), 0, 0, 0,
                             weight, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                             CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, face);
    HGDIOBJ previous = SelectObject(screen, font);
    DrawTextW(screen, text.c_str(), int(text.size()), &place,
              DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX | DT_EDITCONTROL);
    SelectObject(screen, previous);
    DeleteObject(font);
    ReleaseDC(nullptr, screen);
    return place.bottom;
}

void print(const std::wstring& text, FILE* stream = stdout) {
    std::string bytes(WideCharToMultiByte(CP_UTF8, 0, text.c_str(), int(text.size()), nullptr, 0,
                                          nullptr, nullptr),
                      '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), int(text.size()), bytes.data(), int(bytes.size()),
                        nullptr, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), stream);
}

BOOL CALLBACK showControl(HWND control, LPARAM parameter) {
    if (!IsWindowVisible(control))
        return TRUE;
    auto window = reinterpret_cast<HWND>(parameter);
    wchar_t className[64] = {};
    GetClassNameW(control, className, 64);
    RECT place{};
    GetWindowRect(control, &place);
    MapWindowPoints(HWND_DESKTOP, window, reinterpret_cast<POINT*>(&place), 2);
    // A picture's static holds the picture's resource number, no text.
    const LONG style = GetWindowLongW(control, GWL_STYLE);
    const bool isPicture = !lstrcmpiW(className, L"Static") &&
                           ((style & SS_TYPEMASK) == SS_ICON || (style & SS_TYPEMASK) == SS_BITMAP);
    const std::wstring text = isPicture ? std::wstring() : windowText(control);
    std::wstring shown;
    for (wchar_t c : text) {
        if (c == L'\n')
            shown += L"\\n";
        else if (c != L'\r')
            shown += c;
    }
    wchar_t fields[160];
    swprintf(fields, 160, L"%d\t%ls\t%ld,%ld,%ld,%ld\t", GetDlgCtrlID(control), className,
             place.left, place.top, place.right - place.left, place.bottom - place.top);
    const bool isChecked =
        !lstrcmpiW(className, L"Button") && SendMessageW(control, BM_GETCHECK, 0, 0) == BST_CHECKED;
    print(fields + shown + (isChecked ? L"\tchecked\n" : L"\n"));
    return TRUE;
}

// A picture's pixels, top row first, each 0x00RRGGBB.
std::vector<DWORD> pixelsOf(HDC context, HBITMAP picture, LONG width, LONG height) {
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = width;
    format.bmiHeader.biHeight = -height; // top row first
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    std::vector<DWORD> pixels(size_t(width) * size_t(height));
    if (!GetDIBits(context, picture, 0, UINT(height), pixels.data(), &format, DIB_RGB_COLORS))
        pixels.clear();
    return pixels;
}

int comparePicture(HWND control, const wchar_t* file) {
    auto picture = static_cast<HBITMAP>(
        LoadImageW(nullptr, file, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION));
    if (!picture) {
        print(L"installer_driver: cannot read " + std::wstring(file) + L"\n", stderr);
        return 1;
    }
    BITMAP pictureSize{};
    GetObjectW(picture, sizeof pictureSize, &pictureSize);
    RECT place{};
    GetWindowRect(control, &place);
    const LONG width = place.right - place.left, height = place.bottom - place.top;

    // What the screen shows there: the window is in front, as the page the user sees.
    HDC screen = GetDC(nullptr);
    HDC copy = CreateCompatibleDC(screen);
    HBITMAP shown = CreateCompatibleBitmap(screen, width, height);
    HGDIOBJ previous = SelectObject(copy, shown);
    BitBlt(copy, 0, 0, width, height, screen, place.left, place.top, SRCCOPY);
    SelectObject(copy, previous);
    const std::vector<DWORD> onScreen = pixelsOf(copy, shown, width, height);
    const std::vector<DWORD> inFile =
        pixelsOf(copy, picture, pictureSize.bmWidth, pictureSize.bmHeight);
    DeleteObject(shown);
    DeleteObject(picture);
    DeleteDC(copy);
    ReleaseDC(nullptr, screen);

    int largest = -1;
    double mean = -1;
    if (width == pictureSize.bmWidth && height == pictureSize.bmHeight && !onScreen.empty() &&
        onScreen.size() == inFile.size()) {
        double sum = 0;
        largest = 0;
        for (size_t i = 0; i < onScreen.size(); ++i)
            for (int shift : {16, 8, 0}) {
                const int off =
                    std::abs(int((onScreen[i] >> shift) & 0xFF) - int((inFile[i] >> shift) & 0xFF));
                largest = std::max(largest, off);
                sum += off;
            }
        mean = sum / (3.0 * double(onScreen.size()));
    }
    wchar_t line[160];
    swprintf(line, 160, L"%ldx%ld %ldx%ld %d %.3f\n", width, height, pictureSize.bmWidth,
             pictureSize.bmHeight, largest, mean);
    print(line);
    return 0;
}

int printVersion(const wchar_t* file) {
    DWORD ignored = 0;
    std::vector<char> data(GetFileVersionInfoSizeW(file, &ignored));
    struct Translation {
        WORD language;
        WORD codePage;
    }* translations = nullptr;
    UINT length = 0;
    if (data.empty() || !GetFileVersionInfoW(file, 0, DWORD(data.size()), data.data()) ||
        !VerQueryValueW(data.data(), L"\\VarFileInfo\\Translation",
                        reinterpret_cast<void**>(&translations), &length) ||
        length < sizeof *translations) {
        print(L"installer_driver: no version information in " + std::wstring(file) + L"\n", stderr);
        return 1;
    }
    for (const wchar_t* key : {L"ProductName", L"ProductVersion", L"FileVersion",
                               L"FileDescription", L"CompanyName", L"LegalCopyright"}) {
        wchar_t path[96];
        swprintf(path, 96, L"\\StringFileInfo\\%04x%04x\\%ls", translations->language,
                 translations->codePage, key);
        wchar_t* value = nullptr;
        UINT valueLength = 0;
        std::wstring text;
        if (VerQueryValueW(data.data(), path, reinterpret_cast<void**>(&value), &valueLength) &&
            valueLength > 0)
            text.assign(value, valueLength - 1); // without its terminator
        print(std::wstring(key) + L"\t" + text + L"\n");
    }
    return 0;
}

int run(std::wstring commandLine) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process)) {
        print(L"installer_driver: cannot start " + commandLine + L"\n", stderr);
        return 127;
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 127;
    GetExitCodeProcess(process.hProcess, &status);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return int(status);
}

int useWindow(const std::wstring& command, int argc, wchar_t** argv) {
    const std::wstring caption = argv[2];
    const int controlId = _wtoi(argv[3]);
    const bool timed = command == L"show" || command == L"click" || command == L"caption";
    const double seconds = timed && argc == 5 ? _wtof(argv[4]) : 30;
    Found found = waitForWindow(caption, controlId, seconds);
    if (!found.window) {
        print(L"installer_driver: no window \"" + caption + L"\" with control " + argv[3] + L"\n",
              stderr);
        return 1;
    }
    if (command == L"click") {
        // Posted, as the click of a user is: a button that opens a message box does not keep
        // this program waiting until the box is closed.
        PostMessageW(found.control, BM_CLICK, 0, 0);
    } else if (command == L"caption") {
        print(windowText(found.window) + L"\n");
    } else if (command == L"picture") {
        return comparePicture(found.control, argv[4]);
    } else if (command == L"height") {
        RECT place{};
        GetClientRect(found.control, &place);
        const LONG needed = textHeight(found.control, argv[4], _wtoi(argv[5]), _wtoi(argv[6]));
        print(std::to_wstring(needed) + L" " + std::to_wstring(place.bottom) + L"\n");
    } else {
        EnumChildWindows(found.window, showControl, reinterpret_cast<LPARAM>(found.window));
    }
    return 0;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    const std::wstring command = argc > 1 ? argv[1] : L"";
    if (command == L"run" && argc == 3)
        return run(argv[2]);
    if (command == L"version" && argc == 3)
        return printVersion(argv[2]);
    if (((command == L"show" || command == L"click" || command == L"caption") &&
         (argc == 4 || argc == 5)) ||
        (command == L"picture" && argc == 5) || (command == L"height" && argc == 7))
        return useWindow(command, argc, argv);
    std::fputs("usage: installer_driver run COMMAND_LINE\n"
               "       installer_driver show|click|caption CAPTION CONTROL_ID [SECONDS]\n"
               "       installer_driver height CAPTION CONTROL_ID FACE POINTS WEIGHT\n"
               "       installer_driver picture CAPTION CONTROL_ID BMP_FILE\n"
               "       installer_driver version FILE\n",
               stderr);
    return 2;
}
