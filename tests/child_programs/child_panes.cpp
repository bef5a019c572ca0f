// A classic Win32 program with child windows: a parent holding three
// coloured panes with borders, two of them overlapping. A click in a pane
// darkens it and marks where it landed; a click in the blue pane also moves
// it down; the parent counts the clicks its panes tell it of in a bar along
// its bottom, and marks clicks on itself with a yellow square.
#include <windows.h>
#include <windowsx.h>

namespace {

// One pane's look and click state. The place is in the parent's client coordinates, the mark in
// the pane's own, so the mark travels with the pane when it moves.
struct Pane {
    COLORREF colour;
    COLORREF clicked;
    RECT place;
    bool hit = false;
    POINT mark{};
};

// The order fixes the child ids, 1 to 3. The first two panes share the area from (100, 60) to
// (140, 120).
Pane panes[] = {
    {RGB(255, 0, 0), RGB(128, 0, 0), {20, 20, 140, 120}},
    {RGB(0, 160, 0), RGB(0, 80, 0), {100, 60, 220, 160}},
    {RGB(0, 0, 255), RGB(0, 0, 128), {240, 30, 340, 180}},
};
int notified = 0;

// Works only for windows created with ids 1 to 3, as the id less one is used as an index
// unchecked.
Pane& PaneOf(HWND hwnd) {
    return panes[GetDlgCtrlID(hwnd) - 1];
}

void Square(HDC dc, POINT at, COLORREF colour) {
    const HBRUSH brush = CreateSolidBrush(colour);
    // FillRect leaves out the right and bottom edges, so this is 7 by 7 pixels centred on the
    // point: x = 50 covers 47 to 53.
    const RECT square{at.x - 3, at.y - 3, at.x + 4, at.y + 4};
    FillRect(dc, &square, brush);
    DeleteObject(brush);
}

LRESULT CALLBACK PaneProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_LBUTTONDOWN: {
        Pane& pane = PaneOf(hwnd);
        // A second click brings the first colour back and hides the mark, which is painted only
        // while this is set.
        pane.hit = !pane.hit;
        pane.mark = POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        InvalidateRect(hwnd, nullptr, TRUE);
        if (GetDlgCtrlID(hwnd) == 3) {
            RECT rect;
            GetWindowRect(hwnd, &rect);
            // GetWindowRect answers in screen coordinates but MoveWindow places a child in its
            // parent's client area. Mapping the rectangle as two points converts both corners.
            MapWindowPoints(nullptr, GetParent(hwnd), reinterpret_cast<POINT*>(&rect), 2);
            // The size comes from the whole window, border included, so it stays 100 by 150 while
            // the top goes from 30 to 50 on the first click.
            MoveWindow(hwnd, rect.left, rect.top + 20, rect.right - rect.left, rect.bottom - rect.top, TRUE);
        }
        return 0;
    }
    case WM_PAINT: {
        PAINTSTRUCT paint;
        const HDC dc = BeginPaint(hwnd, &paint);
        const Pane& pane = PaneOf(hwnd);
        RECT client;
        GetClientRect(hwnd, &client);
        const HBRUSH brush = CreateSolidBrush(pane.hit ? pane.clicked : pane.colour);
        FillRect(dc, &client, brush);
        DeleteObject(brush);
        if (pane.hit) {
            Square(dc, pane.mark, RGB(0, 0, 0));
        }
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
        for (int i = 0; i < 3; ++i) {
            const RECT& place = panes[i].place;
            // For a child window the menu argument carries its id, which PaneOf relies on.
            // WS_CLIPSIBLINGS keeps the overlapping panes from painting over each other.
            CreateWindowExA(0, "ChildPane", nullptr, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_CLIPSIBLINGS, place.left,
                            place.top, place.right - place.left, place.bottom - place.top, hwnd,
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(i + 1)),
                            reinterpret_cast<const CREATESTRUCTA*>(lParam)->hInstance, nullptr);
        }
        return 0;
    case WM_PARENTNOTIFY:
        // Windows sends this message for a child's creation and destruction too, so the low word
        // must be checked before counting.
        if (LOWORD(wParam) == WM_LBUTTONDOWN) {
            ++notified;
            // Covers the client width and a margin above and below the painted bar, so the longer
            // bar is drawn whole.
            const RECT bar{0, 220, 360, 240};
            InvalidateRect(hwnd, &bar, TRUE);
        }
        return 0;
    case WM_LBUTTONDOWN: {
        // Drawn straight to the window and stored nowhere, so the square lasts only until that
        // spot is erased.
        const HDC dc = GetDC(hwnd);
        Square(dc, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}, RGB(255, 255, 0));
        ReleaseDC(hwnd, dc);
        return 0;
    }
    case WM_PAINT: {
        PAINTSTRUCT paint;
        const HDC dc = BeginPaint(hwnd, &paint);
        // Each click adds 30 pixels: three clicks reach x = 90, twelve fill the 360 wide client
        // area, and none leaves the bar empty.
        const RECT bar{0, 225, notified * 30, 235};
        // A stock brush belongs to the system, so it is not deleted here.
        FillRect(dc, &bar, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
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
    wc.lpszClassName = "ChildPanes";
    WNDCLASSA pane{};
    pane.lpfnWndProc = PaneProc;
    pane.hInstance = instance;
    pane.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    pane.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    pane.lpszClassName = "ChildPane";
    // Both classes must exist before the parent window is created, because its WM_CREATE makes the
    // panes during that call.
    if (!RegisterClassA(&wc) || !RegisterClassA(&pane)) {
        return 1;
    }
    const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
    // This is the wanted client area; the call below grows it by the frame and caption, so the
    // bar's coordinates up to y = 240 fit.
    RECT outer{0, 0, 360, 240};
    AdjustWindowRect(&outer, style, FALSE);
    const HWND window = CreateWindowExA(0, "ChildPanes", "Child panes", style, 100, 100, outer.right - outer.left,
                                        outer.bottom - outer.top, nullptr, nullptr, instance, nullptr);
    if (window == nullptr) {
        return 1;
    }
    ShowWindow(window, showCommand);
    UpdateWindow(window);
    MSG msg;
    // GetMessageA returns 0 for the quit message and -1 on an error, and either ends the loop.
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return static_cast<int>(msg.wParam);
}
