// A program for the web test of message boxes: a window, then a box with OK
// and two with OK and Cancel over it, each only once the one before has
// been closed; the window is then filled with a colour whose red, green and
// blue are what the three returned.
#include <windows.h>

namespace {

COLORREF answers = RGB(0, 0, 0);

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window, &paint);
        RECT client;
        GetClientRect(window, &client);
        HBRUSH brush = CreateSolidBrush(answers);
        FillRect(dc, &client, brush);
        DeleteObject(brush);
        EndPaint(window, &paint);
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
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    windowClass.lpszClassName = "MessageBoxProbe";
    RegisterClassA(&windowClass);
    HWND window = CreateWindowA("MessageBoxProbe", "Probe", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, 400,
                                300, nullptr, nullptr, instance, nullptr);
    ShowWindow(window, show);
    UpdateWindow(window);
    const int first = MessageBoxA(window, "first", "Probe", MB_OK);
    const int second = MessageBoxA(window, "second", "Probe", MB_OKCANCEL);
    const int third = MessageBoxA(window, "third", "Probe", MB_OKCANCEL);
    answers = RGB(first, second, third);
    InvalidateRect(window, nullptr, FALSE);
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return 0;
}
