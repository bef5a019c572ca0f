// The right and middle buttons, double clicks, the wheel, WM_SETCURSOR and
// the context menu on the headless host, and the cursor the host is asked
// to show.
#include "layer_fixture.h"

#include <windowsx.h>

namespace {

using MouseTest = LayerTest;
using winlayer::CursorShape;
using winlayer::MouseButton;

constexpr winlayer::HostWindow kFirstHostWindow = 1;  // a fresh headless host's first window

bool IsMouse(UINT message) {
    return message >= WM_MOUSEFIRST && message <= WM_MOUSELAST;
}

}  // namespace

// Every mouse message's wParam holds all the buttons held once the event is
// counted, the modifiers with them.
TEST_F(MouseTest, EveryButtonIsInEveryMouseMessage) {
    const HWND hwnd = CreateTestWindow();
    ShowWindow(hwnd, SW_SHOW);
    host->ButtonDown(10, 5, 5, MouseButton::Right);
    host->ButtonDown(20, 6, 5, MouseButton::Middle);
    host->PointerMove(30, 7, 5);
    host->KeyDown(40, VK_CONTROL);
    host->ButtonUp(50, 8, 5, MouseButton::Right);
    host->ButtonUp(60, 9, 5, MouseButton::Middle);
    host->KeyUp(70, VK_CONTROL);
    host->Close(80);
    RunLoop();
    std::vector<std::pair<UINT, WPARAM>> seen;
    for (const Recorded& r : log) {
        if (IsMouse(r.message)) {
            seen.emplace_back(r.message, r.wParam);
        }
    }
    const std::vector<std::pair<UINT, WPARAM>> expected = {
        {WM_RBUTTONDOWN, MK_RBUTTON},
        {WM_MBUTTONDOWN, MK_RBUTTON | MK_MBUTTON},
        {WM_MOUSEMOVE, MK_RBUTTON | MK_MBUTTON},
        {WM_RBUTTONUP, MK_MBUTTON | MK_CONTROL},
        {WM_MBUTTONUP, MK_CONTROL},
    };
    EXPECT_EQ(seen, expected);
}

// A second press of the same button in the same place within the
// double-click time is a double click in a CS_DBLCLKS class, and the press
// after a double click starts afresh; the times are the host's clock.
TEST_F(MouseTest, DoubleClicksFollowTheClassTimeAndPlace) {
    struct Press {
        uint64_t at;
        int32_t x;
        MouseButton button;
    };
    const struct Case {
        const char* what;
        UINT classStyle;
        std::vector<Press> presses;
        std::vector<UINT> expected;
    } cases[] = {
        {"a quick second press", CS_DBLCLKS, {{10, 5, MouseButton::Left}, {509, 5, MouseButton::Left}},
         {WM_LBUTTONDOWN, WM_LBUTTONDBLCLK}},
        {"too late", CS_DBLCLKS, {{10, 5, MouseButton::Left}, {510, 5, MouseButton::Left}},
         {WM_LBUTTONDOWN, WM_LBUTTONDOWN}},
        {"two pixels off", CS_DBLCLKS, {{10, 5, MouseButton::Right}, {20, 7, MouseButton::Right}},
         {WM_RBUTTONDOWN, WM_RBUTTONDBLCLK}},
        {"three pixels off", CS_DBLCLKS, {{10, 5, MouseButton::Right}, {20, 8, MouseButton::Right}},
         {WM_RBUTTONDOWN, WM_RBUTTONDOWN}},
        {"another button between", CS_DBLCLKS,
         {{10, 5, MouseButton::Middle}, {20, 5, MouseButton::Left}, {30, 5, MouseButton::Middle}},
         {WM_MBUTTONDOWN, WM_LBUTTONDOWN, WM_MBUTTONDOWN}},
        {"three presses", CS_DBLCLKS,
         {{10, 5, MouseButton::Middle}, {20, 5, MouseButton::Middle}, {30, 5, MouseButton::Middle}},
         {WM_MBUTTONDOWN, WM_MBUTTONDBLCLK, WM_MBUTTONDOWN}},
        {"a class without CS_DBLCLKS", 0, {{10, 5, MouseButton::Left}, {20, 5, MouseButton::Left}},
         {WM_LBUTTONDOWN, WM_LBUTTONDOWN}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        log.clear();
        const HWND hwnd = CreateTestWindow(c.classStyle);
        ShowWindow(hwnd, SW_SHOW);
        for (const Press& press : c.presses) {
            host->ButtonDown(press.at, press.x, 5, press.button);
            host->ButtonUp(press.at, press.x, 5, press.button);
        }
        host->Close(1000);
        RunLoop();
        std::vector<UINT> presses;
        for (const Recorded& r : log) {
            if (r.message != WM_MOUSEMOVE && IsMouse(r.message) && r.message != WM_LBUTTONUP &&
                r.message != WM_RBUTTONUP && r.message != WM_MBUTTONUP) {
                presses.push_back(r.message);
            }
        }
        EXPECT_EQ(presses, c.expected);
    }
}

// The wheel goes to the focus window, else to the one under the pointer,
// with the turn in wParam's high word and the screen position in lParam.
TEST_F(MouseTest, TheWheelGoesToTheFocusWithItsTurnAndTheScreenPosition) {
    const HWND focus = CreateTestWindow();
    const HWND under = CreateTestWindow();  // the newest: host input comes over it
    ShowWindow(focus, SW_SHOW);
    ShowWindow(under, SW_SHOW);
    MoveWindow(under, 100, 50, 300, 200, TRUE);
    RECT outer{};
    GetWindowRect(under, &outer);
    host->Wheel(10, 7, 9, 120);
    host->Run(20, [&] { SetFocus(focus); });
    host->KeyDown(30, VK_SHIFT);
    host->ButtonDown(30, 8, 9);
    host->Wheel(40, 8, 9, -240);
    host->Close(50);
    RunLoop();
    std::vector<Recorded> wheels;
    for (const Recorded& r : log) {
        if (r.message == WM_MOUSEWHEEL) {
            wheels.push_back(r);
        }
    }
    ASSERT_EQ(wheels.size(), 2u);
    EXPECT_EQ(wheels[0].hwnd, under) << "no focus yet";
    EXPECT_EQ(GET_WHEEL_DELTA_WPARAM(wheels[0].wParam), 120);
    EXPECT_EQ(GET_KEYSTATE_WPARAM(wheels[0].wParam), 0);
    EXPECT_EQ(GET_X_LPARAM(wheels[0].lParam), outer.left + 4 + 7) << "screen coordinates";
    EXPECT_EQ(GET_Y_LPARAM(wheels[0].lParam), outer.top + 23 + 9);
    EXPECT_EQ(wheels[1].hwnd, focus);
    EXPECT_EQ(GET_WHEEL_DELTA_WPARAM(wheels[1].wParam), -240);
    EXPECT_EQ(GET_KEYSTATE_WPARAM(wheels[1].wParam), MK_LBUTTON | MK_SHIFT);
}

// Each mouse message read brings WM_SETCURSOR first (the press for a double
// click), and DefWindowProcA shows the class cursor there; a right release
// brings WM_CONTEXTMENU at the pointer's screen position.
TEST_F(MouseTest, DefWindowProcChoosesTheClassCursorAndAsksForTheContextMenu) {
    WNDCLASSA wc{};
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = Procedure;
    wc.hCursor = LoadCursorA(nullptr, IDC_IBEAM);
    wc.lpszClassName = "WithCursor";
    RegisterClassA(&wc);
    const HWND hwnd = CreateWindowExA(0, "WithCursor", "", WS_POPUP, 40, 30, 100, 80, nullptr, nullptr, nullptr, nullptr);
    ShowWindow(hwnd, SW_SHOW);
    EXPECT_EQ(host->Cursor(kFirstHostWindow), CursorShape::Arrow);
    host->Click(10, 5, 6, MouseButton::Right);
    host->ButtonDown(20, 5, 6, MouseButton::Right);
    CursorShape shown = CursorShape::Arrow;
    host->Run(25, [&] { shown = host->Cursor(kFirstHostWindow); });
    host->Close(30);
    RunLoop();
    std::vector<std::pair<UINT, LPARAM>> seen;
    for (const Recorded& r : log) {
        if (r.message == WM_SETCURSOR || r.message == WM_CONTEXTMENU || (IsMouse(r.message) && r.message != WM_MOUSEMOVE)) {
            seen.emplace_back(r.message, r.lParam);
        }
    }
    const std::vector<std::pair<UINT, LPARAM>> expected = {
        {WM_SETCURSOR, MAKELPARAM(HTCLIENT, WM_RBUTTONDOWN)}, {WM_RBUTTONDOWN, MAKELPARAM(5, 6)},
        {WM_SETCURSOR, MAKELPARAM(HTCLIENT, WM_RBUTTONUP)},   {WM_RBUTTONUP, MAKELPARAM(5, 6)},
        {WM_CONTEXTMENU, MAKELPARAM(45, 36)},                 {WM_SETCURSOR, MAKELPARAM(HTCLIENT, WM_RBUTTONDOWN)},
        {WM_RBUTTONDBLCLK, MAKELPARAM(5, 6)},
    };
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(GetCursor(), wc.hCursor);
    EXPECT_EQ(shown, CursorShape::IBeam);
}

// The host shows the cursor chosen, and none while the display count is
// below 0 or the cursor is null.
TEST_F(MouseTest, TheHostShowsTheCursorWhileTheCountAllows) {
    const HWND hwnd = CreateTestWindow();
    ShowWindow(hwnd, SW_SHOW);
    const struct {
        std::function<void()> call;
        CursorShape shown;
    } steps[] = {
        {[] { SetCursor(LoadCursorA(nullptr, IDC_WAIT)); }, CursorShape::Wait},
        {[] { EXPECT_EQ(ShowCursor(FALSE), -1); }, CursorShape::Hidden},
        {[] { SetCursor(LoadCursorA(nullptr, IDC_HAND)); }, CursorShape::Hidden},
        {[] { EXPECT_EQ(ShowCursor(TRUE), 0); }, CursorShape::Hand},
        {[] { SetCursor(nullptr); }, CursorShape::Hidden},
        {[] { SetCursor(LoadCursorA(nullptr, IDC_HELP)); }, CursorShape::Help},
        {[] { SetCursor(reinterpret_cast<HCURSOR>(0x1234)); }, CursorShape::Arrow},
    };
    for (const auto& step : steps) {
        step.call();
        EXPECT_EQ(host->Cursor(kFirstHostWindow), step.shown);
    }
}

// A child's right press is told to its parent; DefWindowProcA passes a
// child's WM_SETCURSOR to its parent first, and its context menu and wheel
// on to the parent.
TEST_F(MouseTest, AChildsButtonsContextMenuWheelAndCursorReachItsParent) {
    const HWND parent = CreateTestWindow();
    ShowWindow(parent, SW_SHOW);
    const HWND child = CreateWindowExA(0, "LayerTest", "child", WS_CHILD | WS_VISIBLE, 10, 10, 100, 80, parent,
                                       reinterpret_cast<HMENU>(7), nullptr, nullptr);
    SetFocus(child);
    log.clear();
    host->Click(10, 20, 20, MouseButton::Right);
    host->Wheel(20, 20, 20, -120);
    host->Close(30);
    RunLoop();
    std::vector<std::pair<HWND, UINT>> seen;
    for (const Recorded& r : log) {
        if (r.message == WM_SETCURSOR || r.message == WM_CONTEXTMENU || r.message == WM_MOUSEWHEEL ||
            r.message == WM_PARENTNOTIFY || r.message == WM_RBUTTONDOWN) {
            seen.emplace_back(r.hwnd, r.message);
        }
        if (r.message == WM_CONTEXTMENU) {
            EXPECT_EQ(reinterpret_cast<HWND>(r.wParam), child) << "the window clicked, at each parent";
        }
    }
    const std::vector<std::pair<HWND, UINT>> expected = {
        {parent, WM_PARENTNOTIFY}, {child, WM_SETCURSOR},   {parent, WM_SETCURSOR},  {child, WM_RBUTTONDOWN},
        {child, WM_SETCURSOR},     {parent, WM_SETCURSOR},  {child, WM_CONTEXTMENU}, {parent, WM_CONTEXTMENU},
        {child, WM_SETCURSOR},     {parent, WM_SETCURSOR},  {child, WM_MOUSEWHEEL},  {parent, WM_MOUSEWHEEL},
    };
    EXPECT_EQ(seen, expected);
}

// GetKeyState reports the buttons as of the button messages read, a double
// click as a press, and flips each button's toggle on every press; a button
// message someone posts moves nothing. GetAsyncKeyState follows the host's
// events as they arrive.
TEST_F(MouseTest, ButtonStateFollowsTheMessagesRead) {
    const HWND hwnd = CreateTestWindow(CS_DBLCLKS);
    ShowWindow(hwnd, SW_SHOW);
    std::vector<std::pair<UINT, std::vector<SHORT>>> states;
    bool posted = false;
    handler = [&](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (IsMouse(message) && message != WM_MOUSEMOVE) {
            states.push_back({message,
                              {GetKeyState(VK_LBUTTON), GetKeyState(VK_RBUTTON), GetKeyState(VK_MBUTTON),
                               GetAsyncKeyState(VK_LBUTTON)}});
        }
        if (message == WM_MBUTTONUP && !posted) {
            posted = true;
            PostMessageA(hwnd, WM_RBUTTONDOWN, MK_RBUTTON, 0);
        }
        return std::nullopt;
    };
    // All of them arrive at once, before the first message is read.
    const std::pair<bool, MouseButton> events[] = {
        {true, MouseButton::Left},  {true, MouseButton::Right},  {false, MouseButton::Left},
        {false, MouseButton::Right}, {true, MouseButton::Middle}, {false, MouseButton::Middle},
        {true, MouseButton::Left},  {false, MouseButton::Left},  {true, MouseButton::Left},
        {false, MouseButton::Left},
    };
    for (const auto& [press, button] : events) {
        if (press) {
            host->ButtonDown(10, 5, 5, button);
        } else {
            host->ButtonUp(10, 5, 5, button);
        }
    }
    host->Close(100);
    RunLoop();
    const SHORT down = static_cast<SHORT>(0xFF81), downAgain = static_cast<SHORT>(0xFF80), toggled = 1;
    const std::vector<std::pair<UINT, std::vector<SHORT>>> expected = {
        {WM_LBUTTONDOWN, {down, 0, 0, 0}},
        {WM_RBUTTONDOWN, {down, down, 0, 0}},
        {WM_LBUTTONUP, {toggled, down, 0, 0}},
        {WM_RBUTTONUP, {toggled, toggled, 0, 0}},
        {WM_MBUTTONDOWN, {toggled, toggled, down, 0}},
        {WM_MBUTTONUP, {toggled, toggled, toggled, 0}},
        {WM_RBUTTONDOWN, {toggled, toggled, toggled, 0}},  // the posted one
        {WM_LBUTTONDOWN, {downAgain, toggled, toggled, 0}},
        {WM_LBUTTONUP, {0, toggled, toggled, 0}},
        {WM_LBUTTONDBLCLK, {down, toggled, toggled, 0}},
        {WM_LBUTTONUP, {toggled, toggled, toggled, 0}},
    };
    EXPECT_EQ(states, expected);
}

// A release the thread never reads (its window went with the press) still
// reaches GetKeyState once no input waits, as the platform brings the
// thread's state up to the buttons' own.
TEST_F(MouseTest, ButtonStateCatchesUpWhenNoInputWaits) {
    const HWND hwnd = CreateTestWindow();
    ShowWindow(hwnd, SW_SHOW);
    SHORT whilePressed = 0;
    handler = [&](HWND window, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (message == WM_LBUTTONDOWN) {
            whilePressed = GetKeyState(VK_LBUTTON);  // the release waits in the queue
            DestroyWindow(window);
        }
        return std::nullopt;
    };
    host->ButtonDown(10, 5, 5, MouseButton::Left);
    host->ButtonUp(10, 5, 5, MouseButton::Left);
    RunLoop();
    EXPECT_EQ(whilePressed, static_cast<SHORT>(0xFF81));
    EXPECT_EQ(GetKeyState(VK_LBUTTON), 1);
}
