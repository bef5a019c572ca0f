// One frame of the real program on the headless host: the timer tick, its
// invalidation with erase, the paint of the ball and the paddle, and the
// presentation of what changed, at three window sizes.
#include <windows.h>
#include <winlayer/headless.h>

#include <benchmark/benchmark.h>

#include "shell/main_window.h"

namespace {

void Frame(benchmark::State& state) {
    const auto width = static_cast<int32_t>(state.range(0));
    const auto height = static_cast<int32_t>(state.range(1));
    winlayer::headless::HeadlessHost& host = winlayer::headless::Start();
    WNDCLASSA wc{};
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = MainWndProc;
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    wc.lpszClassName = "PellomaBench";
    RegisterClassA(&wc);
    const HWND hwnd = CreateWindowExA(0, "PellomaBench", "bench", WS_OVERLAPPEDWINDOW, 0, 0, width, height, nullptr,
                                      nullptr, nullptr, nullptr);
    ShowWindow(hwnd, SW_SHOWNORMAL);
    UpdateWindow(hwnd);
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

}  // namespace

BENCHMARK_MAIN();
