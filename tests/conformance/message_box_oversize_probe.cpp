// Message boxes larger than the screen: a text taller than it and one wider
// (a word that cannot wrap). The box takes the size its text needs, and
// its controls the places they would have on a larger screen. Where it
// goes is left out: a desktop's window manager may move it (the unit tests
// check that the layer centres it, partly off the screen, as Wine does).
#include <windows.h>

#include <cstdio>
#include <initializer_list>
#include <string>

namespace {

char currentCaption[32];

std::string Repeated(const char* piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) {
        text += piece;
    }
    return text;
}

void ReportControl(HWND box, int id) {
    RECT r;
    GetWindowRect(GetDlgItem(box, id), &r);
    MapWindowPoints(nullptr, box, reinterpret_cast<POINT*>(&r), 2);
    std::printf("  control %d at %d,%d %dx%d\n", id, static_cast<int>(r.left), static_cast<int>(r.top),
                static_cast<int>(r.right - r.left), static_cast<int>(r.bottom - r.top));
}

LRESULT CALLBACK MainProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_TIMER) {
        const HWND box = FindWindowA("#32770", currentCaption);
        if (box == nullptr) {
            return 0;
        }
        KillTimer(window, 1);
        RECT outer, client;
        GetWindowRect(box, &outer);
        GetClientRect(box, &client);
        std::printf("  box %dx%d, client %dx%d on a %dx%d screen\n", static_cast<int>(outer.right - outer.left),
                    static_cast<int>(outer.bottom - outer.top), static_cast<int>(client.right),
                    static_cast<int>(client.bottom), GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
        for (int id : {1088, IDOK, 0xFFFF}) {
            ReportControl(box, id);
        }
        PostMessageA(box, WM_CLOSE, 0, 0);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    WNDCLASSA wc{};
    wc.lpfnWndProc = MainProcedure;
    wc.hInstance = instance;
    wc.lpszClassName = "MessageBoxOversizeProbe";
    RegisterClassA(&wc);
    const HWND main = CreateWindowExA(0, "MessageBoxOversizeProbe", "Message box oversize probe",
                                      WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr, nullptr, instance, nullptr);
    const std::string texts[] = {Repeated("Line\n", 100), Repeated("x", 400)};
    int index = 0;
    for (const std::string& text : texts) {
        std::snprintf(currentCaption, sizeof currentCaption, "Box %d", index++);
        std::printf("%s: %d characters\n", currentCaption, static_cast<int>(text.size()));
        SetTimer(main, 1, 20, nullptr);
        std::printf("  returned %d\n", MessageBoxA(main, text.c_str(), currentCaption, MB_OK));
        std::fflush(stdout);
    }
    DestroyWindow(main);
    return 0;
}
