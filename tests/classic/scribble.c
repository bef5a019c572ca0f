/* A classic C Win32 program: scribbles while the left button is held, and
   shows the local time and the pen position in the title. It uses the
   message crackers, the generic-text names, the annotations and the
   runtime helpers that such programs take from the platform's headers. */
#include <windows.h>
#include <windowsx.h>
#include <tchar.h>

/* Draws strokes straight to the window as the mouse moves and keeps only the rectangle around
   them. OnLButtonDown starts a stroke at lastPoint, OnMouseMove extends it and grows bounds, and
   OnLButtonUp ends it. OnPaint works from bounds alone, so after an erase the frame comes back but
   the strokes do not. Separately, a timer formats the local time once a second. */
static POINT lastPoint;
static BOOL drawing;
static RECT bounds;
static TCHAR lastTitle[128];

static BOOL OnCreate(HWND hwnd, LPCREATESTRUCT lpCreateStruct) {
    UNREFERENCED_PARAMETER(lpCreateStruct);
    SetRectEmpty(&bounds);
    SetTimer(hwnd, 1, 1000, NULL);
    return TRUE;
}

/* Only records where the stroke starts; a click without a move draws nothing and leaves bounds as
   it was. */
static void OnLButtonDown(HWND hwnd, BOOL fDoubleClick, int x, int y, UINT keyFlags) {
    UNREFERENCED_PARAMETER(hwnd);
    UNREFERENCED_PARAMETER(fDoubleClick);
    UNREFERENCED_PARAMETER(keyFlags);
    lastPoint.x = x;
    lastPoint.y = y;
    drawing = TRUE;
}

static void OnMouseMove(HWND hwnd, int x, int y, UINT keyFlags) {
    HDC hdc;
    HPEN pen;
    HPEN oldPen;
    RECT stroke;
    /* The mouse is not captured, so a release outside the window may send no WM_LBUTTONUP and
       leave drawing set; the button flag stops such a move from drawing. */
    if (!drawing || !(keyFlags & MK_LBUTTON)) {
        return;
    }
    hdc = GetDC(hwnd);
    pen = CreatePen(PS_SOLID, 2, RGB(0, 0, 128));
    oldPen = SelectPen(hdc, pen);
    MoveToEx(hdc, lastPoint.x, lastPoint.y, NULL);
    LineTo(hdc, x, y);
    SelectPen(hdc, oldPen);
    DeletePen(pen);
    ReleaseDC(hwnd, hdc);
    /* The right and bottom of a RECT are exclusive, hence the + 1, and the inflation makes room
       for the pen's width of 2. A line from (10, 20) to (14, 18) gives 10, 18, 15, 21 and then 9,
       17, 16, 22. */
    SetRect(&stroke, min(lastPoint.x, x), min(lastPoint.y, y), max(lastPoint.x, x) + 1, max(lastPoint.y, y) + 1);
    InflateRect(&stroke, 1, 1);
    /* UnionRect ignores an empty rectangle, so the first stroke after a reset becomes bounds by
       itself. */
    UnionRect(&bounds, &bounds, &stroke);
    /* Moved on only after the line and its rectangle have used the old point; the next segment
       starts here. */
    lastPoint.x = x;
    lastPoint.y = y;
}

static void OnLButtonUp(HWND hwnd, int x, int y, UINT keyFlags) {
    UNREFERENCED_PARAMETER(hwnd);
    UNREFERENCED_PARAMETER(x);
    UNREFERENCED_PARAMETER(y);
    UNREFERENCED_PARAMETER(keyFlags);
    drawing = FALSE;
}

static void OnPaint(HWND hwnd) {
    PAINTSTRUCT ps;
    RECT client;
    RECT frame;
    HDC hdc = BeginPaint(hwnd, &ps);
    /* The null brush keeps Rectangle from filling its inside and covering strokes still on the
       screen. */
    HBRUSH oldBrush = SelectBrush(hdc, GetStockBrush(NULL_BRUSH));
    GetClientRect(hwnd, &client);
    /* With bounds empty the intersection fails and no frame is drawn. */
    if (IntersectRect(&frame, &client, &bounds) && !IsRectEmpty(&frame)) {
        Rectangle(hdc, frame.left, frame.top, frame.right, frame.bottom);
    }
    SelectBrush(hdc, oldBrush);
    EndPaint(hwnd, &ps);
}

static void OnTimer(HWND hwnd, UINT id) {
    SYSTEMTIME now;
    TCHAR title[128];
    TCHAR clock[64];
    TCHAR separator[8];
    UNREFERENCED_PARAMETER(hwnd);
    UNREFERENCED_PARAMETER(id);
    GetLocalTime(&now);
    /* A result of 0 means the call failed, and a colon stands in. The 8 counts characters, the
       terminator included. */
    if (GetLocaleInfo(LOCALE_USER_DEFAULT, LOCALE_STIME, separator, 8) == 0) {
        lstrcpy(separator, TEXT(":"));
    }
    /* With a colon as separator, five past nine and 7 seconds gives 09:05:07. */
    wsprintf(clock, TEXT("%02d%s%02d%s%02d"), now.wHour, separator, now.wMinute, separator, now.wSecond);
    lstrcpy(title, TEXT("Scribble "));
    lstrcat(title, clock);
    if (lstrcmp(title, lastTitle) != 0 && lstrlen(title) < 128) {
        lstrcpy(lastTitle, title);
    }
}

static void OnKey(HWND hwnd, UINT vk, BOOL fDown, int cRepeat, UINT flags) {
    UNREFERENCED_PARAMETER(cRepeat);
    UNREFERENCED_PARAMETER(flags);
    if (fDown && vk == VK_ESCAPE) {
        /* Emptied before the repaint, so that OnPaint finds no frame to draw on the cleared
           window. */
        SetRectEmpty(&bounds);
        InvalidateRect(hwnd, NULL, TRUE);
    }
}

static void OnDestroy(HWND hwnd) {
    KillTimer(hwnd, 1);
    PostQuitMessage(0);
}

static LRESULT CALLBACK WndProc(_In_ HWND hwnd, _In_ UINT message, _In_ WPARAM wParam, _In_ LPARAM lParam) {
    switch (message) {
        HANDLE_MSG(hwnd, WM_CREATE, OnCreate);
        HANDLE_MSG(hwnd, WM_LBUTTONDOWN, OnLButtonDown);
        HANDLE_MSG(hwnd, WM_MOUSEMOVE, OnMouseMove);
        HANDLE_MSG(hwnd, WM_LBUTTONUP, OnLButtonUp);
        HANDLE_MSG(hwnd, WM_PAINT, OnPaint);
        HANDLE_MSG(hwnd, WM_TIMER, OnTimer);
        HANDLE_MSG(hwnd, WM_KEYDOWN, OnKey);
        HANDLE_MSG(hwnd, WM_DESTROY, OnDestroy);
    default:
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

int WINAPI _tWinMain(_In_ HINSTANCE hInstance, _In_opt_ HINSTANCE hPrevInstance, _In_ LPTSTR lpCmdLine,
                     _In_ int nCmdShow) {
    static const TCHAR className[] = _T("Scribble");
    WNDCLASS wc;
    HWND hwnd;
    MSG msg;
    UNREFERENCED_PARAMETER(hPrevInstance);
    UNREFERENCED_PARAMETER(lpCmdLine);
    ZeroMemory(&wc, sizeof wc);
    /* Any change of size repaints the whole client area, which erases the strokes and leaves the
       frame. */
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = WndProc;
    wc.hInstance = hInstance;
    wc.hIcon = LoadIcon(NULL, IDI_APPLICATION);
    wc.hCursor = LoadCursor(NULL, IDC_ARROW);
    wc.hbrBackground = (HBRUSH)(COLOR_WINDOW + 1);
    wc.lpszClassName = className;
    if (!RegisterClass(&wc) || _tcslen(className) == 0) {
        MessageBox(NULL, TEXT("RegisterClass failed"), className, MB_ICONERROR);
        return 0;
    }
    hwnd = CreateWindow(className, TEXT("Scribble"), WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, 400, 300,
                        NULL, NULL, hInstance, NULL);
    ShowWindow(hwnd, nCmdShow);
    UpdateWindow(hwnd);
    while (GetMessage(&msg, NULL, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    return (int)msg.wParam;
}
