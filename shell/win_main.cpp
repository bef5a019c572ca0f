// WinMain: registers the window class, opens the window and runs the
// message loop until the quit message.
//
// Failures end the program with code 1: a class that cannot be registered
// (after the message box), a window that cannot be created, and a message
// loop that reports an error.
#include "main_window.h"

namespace {
constexpr int EXIT_FAILED = 1;
}  // namespace

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow) {
    (void)hPrevInstance;
    (void)lpCmdLine;
    static const char className[] = "Pelloma";

    WNDCLASSA windowClass;
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = MainWndProc;
    windowClass.cbClsExtra = 0;
    windowClass.cbWndExtra = 0;
    windowClass.hInstance = hInstance;
    windowClass.hIcon = LoadIconA(nullptr, IDI_APPLICATION);
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    windowClass.lpszMenuName = nullptr;
    windowClass.lpszClassName = className;

    if (RegisterClassA(&windowClass) == 0) {
        MessageBoxA(nullptr, "Program requires Windows NT!", className, MB_ICONERROR);
        return EXIT_FAILED;
    }

    const HWND hwnd = CreateWindowExA(0, className, "Pelloma Showcase", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                                      CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, hInstance,
                                      nullptr);
    if (hwnd == nullptr) {
        return EXIT_FAILED;
    }
    ShowWindow(hwnd, nCmdShow);
    UpdateWindow(hwnd);

    MSG msg;
    BOOL result;
    while ((result = GetMessageA(&msg, nullptr, 0, 0)) != 0) {
        if (result == -1) {
            return EXIT_FAILED;
        }
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return static_cast<int>(msg.wParam);
}
