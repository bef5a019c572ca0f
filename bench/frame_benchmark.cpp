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

}  // namespace

BENCHMARK_MAIN();
