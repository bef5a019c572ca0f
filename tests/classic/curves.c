/* A classic C Win32 program: a window of clipped curves. It cuts a keyhole
   region out of the client area, clips to it, and draws Bezier curves and
   a framed elliptic region; clicks move the keyhole, which invalidates its
   old and new places as regions. Its title shows the screen's size and
   depth from GetDeviceCaps on a display context. */
#include <windows.h>
#include <windowsx.h>
#include <tchar.h>

/* Draws curves that show only inside a keyhole-shaped region. The position in keyhole is the one
   state the handlers share: MakeKeyhole builds a new region from it on each call, OnPaint frames
   that region and clips to it, and OnLButtonDown moves it and invalidates the places affected. */
static POINT keyhole = {120, 90};

/* Joins a circle of radius 40 to a triangle whose tip is the circle's centre and whose base lies
   100 below. At (120, 90) the circle spans 80..160 by 50..130 and the base runs from 90 to 150 at
   y 190. The caller owns the region and must delete it. */
static HRGN MakeKeyhole(void) {
    HRGN hole = CreateEllipticRgn(keyhole.x - 40, keyhole.y - 40, keyhole.x + 40, keyhole.y + 40);
    POINT foot[3];
    HRGN tail;
    foot[0].x = keyhole.x;
    foot[0].y = keyhole.y;
    foot[1].x = keyhole.x + 30;
    foot[1].y = keyhole.y + 100;
    foot[2].x = keyhole.x - 30;
    foot[2].y = keyhole.y + 100;
    tail = CreatePolygonRgn(foot, 3, WINDING);
    CombineRgn(hole, hole, tail, RGN_OR);
    DeleteObject(tail);
    return hole;
}

static void OnPaint(HWND hwnd) {
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(hwnd, &ps);
    HRGN hole = MakeKeyhole();
    HBRUSH blue = CreateSolidBrush(RGB(0, 0, 255));
    HPEN pen = CreatePen(PS_SOLID, 3, RGB(200, 0, 0));
    HPEN oldPen;
    POINT curve[7];
    RECT client;
    int i;
    GetClientRect(hwnd, &client);
    FrameRgn(hdc, hole, blue, 2, 2);
    /* The DC takes a copy of the region, so hole stays ours to delete below. */
    SelectClipRgn(hdc, hole);
    oldPen = SelectPen(hdc, pen);
    for (i = 0; i < 7; ++i) {
        /* Seven points make two joined curves: a start, then two controls and an end for each. In
           a client 360 wide, x runs 0, 60, 120 up to 360; y is the keyhole's at even points, 80
           above it at 1 and 5, and 80 below it at 3. */
        curve[i].x = client.left + (client.right - client.left) * i / 6;
        curve[i].y = (i % 2 == 0) ? keyhole.y : keyhole.y + ((i % 4 == 1) ? -80 : 80);
    }
    PolyBezier(hdc, curve, 7);
    MoveToEx(hdc, 0, keyhole.y + 60, NULL);
    /* The current position set above is the start, so three points complete one curve. */
    PolyBezierTo(hdc, curve + 1, 3);
    SelectClipRgn(hdc, NULL);
    SelectPen(hdc, oldPen);
    DeletePen(pen);
    DeleteBrush(blue);
    DeleteObject(hole);
    EndPaint(hwnd, &ps);
}

static void OnLButtonDown(HWND hwnd, BOOL fDoubleClick, int x, int y, UINT keyFlags) {
    /* Must be built before keyhole changes, or the old place would not be erased. Everything
       painted lies inside the keyhole, so the union of both places covers the whole change. */
    HRGN old = MakeKeyhole();
    HRGN moved;
    UNREFERENCED_PARAMETER(fDoubleClick);
    UNREFERENCED_PARAMETER(keyFlags);
    keyhole.x = x;
    keyhole.y = y;
    moved = MakeKeyhole();
    CombineRgn(old, old, moved, RGN_OR);
    InvalidateRgn(hwnd, old, TRUE);
    DeleteObject(old);
    DeleteObject(moved);
}

static void OnDestroy(HWND hwnd) {
    UNREFERENCED_PARAMETER(hwnd);
    PostQuitMessage(0);
}

static LRESULT CALLBACK WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        HANDLE_MSG(hwnd, WM_PAINT, OnPaint);
        HANDLE_MSG(hwnd, WM_LBUTTONDOWN, OnLButtonDown);
        HANDLE_MSG(hwnd, WM_DESTROY, OnDestroy);
    default:
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

int WINAPI _tWinMain(_In_ HINSTANCE hInstance, _In_opt_ HINSTANCE hPrevInstance, _In_ LPTSTR lpCmdLine,
                     _In_ int nCmdShow) {
    WNDCLASS wc = {0};
    HWND hwnd;
    MSG msg;
    HDC display;
    TCHAR title[64];
    UNREFERENCED_PARAMETER(hPrevInstance);
    UNREFERENCED_PARAMETER(lpCmdLine);
    wc.lpfnWndProc = WndProc;
    wc.hInstance = hInstance;
    wc.hCursor = LoadCursor(NULL, IDC_ARROW);
    /* A system colour serves as a class brush when its index is passed plus one. */
    wc.hbrBackground = (HBRUSH)(COLOR_WINDOW + 1);
    wc.lpszClassName = TEXT("Curves");
    RegisterClass(&wc);
    display = CreateDC(TEXT("DISPLAY"), NULL, NULL, NULL);
    wsprintf(title, TEXT("Curves on %dx%d, %d bits"), GetDeviceCaps(display, HORZRES),
             GetDeviceCaps(display, VERTRES), GetDeviceCaps(display, BITSPIXEL));
    /* A DC from CreateDC is freed by DeleteDC, not ReleaseDC. */
    DeleteDC(display);
    hwnd = CreateWindow(TEXT("Curves"), title, WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, 400, 300, NULL,
                        NULL, hInstance, NULL);
    ShowWindow(hwnd, nCmdShow);
    UpdateWindow(hwnd);
    while (GetMessage(&msg, NULL, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    return (int)msg.wParam;
}
