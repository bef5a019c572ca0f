// CreateCaret, DestroyCaret, ShowCaret, HideCaret, SetCaretPos, GetCaretPos,
// SetCaretBlinkTime and GetCaretBlinkTime.
//
// A new caret is hidden once, at 0, 0; ShowCaret and HideCaret count, and
// the caret shows while the count is 0. Shown, it is on at once and then
// turns off and on every blink time, read by the message loop; moving it
// while shown puts it on at the new place and starts the blink again. On,
// the pixels under it are inverted: all of them for a solid caret, every
// other one (those an odd number of steps from its corner) for a gray one.
// The screen gets them at once. As Wine does, the thread keeps the caret's
// place with or without a caret, a size of 0 is the border's and a
// negative one 1 pixel, and calls naming another window are denied.
#include "caret.h"

#include "frame_metrics.h"
#include "host_access.h"
#include "painting.h"
#include "window_table.h"

#include <algorithm>
#include <climits>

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
    bool gray = false;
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
        if (!caret.gray) {
            canvas.InvertSpan(row, area.left, area.right);
            continue;
        }
        // The first pixel of the row an odd number of steps from the corner.
        const uint32_t steps = static_cast<uint32_t>(row - caret.y) + static_cast<uint32_t>(area.left - caret.x);
        for (int32_t column = area.left + ((steps & 1) == 0 ? 1 : 0); column < area.right; column += 2) {
            canvas.InvertSpan(row, column, column + 1);
        }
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

// A caret's extent: the border's for 0, 1 pixel for less.
int32_t Extent(int requested, int border) {
    return requested == 0 ? border : requested < 0 ? 1 : requested;
}

// The caret for ShowCaret or HideCaret naming `window`: null with the call's
// answer when there is none to show or hide. Naming another window than the
// caret's (or any window without a caret) is denied; naming none without a
// caret succeeds with `noCaretError` set.
Caret* CaretFor(HWND window, DWORD noCaretError, BOOL& answer) {
    Caret& caret = TheCaret();
    if (window != nullptr && window != caret.window) {
        SetLastError(ERROR_ACCESS_DENIED);
        answer = FALSE;
        return nullptr;
    }
    if (caret.window == nullptr) {
        SetLastError(noCaretError);
        answer = TRUE;
        return nullptr;
    }
    answer = TRUE;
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
    if (hWnd == nullptr) {
        return FALSE;
    }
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
    caret.width = Extent(nWidth, GetSystemMetrics(SM_CXBORDER));
    caret.height = Extent(nHeight, GetSystemMetrics(SM_CYBORDER));
    caret.gray = hBitmap != nullptr;
    TheCaret() = caret;
    return TRUE;
}

// The place stays for the next caret's calls, as the thread keeps it.
BOOL WINAPI DestroyCaret(void) {
    using namespace winlayer;
    Caret& caret = TheCaret();
    if (caret.window != nullptr) {
        TurnOff(caret);
        caret.window = nullptr;
        caret.hideCount = 1;
    }
    return TRUE;
}

BOOL WINAPI ShowCaret(HWND hWnd) {
    using namespace winlayer;
    BOOL answer = FALSE;
    Caret* caret = CaretFor(hWnd, ERROR_INVALID_WINDOW_HANDLE, answer);
    if (caret != nullptr && caret->hideCount > 0 && --caret->hideCount == 0) {
        TurnOn(*caret);
    }
    return answer;
}

BOOL WINAPI HideCaret(HWND hWnd) {
    using namespace winlayer;
    BOOL answer = FALSE;
    Caret* caret = CaretFor(hWnd, ERROR_INVALID_PARAMETER, answer);
    if (caret != nullptr) {
        TurnOff(*caret);
        caret->hideCount += caret->hideCount < INT_MAX ? 1 : 0;
    }
    return answer;
}

BOOL WINAPI SetCaretPos(int X, int Y) {
    using namespace winlayer;
    Caret& caret = TheCaret();
    if (X == caret.x && Y == caret.y) {
        return TRUE;
    }
    TurnOff(caret);
    caret.x = X;
    caret.y = Y;
    if (caret.window != nullptr && caret.hideCount == 0) {
        TurnOn(caret);
    }
    return TRUE;
}

BOOL WINAPI GetCaretPos(LPPOINT lpPoint) {
    if (lpPoint == nullptr) {
        return FALSE;
    }
    const winlayer::Caret& caret = winlayer::TheCaret();
    *lpPoint = POINT{caret.x, caret.y};
    return TRUE;
}

BOOL WINAPI SetCaretBlinkTime(UINT uMSeconds) {
    winlayer::State().blinkMs = uMSeconds;
    return TRUE;
}

UINT WINAPI GetCaretBlinkTime(void) {
    return winlayer::State().blinkMs;
}
