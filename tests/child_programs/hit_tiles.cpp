// A classic Win32 program that answers WM_NCHITTEST and WM_MOUSEACTIVATE
// itself: a parent with four tiles. A pane of glass lies over the red tile
// and lets every click through (HTTRANSPARENT) to what is under it; the
// green tile calls its left half a border, so clicks there come as
// non-client presses (marked blue) and clicks on its right half as client
// presses (marked black); the grey tile eats every other press
// (MA_ACTIVATEANDEAT) and marks the rest. The parent marks clicks on itself
// yellow, and calls the navy strip along its top a caption, by which the
// window can be dragged.
#include <windows.h>
#include <windowsx.h>

namespace {

enum Tile { kRed = 1, kGlass, kGreen, kGrey };

struct Place {
    int id;
    COLORREF colour;
    RECT rect;
};

// The glass is made first, so that it lies above the red tile.
const Place kTiles[] = {
    {kGlass, RGB(200, 220, 255), {90, 60, 210, 150}},
    {kRed, RGB(255, 0, 0), {20, 20, 140, 130}},
    {kGreen, RGB(0, 160, 0), {230, 20, 340, 90}},
    {kGrey, RGB(160, 160, 160), {230, 120, 340, 200}},
};
int greyPresses = 0;
constexpr int kStripHeight = 12;

void Square(HWND hwnd, POINT at, COLORREF colour) {
    const HDC dc = GetDC(hwnd);
    const HBRUSH brush = CreateSolidBrush(colour);
    const RECT square{at.x - 3, at.y - 3, at.x + 4, at.y + 4};
    FillRect(dc, &square, brush);
    DeleteObject(brush);
    ReleaseDC(hwnd, dc);
}

COLORREF ColourOf(HWND hwnd) {
    for (const Place& tile : kTiles) {
        if (tile.id == GetDlgCtrlID(hwnd)) {
            return tile.colour;
        }
    }
    return RGB(255, 255, 255);
}

LRESULT CALLBACK TileProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    const int id = GetDlgCtrlID(hwnd);
    switch (message) {
    case WM_NCHITTEST:
        if (id == kGlass) {
            return HTTRANSPARENT;
        }
        if (id == kGreen) {
            POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
            ScreenToClient(hwnd, &at);
            RECT client;
            GetClientRect(hwnd, &client);
            if (at.x < client.right / 2) {
                return HTBORDER;
            }
        }
        return DefWindowProcA(hwnd, message, wParam, lParam);
    case WM_MOUSEACTIVATE:
        if (id == kGrey && ++greyPresses % 2 == 1) {
            return MA_ACTIVATEANDEAT;
        }
        return DefWindowProcA(hwnd, message, wParam, lParam);
    case WM_NCLBUTTONDOWN: {
        POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        ScreenToClient(hwnd, &at);
        Square(hwnd, at, RGB(0, 0, 255));
        return 0;
    }
    case WM_LBUTTONDOWN:
        Square(hwnd, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}, RGB(0, 0, 0));
        return 0;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        const HDC dc = BeginPaint(hwnd, &paint);
        RECT client;
        GetClientRect(hwnd, &client);
        const HBRUSH brush = CreateSolidBrush(ColourOf(hwnd));
        FillRect(dc, &client, brush);
        DeleteObject(brush);
        EndPaint(hwnd, &paint);
        return 0;
    }
    default:
        return DefWindowProcA(hwnd, message, wParam, lParam);
    }
}

LRESULT CALLBACK WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        for (const Place& tile : kTiles) {
            CreateWindowExA(0, "HitTile", nullptr, WS_CHILD | WS_VISIBLE | WS_BORDER, tile.rect.left, tile.rect.top,
                            tile.rect.right - tile.rect.left, tile.rect.bottom - tile.rect.top, hwnd,
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(tile.id)),
                            reinterpret_cast<const CREATESTRUCTA*>(lParam)->hInstance, nullptr);
        }
        return 0;
    case WM_NCHITTEST: {
        const LRESULT hit = DefWindowProcA(hwnd, message, wParam, lParam);
        POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        ScreenToClient(hwnd, &at);
        return hit == HTCLIENT && at.y < kStripHeight ? HTCAPTION : hit;
    }
    case WM_LBUTTONDOWN:
        Square(hwnd, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}, RGB(255, 255, 0));
        return 0;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        const HDC dc = BeginPaint(hwnd, &paint);
        RECT strip;
        GetClientRect(hwnd, &strip);
        strip.bottom = kStripHeight;
        const HBRUSH navy = CreateSolidBrush(RGB(0, 0, 128));
        FillRect(dc, &strip, navy);
        DeleteObject(navy);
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

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand) {
    WNDCLASSA wc{};
    wc.lpfnWndProc = WndProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    wc.lpszClassName = "HitTiles";
    WNDCLASSA tile{};
    tile.lpfnWndProc = TileProc;
    tile.hInstance = instance;
    tile.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    tile.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    tile.lpszClassName = "HitTile";
    if (!RegisterClassA(&wc) || !RegisterClassA(&tile)) {
        return 1;
    }
    const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
    RECT outer{0, 0, 360, 220};
    AdjustWindowRect(&outer, style, FALSE);
    const HWND window = CreateWindowExA(0, "HitTiles", "Hit tiles", style, 100, 100, outer.right - outer.left,
                                        outer.bottom - outer.top, nullptr, nullptr, instance, nullptr);
    if (window == nullptr) {
        return 1;
    }
    ShowWindow(window, showCommand);
    UpdateWindow(window);
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return static_cast<int>(msg.wParam);
}
