// One frame of the real program on the headless host: the timer tick, its
// invalidation with erase, the paint of the ball and the paddle, and the
// presentation of what changed, at three window sizes.
#include <windows.h>
#include <winlayer/headless_host.h>

#include <benchmark/benchmark.h>

#include "tests/support/main_window_on_host.h"

namespace {

void Frame(benchmark::State& state) {
    const auto width = static_cast<int32_t>(state.range(0));
    const auto height = static_cast<int32_t>(state.range(1));
    // A screen large enough for the largest window measured.
    winlayer::headless::Options options;
    const winlayer::PixelRect screen{0, 0, 3840, 2160};
    options.screen = {screen, screen, screen};
    winlayer::headless::HeadlessHost& host = winlayer::headless::Start(options);
    UpdateWindow(CreateMainWindowForTest("PellomaBench", width, height));
    const uint64_t pixelsBefore = host.PresentedPixels();
    MSG msg;
    for (auto _ : state) {
        host.Stall(10);
        for (int i = 0; i < 2; ++i) {  // WM_TIMER, then WM_PAINT
            GetMessageA(&msg, nullptr, 0, 0);
            DispatchMessageA(&msg);
        }
    }
    state.counters["presented_px_per_frame"] = benchmark::Counter(
        static_cast<double>(host.PresentedPixels() - pixelsBefore) / static_cast<double>(state.iterations()));
    winlayer::ShutDownLayer();
}

BENCHMARK(Frame)->Args({800, 600})->Args({1920, 1080})->Args({3840, 2160});

bool drawText = false;

// A frame of an 800 x 820 window that erases and, with text, writes 50 lines
// of 40 characters in SYSTEM_FONT, one tmHeight apart.
LRESULT CALLBACK TextProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_PAINT) {
        return DefWindowProcA(hwnd, message, wParam, lParam);
    }
    PAINTSTRUCT ps;
    const HDC dc = BeginPaint(hwnd, &ps);
    if (drawText) {
        TEXTMETRICA tm;
        GetTextMetricsA(dc, &tm);
        for (int line = 0; line < 50; ++line) {
            TextOutA(dc, 10, 5 + line * tm.tmHeight, "The quick brown fox jumps over the lazy dog", 40);
        }
    }
    EndPaint(hwnd, &ps);
    return 0;
}

void TextFrame(benchmark::State& state) {
    drawText = state.range(0) != 0;
    winlayer::headless::Start();
    WNDCLASSA wc{};
    wc.lpfnWndProc = TextProcedure;
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    wc.lpszClassName = "TextBench";
    RegisterClassA(&wc);
    const HWND hwnd =
        CreateWindowExA(0, "TextBench", "Text", WS_POPUP, 0, 0, 800, 820, nullptr, nullptr, nullptr, nullptr);
    ShowWindow(hwnd, SW_SHOW);
    UpdateWindow(hwnd);
    MSG msg;
    for (auto _ : state) {
        InvalidateRect(hwnd, nullptr, TRUE);
        GetMessageA(&msg, nullptr, 0, 0);
        DispatchMessageA(&msg);
    }
    winlayer::ShutDownLayer();
}

// 0: the frame without text, the reference; 1: with 50 lines of text.
BENCHMARK(TextFrame)->Arg(0)->Arg(1);

}  // namespace

BENCHMARK_MAIN();
