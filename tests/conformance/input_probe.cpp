// Prints what the input calls that need no real input return: the key names
// of every scan code, the mouse capture and the keyboard focus with the
// messages they send, the cursor calls and MessageBeep.
#include <windows.h>

#include <cstdio>

namespace {

// Capture sets this back to null once it has destroyed the window, so that a stale handle is not
// named.
HWND first = nullptr;
HWND second = nullptr;
bool logging = false;

// The null test must stay first. After Capture has destroyed the first window, first is null too,
// and "capture after" would otherwise print "first" where nothing holds the capture.
const char* Which(HWND hwnd) {
    return hwnd == nullptr ? "none" : hwnd == first ? "first" : hwnd == second ? "second" : "other";
}

LRESULT CALLBACK ProbeProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (logging) {
        switch (message) {
        case WM_CAPTURECHANGED:
            std::printf("  %s: WM_CAPTURECHANGED to %s\n", Which(hwnd), Which(reinterpret_cast<HWND>(lParam)));
            break;
        case WM_SETFOCUS:
            std::printf("  %s: WM_SETFOCUS from %s\n", Which(hwnd), Which(reinterpret_cast<HWND>(wParam)));
            break;
        case WM_KILLFOCUS:
            std::printf("  %s: WM_KILLFOCUS to %s\n", Which(hwnd), Which(reinterpret_cast<HWND>(wParam)));
            break;
        default:
            break;
        }
        // These lines print while a call such as SetCapture is still running as an argument of
        // printf, so they come out above the line that gives the call's result.
        std::fflush(stdout);
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

// The scan codes of a US PC keyboard's keys, F1-F12 (the extended bit is
// added for those that have an extended key).
bool HasExtendedKey(int scan) {
    // 0x1C is listed, so KeyNames asks for it twice, plain and extended; 0x1E is not, so it is
    // asked for once.
    switch (scan) {
    case 0x1C: case 0x1D: case 0x35: case 0x37: case 0x38: case 0x45: case 0x47: case 0x48: case 0x49:
    case 0x4B: case 0x4D: case 0x4F: case 0x50: case 0x51: case 0x52: case 0x53: case 0x5B: case 0x5C: case 0x5D:
        return true;
    default:
        return false;
    }
}

void KeyNames() {
    for (int scan = 0x01; scan <= 0x5D; ++scan) {
        for (int extended = 0; extended <= 1; ++extended) {
            // Above 0x58 the plain form is skipped, and the extended form needs HasExtendedKey. So
            // 0x5B is asked for only as extended, 0x56 only as plain, and 0x54 and 0x59 not at
            // all.
            if ((scan > 0x58 && !extended) || (extended && !HasExtendedKey(scan)) || scan == 0x54 || scan == 0x55) {
                continue;
            }
            char name[64] = "?";
            // The argument is laid out like the lParam of a key message, with the scan code from
            // bit 16 and the extended bit at 24: 0x1C extended becomes 0x011C0000.
            const int length = GetKeyNameTextA((scan << 16) | (extended << 24), name, sizeof name);
            std::printf("key %02x%s: %d '%s'\n", scan, extended ? " extended" : "", length, name);
        }
    }
    // Each call before the printf: its arguments may be read in any order.
    char small[4] = "xxx";
    int length = GetKeyNameTextA(0x01 << 16, small, 4);
    std::printf("escape in 4 bytes: %d '%s'\n", length, small);
    length = GetKeyNameTextA(0x01 << 16, small, 1);
    // One byte has room for the terminator alone, so the byte is printed as a number instead of as
    // text.
    std::printf("escape in 1 byte: %d '%d'\n", length, small[0]);
    std::printf("escape in 0 bytes: %d\n", GetKeyNameTextA(0x01 << 16, small, 0));
}

// Runs after Focus, which still needs the first window that is destroyed here. The steps build on
// each other: each SetCapture returns the holder that the step before left.
void Capture() {
    std::printf("capture at start: %s\n", Which(GetCapture()));
    std::printf("SetCapture(first) returns %s\n", Which(SetCapture(first)));
    std::printf("capture: %s\n", Which(GetCapture()));
    std::printf("SetCapture(second) returns %s\n", Which(SetCapture(second)));
    std::printf("capture: %s\n", Which(GetCapture()));
    std::printf("SetCapture(second) again returns %s\n", Which(SetCapture(second)));
    std::printf("ReleaseCapture returns %d\n", ReleaseCapture());
    std::printf("capture: %s\n", Which(GetCapture()));
    std::printf("ReleaseCapture without capture returns %d\n", ReleaseCapture());
    SetLastError(0);
    // The result is stored first because printf's arguments have no fixed order: with both calls
    // in one printf, GetLastError could run before SetCapture.
    const HWND badCapture = SetCapture(reinterpret_cast<HWND>(0x1234));
    std::printf("SetCapture(bad) returns %s, error %lu\n", Which(badCapture), static_cast<unsigned long>(GetLastError()));
    // The window must hold the capture when it is destroyed, whatever the failed call before did
    // to it.
    SetCapture(first);
    std::printf("destroying the captured window\n");
    std::fflush(stdout);
    DestroyWindow(first);
    first = nullptr;
    std::printf("capture after: %s\n", Which(GetCapture()));
}

void Focus() {
    const HWND before = SetFocus(first);
    std::printf("SetFocus(first) returns %s\n", Which(before));
    std::printf("focus: %s\n", Which(GetFocus()));
    const HWND previous = SetFocus(second);
    std::printf("SetFocus(second) returns %s\n", Which(previous));
    std::printf("focus: %s\n", Which(GetFocus()));
    SetLastError(0);
    const HWND badFocus = SetFocus(reinterpret_cast<HWND>(0x1234));
    std::printf("SetFocus(bad) returns %s, error %lu\n", Which(badFocus), static_cast<unsigned long>(GetLastError()));
    std::printf("focus: %s\n", Which(GetFocus()));
}

// Each check relies on the cursor set just before it, so the order of the SetCursor calls matters.
void Cursor() {
    const LPCSTR cursors[] = {IDC_ARROW, IDC_IBEAM, IDC_WAIT, IDC_CROSS, IDC_UPARROW, IDC_SIZENWSE, IDC_SIZENESW,
                              IDC_SIZEWE, IDC_SIZENS, IDC_SIZEALL, IDC_NO, IDC_HAND, IDC_APPSTARTING, IDC_HELP};
    for (LPCSTR id : cursors) {
        const HCURSOR cursor = LoadCursorA(nullptr, id);
        // The id is a small number carried in a pointer, so it is printed as one. Predefined
        // cursors are shared, so loading one twice should give the same handle, and none is
        // destroyed here.
        std::printf("cursor %d: loaded %d, same again %d\n", static_cast<int>(reinterpret_cast<ULONG_PTR>(id)),
                    cursor != nullptr, cursor == LoadCursorA(nullptr, id));
    }
    SetLastError(0);
    const HCURSOR unknown = LoadCursorA(nullptr, MAKEINTRESOURCEA(32000));
    std::printf("unknown cursor: %d, error %lu\n", unknown != nullptr, static_cast<unsigned long>(GetLastError()));
    const HCURSOR arrow = LoadCursorA(nullptr, IDC_ARROW);
    const HCURSOR cross = LoadCursorA(nullptr, IDC_CROSS);
    // Sets a known cursor, whose handle the next call must give back as the previous one.
    SetCursor(arrow);
    std::printf("SetCursor(cross) returns arrow %d\n", SetCursor(cross) == arrow);
    std::printf("SetCursor(null) returns cross %d\n", SetCursor(nullptr) == cross);
    std::printf("SetCursor(arrow) returns null %d\n", SetCursor(arrow) == nullptr);
    // ShowCursor moves a counter and returns its new value. Starting from 0, the six calls give
    // -1, -2, -1, 0, 1 and 0, so the counter ends where it began.
    std::printf("ShowCursor(FALSE) %d\n", ShowCursor(FALSE));
    std::printf("ShowCursor(FALSE) %d\n", ShowCursor(FALSE));
    std::printf("ShowCursor(TRUE) %d\n", ShowCursor(TRUE));
    std::printf("ShowCursor(TRUE) %d\n", ShowCursor(TRUE));
    std::printf("ShowCursor(TRUE) %d\n", ShowCursor(TRUE));
    std::printf("ShowCursor(FALSE) %d\n", ShowCursor(FALSE));
    // Starts far off the screen, so a call that left the point unfilled would show as "on the
    // screen 0".
    POINT point{-99999, -99999};
    const BOOL got = GetCursorPos(&point);
    std::printf("GetCursorPos %d, on the screen %d\n", got,
                point.x >= 0 && point.y >= 0 && point.x < GetSystemMetrics(SM_CXSCREEN) &&
                    point.y < GetSystemMetrics(SM_CYSCREEN));
    SetLastError(0);
    std::printf("GetCursorPos(null) %d\n", GetCursorPos(nullptr));
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    WNDCLASSA wc{};
    wc.lpfnWndProc = ProbeProc;
    wc.hInstance = instance;
    wc.lpszClassName = "InputProbe";
    RegisterClassA(&wc);
    // Hidden windows: the calls do not depend on the desktop's activation.
    first = CreateWindowExA(0, "InputProbe", "Input probe", WS_OVERLAPPEDWINDOW, 10, 10, 200, 100, nullptr, nullptr,
                            instance, nullptr);
    second = CreateWindowExA(0, "InputProbe", "Input probe 2", WS_OVERLAPPEDWINDOW, 30, 30, 200, 100, nullptr,
                             nullptr, instance, nullptr);
    logging = true;
    KeyNames();
    // Success is any nonzero value, so the comparison prints it as 1 whatever the host returns.
    std::printf("MessageBeep %d %d\n", MessageBeep(MB_OK) != 0, MessageBeep(0xFFFFFFFF) != 0);
    Focus();
    Capture();
    Cursor();
    // Turned off before the last window goes, so that its closing messages stay out of the output.
    logging = false;
    DestroyWindow(second);
    return 0;
}
