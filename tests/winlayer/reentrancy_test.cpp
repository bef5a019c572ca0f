// A window procedure may destroy its window, or another one, from any
// message the layer sends; the layer then leaves the window's record alone.
// Under AddressSanitizer a record used after it was freed is reported.
#include "layer_fixture.h"

#include <functional>
#include <string>

namespace {

// Drives the fixture's handler so that a chosen window disappears in the middle of a call. Each
// pass in the tests below starts the host again, clears the log and sets the handler anew, so one
// case does not lean on the previous one.
class ReentrancyTest : public LayerTest {
protected:
    // Runs what is waiting, host events included, without waiting for more.
    static void Pump() {
        // PeekMessageA returns FALSE on an empty queue where GetMessageA would block, so the loop
        // ends once nothing is waiting. Dispatching carries queued paints and timers to the window
        // procedure.
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            DispatchMessageA(&msg);
        }
    }

    // On the first `message` the window gets, `victim` is destroyed.
    void DestroyOn(UINT message, const HWND& victim) {
        // The handler keeps a reference to the caller's handle, so that variable has to outlive
        // the messages the handler may see. The receiving window is not compared with the victim,
        // which lets a message to one window destroy another.
        handler = [message, &victim](HWND, UINT got, WPARAM, LPARAM) -> std::optional<LRESULT> {
            // The IsWindow test makes this happen once: when the victim is gone, further copies of
            // the message fall through to nullopt.
            if (got == message && IsWindow(victim)) {
                DestroyWindow(victim);
                // A surviving window that answers its first WM_PAINT with 0 has validated nothing,
                // so the paint comes again; by then the victim is gone and the handler declines
                // it.
                return 0;
            }
            return std::nullopt;
        };
    }
};

// One way of provoking the layer: run starts the action and destroyOn names the message in which
// the victim goes. The action may merely queue work, since the tests pump after it.
struct Trigger {
    const char* what;
    UINT destroyOn;
    // What makes the layer send the message to a shown 320 x 200 window.
    std::function<void(winlayer::headless::HeadlessHost&, HWND)> run;
};

// One call can stand here with several messages, so that the window vanishes at different steps of
// it: MoveWindow is interrupted in WM_SIZE, WM_MOVE, WM_ERASEBKGND and both position messages.
const Trigger kTriggers[] = {
    {"host resize past the tracking size", WM_SIZE, [](auto& host, HWND) { host.Resize(0, 5000, 5000); }},
    {"host resize", WM_SIZE, [](auto& host, HWND) { host.Resize(0, 400, 300); }},
    {"host resize, erasing", WM_ERASEBKGND, [](auto& host, HWND) { host.Resize(0, 400, 300); }},
    {"host move", WM_MOVE, [](auto& host, HWND) { host.Move(0, 50, 60); }},
    {"host maximise", WM_GETMINMAXINFO, [](auto& host, HWND) { host.Maximize(0); }},
    {"host maximise, sizing", WM_SIZE, [](auto& host, HWND) { host.Maximize(0); }},
    {"host minimise", WM_SIZE, [](auto& host, HWND) { host.Minimize(0); }},
    {"MoveWindow, sizing", WM_SIZE, [](auto&, HWND w) { MoveWindow(w, 10, 10, 500, 400, TRUE); }},
    {"MoveWindow, moving", WM_MOVE, [](auto&, HWND w) { MoveWindow(w, 10, 10, 500, 400, TRUE); }},
    {"MoveWindow, erasing", WM_ERASEBKGND, [](auto&, HWND w) { MoveWindow(w, 10, 10, 500, 400, TRUE); }},
    {"SetWindowPos, tracking sizes", WM_GETMINMAXINFO,
     [](auto&, HWND w) { SetWindowPos(w, nullptr, 0, 0, 600, 500, SWP_NOMOVE | SWP_SHOWWINDOW); }},
    {"SetWindowPos, then hiding", WM_SIZE,
     [](auto&, HWND w) { SetWindowPos(w, nullptr, 0, 0, 600, 500, SWP_NOMOVE | SWP_HIDEWINDOW); }},
    {"ShowWindow maximised", WM_GETMINMAXINFO, [](auto&, HWND w) { ShowWindow(w, SW_MAXIMIZE); }},
    {"ShowWindow minimised", WM_SIZE, [](auto&, HWND w) { ShowWindow(w, SW_MINIMIZE); }},
    {"InvalidateRect of every window", WM_ERASEBKGND, [](auto&, HWND) { InvalidateRect(nullptr, nullptr, TRUE); }},
    {"GetUpdateRect erasing", WM_ERASEBKGND,
     [](auto&, HWND w) {
         // The erase has to be requested here, because GetUpdateRect with TRUE sends WM_ERASEBKGND
         // only for an update region marked for erasing.
         InvalidateRect(w, nullptr, TRUE);
         RECT r;
         GetUpdateRect(w, &r, TRUE);
     }},
    {"UpdateWindow", WM_PAINT,
     [](auto&, HWND w) {
         // UpdateWindow sends WM_PAINT straight to the procedure, but only when the update region
         // is not empty, hence the invalidation first. The next entry leaves the same paint to the
         // queue.
         InvalidateRect(w, nullptr, FALSE);
         UpdateWindow(w);
     }},
    {"WM_PAINT from the queue", WM_PAINT, [](auto&, HWND w) { InvalidateRect(w, nullptr, FALSE); }},
    {"WM_TIMER", WM_TIMER,
     [](auto& host, HWND w) {
         // With no callback the timer reaches the window procedure as WM_TIMER. The stall of 20
         // exceeds the interval of 10, so the timer is due when the test pumps.
         SetTimer(w, 1, 10, nullptr);
         host.Stall(20);
     }},
    {"system command", WM_SIZE, [](auto&, HWND w) { SendMessageA(w, WM_SYSCOMMAND, SC_MAXIMIZE, 0); }},
    {"MoveWindow, changing", WM_WINDOWPOSCHANGING, [](auto&, HWND w) { MoveWindow(w, 10, 10, 500, 400, TRUE); }},
    {"MoveWindow, changed", WM_WINDOWPOSCHANGED, [](auto&, HWND w) { MoveWindow(w, 10, 10, 500, 400, TRUE); }},
    {"ShowWindow hiding, announced", WM_SHOWWINDOW, [](auto&, HWND w) { ShowWindow(w, SW_HIDE); }},
    {"ShowWindow hiding, changing", WM_WINDOWPOSCHANGING, [](auto&, HWND w) { ShowWindow(w, SW_HIDE); }},
    {"ShowWindow hiding, changed", WM_WINDOWPOSCHANGED, [](auto&, HWND w) { ShowWindow(w, SW_HIDE); }},
    {"EnableWindow, cancelling", WM_CANCELMODE, [](auto&, HWND w) { EnableWindow(w, FALSE); }},
    {"EnableWindow, losing the focus", WM_KILLFOCUS,
     [](auto&, HWND w) {
         // Disabling takes the focus away only from a window that has it, so without this call
         // there would be no WM_KILLFOCUS to destroy in.
         SetFocus(w);
         EnableWindow(w, FALSE);
     }},
    {"EnableWindow, disabled", WM_ENABLE, [](auto&, HWND w) { EnableWindow(w, FALSE); }},
    {"SetSysColors, told", WM_SYSCOLORCHANGE,
     [](auto&, HWND) {
         const INT index = COLOR_WINDOW;
         const COLORREF colour = RGB(1, 2, 3);
         SetSysColors(1, &index, &colour);
     }},
    {"SetSysColors, erasing", WM_ERASEBKGND,
     [](auto&, HWND) {
         const INT index = COLOR_WINDOW;
         // Writes back the colour already in force: the erase is expected even when the value does
         // not change.
         const COLORREF colour = GetSysColor(COLOR_WINDOW);
         SetSysColors(1, &index, &colour);
     }},
    {"RedrawWindow, painting now", WM_PAINT,
     [](auto&, HWND w) { RedrawWindow(w, nullptr, nullptr, RDW_INVALIDATE | RDW_INTERNALPAINT | RDW_UPDATENOW); }},
};

TEST_F(ReentrancyTest, AProcedureMayDestroyItsWindowFromAnyMessageTheLayerSends) {
    for (const Trigger& trigger : kTriggers) {
        SCOPED_TRACE(trigger.what);
        host = &winlayer::headless::Start();
        log.clear();
        // Creating and showing a window sends some of the same messages as the triggers, so no
        // handler may be armed until that is over.
        handler = nullptr;
        HWND window = CreateTestWindow();
        ShowWindow(window, SW_SHOW);
        // Drains what showing the window left behind; a leftover WM_PAINT would otherwise destroy
        // the window before the trigger had run.
        Pump();
        DestroyOn(trigger.destroyOn, window);
        trigger.run(*host, window);
        Pump();
        EXPECT_FALSE(IsWindow(window));
        EXPECT_EQ(host->OpenWindowCount(), 0u);
        const auto destroys = Messages({WM_DESTROY});
        // Exactly one WM_DESTROY: the layer must not destroy the window a second time when it
        // resumes the interrupted call.
        EXPECT_EQ(destroys.size(), 1u);
    }
}

// The same, with the procedure of one window destroying the other one.
TEST_F(ReentrancyTest, AProcedureMayDestroyAnotherWindowFromAnyMessageTheLayerSends) {
    for (const Trigger& trigger : kTriggers) {
        SCOPED_TRACE(trigger.what);
        host = &winlayer::headless::Start();
        log.clear();
        handler = nullptr;
        HWND other = CreateTestWindow();
        HWND window = CreateTestWindow();  // the newest: host input goes to it
        ShowWindow(other, SW_SHOW);
        ShowWindow(window, SW_SHOW);
        Pump();
        // The trigger acts on one window while the victim is the other, so the layer returns to a
        // call whose own window still exists and must remain open.
        DestroyOn(trigger.destroyOn, other);
        trigger.run(*host, window);
        Pump();
        EXPECT_FALSE(IsWindow(other));
        EXPECT_TRUE(IsWindow(window));
        EXPECT_EQ(host->OpenWindowCount(), 1u);
    }
}

// Destroyed between BeginPaint and EndPaint (or in the erase BeginPaint
// sends): drawing on the paint context afterwards does nothing and fails.
TEST_F(ReentrancyTest, APaintContextOfADestroyedWindowDrawsNothing) {
    for (const UINT destroyOn : {UINT(WM_PAINT), UINT(WM_ERASEBKGND)}) {
        host = &winlayer::headless::Start();
        log.clear();
        // Starts as TRUE so that the check at the end also fails if the paint handler never gets
        // as far as drawing.
        BOOL drew = TRUE;
        int endPaints = 0;
        // The handler is installed before the window exists, so this flag keeps it out of the
        // messages of creation and first showing.
        bool armed = false;
        handler = [&](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
            if (!armed) {
                return std::nullopt;
            }
            if (message == WM_ERASEBKGND && destroyOn == WM_ERASEBKGND) {
                DestroyWindow(hwnd);
                return 1;
            }
            if (message != WM_PAINT) {
                return std::nullopt;
            }
            PAINTSTRUCT paint;
            // In the WM_ERASEBKGND pass this call re-enters the handler, which destroys the
            // window, so BeginPaint itself returns with the window gone.
            const HDC dc = BeginPaint(hwnd, &paint);
            if (destroyOn == WM_PAINT) {
                DestroyWindow(hwnd);
            }
            const RECT all{0, 0, 320, 200};
            // FillRect is tried only if Rectangle failed, so a FALSE result proves that both calls
            // failed.
            drew = Rectangle(dc, 0, 0, 100, 100) || FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
            endPaints += EndPaint(hwnd, &paint) ? 1 : 0;
            return 0;
        };
        HWND window = CreateTestWindow();
        ShowWindow(window, SW_SHOW);
        armed = true;
        // TRUE marks the background for erasing, without which BeginPaint would send no
        // WM_ERASEBKGND and the second pass would destroy nothing.
        InvalidateRect(window, nullptr, TRUE);
        UpdateWindow(window);
        EXPECT_FALSE(IsWindow(window)) << destroyOn;
        EXPECT_FALSE(drew) << destroyOn;
        EXPECT_EQ(endPaints, 0) << destroyOn;
        // Nothing may stay live although EndPaint failed; the stock brush used for the fill does
        // not count.
        EXPECT_EQ(winlayer::LiveGdiObjectCount(), 0u) << destroyOn;
    }
}

}  // namespace
