// A Win32 program that prints what it observes of the window system and the
// drawing calls, one "name: value" line per fact. Built for Windows it runs
// under Wine; built against winlayer it runs on the SDL2 host; the two
// outputs must be the same.
#include <windows.h>

#include <climits>
#include <cstdio>
#include <string>
#include <vector>

namespace {

std::vector<UINT> seen;
bool recording = false;
bool inBeginPaint = false;
bool eraseInsideBeginPaint = false;
WPARAM eraseWParam = 0;
LRESULT eraseAnswer = -1;  // -1: leave it to DefWindowProcA
PAINTSTRUCT lastPaint;
HDC lastPaintDc = nullptr;

void Say(const char* name, long long value) {
    std::printf("%s: %lld\n", name, value);
    std::fflush(stdout);
}

void SayPixel(const std::string& name, COLORREF value) {
    std::printf("pixel %s: %06lx\n", name.c_str(), static_cast<unsigned long>(value));
    std::fflush(stdout);
}

bool Interesting(UINT message) {
    switch (message) {
    case WM_CREATE:
    case WM_SIZE:
    case WM_PAINT:
    case WM_CLOSE:
    case WM_DESTROY:
    case WM_TIMER:
    case WM_USER:
        return true;
    default:
        return false;
    }
}

void DrawSamples(HDC dc) {
    const HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    const HPEN green = CreatePen(PS_SOLID, 4, RGB(0, 255, 0));
    const HGDIOBJ oldBrush = SelectObject(dc, red);
    const HGDIOBJ oldPen = SelectObject(dc, green);
    Say("select brush returns white brush", oldBrush == GetStockObject(WHITE_BRUSH));
    Say("select pen returns black pen", oldPen == GetStockObject(BLACK_PEN));
    Say("select bad handle gives null", SelectObject(dc, reinterpret_cast<HGDIOBJ>(0x5badbad0)) == nullptr);

    Ellipse(dc, 20, 20, 100, 80);
    Ellipse(dc, 100, 180, 20, 120);  // the same ellipse, inverted, 100 pixels lower
    Rectangle(dc, 120, 20, 200, 80);
    Rectangle(dc, 200, 180, 120, 120);
    Rectangle(dc, INT_MIN / 2, 200, INT_MAX / 2, 260);
    const HPEN thin = CreatePen(PS_SOLID, 1, RGB(0, 255, 0));
    SelectObject(dc, thin);
    Ellipse(dc, 230, 20, 300, 80);
    Rectangle(dc, 310, 20, 380, 80);
    SelectObject(dc, GetStockObject(NULL_PEN));
    Ellipse(dc, 230, 100, 300, 160);
    Rectangle(dc, 310, 100, 380, 160);
    SelectObject(dc, green);
    DeleteObject(thin);
    Ellipse(dc, 10, 190, 10, 190);  // an empty box, as a ball of radius 0 draws
    Rectangle(dc, 40, 190, 40, 190);
    Ellipse(dc, -2000000000, 270, 2000000000, 1000000000);

    struct Point {
        const char* name;
        int x, y;
    };
    const Point points[] = {
        {"ellipse centre", 60, 50},      {"ellipse left edge", 20, 50},   {"ellipse top edge", 60, 20},
        {"ellipse inside", 60, 30},      {"ellipse box corner", 22, 22},  {"ellipse outside", 60, 12},
        {"rectangle centre", 160, 50},   {"rectangle left edge", 120, 50}, {"rectangle top edge", 160, 20},
        {"rectangle inside", 130, 30},   {"rectangle outside", 160, 12},  {"rectangle beyond right", 206, 50},
        {"huge rectangle", 300, 230},    {"huge rectangle edge", 300, 200}, {"huge ellipse", 300, 290},
        {"background", 250, 190},
    };
    for (const Point& p : points) {
        SayPixel(p.name, GetPixel(dc, p.x, p.y));
    }
    for (const Point& p : points) {
        if (p.y < 90 && p.x < 220) {
            const bool same = GetPixel(dc, p.x, p.y) == GetPixel(dc, p.x, p.y + 100);
            std::printf("inverted box same at %s: %d\n", p.name, same ? 1 : 0);
        }
    }
    Say("pixel outside the client is invalid", GetPixel(dc, -5, -5) == CLR_INVALID);
    for (int base : {10, 40}) {
        int coloured = 0;
        for (int y = 184; y < 197; ++y) {
            for (int x = base - 6; x < base + 7; ++x) {
                coloured += GetPixel(dc, x, y) != RGB(255, 255, 255) ? 1 : 0;
            }
        }
        std::printf("%s of an empty box: %d pixels\n", base == 10 ? "ellipse" : "rectangle", coloured);
    }

    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    Say("delete pen", DeleteObject(green) != 0);
    Say("delete brush", DeleteObject(red) != 0);
    Say("delete brush again", DeleteObject(red) != 0);
    Say("delete stock brush", DeleteObject(GetStockObject(WHITE_BRUSH)) != 0);
}

bool drawingSamples = false;  // the next paint draws and reports the sample shapes

LRESULT CALLBACK ProbeProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (recording && Interesting(message)) {
        seen.push_back(message);
    }
    switch (message) {
    case WM_ERASEBKGND:
        eraseInsideBeginPaint = inBeginPaint;
        eraseWParam = wParam;
        if (eraseAnswer >= 0) {
            return eraseAnswer;
        }
        break;
    case WM_PAINT: {
        inBeginPaint = true;
        lastPaintDc = BeginPaint(hwnd, &lastPaint);
        inBeginPaint = false;
        if (drawingSamples) {
            DrawSamples(lastPaintDc);
        }
        EndPaint(hwnd, &lastPaint);
        return 0;
    }
    case WM_DESTROY:
        PostQuitMessage(3);
        return 0;
    default:
        break;
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

void PrintSeen(const char* name) {
    std::string line;
    for (UINT m : seen) {
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "%s%04x", line.empty() ? "" : " ", m);
        line += buffer;
    }
    std::printf("%s: %s\n", name, line.c_str());
    std::fflush(stdout);
    seen.clear();
}

void Pump() {
    MSG msg;
    PostMessageA(nullptr, WM_USER + 7, 0, 0);
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        if (msg.message == WM_USER + 7) {
            return;
        }
        DispatchMessageA(&msg);
    }
}

void BusyWait(DWORD ms) {
    const DWORD start = GetTickCount();
    while (GetTickCount() - start < ms) {
    }
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    WNDCLASSA wc{};
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = ProbeProc;
    wc.hInstance = instance;
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    wc.lpszClassName = "Probe";
    Say("register", RegisterClassA(&wc) != 0);
    Say("register again", RegisterClassA(&wc) != 0);
    Say("create unknown class", CreateWindowExA(0, "NoSuchClass", "", 0, 0, 0, 1, 1, nullptr, nullptr, instance,
                                                nullptr) != nullptr);

    recording = true;
    const HWND hwnd = CreateWindowExA(0, "Probe", "Probe", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, 400,
                                      320, nullptr, nullptr, instance, nullptr);
    PrintSeen("during create");
    ShowWindow(hwnd, SW_SHOWNORMAL);
    PrintSeen("during show");
    UpdateWindow(hwnd);
    PrintSeen("during update");
    recording = false;
    Pump();

    struct EraseCase {
        const char* name;
        BOOL erase;
        LRESULT answer;
    };
    for (const EraseCase& c : {EraseCase{"erase by default procedure", TRUE, -1},
                               EraseCase{"erase refused", TRUE, 0}, EraseCase{"erase claimed", TRUE, 1},
                               EraseCase{"no erase asked", FALSE, -1}}) {
        eraseAnswer = c.answer;
        eraseInsideBeginPaint = false;
        eraseWParam = 0;
        const RECT part{10, 20, 30, 40};
        InvalidateRect(hwnd, &part, c.erase);
        UpdateWindow(hwnd);
        std::printf("%s: erase inside BeginPaint %d, wParam is the dc %d, fErase %d, rcPaint %ld %ld %ld %ld\n",
                    c.name, eraseInsideBeginPaint ? 1 : 0,
                    eraseWParam == reinterpret_cast<WPARAM>(lastPaintDc) ? 1 : 0, lastPaint.fErase ? 1 : 0,
                    static_cast<long>(lastPaint.rcPaint.left), static_cast<long>(lastPaint.rcPaint.top),
                    static_cast<long>(lastPaint.rcPaint.right), static_cast<long>(lastPaint.rcPaint.bottom));
    }
    eraseAnswer = -1;
    const RECT a{5, 5, 15, 15};
    const RECT b{50, 60, 70, 80};
    InvalidateRect(hwnd, &a, FALSE);
    InvalidateRect(hwnd, &b, FALSE);
    UpdateWindow(hwnd);
    std::printf("two rectangles paint: %ld %ld %ld %ld\n", static_cast<long>(lastPaint.rcPaint.left),
                static_cast<long>(lastPaint.rcPaint.top), static_cast<long>(lastPaint.rcPaint.right),
                static_cast<long>(lastPaint.rcPaint.bottom));

    drawingSamples = true;
    InvalidateRect(hwnd, nullptr, TRUE);
    UpdateWindow(hwnd);
    drawingSamples = false;

    // Priority: posted, then quit, then paint, then timer.
    SetTimer(hwnd, 1, 10, nullptr);
    BusyWait(30);
    InvalidateRect(hwnd, nullptr, FALSE);
    PostMessageA(hwnd, WM_USER, 0, 0);
    PostQuitMessage(5);
    recording = true;
    MSG msg;
    std::string order;
    for (int i = 0; i < 4;) {
        const BOOL result = GetMessageA(&msg, nullptr, 0, 0);
        if (msg.message != WM_USER && msg.message != WM_QUIT && msg.message != WM_PAINT &&
            msg.message != WM_TIMER) {
            DispatchMessageA(&msg);  // input from the pointer and the like
            continue;
        }
        ++i;
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%s%04x/%d", order.empty() ? "" : " ", msg.message, result);
        order += buffer;
        if (msg.message == WM_QUIT) {
            Say("quit code", static_cast<long long>(msg.wParam));
        } else {
            DispatchMessageA(&msg);
        }
    }
    std::printf("priority: %s\n", order.c_str());
    recording = false;
    seen.clear();

    // A stall merges the ticks that fell due into one: the 30 ms after a
    // 120 ms stall bring a few ticks, not the twelve that fell due.
    KillTimer(hwnd, 1);
    SetTimer(hwnd, 2, 10, nullptr);
    BusyWait(120);
    const DWORD stallEnd = GetTickCount();
    int afterStall = 0;
    while (GetTickCount() - stallEnd < 30 && GetMessageA(&msg, nullptr, 0, 0) > 0) {
        afterStall += msg.message == WM_TIMER ? 1 : 0;
    }
    Say("ticks in the 30 ms after a stall, at most 7", afterStall <= 7);
    std::fprintf(stderr, "ticks in the 30 ms after a 120 ms stall: %d\n", afterStall);

    // KillTimer drops a tick that is already due.
    BusyWait(30);
    KillTimer(hwnd, 2);
    PostMessageA(hwnd, WM_USER + 2, 0, 0);
    int dropped = 0;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0 && msg.message != WM_USER + 2) {
        dropped += msg.message == WM_TIMER ? 1 : 0;
    }
    Say("ticks after KillTimer", dropped);

    // A 10 ms timer over one second.
    SetTimer(hwnd, 3, 10, nullptr);
    const DWORD start = GetTickCount();
    int ticks = 0;
    while (GetTickCount() - start < 1000 && GetMessageA(&msg, nullptr, 0, 0) > 0) {
        ticks += msg.message == WM_TIMER ? 1 : 0;
    }
    KillTimer(hwnd, 3);
    Say("at least 50 ticks a second", ticks >= 50);
    std::fprintf(stderr, "ticks in one second: %d\n", ticks);

    // Closing through the default procedure.
    seen.clear();
    recording = true;
    SendMessageA(hwnd, WM_CLOSE, 0, 0);
    PrintSeen("close");
    Say("window gone after close", IsWindow(hwnd) == FALSE);
    Say("GetMessage on a dead window", GetMessageA(&msg, hwnd, 0, 0));
    int result;
    while ((result = GetMessageA(&msg, nullptr, 0, 0)) > 0) {
    }
    Say("final GetMessage", result);
    Say("final quit code", static_cast<long long>(msg.wParam));
    return 0;
}
