// A classic program that shows a message box of each type, one after the
// other, over its own window, and prints what each returned. Its window's
// timer starts the boxes, so they run in the window's message loop as a
// program's boxes do.
#include <windows.h>

#include <cstdio>

namespace {

// WinMain creates one window and sets a 100 ms timer, and the first WM_TIMER makes Procedure walk
// kBoxes, waiting in each MessageBoxA until that box is closed. The results go to stdout in table
// order, as lines such as "box 0 returned 1" when OK is chosen. Destroying the window after the
// last box posts the quit message that ends WinMain's loop.
struct Box {
    const char* text;
    UINT type;
};

// An entry's index is the number in its caption and its output line, so inserting one renumbers
// those after it.
const Box kBoxes[] = {
    {"Hello, world!", MB_OK},
    {"Save the changes before closing?", MB_OKCANCEL},
    {"The device is not ready.", MB_ABORTRETRYIGNORE},
    {"Keep the new settings?", MB_YESNOCANCEL | MB_DEFBUTTON2},
    {"Delete the file?", MB_YESNO},
    {"The drive could not be read.", MB_RETRYCANCEL},
    {"The operation timed out.", MB_CANCELTRYCONTINUE},
    {"An error stopped the program.", MB_OK | MB_ICONHAND},
    {"Replace the existing file?", MB_YESNO | MB_ICONQUESTION},
    {"The disk is nearly full.", MB_OKCANCEL | MB_ICONEXCLAMATION},
    {"Two lines of text:\nthe second one is longer than the first.", MB_OK | MB_ICONASTERISK},
    {"A long message, of many words, that is wider than the box may be, so that its words wrap onto the lines below "
     "the first one, and the box is only as wide as the widest line.",
     MB_YESNOCANCEL},
};

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_TIMER: {
        // The timer repeats, and a message box's own loop still dispatches WM_TIMER to this
        // window, so without this a second walk would start inside the first.
        KillTimer(window, 1);
        int index = 0;
        for (const Box& box : kBoxes) {
            char caption[16];
            std::snprintf(caption, sizeof caption, "Box %d", index);
            const int result = MessageBoxA(window, box.text, caption, box.type);
            std::printf("box %d returned %d\n", index++, result);
            // Sends the line out before the next box blocks, even when stdout is a fully buffered
            // pipe.
            std::fflush(stdout);
        }
        DestroyWindow(window);
        return 0;
    }
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show) {
    WNDCLASSA wc{};
    wc.lpfnWndProc = Procedure;
    wc.hInstance = instance;
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    wc.lpszClassName = "MessageBoxes";
    RegisterClassA(&wc);
    const HWND window = CreateWindowExA(0, "MessageBoxes", "Message boxes", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200,
                                        nullptr, nullptr, instance, nullptr);
    ShowWindow(window, show == 0 ? SW_SHOWNORMAL : show);
    UpdateWindow(window);
    SetTimer(window, 1, 100, nullptr);
    MSG msg;
    // GetMessageA gives 0 for WM_QUIT and -1 for an error, so both end the loop.
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return 0;
}
