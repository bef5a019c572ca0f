// A scrolling list of 100 numbered lines: each line a band of its own colour
// with its number in binary as black and white squares. The vertical scroll
// bar moves the list a line, a page or to the thumb; the window scrolls its
// pixels with ScrollWindow and paints only the lines uncovered.
#include <windows.h>

namespace {

// Line numbers run from 0 to 99, which the seven binary squares of PaintLine can hold, as seven
// bits reach 127.
constexpr int kLines = 100;
constexpr int kLineHeight = 16;
// Painting and scrolling both count from this, so it has to agree with the position of the
// vertical bar.
int top = 0;  // the first line shown

COLORREF LineColour(int line) {
    return RGB((line * 37) % 200 + 40, (line * 91) % 200 + 40, (line * 53) % 200 + 40);
}

void PaintLine(HDC dc, int line, int y, int width) {
    RECT band{0, y, width, y + kLineHeight};
    HBRUSH brush = CreateSolidBrush(LineColour(line));
    FillRect(dc, &band, brush);
    DeleteObject(brush);
    for (int bit = 0; bit < 7; ++bit) {
        RECT square{8 + bit * 14, y + 3, 18 + bit * 14, y + 13};
        const int stock = ((line >> (6 - bit)) & 1) != 0 ? BLACK_BRUSH : WHITE_BRUSH;
        FillRect(dc, &square, static_cast<HBRUSH>(GetStockObject(stock)));
    }
}

void SetBar(HWND hwnd) {
    RECT client;
    GetClientRect(hwnd, &client);
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMin = 0;
    info.nMax = kLines - 1;
    // Only whole lines count towards the page: a client area 200 pixels high gives 12, not 12.5.
    info.nPage = static_cast<UINT>(client.bottom / kLineHeight);
    info.nPos = top;
    SetScrollInfo(hwnd, SB_VERT, &info, TRUE);
    // The bar limits the position to its range less the page, so the value is read back. With top
    // at 90 and a page grown to 20 lines, the bar keeps 80.
    top = GetScrollPos(hwnd, SB_VERT);
}

void ScrollTo(HWND hwnd, int line) {
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    GetScrollInfo(hwnd, SB_VERT, &info);
    const int last = info.nMax - static_cast<int>(info.nPage) + 1;
    line = line < 0 ? 0 : line > last ? last : line;
    if (line == top) {
        return;
    }
    ScrollWindow(hwnd, 0, (top - line) * kLineHeight, nullptr, nullptr);
    // This has to change before UpdateWindow, because WM_PAINT works out from it which line
    // belongs in the uncovered strip.
    top = line;
    SetScrollPos(hwnd, SB_VERT, top, TRUE);
    // Sends WM_PAINT at once instead of waiting for the queue to empty, so the strip is filled
    // before the next scroll message is handled.
    UpdateWindow(hwnd);
}

LRESULT CALLBACK ListProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_SIZE:
        SetBar(hwnd);
        return 0;
    case WM_VSCROLL: {
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        info.fMask = SIF_ALL;
        GetScrollInfo(hwnd, SB_VERT, &info);
        switch (LOWORD(wParam)) {
        case SB_LINEUP:
            ScrollTo(hwnd, top - 1);
            break;
        case SB_LINEDOWN:
            ScrollTo(hwnd, top + 1);
            break;
        case SB_PAGEUP:
            ScrollTo(hwnd, top - static_cast<int>(info.nPage));
            break;
        case SB_PAGEDOWN:
            ScrollTo(hwnd, top + static_cast<int>(info.nPage));
            break;
        case SB_THUMBTRACK:
            // nTrackPos is the thumb's position during the drag. ScrollTo limits it, as it does
            // the results of the line and page steps.
            ScrollTo(hwnd, info.nTrackPos);
            break;
        default:
            break;
        }
        return 0;
    }
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(hwnd, &paint);
        RECT client;
        GetClientRect(hwnd, &client);
        // The first line is rounded down and the end rounded up, so lines cut by the edge of the
        // invalid area are painted whole. With top at 10 and an area from y 20 to 50, first is 11
        // and end is 14.
        const int first = top + paint.rcPaint.top / kLineHeight;
        const int end = top + (paint.rcPaint.bottom + kLineHeight - 1) / kLineHeight;
        for (int line = first; line < end && line < kLines; ++line) {
            PaintLine(dc, line, (line - top) * kLineHeight, client.right);
        }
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
    WNDCLASSA wc{};
    wc.lpfnWndProc = ListProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    wc.lpszClassName = "ScrollList";
    if (RegisterClassA(&wc) == 0) {
        return 1;
    }
    HWND hwnd = CreateWindowA("ScrollList", "Scroll list", WS_OVERLAPPEDWINDOW | WS_VSCROLL, CW_USEDEFAULT,
                              CW_USEDEFAULT, 320, 240, nullptr, nullptr, instance, nullptr);
    if (hwnd == nullptr) {
        return 1;
    }
    ShowWindow(hwnd, show);
    UpdateWindow(hwnd);
    MSG msg;
    // GetMessageA returns 0 for WM_QUIT and -1 on an error, and both end the loop.
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return static_cast<int>(msg.wParam);
}
