// A Win32 program that times each drawing function on an 800 x 600 window
// with hostile arguments: pens 0 to 2^31-1 wide, boxes small, huge, far
// away and spanning the range of int. Built against winlayer and for
// Windows (run under Wine), so both are timed on the same calls.
//
//     HOSTILE_FUNCTION=Ellipse hostile_calls   one function's cases
//     HOSTILE_FROM=N                           from its N-th case on (0 first)
//     hostile_calls                            every function
// Each line: function, pen width, box name, milliseconds, printed as soon
// as the call returns, so that a caller can tell which call never did.
#include <windows.h>

#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

struct Box {
    const char* name;
    int left, top, right, bottom;
};

const Box kBoxes[] = {
    {"small", 10, 10, 60, 60},
    {"window", 0, 0, 800, 600},
    {"2000", -600, -700, 1400, 1300},
    {"65536", 0, 0, 65536, 65536},
    {"far", 1000000000, 1000000000, 1000000100, 1000000100},
    {"far-wide", -1000000000, 1000000000, 1000000000, 1000000100},
    {"half-int", INT_MIN / 2, INT_MIN / 2, INT_MAX / 2, INT_MAX / 2},
    {"int", INT_MIN, INT_MIN, INT_MAX, INT_MAX},
};

const int kPens[] = {0, 1, 100, 600, 1 << 16, 1 << 20, 1 << 26, 1 << 30, INT_MAX};

void Figure(HDC dc, const char* function, const Box& b) {
    const int midX = b.left / 2 + b.right / 2;
    const int midY = b.top / 2 + b.bottom / 2;
    if (std::strcmp(function, "Ellipse") == 0) {
        Ellipse(dc, b.left, b.top, b.right, b.bottom);
    } else if (std::strcmp(function, "Rectangle") == 0) {
        Rectangle(dc, b.left, b.top, b.right, b.bottom);
    } else if (std::strcmp(function, "RoundRect") == 0) {
        RoundRect(dc, b.left, b.top, b.right, b.bottom, (b.right / 4) - (b.left / 4), (b.bottom / 4) - (b.top / 4));
    } else if (std::strcmp(function, "Arc") == 0) {
        Arc(dc, b.left, b.top, b.right, b.bottom, b.right, midY, midX, b.top);
    } else if (std::strcmp(function, "Chord") == 0) {
        Chord(dc, b.left, b.top, b.right, b.bottom, b.right, midY, b.left, b.bottom);
    } else if (std::strcmp(function, "Pie") == 0) {
        Pie(dc, b.left, b.top, b.right, b.bottom, b.right, b.bottom, b.left, midY);
    } else if (std::strcmp(function, "Polygon") == 0) {
        const POINT points[] = {{b.left, b.top}, {b.right, midY}, {midX, b.bottom}, {b.left, midY}};
        Polygon(dc, points, 4);
    } else if (std::strcmp(function, "Polyline") == 0) {
        const POINT points[] = {{b.left, b.top}, {b.right, midY}, {midX, b.bottom}, {b.left, b.top}};
        Polyline(dc, points, 4);
    } else if (std::strcmp(function, "LineTo") == 0) {
        MoveToEx(dc, b.left, b.top, nullptr);
        LineTo(dc, b.right, b.bottom);
    }
}

const char* const kFunctions[] = {"Ellipse", "Rectangle", "RoundRect", "Arc", "Chord",
                                  "Pie",     "Polygon",   "Polyline",  "LineTo"};

void Time(HDC dc, const char* function, int from) {
    // One untimed call first: the first drawing of a process pays for
    // setting things up.
    Figure(dc, function, kBoxes[0]);
    int index = 0;
    for (const int width : kPens) {
        for (const Box& box : kBoxes) {
            if (index++ < from) {
                continue;
            }
            const HPEN pen = CreatePen(PS_SOLID, width, RGB(0, 128, 0));
            const HGDIOBJ old = SelectObject(dc, pen);
            const auto start = std::chrono::steady_clock::now();
            Figure(dc, function, box);
            const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
            std::printf("%s %d %s %.3f\n", function, width, box.name, took.count());
            std::fflush(stdout);
            SelectObject(dc, old);
            DeleteObject(pen);
        }
    }
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    const char* only = std::getenv("HOSTILE_FUNCTION");
    const char* from = std::getenv("HOSTILE_FROM");
    WNDCLASSA wc{};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = instance;
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    wc.lpszClassName = "HostileCalls";
    RegisterClassA(&wc);
    const HWND window = CreateWindowExA(0, "HostileCalls", "hostile calls", WS_POPUP | WS_VISIBLE, 0, 0, 800, 600,
                                        nullptr, nullptr, instance, nullptr);
    const HDC dc = GetDC(window);
    const HBRUSH brush = CreateSolidBrush(RGB(200, 0, 0));
    SelectObject(dc, brush);
    for (const char* function : kFunctions) {
        if (only == nullptr || std::strcmp(only, function) == 0) {
            Time(dc, function, from != nullptr ? std::atoi(from) : 0);
        }
    }
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
    DeleteObject(brush);
    ReleaseDC(window, dc);
    DestroyWindow(window);
    return 0;
}
