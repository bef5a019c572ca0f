// A classic program that lays out lines of text: each line one tmHeight
// (plus the external leading) below the last, a second column ten average
// character widths in, in two stock fonts, beside a red bar and a green
// frame that are no text.
#include <windows.h>

#include <cstring>

namespace {

// PaintLines loops over exactly five entries, so its bound has to change along with this list.
const char* const kLines[] = {"First line of text", "Second line, a little longer", "Third: 0123456789",
                              "Fourth LINE", "Fifth and last"};

// The font stays selected in the context after the return, so whatever is drawn next uses it until
// another is chosen. Stock fonts need no deleting.
void PaintLines(HDC dc, int top, int stock) {
    SelectObject(dc, GetStockObject(stock));
    TEXTMETRICA tm;
    // The metrics describe the font selected at this moment, so the selection has to come first.
    GetTextMetricsA(dc, &tm);
    const int step = tm.tmHeight + tm.tmExternalLeading;
    for (int i = 0; i < 5; ++i) {
        TextOutA(dc, 10, top + i * step, kLines[i], static_cast<int>(std::strlen(kLines[i])));
        // The column depends on the font: with an average width of 8 it starts at 10 + 28 * 8 =
        // 234.
        TextOutA(dc, 10 + 28 * tm.tmAveCharWidth, top + i * step, "col", 3);
    }
}

LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        const HDC dc = BeginPaint(hwnd, &ps);
        SetBkMode(dc, TRANSPARENT);
        PaintLines(dc, 10, SYSTEM_FONT);
        // The second block starts at 110, clear of the first as long as its step is at most 20:
        // five lines of 16 end at y 90.
        PaintLines(dc, 110, ANSI_FIXED_FONT);
        const RECT bar{340, 10, 360, 190};
        const HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
        FillRect(dc, &bar, red);
        // FillRect takes the brush as an argument and never selects it into the context, so it can
        // be deleted straight away.
        DeleteObject(red);
        const RECT frame{5, 200, 395, 290};
        const HBRUSH green = CreateSolidBrush(RGB(0, 255, 0));
        FrameRect(dc, &frame, green);
        DeleteObject(green);
        // Set after both blocks, so that only the text in the frame is blue.
        SetTextColor(dc, RGB(0, 0, 255));
        SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
        // The count has to match the literal, as TextOutA does not look for a terminating zero.
        TextOutA(dc, 20, 220, "Blue text in the frame", 22);
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcA(hwnd, message, wParam, lParam);
    }
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show) {
    WNDCLASSA wc{};
    wc.lpfnWndProc = Procedure;
    wc.hInstance = instance;
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    wc.lpszClassName = "TextLines";
    RegisterClassA(&wc);
    const HWND hwnd = CreateWindowExA(0, "TextLines", "Text lines", WS_POPUP, 0, 0, 400, 300, nullptr, nullptr,
                                      instance, nullptr);
    ShowWindow(hwnd, show == 0 ? SW_SHOWNORMAL : show);
    UpdateWindow(hwnd);
    MSG msg;
    // There is no TranslateMessage, since the procedure handles no character messages.
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        DispatchMessageA(&msg);
    }
    return 0;
}
