// Soak: the real WinMain on the headless host for many frames under random
// input (keys, clicks, resizes including 0 x 0, 1 x 1 and 65535 x 65535,
// minimise and restore). After every paint no drawing object may be alive,
// the scene must be laid out for the last size, and at the end the heap must
// not have grown. PELLOMA_SOAK_FRAMES sets the number of paints (default 3000).
#include <windows.h>
#include <winlayer/diagnostics.h>
#include <winlayer/headless_host.h>

#include <gtest/gtest.h>

#include <malloc.h>

#include <cstdlib>
#include <random>

#include "shell/main_window.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kHeapIsMeasurable = false;  // ASan's allocator keeps freed memory in quarantine
#else
constexpr bool kHeapIsMeasurable = true;
#endif

uint64_t FramesWanted() {
    const char* text = std::getenv("PELLOMA_SOAK_FRAMES");
    return text != nullptr ? std::strtoull(text, nullptr, 10) : 3000;
}

struct Soak {
    winlayer::headless::HeadlessHost* host;
    std::mt19937 random{20261218};
    uint64_t paints = 0;
    uint64_t inputs = 0;
    bool paintJustEnded = false;
    size_t heapAfterWarmUp = 0;

    void ScheduleSecond(uint64_t start) {
        static const std::pair<int, int> sizes[] = {{0, 0},      {1, 1},     {65535, 65535}, {640, 480},
                                                    {800, 600},  {1920, 1080}, {100, 50},    {119, 300}};
        std::uniform_int_distribution<int> kind(0, 99), offset(0, 999), coordinate(0, 65535), key(0, 0xFE);
        for (int i = 0; i < 12; ++i) {
            const uint64_t at = start + static_cast<uint64_t>(offset(random));
            const int k = kind(random);
            ++inputs;
            if (k < 45) {
                host->KeyDown(at, k < 20 ? VK_LEFT : k < 40 ? VK_RIGHT : static_cast<uint32_t>(key(random)),
                              k % 3 == 0);
            } else if (k < 80) {
                host->Click(at, coordinate(random) % 2000, coordinate(random) % 1200);
            } else if (k < 92) {
                const auto& [w, h] = sizes[static_cast<size_t>(k) % std::size(sizes)];
                host->Resize(at, w, h);
            } else if (k < 96) {
                host->Minimize(at);
            } else {
                host->Restore(at);
            }
        }
        host->Run(start + 1000, [this, start] { ScheduleSecond(start + 1000); });
    }
};

TEST(Soak, RandomInputForManyFramesKeepsTheRulesAndLeaksNothing) {
    const uint64_t frames = FramesWanted();
    winlayer::headless::Options options;
    options.closeAfterMs = frames * 1000;
    Soak soak{&winlayer::headless::Start(options)};
    soak.ScheduleSecond(0);
    winlayer::SetProcedureObserver([&](HWND hwnd, UINT message, WPARAM, LPARAM) {
        if (soak.paintJustEnded && message != WM_ERASEBKGND) {  // erasing happens inside the paint
            ASSERT_EQ(winlayer::LiveGdiObjectCount(), 0u) << "after paint " << soak.paints;
            soak.paintJustEnded = false;
        }
        if (message == WM_PAINT) {
            if (++soak.paints == frames) {
                PostMessageA(hwnd, WM_CLOSE, 0, 0);
            }
            soak.paintJustEnded = true;
            RECT client;
            GetClientRect(hwnd, &client);
            ASSERT_EQ(ShellScene().clientWidth, client.right);
            ASSERT_EQ(ShellScene().clientHeight, client.bottom);
            if (soak.paints == 1000) {
                soak.heapAfterWarmUp = mallinfo2().uordblks;
            }
        }
    });
    static char commandLine[] = "";
    EXPECT_EQ(WinMain(nullptr, nullptr, commandLine, SW_SHOWNORMAL), 0);
    EXPECT_EQ(winlayer::LiveGdiObjectCount(), 0u);
    EXPECT_GE(soak.paints, frames);
    if (kHeapIsMeasurable && soak.heapAfterWarmUp != 0) {
        const size_t now = mallinfo2().uordblks;
        EXPECT_LE(now, soak.heapAfterWarmUp + 256 * 1024) << "the heap grew over the run";
    }
    winlayer::SetProcedureObserver(nullptr);
    std::printf("soak: %llu paints, %llu inputs scheduled\n", static_cast<unsigned long long>(soak.paints),
                static_cast<unsigned long long>(soak.inputs));
    winlayer::ShutDownLayer();
}

}  // namespace
