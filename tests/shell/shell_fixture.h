// Runs the real WinMain on the headless host, with a record of every message
// the window procedure received.
#pragma once

#include <windows.h>
#include <winlayer/diagnostics.h>
#include <winlayer/headless_host.h>

#include <gtest/gtest.h>

#include "shell/main_window.h"

#include <vector>

// A test first puts its steps on the host, then calls RunProgram, which returns when WinMain does,
// and afterwards examines the messages seen.
class ShellTest : public ::testing::Test {
protected:
    struct Seen {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
    };

    void SetUp() override { Restart(); }

    // A screen on which the program's default-sized window has an 800 x 600
    // client area: three quarters of it, less the frame.
    static winlayer::headless::Options ScreenWithAn800x600Window() {
        winlayer::headless::Options options;
        const winlayer::PixelRect screen{0, 0, 1078, 836};
        options.screen = {screen, screen, screen};
        return options;
    }
    void TearDown() override { winlayer::ShutDownLayer(); }

    // Tests with a table of cases call this again for each one, so that no message or window
    // handle carries over from the run before.
    void Restart(winlayer::headless::Options options = ScreenWithAn800x600Window()) {
        host = &winlayer::headless::Start(options);
        seen.clear();
        window = nullptr;
        winlayer::SetProcedureObserver([this](HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
            // The first message to arrive fixes the window that Pixel reads. Later messages are
            // recorded whichever window they are for, and without its handle.
            if (window == nullptr) {
                window = hwnd;
            }
            seen.push_back({message, wParam, lParam});
        });
    }

    int RunProgram(int showCommand = SW_SHOWNORMAL) {
        // WinMain takes a writable char pointer, which a string literal does not convert to.
        static char commandLine[] = "";
        return WinMain(reinterpret_cast<HINSTANCE>(0x400000), nullptr, commandLine, showCommand);
    }

    // The result keeps the order of arrival, not the order in which the messages are listed.
    std::vector<Seen> Only(std::initializer_list<UINT> messages) const {
        std::vector<Seen> out;
        for (const Seen& s : seen) {
            if (std::find(messages.begin(), messages.end(), s.message) != messages.end()) {
                out.push_back(s);
            }
        }
        return out;
    }

    // Needs a window, so it is of use only once a first message has been observed.
    COLORREF Pixel(int x, int y) const { return winlayer::WindowPixel(window, x, y); }

    winlayer::headless::HeadlessHost* host = nullptr;
    HWND window = nullptr;
    std::vector<Seen> seen;
};

inline constexpr COLORREF kRed = RGB(255, 0, 0);
inline constexpr COLORREF kGreen = RGB(0, 255, 0);
inline constexpr COLORREF kWhite = RGB(255, 255, 255);
