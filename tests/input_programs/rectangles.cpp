// A classic Win32 program of the rectangle helpers: two boxes, their
// intersection and union, copies moved and grown or shrunk, and an empty
// rectangle, each drawn only where the helpers say it is not empty. A click
// inside a box (PtInRect) moves that box by ten pixels each way, and the
// rest follows from the helpers again; a row of squares counts the moves.
#include <windows.h>
#include <windowsx.h>

namespace {

// Holds two boxes as the only stored geometry and derives every other shape from them at each
// paint. A click that hits a box shifts it and counts the move, then the window is invalidated and
// the paint code works out the union, overlap and offset copies afresh. Nothing derived is kept
// between paints, so changing a box is enough to change the rest.
RECT first{20, 20, 120, 90};
RECT second{80, 50, 190, 140};
int moves = 0;

void Fill(HDC dc, const RECT& rect, COLORREF colour) {
    // Zero or negative width or height counts as empty, so callers can pass such results without
    // testing them first.
    if (IsRectEmpty(&rect)) {
        return;
    }
    const HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc, &rect, brush);
    DeleteObject(brush);
}

void Frame(HDC dc, const RECT& rect, COLORREF colour) {
    const HBRUSH brush = CreateSolidBrush(colour);
    FrameRect(dc, &rect, brush);
    DeleteObject(brush);
}

void Paint(HDC dc) {
    RECT both;
    RECT either;
    UnionRect(&either, &first, &second);
    // Drawn before the boxes, so their fills cover the outline wherever they share an edge with
    // the union.
    Frame(dc, either, RGB(0, 0, 0));
    Fill(dc, first, RGB(160, 160, 255));
    Fill(dc, second, RGB(160, 255, 160));
    // At the start the overlap is (80, 50, 120, 90). With the boxes apart the helper sets it to
    // all zeros, so the copy below still reads defined values.
    if (IntersectRect(&both, &first, &second)) {
        Fill(dc, both, RGB(255, 0, 0));
    }
    RECT grown;
    CopyRect(&grown, &both);
    InflateRect(&grown, 6, 4);
    Frame(dc, grown, RGB(200, 0, 200));
    RECT shrunk;
    CopyRect(&shrunk, &either);
    // The starting union (20, 20, 190, 140) becomes (220, 25, -10, 135), with right less than
    // left, so Fill draws nothing.
    InflateRect(&shrunk, -200, -5);  // narrower than nothing: empty
    Fill(dc, shrunk, RGB(0, 0, 0));
    RECT moved = first;
    OffsetRect(&moved, 180, 40);
    // The offset is not zero, so the rectangles differ and teal is chosen.
    Fill(dc, moved, EqualRect(&moved, &first) ? RGB(0, 0, 0) : RGB(0, 128, 128));
    RECT marker;
    SetRect(&marker, moved.left + 10, moved.top + 10, moved.left + 30, moved.top + 30);
    Fill(dc, marker, RGB(255, 255, 0));
    RECT cleared = marker;
    SetRectEmpty(&cleared);
    Fill(dc, cleared, RGB(0, 0, 0));
    const POINT probe{moved.left + 50, moved.top + 20};
    // PtInRect counts the left and top edges as inside but not the right and bottom. At the start
    // the box is (200, 60, 300, 130) and the probe (250, 80).
    if (PtInRect(&moved, probe)) {
        Fill(dc, RECT{probe.x - 2, probe.y - 2, probe.x + 3, probe.y + 3}, RGB(255, 128, 0));
    }
    // The row stops at 20 squares, the last spanning x 238 to 246, while the counter goes on.
    for (int i = 0; i < moves && i < 20; ++i) {
        Fill(dc, RECT{10 + 12 * i, 185, 18 + 12 * i, 193}, RGB(128, 64, 0));
    }
}

LRESULT CALLBACK WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_LBUTTONDOWN: {
        const POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        // Where the boxes overlap the first one takes the click, and only one box moves.
        if (PtInRect(&first, at)) {
            OffsetRect(&first, 10, 10);
            ++moves;
        } else if (PtInRect(&second, at)) {
            OffsetRect(&second, 10, 10);
            ++moves;
        }
        // TRUE erases the background, since a moved box leaves its old place uncovered.
        InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
    }
    case WM_PAINT: {
        PAINTSTRUCT ps;
        const HDC dc = BeginPaint(hwnd, &ps);
        Paint(dc);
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

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand) {
    WNDCLASSA wc{};
    wc.lpfnWndProc = WndProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    wc.lpszClassName = "Rectangles";
    if (!RegisterClassA(&wc)) {
        return 1;
    }
    const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
    RECT outer{0, 0, 300, 200};
    AdjustWindowRect(&outer, style, FALSE);
    const HWND hwnd = CreateWindowExA(0, "Rectangles", "Rectangles", style, 100, 100, outer.right - outer.left,
                                      outer.bottom - outer.top, nullptr, nullptr, instance, nullptr);
    ShowWindow(hwnd, showCommand);
    UpdateWindow(hwnd);
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return static_cast<int>(msg.wParam);
}
