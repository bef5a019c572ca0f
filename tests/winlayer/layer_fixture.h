// A fresh layer on the headless host per test, with a window class whose
// procedure records every message and lets a test answer some of them.
#pragma once

#include <windows.h>
#include <winlayer/diagnostics.h>
#include <winlayer/headless_host.h>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

// Ties a static window procedure to the running test object. SetUp starts the layer and points
// `current` at the test, and that must come before any window exists, since Procedure goes through
// `current` unconditionally. A message is logged first, then offered to `handler`, and what the
// handler leaves unanswered goes on to DefWindowProcA. WM_DESTROY posts the quit that ends
// RunLoop.
struct Recorded {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

class LayerTest : public ::testing::Test {
public:
    using Handler = std::function<std::optional<LRESULT>(HWND, UINT, WPARAM, LPARAM)>;

protected:
    void SetUp() override {
        host = &winlayer::headless::Start();
        current = this;
    }
    void TearDown() override {
        // The layer goes down while `current` is still set, so a message sent during shutdown
        // would still find its test.
        winlayer::ShutDownLayer();
        current = nullptr;
    }

    HWND CreateTestWindow(UINT classStyle = CS_HREDRAW | CS_VREDRAW, int width = 320, int height = 200,
                          HBRUSH background = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)),
                          DWORD style = WS_OVERLAPPEDWINDOW) {
        WNDCLASSA wc{};
        wc.style = classStyle;
        wc.lpfnWndProc = Procedure;
        wc.hbrBackground = background;
        wc.lpszClassName = "LayerTest";
        RegisterClassA(&wc);
        // width and height are the client size; the window is that plus its frame.
        RECT outer{0, 0, width, height};
        AdjustWindowRect(&outer, style, FALSE);
        // Creation sends messages to Procedure before the handle is returned, so a handler can run
        // before the test knows its window.
        return CreateWindowExA(0, "LayerTest", "Layer test", style, 0, 0, outer.right - outer.left,
                               outer.bottom - outer.top, nullptr, nullptr, nullptr, nullptr);
    }

    // Runs the message loop until WM_QUIT and returns its code.
    int RunLoop() {
        MSG msg;
        BOOL result;
        // GetMessageA answers 0 for WM_QUIT and -1 for an error, so a plain truth test would take
        // the error for a message.
        while ((result = GetMessageA(&msg, nullptr, 0, 0)) != 0) {
            if (result == -1) {
                return -1;
            }
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        return static_cast<int>(msg.wParam);
    }

    // An empty `only` selects all messages; the order of arrival is kept.
    std::vector<UINT> Messages(std::initializer_list<UINT> only = {}) const {
        std::vector<UINT> messages;
        for (const Recorded& r : log) {
            if (only.size() == 0 || std::find(only.begin(), only.end(), r.message) != only.end()) {
                messages.push_back(r.message);
            }
        }
        return messages;
    }

    static LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
        current->log.push_back({hwnd, message, wParam, lParam});
        if (current->handler) {
            // This tests whether there is an answer, not its value: an answer of 0 still ends
            // here. An answered WM_DESTROY therefore posts no quit from here.
            if (const auto answer = current->handler(hwnd, message, wParam, lParam)) {
                return *answer;
            }
        }
        if (message == WM_DESTROY) {
            PostQuitMessage(0);
        }
        return DefWindowProcA(hwnd, message, wParam, lParam);
    }

    winlayer::headless::HeadlessHost* host = nullptr;
    Handler handler;
    std::vector<Recorded> log;
    static inline LayerTest* current = nullptr;
};
