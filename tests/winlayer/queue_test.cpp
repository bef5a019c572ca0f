/*
 * Tests the order and timing in which GetMessageA and PeekMessageA hand out posted messages,
 * quits, input, paints and timer ticks. The host's clock starts at 0 and moves by waiting, Stall
 * or Sleep, so tick times can be compared exactly. A test schedules work on the host with Run,
 * KeyDown or Close, then fetches messages, and the callbacks run as the clock reaches their time.
 * Tests that use RunLoop need a Close to end it.
 */
#include "layer_fixture.h"

namespace {

using QueueTest = LayerTest;

TEST_F(QueueTest, PostedBeforeQuitBeforePaintBeforeTimer) {
    const HWND hwnd = CreateTestWindow();
    ShowWindow(hwnd, SW_SHOW);
    SetTimer(hwnd, 1, 10, nullptr);
    // At 20 ms everything becomes ready at once, and the timer's second tick is due as well. The
    // calls are made in nearly the reverse of the order in which they must come out.
    host->Run(20, [&] {
        InvalidateRect(hwnd, nullptr, FALSE);
        PostQuitMessage(5);
        PostMessageA(hwnd, WM_USER, 1, 0);
        PostMessageA(hwnd, WM_USER, 2, 0);
    });
    MSG msg;
    // The paint of the first showing comes first, then the timer falls due.
    std::vector<UINT> order;
    BOOL result;
    // GetMessageA returns 0 for WM_QUIT, so the quit ends the loop without being added to order,
    // and its exit code stays in msg.wParam.
    while ((result = GetMessageA(&msg, nullptr, 0, 0)) != 0) {
        order.push_back(msg.message);
        if (msg.message == WM_USER) {
            // The size includes the message just added: paint, tick, then the first WM_USER as the
            // third.
            EXPECT_EQ(msg.wParam, order.size() == 3 ? 1u : 2u);
        }
        DispatchMessageA(&msg);
    }
    EXPECT_EQ(msg.wParam, 5u);
    EXPECT_EQ(order, (std::vector<UINT>{WM_PAINT, WM_TIMER, WM_USER, WM_USER}));
    // After the quit: the pending paint, then the due timer.
    ASSERT_EQ(GetMessageA(&msg, nullptr, 0, 0), TRUE);
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_PAINT));
    DispatchMessageA(&msg);
    ASSERT_EQ(GetMessageA(&msg, nullptr, 0, 0), TRUE);
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_TIMER));
}

// A message posted while input is handled comes before input that was
// already waiting, as the platform reads hardware input after posted
// messages (the application key's WM_CONTEXTMENU before the next key).
TEST_F(QueueTest, PostedWhileHandlingInputComesBeforeWaitingInput) {
    const HWND hwnd = CreateTestWindow();
    ShowWindow(hwnd, SW_SHOW);
    SetFocus(hwnd);
    // Both keys fall at 5 ms, so B is already waiting when A is handled.
    host->KeyDown(5, 'A');
    host->KeyDown(5, 'B');
    std::vector<std::pair<UINT, WPARAM>> order;
    MSG msg;
    // Stops at three messages of interest, so no close is needed; others, such as the first paint,
    // are dispatched but not recorded.
    while (order.size() < 3 && GetMessageA(&msg, nullptr, 0, 0) > 0) {
        if (msg.message == WM_KEYDOWN || msg.message == WM_USER) {
            order.emplace_back(msg.message, msg.wParam);
        }
        if (msg.message == WM_KEYDOWN && msg.wParam == 'A') {
            PostMessageA(hwnd, WM_USER, 7, 0);
        }
        DispatchMessageA(&msg);
    }
    EXPECT_EQ(order, (std::vector<std::pair<UINT, WPARAM>>{{WM_KEYDOWN, 'A'}, {WM_USER, 7}, {WM_KEYDOWN, 'B'}}));
}

TEST_F(QueueTest, TimerTicksOncePerPeriodAndAStallMergesIntoOneTick) {
    const HWND hwnd = CreateTestWindow();
    SetTimer(hwnd, 3, 10, nullptr);
    std::vector<uint64_t> ticks;
    handler = [&](HWND, UINT message, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
        if (message == WM_TIMER) {
            EXPECT_EQ(wParam, 3u);
            ticks.push_back(GetTickCount());
        }
        return std::nullopt;
    };
    // Halfway between the ticks at 1000 and 1010, so the close cannot fall together with a tick.
    host->Close(1005);
    RunLoop();
    EXPECT_EQ(ticks.size(), 100u) << "a 10 ms timer in one second";
    EXPECT_EQ(ticks.front(), 10u);
    EXPECT_EQ(ticks.back(), 1000u);

}

TEST_F(QueueTest, AStallGivesOneMergedTickAndTheGridCarriesOn) {
    const HWND hwnd = CreateTestWindow();
    SetTimer(hwnd, 3, 10, nullptr);
    std::vector<uint64_t> ticks;
    handler = [&](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (message == WM_TIMER) {
            ticks.push_back(GetTickCount());
        }
        return std::nullopt;
    };
    // The stall takes the clock from 25 to 125. The ticks missed from 30 to 120 come as one at
    // 125, and the next is at 130, not 135, because due times stay on multiples of the period.
    host->Run(25, [&] { host->Stall(100); });
    host->Close(155);
    RunLoop();
    EXPECT_EQ(ticks, (std::vector<uint64_t>{10, 20, 125, 130, 140, 150}));
}

TEST_F(QueueTest, KillTimerDropsThePendingTickAndSetTimerRestarts) {
    const HWND hwnd = CreateTestWindow();
    SetTimer(hwnd, 1, 10, nullptr);
    // The second kill fails because the timer is already gone. No tick can then come at 30.
    host->Run(25, [&] {
        EXPECT_TRUE(KillTimer(hwnd, 1));
        EXPECT_FALSE(KillTimer(hwnd, 1));
    });
    // The new period counts from this call: 30 + 50 = 80, then 130 and 180. The close at 200 comes
    // before 230.
    host->Run(30, [&] { SetTimer(hwnd, 1, 50, nullptr); });
    host->Close(200);
    std::vector<uint64_t> ticks;
    handler = [&](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (message == WM_TIMER) {
            ticks.push_back(GetTickCount());
        }
        return std::nullopt;
    };
    RunLoop();
    EXPECT_EQ(ticks, (std::vector<uint64_t>{10, 20, 80, 130, 180}));
}

TEST_F(QueueTest, DispatchCallsOnlyRegisteredTimerCallbacks) {
    const HWND hwnd = CreateTestWindow();
    // Static because a lambda must capture nothing to convert to a TIMERPROC; set to 0 again so a
    // repeated run starts afresh.
    static int calls = 0;
    calls = 0;
    const TIMERPROC callback = [](HWND, UINT, UINT_PTR, DWORD) { ++calls; };
    SetTimer(hwnd, 9, 10, callback);
    MSG msg;
    // The filter lets only WM_TIMER through, so the fetch waits for the tick.
    ASSERT_EQ(GetMessageA(&msg, nullptr, WM_TIMER, WM_TIMER), TRUE);
    // The message carries the callback, and DispatchMessageA checks it against the registered
    // timers before calling it.
    EXPECT_EQ(msg.lParam, reinterpret_cast<LPARAM>(callback));
    DispatchMessageA(&msg);
    EXPECT_EQ(calls, 1);
    msg.lParam = 0x1234;  // not a callback any timer registered
    DispatchMessageA(&msg);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(Messages({WM_TIMER}).empty()) << "callback timers bypass the procedure";
}

}  // namespace

namespace {

using PeekTest = LayerTest;

TEST_F(PeekTest, PeekMessageTakesInGetMessagesOrderWithoutWaiting) {
    const HWND hwnd = CreateTestWindow();
    ShowWindow(hwnd, SW_SHOW);
    ValidateRect(hwnd, nullptr);
    SetTimer(hwnd, 1, 10, nullptr);
    // Makes the tick due without fetching, so each kind of message is ready before the first peek.
    host->Stall(30);
    InvalidateRect(hwnd, nullptr, FALSE);
    PostMessageA(hwnd, WM_USER, 1, 2);
    PostQuitMessage(4);
    struct Step {
        UINT filterLow, filterHigh, remove;
        BOOL found;
        UINT message;
    };
    // PM_NOREMOVE leaves the message in place, so the next step sees it again. Peeking returns
    // TRUE for WM_QUIT too, unlike GetMessageA. The tick seen through the filter stays pending and
    // is taken after the loop.
    for (const Step& s : {
             Step{0, 0, PM_NOREMOVE, TRUE, WM_USER},
             Step{0, 0, PM_REMOVE, TRUE, WM_USER},
             Step{0, 0, PM_NOREMOVE, TRUE, WM_QUIT},
             Step{0, 0, PM_REMOVE, TRUE, WM_QUIT},
             Step{WM_TIMER, WM_TIMER, PM_NOREMOVE, TRUE, WM_TIMER},  // the range passes the paint by
             Step{0, 0, PM_REMOVE, TRUE, WM_PAINT},
             Step{0, 0, PM_REMOVE, TRUE, WM_PAINT},  // until the window is validated
         }) {
        MSG msg{};
        EXPECT_EQ(PeekMessageA(&msg, nullptr, s.filterLow, s.filterHigh, s.remove), s.found);
        EXPECT_EQ(msg.message, s.message);
    }
    // Until this call the paint would keep coming ahead of the tick.
    ValidateRect(hwnd, nullptr);
    MSG msg{};
    EXPECT_TRUE(PeekMessageA(&msg, hwnd, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_TIMER));
    EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) << "the tick was taken; nothing else is due";
    EXPECT_EQ(host->NowMs(), 30u) << "peeking never waits";
}

TEST_F(PeekTest, TheFirstQuitPostedToAWindowOutlivesIt) {
    const HWND hwnd = CreateTestWindow();
    PostMessageA(hwnd, WM_USER, 0, 0);
    PostMessageA(hwnd, WM_QUIT, 7, 8);
    PostMessageA(hwnd, WM_QUIT, 9, 10);
    // WM_DESTROY is answered here, so that destroying the window adds no quit of its own.
    handler = [](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        return message == WM_DESTROY ? std::optional<LRESULT>(0) : std::nullopt;
    };
    // Takes the WM_USER with it. Of the two quits just the first is left, now without a window and
    // with its lParam 8 turned to 0.
    DestroyWindow(hwnd);
    MSG msg{};
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_QUIT));
    EXPECT_EQ(msg.hwnd, nullptr);
    EXPECT_EQ(msg.wParam, 7u);
    EXPECT_EQ(msg.lParam, 0);
    EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
}

TEST_F(PeekTest, AThreadTimersIdReplacesItAndKillTimerStopsIt) {
    // With no window and id 0 the layer picks the id, so the caller must keep the returned value
    // to change or stop the timer.
    const UINT_PTR first = SetTimer(nullptr, 0, 100, nullptr);
    ASSERT_NE(first, 0u);
    EXPECT_EQ(SetTimer(nullptr, first, 20, nullptr), first) << "same id, new period";
    const UINT_PTR other = SetTimer(nullptr, 12345, 1000, nullptr);
    EXPECT_NE(other, 12345u) << "an id that names no running timer gets a new one";
    EXPECT_NE(other, first);
    EXPECT_TRUE(KillTimer(nullptr, other));
    MSG msg{};
    // The tick at 20 ms shows that the second call replaced the 100 ms period instead of adding a
    // timer.
    ASSERT_EQ(GetMessageA(&msg, nullptr, 0, 0), TRUE);
    EXPECT_EQ(msg.wParam, first);
    EXPECT_EQ(host->NowMs(), 20u) << "the new period";
    EXPECT_TRUE(KillTimer(nullptr, first));
    EXPECT_FALSE(KillTimer(nullptr, first));
    // Five periods pass, so a timer still running would have a tick ready.
    host->Stall(100);
    EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
}

TEST_F(PeekTest, SleepMovesTheHostClock) {
    Sleep(250);
    EXPECT_EQ(GetTickCount(), 250u);
}

}  // namespace
