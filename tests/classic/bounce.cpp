// A classic C++ Win32 program: a square that bounces in the client area on a
// timer, steered by the arrow keys. It forwards what it does not handle with
// the FORWARD_WM_* crackers, uses min/max from the platform's headers next to
// the standard library's, and the annotated declarations such programs carry.
#include <windows.h>
#include <windowsx.h>
#include <tchar.h>

#include <cstdlib>
#include <string>
#include <vector>

using namespace std;

namespace {

// Moves an ellipse about the client area and turns it back at the edges. The handlers that WndProc
// calls share square, the bounds drawn now, and step, the offset per tick. OnTimer moves square
// and invalidates what changed, and OnPaint draws from square alone. OnSize sets the size, OnKey
// the horizontal direction, and OnDestroy ends the message loop.
RECT square = {10, 10, 40, 40};
POINT step = {3, 2};
vector<POINT> trail;

// The WM_CREATE cracker turns FALSE into -1, so window creation fails when the timer can't be set.
_Success_(return != FALSE) BOOL OnCreate(HWND hwnd, LPCREATESTRUCT lpCreateStruct) {
    trail.reserve(max(16, lpCreateStruct->cx / 10));
    return SetTimer(hwnd, 1, 30, nullptr) != 0;
}

void OnSize(HWND hwnd, UINT state, int cx, int cy) {
    UNREFERENCED_PARAMETER(state);
    // A quarter of the shorter side, held to 1..30: a 200 by 100 client gives 25, one of 0 by 0
    // still gives 1.
    const int side = std::min(30, std::max(1, min(cx, cy) / 4));
    SetRect(&square, 0, 0, side, side);
    InvalidateRect(hwnd, nullptr, TRUE);
}

void OnTimer(HWND hwnd, UINT id) {
    UNREFERENCED_PARAMETER(id);
    RECT client;
    GetClientRect(hwnd, &client);
    RECT next = square;
    OffsetRect(&next, step.x, step.y);
    RECT inside;
    // The move fits only if clipping to the client leaves it unchanged. Otherwise the axis that
    // crossed an edge reverses and the move is redone from the old place: in a client 100 wide,
    // 75..100 with step 3 would reach 103, so it goes to 72..97.
    if (!IntersectRect(&inside, &next, &client) || !EqualRect(&inside, &next)) {
        step.x = next.left < client.left || next.right > client.right ? -step.x : step.x;
        step.y = next.top < client.top || next.bottom > client.bottom ? -step.y : step.y;
        next = square;
        OffsetRect(&next, step.x, step.y);
    }
    RECT dirty;
    // Taken before square is overwritten, so that one repaint erases the old place and draws the
    // new.
    UnionRect(&dirty, &square, &next);
    CopyRect(&square, &next);
    trail.push_back(POINT{square.left, square.top});
    InvalidateRect(hwnd, &dirty, TRUE);
}

void OnPaint(HWND hwnd) {
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(hwnd, &ps);
    HBRUSH brush = CreateSolidBrush(RGB(200, 0, 0));
    HBRUSH oldBrush = SelectBrush(hdc, brush);
    HPEN oldPen = SelectPen(hdc, GetStockPen(BLACK_PEN));
    Ellipse(hdc, square.left, square.top, square.right, square.bottom);
    SelectPen(hdc, oldPen);
    // The brush must leave the DC before it is deleted.
    SelectBrush(hdc, oldBrush);
    DeleteBrush(brush);
    EndPaint(hwnd, &ps);
}

void OnKey(HWND hwnd, UINT vk, BOOL fDown, int cRepeat, UINT flags) {
    if (!fDown) {
        FORWARD_WM_KEYUP(hwnd, vk, cRepeat, flags, DefWindowProc);
        return;
    }
    if (vk == VK_LEFT || vk == VK_RIGHT) {
        // abs keeps the speed and lets a repeated press change nothing: at -3, Left gives -3
        // again.
        step.x = vk == VK_LEFT ? -abs(step.x) : abs(step.x);
    } else {
        FORWARD_WM_KEYDOWN(hwnd, vk, cRepeat, flags, DefWindowProc);
    }
}

void OnChar(HWND hwnd, TCHAR ch, int cRepeat) {
    TCHAR text[64];
    wsprintf(text, TEXT("%c x%d"), ch, cRepeat);
    const string copy(text, static_cast<size_t>(lstrlen(text)));
    // The comparison ignores case, so q or Q with a repeat count of 1 closes the window, while "q
    // x2" does not match.
    if (lstrcmpi(copy.c_str(), TEXT("Q X1")) == 0) {
        FORWARD_WM_CLOSE(hwnd, SendMessage);
    }
}

void OnDestroy(HWND hwnd) {
    KillTimer(hwnd, 1);
    PostQuitMessage(0);
}

LRESULT CALLBACK WndProc(_In_ HWND hwnd, _In_ UINT message, _In_ WPARAM wParam, _In_ LPARAM lParam) {
    switch (message) {
        HANDLE_MSG(hwnd, WM_CREATE, OnCreate);
        HANDLE_MSG(hwnd, WM_SIZE, OnSize);
        HANDLE_MSG(hwnd, WM_TIMER, OnTimer);
        HANDLE_MSG(hwnd, WM_PAINT, OnPaint);
        HANDLE_MSG(hwnd, WM_KEYDOWN, OnKey);
        HANDLE_MSG(hwnd, WM_KEYUP, OnKey);
        HANDLE_MSG(hwnd, WM_CHAR, OnChar);
        HANDLE_MSG(hwnd, WM_DESTROY, OnDestroy);
    default:
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

}  // namespace

int APIENTRY _tWinMain(_In_ HINSTANCE hInstance, _In_opt_ HINSTANCE hPrevInstance, _In_ LPTSTR lpCmdLine,
                       _In_ int nCmdShow) {
    UNREFERENCED_PARAMETER(hPrevInstance);
    UNREFERENCED_PARAMETER(lpCmdLine);
    WNDCLASS wc = {};
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = WndProc;
    wc.hInstance = hInstance;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.hbrBackground = GetStockBrush(WHITE_BRUSH);
    wc.lpszClassName = _T("Bounce");
    RegisterClass(&wc);
    HWND hwnd = CreateWindowEx(0, _T("Bounce"), _T("Bounce"), WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                               320, 240, nullptr, nullptr, hInstance, nullptr);
    ShowWindow(hwnd, nCmdShow);
    MSG msg;
    while (GetMessage(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    return static_cast<int>(msg.wParam);
}
