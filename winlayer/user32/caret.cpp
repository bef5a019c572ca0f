// CreateCaret, DestroyCaret, ShowCaret, HideCaret, SetCaretPos, GetCaretPos,
// SetCaretBlinkTime and GetCaretBlinkTime.
//
// A new caret is hidden once; ShowCaret and HideCaret count, and the caret
// shows while the count is 0. Shown, it is on at once and then turns off and
// on every blink time, read by the message loop; moving it while shown puts
// it on at the new place and starts the blink again. On or off, the pixels
// under it are inverted (a solid and a gray caret alike: the gray one's
// bitmap is one bit deep, so it inverts as the solid one does), and the
// screen gets them at once.
#include "caret.h"

#include "frame_metrics.h"
#include "host_access.h"
#include "painting.h"
#include "window_table.h"

#include <algorithm>

namespace winlayer {

namespace {

// The platform's default blink time; shorter times blink at least this far
// apart, so that the message loop never spins on the caret.
constexpr UINT kDefaultBlinkMs = 500;
constexpr UINT kShortestBlinkMs = 10;

struct Caret {
    HWND window = nullptr;  // none: there is no caret
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
    int hideCount = 1;
    bool on = false;
    uint64_t nextBlink = 0;
};

struct CaretState {
    Caret caret;
    UINT blinkMs = kDefaultBlinkMs;
};

CaretState& State() {
    static CaretState state;
    return state;
}

Caret& TheCaret() {
    return State().caret;
}

uint64_t Now() {
    return HasHost() ? CurrentHost().NowMs() : 0;
}

uint64_t BlinkPeriod() {
    return std::max(State().blinkMs, kShortestBlinkMs);
}

// Inverts the caret's pixels in its window and shows them.
void Toggle(Caret& caret) {
    caret.on = !caret.on;
    Window* window = FindWindowRecord(caret.window);
    if (window == nullptr) {
        return;
    }
    Canvas& canvas = window->backBuffer;
    const PixelRect client{0, 0, window->client.width, window->client.height};
    const int64_t right = int64_t(caret.x) + caret.width;
    const int64_t bottom = int64_t(caret.y) + caret.height;
    PixelRect area{caret.x, caret.y, static_cast<int32_t>(std::min<int64_t>(right, INT32_MAX)),
                   static_cast<int32_t>(std::min<int64_t>(bottom, INT32_MAX))};
    area = Intersect(Intersect(area, client), canvas.Bounds());
    if (area.Empty()) {
        return;
    }
    for (int32_t row = area.top; row < area.bottom; ++row) {
        canvas.InvertSpan(row, area.left, area.right);
    }
    canvas.NoteDrawn(area);
    PresentChanges(*window);
}

// Puts the caret on now and starts its blink from here.
void TurnOn(Caret& caret) {
    if (!caret.on) {
        Toggle(caret);
    }
    caret.nextBlink = Now() + BlinkPeriod();
}

void TurnOff(Caret& caret) {
    if (caret.on) {
        Toggle(caret);
    }
}

// The caret as seen from a call naming a window: it must exist and, unless
// the call names none, belong to that window.
Caret* OwnedCaret(HWND window) {
    Caret& caret = TheCaret();
    if (caret.window == nullptr || (window != nullptr && window != caret.window)) {
        return nullptr;
    }
    return &caret;
}

}  // namespace

std::optional<uint64_t> NextCaretBlink() {
    const Caret& caret = TheCaret();
    // INFINITE: the caret stays on.
    if (caret.window == nullptr || caret.hideCount > 0 || State().blinkMs == INFINITE) {
        return std::nullopt;
    }
    return caret.nextBlink;
}

void BlinkCaret(uint64_t now) {
    Caret& caret = TheCaret();
    const std::optional<uint64_t> due = NextCaretBlink();
    if (!due || now < *due) {
        return;
    }
    Toggle(caret);
    // One toggle however late: a stall does not make it flicker.
    caret.nextBlink = now + BlinkPeriod();
}

void DestroyCaretOf(HWND window) {
    if (TheCaret().window == window) {
        (void)DestroyCaret();
    }
}

void ResetCaret() {
    State() = CaretState{};
}

}  // namespace winlayer

BOOL WINAPI CreateCaret(HWND hWnd, HBITMAP hBitmap, int nWidth, int nHeight) {
    using namespace winlayer;
    if (FindWindowRecord(hWnd) == nullptr) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    // There are no bitmaps: only the solid (null) and the gray (1) caret.
    if (hBitmap != nullptr && hBitmap != reinterpret_cast<HBITMAP>(1)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    (void)DestroyCaret();
    Caret caret;
    caret.window = hWnd;
    caret.width = nWidth != 0 ? nWidth : GetSystemMetrics(SM_CXBORDER);
    caret.height = nHeight != 0 ? nHeight : GetSystemMetrics(SM_CYBORDER);
    TheCaret() = caret;
    return TRUE;
}

BOOL WINAPI DestroyCaret(void) {
    using namespace winlayer;
    Caret& caret = TheCaret();
    if (caret.window == nullptr) {
        return FALSE;
    }
    TurnOff(caret);
    caret = Caret{};
    return TRUE;
}

BOOL WINAPI ShowCaret(HWND hWnd) {
    using namespace winlayer;
    Caret* caret = OwnedCaret(hWnd);
    if (caret == nullptr) {
        return FALSE;
    }
    if (caret->hideCount > 0 && --caret->hideCount == 0) {
        TurnOn(*caret);
    }
    return TRUE;
}

BOOL WINAPI HideCaret(HWND hWnd) {
    using namespace winlayer;
    Caret* caret = OwnedCaret(hWnd);
    if (caret == nullptr) {
        return FALSE;
    }
    TurnOff(*caret);
    ++caret->hideCount;
    return TRUE;
}

BOOL WINAPI SetCaretPos(int X, int Y) {
    using namespace winlayer;
    Caret* caret = OwnedCaret(nullptr);
    if (caret == nullptr) {
        return FALSE;
    }
    if (X == caret->x && Y == caret->y) {
        return TRUE;
    }
    TurnOff(*caret);
    caret->x = X;
    caret->y = Y;
    if (caret->hideCount == 0) {
        TurnOn(*caret);
    }
    return TRUE;
}

BOOL WINAPI GetCaretPos(LPPOINT lpPoint) {
    using namespace winlayer;
    const Caret* caret = OwnedCaret(nullptr);
    if (caret == nullptr || lpPoint == nullptr) {
        return FALSE;
    }
    *lpPoint = POINT{caret->x, caret->y};
    return TRUE;
}

BOOL WINAPI SetCaretBlinkTime(UINT uMSeconds) {
    winlayer::State().blinkMs = uMSeconds;
    return TRUE;
}

UINT WINAPI GetCaretBlinkTime(void) {
    return winlayer::State().blinkMs;
}
