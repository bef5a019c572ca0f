// A classic program that centres text with DrawTextA: one line in the
// middle of the client area, a framed box with centred lines and a word-
// wrapped paragraph, and the box's own frame and fill, which are no text.
#include <windows.h>

namespace {

LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        const HDC dc = BeginPaint(hwnd, &ps);
        RECT client;
        GetClientRect(hwnd, &client);
        SetBkMode(dc, TRANSPARENT);
        DrawTextA(dc, "Centred in the window", -1, &client, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
        const RECT box{40, 20, 360, 110};
        const HBRUSH fill = CreateSolidBrush(RGB(255, 255, 192));
        FillRect(dc, &box, fill);
        DeleteObject(fill);
        const HBRUSH edge = CreateSolidBrush(RGB(255, 0, 0));
        FrameRect(dc, &box, edge);
        DeleteObject(edge);
        SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
        RECT inside = box;
        DrawTextA(dc, "Centred lines\nin a box\n&Underlined prefix", -1, &inside, DT_CENTER);
        RECT paragraph{40, 190, 360, 290};
        SetTextColor(dc, RGB(0, 0, 160));
        DrawTextA(dc, "A paragraph broken between its words to fit the width of its rectangle, centred line by line.",
                  -1, &paragraph, DT_CENTER | DT_WORDBREAK);
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcA(hwnd, message, wParam, lParam);
    }
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show) {
    WNDCLASSA wc{};
    wc.lpfnWndProc = Procedure;
    wc.hInstance = instance;
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    wc.lpszClassName = "TextCentred";
    RegisterClassA(&wc);
    const HWND hwnd = CreateWindowExA(0, "TextCentred", "Text centred", WS_POPUP, 0, 0, 400, 300, nullptr, nullptr,
                                      instance, nullptr);
    ShowWindow(hwnd, show == 0 ? SW_SHOWNORMAL : show);
    UpdateWindow(hwnd);
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        DispatchMessageA(&msg);
    }
    return 0;
}
