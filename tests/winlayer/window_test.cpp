/*
 * Drives windows through the Win32 calls and checks what the window procedure and the host see of
 * them. A test may set handler to answer a message itself, where nullopt leaves the message to the
 * usual treatment, and reads back from log what arrived. Host events are scripted first, normally
 * ending with Close, and take effect when RunLoop runs, so the checks on their messages come after
 * it.
 */
#include "layer_fixture.h"

#include <windowsx.h>

namespace {

using WindowTest = LayerTest;

// One WNDCLASSA is altered step by step, so each refusal differs from the class that registered in
// the field under test: first the name, then the missing procedure. The last call shows that a
// name that was never registered creates no window.
TEST_F(WindowTest, RegisterClassRefusesDuplicatesAndIncompleteClasses) {
    WNDCLASSA wc{};
    wc.lpfnWndProc = DefWindowProcA;
    wc.lpszClassName = "Once";
    EXPECT_NE(RegisterClassA(&wc), 0);
    EXPECT_EQ(RegisterClassA(&wc), 0) << "same name";
    wc.lpszClassName = "ONCE";
    EXPECT_EQ(RegisterClassA(&wc), 0) << "class names ignore case";
    wc.lpszClassName = "";
    EXPECT_EQ(RegisterClassA(&wc), 0);
    wc.lpszClassName = nullptr;
    EXPECT_EQ(RegisterClassA(&wc), 0);
    wc.lpszClassName = "NoProcedure";
    wc.lpfnWndProc = nullptr;
    EXPECT_EQ(RegisterClassA(&wc), 0);
    EXPECT_EQ(CreateWindowExA(0, "Unknown", "", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr), nullptr);
}

TEST_F(WindowTest, GetClassNameGivesTheRegisteredNameCutToTheBuffer) {
    WNDCLASSA wc{};
    wc.lpfnWndProc = DefWindowProcA;
    wc.lpszClassName = "MyClassName";
    ASSERT_NE(RegisterClassA(&wc), 0);
    // Created by another case of the name: the name as registered.
    const HWND window = CreateWindowExA(0, "myclassname", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr,
                                        nullptr);
    // Wine's answers for each buffer size.
    const struct {
        // The size counts the terminating null, so 3 leaves room for "My" and the answer is 2,
        // while 12 is the least that holds all 11 letters.
        int size;
        int length;
        const char* text;
    } cases[] = {{0, 0, "ZZ"}, {1, 0, ""}, {3, 2, "My"}, {11, 10, "MyClassNam"}, {12, 11, "MyClassName"},
                 {32, 11, "MyClassName"}};
    for (const auto& c : cases) {
        // The buffer starts as "ZZ" to tell an untouched buffer from an emptied one: size 0 writes
        // nothing and leaves "ZZ", size 1 writes just the null.
        char name[32] = "ZZ";
        EXPECT_EQ(GetClassNameA(window, name, c.size), c.length) << c.size;
        EXPECT_STREQ(name, c.text) << c.size;
    }
    char name[8];
    EXPECT_EQ(GetClassNameA(reinterpret_cast<HWND>(0x1234), name, 8), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
    EXPECT_EQ(GetClassNameA(window, nullptr, 8), 0);
}

// Answering -1 to WM_CREATE makes the creation return null, but the window already exists by then,
// so it still gets WM_DESTROY and its host window has to be closed too.
TEST_F(WindowTest, CreationSendsCreateAndMinusOneDestroysTheWindow) {
    handler = [](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (message == WM_CREATE) {
            return -1;
        }
        return std::nullopt;
    };
    EXPECT_EQ(CreateTestWindow(), nullptr);
    EXPECT_EQ(Messages({WM_CREATE, WM_DESTROY}), (std::vector<UINT>{WM_CREATE, WM_DESTROY}));
    EXPECT_EQ(host->OpenWindowCount(), 0u);
}

// A procedure that refuses WM_NCCREATE, or destroys its window there, fails
// the creation before WM_CREATE.
TEST_F(WindowTest, RefusingOrDestroyingInNcCreateFailsTheCreation) {
    for (const bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroyed" : "refused");
        log.clear();
        handler = [destroy](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
            if (message != WM_NCCREATE) {
                return std::nullopt;
            }
            if (destroy) {
                DestroyWindow(hwnd);
                // TRUE would let the creation go on, so here the failure can come only from the
                // window being gone, not from the answer.
                return TRUE;
            }
            return FALSE;
        };
        EXPECT_EQ(CreateTestWindow(), nullptr);
        // WM_CREATE is in the filter to prove its absence: the list would have two entries if it
        // had been sent.
        EXPECT_EQ(Messages({WM_NCCREATE, WM_CREATE}), (std::vector<UINT>{WM_NCCREATE}));
        EXPECT_EQ(host->OpenWindowCount(), 0u);
    }
}

// What the procedure leaves in WM_WINDOWPOSCHANGING's record is where the
// window goes, and WM_WINDOWPOSCHANGED reports it.
TEST_F(WindowTest, WindowPosChangingMayAlterTheChange) {
    // Overwritten by each WM_WINDOWPOSCHANGED, so after MoveWindow it holds the report of that
    // last move.
    WINDOWPOS changed{};
    handler = [&changed](HWND, UINT message, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
        // The cast is made for every message, but lParam points to a WINDOWPOS only in the two
        // handled below, so it must not be read outside those branches.
        auto* position = reinterpret_cast<WINDOWPOS*>(lParam);
        if (message == WM_WINDOWPOSCHANGING) {
            position->x = 5;
            position->cx = 250;
        } else if (message == WM_WINDOWPOSCHANGED) {
            changed = *position;
        }
        return std::nullopt;
    };
    const HWND hwnd = CreateTestWindow();
    ShowWindow(hwnd, SW_SHOW);
    // Asks for 400 x 300 at (40, 30). The handler replaces x and cx alone, so the window spans 5
    // to 5 + 250 = 255 across and keeps 30 to 30 + 300 = 330 down.
    MoveWindow(hwnd, 40, 30, 400, 300, TRUE);
    RECT rect{};
    GetWindowRect(hwnd, &rect);
    EXPECT_EQ(rect.left, 5);
    EXPECT_EQ(rect.top, 30);
    EXPECT_EQ(rect.right, 255);
    EXPECT_EQ(rect.bottom, 330);
    EXPECT_EQ(changed.x, 5);
    EXPECT_EQ(changed.cx, 250);
    EXPECT_EQ(changed.flags, static_cast<UINT>(SWP_NOZORDER | SWP_NOACTIVATE));
}

// Nothing here answers WM_CLOSE, so it is the default procedure that turns it into DestroyWindow.
// The timer is still running at that moment and has to go with its window.
TEST_F(WindowTest, CloseThroughTheDefaultProcedureDestroysAndKillsTimers) {
    const HWND hwnd = CreateTestWindow();
    ShowWindow(hwnd, SW_SHOW);
    SetTimer(hwnd, 7, 10, nullptr);
    host->Close(50);
    EXPECT_EQ(RunLoop(), 0);
    EXPECT_FALSE(IsWindow(hwnd));
    EXPECT_EQ(winlayer::TimerCount(hwnd), 0u);
    const auto order = Messages({WM_CLOSE, WM_DESTROY});
    EXPECT_EQ(order, (std::vector<UINT>{WM_CLOSE, WM_DESTROY}));
    EXPECT_EQ(DestroyWindow(hwnd), FALSE) << "a dead handle";
    MSG msg;
    // GetMessage has three outcomes: -1 is an error, distinct from the 0 of WM_QUIT, and a loop
    // that tests only for non-zero would go on after it.
    EXPECT_EQ(GetMessageA(&msg, hwnd, 0, 0), -1) << "invalid window handle";
}

// Six host events give four WM_SIZE messages after the window's own 320 x 200: the second resize
// to 400 x 300 changes nothing and Close sends none. Minimising reports 0 x 0, and restoring
// brings back the 400 x 300 from before it.
TEST_F(WindowTest, HostSizeChangesReachTheProcedureOnceEach) {
    const HWND hwnd = CreateTestWindow();
    ShowWindow(hwnd, SW_SHOW);
    host->Resize(10, 400, 300);
    host->Resize(20, 400, 300);
    host->Minimize(30);
    host->Restore(40);
    host->Resize(50, 1, 1);
    host->Close(60);
    RunLoop();
    std::vector<std::pair<WPARAM, LPARAM>> sizes;
    for (const Recorded& r : log) {
        if (r.message == WM_SIZE) {
            sizes.emplace_back(r.wParam, r.lParam);
        }
    }
    const std::vector<std::pair<WPARAM, LPARAM>> expected = {
        {SIZE_RESTORED, MAKELPARAM(320, 200)}, {SIZE_RESTORED, MAKELPARAM(400, 300)},
        {SIZE_MINIMIZED, MAKELPARAM(0, 0)},    {SIZE_RESTORED, MAKELPARAM(400, 300)},
        {SIZE_RESTORED, MAKELPARAM(1, 1)},
    };
    EXPECT_EQ(sizes, expected);
}

TEST_F(WindowTest, InputArrivesInOrderWithClientCoordinatesAndKeyData) {
    const HWND hwnd = CreateTestWindow();
    ShowWindow(hwnd, SW_SHOW);
    host->KeyDown(10, VK_RIGHT);
    host->KeyDown(10, VK_RIGHT, true);
    // Gives both a button down and a button up, which makes five input messages in all. The x of
    // 65535 fills the whole low word of lParam, so it must be read back with LOWORD; GET_X_LPARAM
    // would make it -1.
    host->Click(10, 65535, 7);
    host->KeyUp(10, VK_RIGHT);
    host->Close(20);
    RunLoop();
    std::vector<Recorded> input;
    for (const Recorded& r : log) {
        if (r.message == WM_KEYDOWN || r.message == WM_KEYUP || r.message == WM_LBUTTONDOWN ||
            r.message == WM_LBUTTONUP) {
            input.push_back(r);
        }
    }
    ASSERT_EQ(input.size(), 5u);
    EXPECT_EQ(input[0].message, static_cast<UINT>(WM_KEYDOWN));
    EXPECT_EQ(input[0].wParam, static_cast<WPARAM>(VK_RIGHT));
    // Bit 30 of a key message's lParam is the key's previous state: clear when it was up, set when
    // it was already down.
    EXPECT_EQ(input[0].lParam & (1 << 30), 0) << "first press";
    EXPECT_NE(input[1].lParam & (1 << 30), 0) << "auto-repeat";
    EXPECT_EQ(input[2].message, static_cast<UINT>(WM_LBUTTONDOWN));
    EXPECT_EQ(LOWORD(input[2].lParam), 65535);
    EXPECT_EQ(HIWORD(input[2].lParam), 7);
    EXPECT_EQ(input[3].message, static_cast<UINT>(WM_LBUTTONUP));
    EXPECT_EQ(input[4].message, static_cast<UINT>(WM_KEYUP));
}

// While a window has the capture, mouse input anywhere goes to it, at the
// position in its own client area; GetCursorPos tells the screen position.
TEST_F(WindowTest, CapturedMouseInputGoesToTheCaptureInItsClientCoordinates) {
    const HWND captor = CreateTestWindow();
    const HWND under = CreateTestWindow();  // the newest: host input comes over it
    ShowWindow(captor, SW_SHOW);
    ShowWindow(under, SW_SHOW);
    MoveWindow(captor, 100, 50, 300, 200, TRUE);
    SetCapture(captor);
    host->PointerMove(10, 30, 40);
    // Runs between the two moves, so the first is made under the capture and the second goes to
    // the window the pointer is over.
    host->Run(11, [] { ReleaseCapture(); });
    host->PointerMove(12, 31, 41);
    host->Close(20);
    RunLoop();
    std::vector<Recorded> moves;
    for (const Recorded& r : log) {
        if (r.message == WM_MOUSEMOVE) {
            moves.push_back(r);
        }
    }
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_EQ(moves[0].hwnd, captor);
    // The move is at (30, 40) in the other window, and the captor was moved to (100, 50), giving
    // (-70, -10). Both windows have the same frame, so it cancels out. Coordinates outside the
    // captor are negative, which needs the signed GET_X_LPARAM and GET_Y_LPARAM.
    EXPECT_EQ(GET_X_LPARAM(moves[0].lParam), 30 - 100);
    EXPECT_EQ(GET_Y_LPARAM(moves[0].lParam), 40 - 50);
    EXPECT_EQ(moves[1].hwnd, under) << "released";
    EXPECT_EQ(GET_X_LPARAM(moves[1].lParam), 31);
    POINT cursor{};
    ASSERT_TRUE(GetCursorPos(&cursor));
    RECT outer{};
    GetWindowRect(under, &outer);
    EXPECT_EQ(cursor.x, outer.left + 4 + 31) << "the sizing frame is 4 pixels";
    EXPECT_EQ(cursor.y, outer.top + 23 + 41) << "and the caption 19 more";
}

// Every mouse message carries the left button and the modifier keys held as
// the input arrived.
TEST_F(WindowTest, MouseMessagesCarryTheButtonAndModifiersHeld) {
    // The events share one time, so their order rests on the order they were scripted in. Each
    // mouse event uses its own number, 1 to 7, as its position.
    const HWND hwnd = CreateTestWindow();
    ShowWindow(hwnd, SW_SHOW);
    host->PointerMove(10, 1, 1);
    host->KeyDown(10, VK_SHIFT);
    host->ButtonDown(10, 2, 2);
    host->PointerMove(10, 3, 3);
    host->KeyDown(10, VK_CONTROL);
    host->PointerMove(10, 4, 4);
    host->ButtonUp(10, 5, 5);
    host->PointerMove(10, 6, 6);
    host->KeyUp(10, VK_SHIFT);
    host->KeyUp(10, VK_CONTROL);
    host->PointerMove(10, 7, 7);
    host->Close(20);
    RunLoop();
    struct Expected {
        UINT message;
        WPARAM keys;
    };
    // A button message tells the state after the change: the press already carries MK_LBUTTON and
    // the release no longer does. Key events add no entry but change the keys of the mouse
    // messages after them.
    const std::vector<Expected> expected = {
        {WM_MOUSEMOVE, 0},
        {WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT},
        {WM_MOUSEMOVE, MK_LBUTTON | MK_SHIFT},
        {WM_MOUSEMOVE, MK_LBUTTON | MK_SHIFT | MK_CONTROL},
        {WM_LBUTTONUP, MK_SHIFT | MK_CONTROL},
        {WM_MOUSEMOVE, MK_SHIFT | MK_CONTROL},
        {WM_MOUSEMOVE, 0},
    };
    std::vector<Recorded> mouse;
    for (const Recorded& r : log) {
        if (r.message == WM_MOUSEMOVE || r.message == WM_LBUTTONDOWN || r.message == WM_LBUTTONUP) {
            mouse.push_back(r);
        }
    }
    ASSERT_EQ(mouse.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(mouse[i].message, expected[i].message) << "message " << i;
        EXPECT_EQ(mouse[i].wParam, expected[i].keys) << "message " << i;
        // The x is the event's number, so a lost, merged or reordered message shows up here even
        // if its keys happen to match.
        EXPECT_EQ(LOWORD(mouse[i].lParam), i + 1) << "message " << i;
    }
}

}  // namespace
