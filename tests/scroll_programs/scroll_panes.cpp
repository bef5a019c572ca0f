// Two scrolling panes in a scrolling window. Each pane is a child window
// with its own scroll bars over a grid of coloured cells: the left one
// scrolls up and down, the right one both ways. Each scrolls its pixels with
// ScrollWindow and paints the cells uncovered. The main window's own bar
// moves both panes with ScrollWindowEx and SW_SCROLLCHILDREN.
#include <windows.h>

namespace {

constexpr int kRows = 40;
constexpr int kColumns = 3;
constexpr int kCellHeight = 12;
constexpr int kCellWidth = 111;
constexpr int kMainStep = 5;  // pixels per line of the main window's bar

struct Pane {
    int row = 0;  // the first row shown
    int x = 0;    // the pixel column shown at the left
};
Pane panes[2];
int mainLine = 0;

// A pane by its id (1 or 2), known from its creation on.
Pane& PaneOf(HWND hwnd) {
    return panes[GetDlgCtrlID(hwnd) == 1 ? 0 : 1];
}

COLORREF CellColour(int row, int column) {
    return RGB((row * 37 + column * 71) % 200 + 40, (row * 91) % 200 + 40, (row * 53 + column * 29) % 200 + 40);
}

// Sets a bar's range and page and returns the position the bar keeps.
int SetBar(HWND hwnd, int bar, int max, int page, int pos) {
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMax = max;
    info.nPage = static_cast<UINT>(page);
    info.nPos = pos;
    SetScrollInfo(hwnd, bar, &info, TRUE);
    return GetScrollPos(hwnd, bar);
}

// The position a scroll message asks for, from `pos`, `line` a line.
int Requested(HWND hwnd, int bar, WPARAM wParam, int pos, int line = 1) {
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    GetScrollInfo(hwnd, bar, &info);
    int wanted = pos;
    switch (LOWORD(wParam)) {
    case SB_LINEUP:
        wanted = pos - line;
        break;
    case SB_LINEDOWN:
        wanted = pos + line;
        break;
    case SB_PAGEUP:
        wanted = pos - static_cast<int>(info.nPage);
        break;
    case SB_PAGEDOWN:
        wanted = pos + static_cast<int>(info.nPage);
        break;
    case SB_THUMBTRACK:
        wanted = info.nTrackPos;
        break;
    default:
        break;
    }
    const int last = info.nMax - static_cast<int>(info.nPage) + 1;
    return wanted < info.nMin ? info.nMin : wanted > last ? last : wanted;
}

LRESULT CALLBACK PaneProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_SIZE: {
        Pane& pane = PaneOf(hwnd);
        pane.row = SetBar(hwnd, SB_VERT, kRows - 1, HIWORD(lParam) / kCellHeight, pane.row);
        if ((GetWindowLongA(hwnd, GWL_STYLE) & WS_HSCROLL) != 0) {
            pane.x = SetBar(hwnd, SB_HORZ, kColumns * kCellWidth - 1, LOWORD(lParam), pane.x);
        }
        return 0;
    }
    case WM_VSCROLL: {
        Pane& pane = PaneOf(hwnd);
        const int row = Requested(hwnd, SB_VERT, wParam, pane.row);
        if (row != pane.row) {
            ScrollWindow(hwnd, 0, (pane.row - row) * kCellHeight, nullptr, nullptr);
            pane.row = row;
            SetScrollPos(hwnd, SB_VERT, row, TRUE);
            UpdateWindow(hwnd);
        }
        return 0;
    }
    case WM_HSCROLL: {
        Pane& pane = PaneOf(hwnd);
        // A line of the horizontal bar is ten pixels.
        const int x = Requested(hwnd, SB_HORZ, wParam, pane.x, 10);
        if (x != pane.x) {
            ScrollWindow(hwnd, pane.x - x, 0, nullptr, nullptr);
            pane.x = x;
            SetScrollPos(hwnd, SB_HORZ, x, TRUE);
            UpdateWindow(hwnd);
        }
        return 0;
    }
    case WM_PAINT: {
        const Pane& pane = PaneOf(hwnd);
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(hwnd, &paint);
        for (int row = pane.row; row < kRows; ++row) {
            const int y = (row - pane.row) * kCellHeight;
            if (y >= paint.rcPaint.bottom) {
                break;
            }
            for (int column = 0; column < kColumns; ++column) {
                RECT cell{column * kCellWidth - pane.x, y, (column + 1) * kCellWidth - pane.x, y + kCellHeight};
                HBRUSH brush = CreateSolidBrush(CellColour(row, column));
                FillRect(dc, &cell, brush);
                DeleteObject(brush);
            }
        }
        EndPaint(hwnd, &paint);
        return 0;
    }
    default:
        return DefWindowProcA(hwnd, message, wParam, lParam);
    }
}

LRESULT CALLBACK MainProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE: {
        const HINSTANCE instance = reinterpret_cast<const CREATESTRUCTA*>(lParam)->hInstance;
        CreateWindowA("ScrollPane", "", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL, 10, 20, 130,
                                      150, hwnd, reinterpret_cast<HMENU>(1), instance, nullptr);
        CreateWindowA("ScrollPane", "", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_HSCROLL, 150, 20,
                          130, 150, hwnd, reinterpret_cast<HMENU>(2), instance, nullptr);
        SetBar(hwnd, SB_VERT, 9, 5, 0);
        return 0;
    }
    case WM_VSCROLL: {
        const int line = Requested(hwnd, SB_VERT, wParam, mainLine);
        if (line != mainLine) {
            ScrollWindowEx(hwnd, 0, (mainLine - line) * kMainStep, nullptr, nullptr, nullptr, nullptr,
                           SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE);
            mainLine = line;
            SetScrollPos(hwnd, SB_VERT, line, TRUE);
            UpdateWindow(hwnd);
        }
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
    wc.lpfnWndProc = PaneProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    wc.lpszClassName = "ScrollPane";
    if (RegisterClassA(&wc) == 0) {
        return 1;
    }
    wc.lpfnWndProc = MainProc;
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH));
    wc.lpszClassName = "ScrollPanes";
    if (RegisterClassA(&wc) == 0) {
        return 1;
    }
    HWND hwnd = CreateWindowA("ScrollPanes", "Scroll panes", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_VSCROLL,
                              CW_USEDEFAULT, CW_USEDEFAULT, 320, 240, nullptr, nullptr, instance, nullptr);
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
