// What a program finds in a message box while it runs: its controls (class,
// id, text, style, place, the order GetWindow and EnumChildWindows give,
// GetDlgItem), the focus, the styles and owner that the MB_* flags give,
// which of the thread's windows are disabled under each modal flag, and the
// Help button (which sends no WM_HELP), and the WM_COMMAND that keys send
// the box.
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

// Main passes mainWindow to MessageBoxA as the owner and None passes nullptr, so the printed
// enabled states can be compared with and without an owner.
enum class Owner { Main, None };

struct Case {
    const char* text;
    UINT type;
    Owner owner;
    WPARAM key;  // a key posted to the focus once the box is reported, or 0
};

// The position in this table becomes the caption, "Box 0" for the first row, so inserting a row
// renumbers the output of those after it. current points straight at an element while its box is
// open, so the table has to outlive the loop in WinMain.
const Case kCases[] = {
    {"Hi", MB_OK, Owner::Main, 0},
    {"Hi", MB_OKCANCEL | MB_ICONQUESTION, Owner::Main, 0},
    {"Hi", MB_ABORTRETRYIGNORE, Owner::Main, 0},
    {"Hi", MB_YESNOCANCEL | MB_DEFBUTTON2, Owner::Main, 0},
    {"Hi", MB_YESNO | MB_ICONHAND, Owner::Main, 0},
    {"Hi", MB_RETRYCANCEL, Owner::Main, 0},
    {"Hi", MB_CANCELTRYCONTINUE | MB_DEFBUTTON3, Owner::Main, 0},
    {"", MB_OK, Owner::Main, 0},
    {"Hi", MB_YESNO | MB_DEFBUTTON3, Owner::Main, 0},
    // Help: its button last; Enter or Space on it leaves the box open (and
    // sends the owner no WM_HELP).
    {"Hi", MB_OK | MB_HELP, Owner::Main, 0},
    {"Hi", MB_YESNOCANCEL | MB_HELP | MB_ICONEXCLAMATION, Owner::Main, 0},
    {"Hi", MB_OK | MB_HELP | MB_DEFBUTTON2, Owner::Main, VK_RETURN},
    {"Hi", MB_OKCANCEL | MB_HELP | MB_DEFBUTTON3, Owner::Main, VK_SPACE},
    {"Hi", MB_OK | MB_HELP | MB_DEFBUTTON2, Owner::None, VK_RETURN},
    // Tab and the arrows move the focus, and the default style with it.
    {"Hi", MB_YESNOCANCEL, Owner::Main, VK_TAB},
    {"Hi", MB_ABORTRETRYIGNORE | MB_DEFBUTTON2, Owner::Main, VK_LEFT},
    // The WM_COMMAND each way of choosing sends the box.
    {"Hi", MB_YESNOCANCEL | MB_DEFBUTTON2, Owner::Main, VK_RETURN},
    {"Hi", MB_YESNO | MB_DEFBUTTON3, Owner::Main, VK_RETURN},
    {"Hi", MB_YESNO, Owner::Main, VK_ESCAPE},
    {"Hi", MB_OKCANCEL, Owner::Main, VK_ESCAPE},
    {"Hi", MB_RETRYCANCEL, Owner::Main, VK_SPACE},
    {"Hi", MB_YESNOCANCEL, Owner::Main, 'n'},
    // Alignment, z-order and activation.
    {"Right aligned\nlines", MB_OK | MB_RIGHT, Owner::Main, 0},
    {"Hi", MB_OK | MB_TOPMOST, Owner::Main, 0},
    {"Hi", MB_OK | MB_SETFOREGROUND, Owner::Main, 0},
    // Modality, with an owner and without.
    {"Hi", MB_OK | MB_APPLMODAL, Owner::None, 0},
    {"Hi", MB_OK | MB_SYSTEMMODAL, Owner::Main, 0},
    {"Hi", MB_OK | MB_SYSTEMMODAL, Owner::None, 0},
    {"Hi", MB_OK | MB_TASKMODAL, Owner::Main, 0},
    {"Hi", MB_OK | MB_TASKMODAL, Owner::None, 0},
};

// Set just before MessageBoxA and cleared after the last report. While it is null, timer messages
// fall through to DefWindowProcA.
const Case* current = nullptr;
WNDPROC boxProcedure = nullptr;  // the box's own, under the probe's subclass
// The timer finds the box by this text, so it must be filled in before the box opens and must
// differ from the previous case's.
char currentCaption[32];
bool keysSent = false;
HWND mainWindow = nullptr;   // owns the boxes that have an owner; its timer drives them
HWND otherWindow = nullptr;  // another top-level window of the thread

const char* Relation(HWND window, HWND box) {
    if (window == nullptr) {
        return "none";
    }
    if (window == box) {
        return "the box";
    }
    if (window == mainWindow) {
        return "main";
    }
    if (window == otherWindow) {
        return "other";
    }
    return GetParent(window) == box ? "a control" : "another window";
}

void ReportControl(HWND box, HWND control) {
    char className[32] = "";
    GetClassNameA(control, className, sizeof className);
    char text[48] = "";
    GetWindowTextA(control, text, sizeof text);
    RECT r;
    GetWindowRect(control, &r);
    // The RECT is treated as two POINTs, hence the count of 2. They go from screen coordinates to
    // the box's client area, so the printed position excludes its frame and caption.
    MapWindowPoints(nullptr, box, reinterpret_cast<POINT*>(&r), 2);
    const int id = GetDlgCtrlID(control);
    // GetDlgItem gives one child for an id, so when two controls share an id, one of them gets the
    // "not GetDlgItem's" note.
    std::printf("    %s %d '%s' style %08lx at %d,%d %dx%d%s%s\n", className, id, text,
                static_cast<unsigned long>(static_cast<DWORD>(GetWindowLongA(control, GWL_STYLE))),
                static_cast<int>(r.left), static_cast<int>(r.top), static_cast<int>(r.right - r.left),
                static_cast<int>(r.bottom - r.top), GetDlgItem(box, id) == control ? "" : ", not GetDlgItem's",
                GetFocus() == control ? ", focused" : "");
}

// EnumChildWindows also visits children of children, which the GetWindow walk in Report doesn't.
// Returning TRUE keeps the enumeration going.
BOOL CALLBACK CountChild(HWND child, LPARAM lParam) {
    auto* order = reinterpret_cast<std::string*>(lParam);
    *order += ' ' + std::to_string(GetDlgCtrlID(child));
    return TRUE;
}

// Runs on the thread that owns the box. GetFocus reports only the calling thread's focus, so
// calling this from another thread would lose it.
void Report(HWND box) {
    RECT outer, client;
    GetWindowRect(box, &outer);
    GetClientRect(box, &client);
    std::printf("  box %dx%d, client %dx%d; style %08lx, ex style %08lx; owner %s\n",
                static_cast<int>(outer.right - outer.left), static_cast<int>(outer.bottom - outer.top),
                static_cast<int>(client.right), static_cast<int>(client.bottom),
                static_cast<unsigned long>(static_cast<DWORD>(GetWindowLongA(box, GWL_STYLE))),
                static_cast<unsigned long>(static_cast<DWORD>(GetWindowLongA(box, GWL_EXSTYLE))),
                Relation(GetWindow(box, GW_OWNER), box));
    std::printf("  main %s, other %s, focus %s\n", IsWindowEnabled(mainWindow) ? "enabled" : "disabled",
                IsWindowEnabled(otherWindow) ? "enabled" : "disabled", Relation(GetFocus(), box));
    std::string order;
    // Walks the direct children from the top of the z-order down. Each id is added in the format
    // CountChild uses, so children 6, 7 and 2 give " 6 7 2" and the two orders compare as plain
    // strings.
    for (HWND child = GetWindow(box, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        ReportControl(box, child);
        order += ' ' + std::to_string(GetDlgCtrlID(child));
    }
    std::string enumerated;
    EnumChildWindows(box, CountChild, reinterpret_cast<LPARAM>(&enumerated));
    std::printf("  EnumChildWindows%s%s\n", enumerated == order ? " in the same order" : ":", 
                enumerated == order ? "" : enumerated.c_str());
}

// A letter as its character, other keys pressed and released.
void PostKey(HWND focus, WPARAM key) {
    // Lower-case letter codes overlap virtual keys: 'n' is 0x6E, which as a key code is
    // VK_DECIMAL. A letter therefore goes as WM_CHAR, and a virtual key from 0x61 to 0x7A, such as
    // VK_F1, can't be used in the table.
    if (key >= 'a' && key <= 'z') {
        PostMessageA(focus, WM_CHAR, key, 1);
        return;
    }
    // Posted rather than sent, so that the box's own message loop retrieves it and can treat it as
    // dialog keyboard input.
    PostMessageA(focus, WM_KEYDOWN, key, 1);
    // The low bits are a repeat count of 1; the top two bits say that the key was down before and
    // is now being released.
    PostMessageA(focus, WM_KEYUP, key, 0xC0000001);
}

// Prints each WM_COMMAND before the box's own procedure acts on it, then passes every message on
// unchanged. A null lParam means that no control sent the command, and is printed as "no control
// 0".
LRESULT CALLBACK BoxSubclass(HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND) {
        const auto from = reinterpret_cast<HWND>(lParam);
        std::printf("  WM_COMMAND %d, code %d, from %s %d\n", LOWORD(wParam), HIWORD(wParam),
                    from == nullptr ? "no control" : (GetParent(from) == box ? "the control" : "another window"),
                    from != nullptr ? GetDlgCtrlID(from) : 0);
    }
    return CallWindowProcA(boxProcedure, box, message, wParam, lParam);
}

// Serves both top-level windows, though only mainWindow has the timer. It runs while WinMain is
// blocked in MessageBoxA, because the box's modal loop dispatches this thread's messages.
LRESULT CALLBACK MainProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_HELP) {
        const auto* help = reinterpret_cast<const HELPINFO*>(lParam);
        const HWND box = FindWindowA("#32770", currentCaption);
        std::printf("  WM_HELP: size %u, context type %d, control %d, item %s, context %lu\n",
                    static_cast<unsigned>(help->cbSize), help->iContextType, help->iCtrlId,
                    Relation(static_cast<HWND>(help->hItemHandle), box),
                    static_cast<unsigned long>(help->dwContextId));
        return TRUE;
    }
    if (message == WM_TIMER && current != nullptr) {
        const HWND box = FindWindowA("#32770", currentCaption);
        // The box isn't there yet, or a key has already closed it. The timer is left running, so
        // the next tick looks again.
        if (box == nullptr) {
            return 0;
        }
        // A case with a key takes two ticks: this one reports the starting state and posts the
        // key, and the next reports what the key changed. If the key closes the box, there is no
        // second report.
        if (current->key != 0 && !keysSent) {
            Report(box);
            // The subclass goes in before the key is posted, so that the WM_COMMAND the key causes
            // is seen. It stays for the rest of the box's life and also prints commands that
            // closing brings.
            boxProcedure = reinterpret_cast<WNDPROC>(
                SetWindowLongPtrA(box, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(BoxSubclass)));
            PostKey(GetFocus(), current->key);
            keysSent = true;
            return 0;
        }
        KillTimer(window, 1);
        if (current->key != 0) {
            std::printf("  after the key:\n");
        }
        Report(box);
        // Posted, so this handler finishes and clears current before the box deals with the close.
        PostMessageA(box, WM_CLOSE, 0, 0);
        current = nullptr;
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    WNDCLASSA wc{};
    wc.lpfnWndProc = MainProcedure;
    wc.hInstance = instance;
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    wc.lpszClassName = "MessageBoxFlagsProbe";
    RegisterClassA(&wc);
    // Neither window is ever shown. Hidden windows still receive timer messages and can still be
    // enabled or disabled, which is all the probe needs.
    mainWindow = CreateWindowExA(0, "MessageBoxFlagsProbe", "Message box flags probe", WS_OVERLAPPEDWINDOW, 0, 0,
                                 200, 100, nullptr, nullptr, instance, nullptr);
    otherWindow = CreateWindowExA(0, "MessageBoxFlagsProbe", "Another window", WS_OVERLAPPEDWINDOW, 220, 0, 200,
                                  100, nullptr, nullptr, instance, nullptr);
    int index = 0;
    for (const Case& box : kCases) {
        std::snprintf(currentCaption, sizeof currentCaption, "Box %d", index++);
        std::printf("%s: type %05x, %d characters, %s\n", currentCaption, box.type, lstrlenA(box.text),
                    box.owner == Owner::Main ? "owned" : "no owner");
        current = &box;
        keysSent = false;
        // Must follow the setting of the caption, current and keysSent, which the timer handler
        // reads. Reusing id 1 replaces a timer left running by a case whose key closed its box.
        SetTimer(mainWindow, 1, 20, nullptr);
        // Blocks until the box closes, by the key or by the timer's WM_CLOSE.
        const int result = MessageBoxA(box.owner == Owner::Main ? mainWindow : nullptr, box.text, currentCaption,
                                       box.type);
        // The same two windows are checked again, to show whether those disabled for the box have
        // been enabled once more.
        std::printf("  returned %d; main %s, other %s\n", result, IsWindowEnabled(mainWindow) ? "enabled" : "disabled",
                    IsWindowEnabled(otherWindow) ? "enabled" : "disabled");
        // Flushed after each case, so finished results are kept if a later box never returns.
        std::fflush(stdout);
    }
    DestroyWindow(otherWindow);
    DestroyWindow(mainWindow);
    return 0;
}
