// A window to paint in, for the GDI tests: Paint runs a drawing inside a
// real WM_PAINT of a fresh 200 x 150 window.
#pragma once

#include "layer_fixture.h"

class GdiTest : public LayerTest {
protected:
    // Runs `draw` inside a real paint of a fresh 200 x 150 window.
    void Paint(const std::function<void(HDC)>& draw) {
        handler = [&](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
            if (message != WM_PAINT) {
                return std::nullopt;
            }
            PAINTSTRUCT ps;
            const HDC dc = BeginPaint(hwnd, &ps);
            draw(dc);
            EndPaint(hwnd, &ps);
            return 0;
        };
        if (window == nullptr) {
            window = CreateTestWindow(CS_HREDRAW | CS_VREDRAW, 200, 150);
            ShowWindow(window, SW_SHOW);
        } else {
            InvalidateRect(window, nullptr, TRUE);
        }
        UpdateWindow(window);
    }
    HWND window = nullptr;
};
