// A scroll bar in system colours of the program's own: it sets the face,
// shadows, arrow and track colours at start, so the bar, its disabled up
// arrow and its dithered track show them. The bar pages a gauge in the
// client area; a click in the client area turns the highlight colour from
// white to cream, after which the track is drawn in COLOR_SCROLLBAR.
#include <windows.h>

namespace {

constexpr int kRange = 100;
constexpr int kPage = 10;
int position = 0;

void SetColour(int index, COLORREF colour) {
    SetSysColors(1, &index, &colour);
}

// The up arrow is disabled at the top, as a list does it.
void ShowPosition(HWND hwnd) {
    SetScrollPos(hwnd, SB_VERT, position, TRUE);
    EnableScrollBar(hwnd, SB_VERT, ESB_ENABLE_BOTH);
    if (position == 0) {
        EnableScrollBar(hwnd, SB_VERT, ESB_DISABLE_UP);
    }
    InvalidateRect(hwnd, nullptr, TRUE);
}

LRESULT CALLBACK BarProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE: {
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
        info.nMax = kRange - 1;
        info.nPage = kPage;
        SetScrollInfo(hwnd, SB_VERT, &info, TRUE);
        ShowPosition(hwnd);
        return 0;
    }
    case WM_VSCROLL: {
        const int last = kRange - kPage;
        const int step = LOWORD(wParam) == SB_PAGEDOWN ? kPage : LOWORD(wParam) == SB_PAGEUP ? -kPage : 0;
        const int moved = position + step < 0 ? 0 : position + step > last ? last : position + step;
        if (moved != position) {
            position = moved;
            ShowPosition(hwnd);
        }
        return 0;
    }
    case WM_LBUTTONDOWN:
        SetColour(COLOR_3DHILIGHT, RGB(250, 245, 200));
        return 0;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        const HDC dc = BeginPaint(hwnd, &paint);
        RECT client;
        GetClientRect(hwnd, &client);
        // The gauge: as far down as the bar has paged, in the highlight
        // selection colour; a swatch of the 3-D highlight beside it.
        const RECT gauge{20, 20, 60, 20 + position * (client.bottom - 40) / (kRange - kPage)};
        FillRect(dc, &gauge, GetSysColorBrush(COLOR_HIGHLIGHT));
        const RECT swatch{100, 20, 160, 80};
        FillRect(dc, &swatch, GetSysColorBrush(COLOR_3DHILIGHT));
        FrameRect(dc, &swatch, GetSysColorBrush(COLOR_3DDKSHADOW));
        EndPaint(hwnd, &paint);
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
    // The bar's colours, apart from the light edge the comparison finds the
    // thumb by; the highlight stays white for now.
    const INT indices[] = {COLOR_SCROLLBAR, COLOR_3DFACE, COLOR_3DSHADOW, COLOR_3DDKSHADOW, COLOR_BTNTEXT};
    const COLORREF colours[] = {RGB(180, 40, 40), RGB(200, 220, 200), RGB(60, 120, 60), RGB(20, 60, 20),
                                RGB(120, 0, 120)};
    SetSysColors(5, indices, colours);
    WNDCLASSA wc{};
    wc.lpfnWndProc = BarProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = "BarColours";
    if (RegisterClassA(&wc) == 0) {
        return 1;
    }
    HWND hwnd = CreateWindowA("BarColours", "Bar colours", WS_OVERLAPPEDWINDOW | WS_VSCROLL, CW_USEDEFAULT,
                              CW_USEDEFAULT, 320, 240, nullptr, nullptr, instance, nullptr);
    if (hwnd == nullptr) {
        return 1;
    }
    ShowWindow(hwnd, show);
    UpdateWindow(hwnd);
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return static_cast<int>(msg.wParam);
}
