// Prints what the caret calls return and the pixels the caret leaves in its
// window after each of them (read at once, so that no blink comes between):
// without a caret, a solid caret shown and hidden as the counts go, moved
// while shown and while hidden, during and after painting, a gray caret,
// sizes of 0 and below, the blink time, and a caret whose window goes.
#include <windows.h>

#include <cstdio>

namespace {

// Runs a fixed script of caret calls and prints each result, its error code and the pixels then in
// the window. WinMain makes two windows of one class and calls the stages in turn. The order
// matters: WithoutCaret needs that no caret was made yet, OtherCarets starts with the one
// SolidCaret leaves shown, and DestroyedWindow destroys other, which the stages before it use. The
// two flags tell ProbeProc when to report from inside a paint.
HWND window = nullptr;
HWND other = nullptr;
bool readDuringPaint = false;
bool firstPaint = true;

// The colours form pairs that inversion swaps: white and black, red and cyan, blue and yellow. An
// inverting caret over one of them thus still prints as a letter or sign of the key.
char PixelChar(COLORREF colour) {
    switch (colour) {
    case RGB(255, 255, 255): return '.';
    case RGB(0, 0, 0): return '#';
    case RGB(255, 0, 0): return 'r';
    case RGB(0, 255, 255): return 'c';
    case RGB(0, 0, 255): return 'b';
    case RGB(255, 255, 0): return 'y';
    default: return '?';
    }
}

// The pixels of the window's client area from (0, 0) to (width, height), a
// row per line; a colour not in the key is printed after its row.
void PrintPixels(const char* what, int width, int height) {
    std::printf("%s:\n", what);
    const HDC dc = GetDC(window);
    for (int y = 0; y < height; ++y) {
        // Holds the row and its terminator, so width may be at most 63; the callers pass 16.
        char row[64];
        COLORREF odd = CLR_INVALID;
        for (int x = 0; x < width; ++x) {
            const COLORREF colour = GetPixel(dc, x, y);
            row[x] = PixelChar(colour);
            if (row[x] == '?') {
                // The last unknown colour in the row wins. It prints as blue, green, red, so
                // RGB(128, 0, 0) shows as 000080. Where GetPixel itself returns CLR_INVALID, the
                // row shows ? without a note.
                odd = colour;
            }
        }
        row[width] = '\0';
        if (odd != CLR_INVALID) {
            std::printf("  %s (? is %06lx)\n", row, static_cast<unsigned long>(odd));
        } else {
            std::printf("  %s\n", row);
        }
    }
    ReleaseDC(window, dc);
    std::fflush(stdout);
}

void PrintResult(const char* call, BOOL result) {
    // GetLastError is read as an argument, before printf runs and could change the code.
    std::printf("%s -> %d, error %lu\n", call, result, static_cast<unsigned long>(GetLastError()));
    std::fflush(stdout);
}

// Clears the error first, so that a code printed comes from this call and not an earlier one; the
// call's own source text serves as its label.
#define CALL(expression)            \
    do {                            \
        SetLastError(0);            \
        const BOOL r = (expression); \
        PrintResult(#expression, r); \
    } while (0)

void PrintCaretPos() {
    // Starts at -1,-1, so that a call which leaves the point alone can be told from one that
    // reports 0,0.
    POINT point{-1, -1};
    SetLastError(0);
    const BOOL got = GetCaretPos(&point);
    std::printf("GetCaretPos -> %d at %ld,%ld\n", got, static_cast<long>(point.x), static_cast<long>(point.y));
    std::fflush(stdout);
}

LRESULT CALLBACK ProbeProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) {
        PAINTSTRUCT paint;
        SetLastError(0);
        BeginPaint(hwnd, &paint);
        // The first paint is reported once for both windows together; WinMain forces it with
        // UpdateWindow before the stages run.
        if (firstPaint || readDuringPaint) {
            std::printf("BeginPaint leaves error %lu\n", static_cast<unsigned long>(GetLastError()));
            firstPaint = false;
        }
        // PrintPixels reads window whichever window is painting, hence the test.
        if (readDuringPaint && hwnd == window) {
            PrintPixels("inside BeginPaint", 16, 10);
        }
        // Cleared again, since the printing above may have set an error.
        SetLastError(0);
        EndPaint(hwnd, &paint);
        if (readDuringPaint) {
            std::printf("EndPaint leaves error %lu\n", static_cast<unsigned long>(GetLastError()));
        }
        return 0;
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

void WithoutCaret() {
    CALL(ShowCaret(window));
    CALL(HideCaret(window));
    CALL(SetCaretPos(5, 5));
    PrintCaretPos();
    CALL(ShowCaret(nullptr));
    CALL(HideCaret(nullptr));
    CALL(DestroyCaret());
    // A made-up handle value, to see how a bad window is refused.
    CALL(CreateCaret(reinterpret_cast<HWND>(0x1234), nullptr, 2, 2));
    CALL(CreateCaret(nullptr, nullptr, 2, 2));
}

void SolidCaret() {
    CALL(CreateCaret(window, nullptr, 3, 8));
    PrintCaretPos();
    PrintPixels("created, hidden", 16, 10);
    CALL(ShowCaret(window));
    PrintPixels("shown", 16, 10);
    CALL(ShowCaret(window));
    PrintPixels("shown again", 16, 10);
    // Hides add up but shows do not: after two shows, one hide is enough to hide the caret. The
    // second hide below makes the count 2, the show after it leaves 1, and only the later
    // ShowCaret(window) brings the caret back.
    CALL(HideCaret(window));
    PrintPixels("hidden once", 16, 10);
    CALL(HideCaret(nullptr));
    CALL(ShowCaret(nullptr));
    PrintPixels("hidden twice, shown once", 16, 10);
    // The caret belongs to window, so these two calls name a window that does not own it.
    CALL(ShowCaret(other));
    CALL(HideCaret(other));
    CALL(ShowCaret(window));
    PrintPixels("shown", 16, 10);
    CALL(SetCaretPos(6, 1));
    PrintCaretPos();
    PrintPixels("moved while shown", 16, 10);
    CALL(SetCaretPos(6, 1));
    PrintPixels("moved to the same place", 16, 10);
    CALL(HideCaret(window));
    // At (10, 2) the 3 by 8 caret takes columns 10..12 and rows 2..9, just inside the area
    // printed.
    CALL(SetCaretPos(10, 2));
    PrintPixels("moved while hidden", 16, 10);
    CALL(ShowCaret(window));
    PrintPixels("shown there", 16, 10);
    readDuringPaint = true;
    InvalidateRect(window, nullptr, FALSE);
    // UpdateWindow sends WM_PAINT at once, so the flag covers just this paint. BeginPaint hides a
    // shown caret and EndPaint restores it, which the readings inside and after bring out.
    UpdateWindow(window);
    readDuringPaint = false;
    PrintPixels("after EndPaint", 16, 10);
    // Only columns 0..1 and rows 0..4 of the caret remain inside the window.
    CALL(SetCaretPos(-1, -3));
    PrintPixels("moved partly outside", 16, 10);
}

void OtherCarets() {
    // A red block under the carets: an inverting caret turns it cyan.
    const HDC dc = GetDC(window);
    RECT red{0, 0, 12, 10};
    const HBRUSH brush = CreateSolidBrush(RGB(255, 0, 0));
    FillRect(dc, &red, brush);
    DeleteObject(brush);
    ReleaseDC(window, dc);
    // The red block was painted while the caret was still shown at (-1, -3), so this hide acts on
    // pixels that changed beneath it.
    CALL(HideCaret(window));
    PrintPixels("hidden over red", 16, 10);
    // The value 1 in place of a bitmap asks for a gray caret. Each CreateCaret replaces the caret
    // before it and starts hidden, so a ShowCaret must follow.
    CALL(CreateCaret(window, reinterpret_cast<HBITMAP>(1), 4, 3));
    CALL(SetCaretPos(2, 2));
    CALL(ShowCaret(window));
    PrintPixels("gray caret shown", 16, 10);
    CALL(CreateCaret(window, reinterpret_cast<HBITMAP>(1), 3, 3));
    CALL(SetCaretPos(7, 2));
    CALL(ShowCaret(window));
    PrintPixels("gray caret at an odd place", 16, 10);
    // A width or height of 0 stands for the system's window border size.
    CALL(CreateCaret(window, nullptr, 0, 0));
    PrintPixels("created again, the gray one gone", 16, 10);
    CALL(SetCaretPos(3, 3));
    CALL(ShowCaret(window));
    PrintPixels("caret of size 0, 0", 16, 10);
    CALL(CreateCaret(window, nullptr, -2, 4));
    CALL(SetCaretPos(5, 2));
    CALL(ShowCaret(window));
    PrintPixels("caret of width -2", 16, 10);
    CALL(CreateCaret(window, nullptr, -4, -3));
    // Leaves 4 columns to the left and 3 rows above within the printed area, enough to show the
    // caret if it extends that way.
    CALL(SetCaretPos(6, 5));
    CALL(ShowCaret(window));
    PrintPixels("caret of width -4, height -3", 16, 10);
    CALL(CreateCaret(window, nullptr, 1, -1));
    CALL(SetCaretPos(9, 5));
    CALL(ShowCaret(window));
    PrintPixels("caret of height -1", 16, 10);
    // A message queue has one caret, so making it for other takes it from window; the
    // ShowCaret(window) below then names a window without one.
    CALL(CreateCaret(other, nullptr, 2, 2));
    PrintPixels("another window's caret made", 16, 10);
    PrintCaretPos();
    CALL(ShowCaret(window));
    CALL(DestroyCaret());
    CALL(DestroyCaret());
}

void BlinkTime() {
    std::printf("GetCaretBlinkTime %u\n", GetCaretBlinkTime());
    CALL(SetCaretBlinkTime(250));
    std::printf("GetCaretBlinkTime %u\n", GetCaretBlinkTime());
    // The stages that follow run with this blink time.
    CALL(SetCaretBlinkTime(500));
}

void DestroyedWindow() {
    CALL(CreateCaret(other, nullptr, 2, 2));
    CALL(ShowCaret(other));
    // Destroyed while it owns a shown caret; the calls after it show what is left of that caret.
    DestroyWindow(other);
    other = nullptr;
    std::printf("window destroyed\n");
    PrintCaretPos();
    CALL(ShowCaret(nullptr));
    CALL(DestroyCaret());
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    WNDCLASSA wc{};
    wc.lpfnWndProc = ProbeProc;
    wc.hInstance = instance;
    // An erased pixel is white and so prints as a dot.
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    wc.lpszClassName = "CaretProbe";
    RegisterClassA(&wc);
    window = CreateWindowExA(0, "CaretProbe", "Caret probe", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, 240,
                             160, nullptr, nullptr, instance, nullptr);
    other = CreateWindowExA(0, "CaretProbe", "Caret probe 2", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, 240,
                            160, nullptr, nullptr, instance, nullptr);
    ShowWindow(window, SW_SHOWNORMAL);
    UpdateWindow(window);
    BlinkTime();
    WithoutCaret();
    SolidCaret();
    OtherCarets();
    DestroyedWindow();
    DestroyWindow(window);
    return 0;
}
