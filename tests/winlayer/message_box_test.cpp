// MessageBoxA on the headless host: the box's size for the type and text
// (Wine's numbers), its controls, the button each key or click chooses, the
// windows disabled while its messages keep flowing, and closing.
#include "layer_fixture.h"

#include <algorithm>
#include <limits>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Checks a call that does not return until its box has been answered. Each test therefore queues
// input or a callback on the host's clock first and then calls MessageBoxA, whose wait lets the
// queued work run. What can be seen only while the box exists is copied into locals by the
// callback and compared after the call returns. Tests with a table of cases restart the layer for
// each one and take `host` again before queueing, so no window or input carries over from the case
// before.
class MessageBoxTest : public LayerTest {
protected:
    // Scripted input, at 10 ms steps, to the newest window: the box.
    struct Input {
        // Key is a press and a release together; KeyHeld and KeyReleased are its halves, for
        // holding Shift or Alt down around another key.
        enum Kind { Key, KeyHeld, KeyReleased, Press, Release, Move } kind;
        uint32_t key = 0;
        // Pixels in the box's client area; used by the mouse kinds only.
        int x = 0, y = 0;
    };

    // Queues the inputs and returns at once, so it has to come before the MessageBoxA call and
    // after any restart of the layer. With the clock at 0, two Key inputs become down at 10, up at
    // 11, down at 20 and up at 21.
    void Script(const std::vector<Input>& inputs) {
        uint64_t at = host->NowMs() + 10;
        for (const Input& input : inputs) {
            switch (input.kind) {
            case Input::Key:
                host->KeyDown(at, input.key);
                // The release falls inside the 10 ms step, so it comes before the next input.
                host->KeyUp(at + 1, input.key);
                break;
            case Input::KeyHeld:
                host->KeyDown(at, input.key);
                break;
            case Input::KeyReleased:
                host->KeyUp(at, input.key);
                break;
            case Input::Press:
                host->ButtonDown(at, input.x, input.y);
                break;
            case Input::Release:
                host->ButtonUp(at, input.x, input.y);
                break;
            case Input::Move:
                host->PointerMove(at, input.x, input.y);
                break;
            }
            at += 10;
        }
    }

    static Input Key(uint32_t key) { return {Input::Key, key}; }
    static Input Held(uint32_t key) { return {Input::KeyHeld, key}; }
    static Input Released(uint32_t key) { return {Input::KeyReleased, key}; }
    // The 0 fills the `key` member, which mouse input does not use.
    static Input Press(int x, int y) { return {Input::Press, 0, x, y}; }
    static Input Release(int x, int y) { return {Input::Release, 0, x, y}; }
    static Input Move(int x, int y) { return {Input::Move, 0, x, y}; }
};

// The value compared is the id MessageBoxA returns, which need not belong to a button of the box:
// Escape gives IDCANCEL on MB_YESNO, and a default past the last button gives IDOK. Where a key
// only moves the focus, a later Enter or Space shows where it went. Three Tabs on the three
// buttons of MB_ABORTRETRYIGNORE come back to the first, so Enter gives IDABORT.
TEST_F(MessageBoxTest, KeysChooseTheButtonsAsWineDoes) {
    const struct {
        const char* what;
        UINT type;
        std::vector<Input> keys;
        int chosen;
    } cases[] = {
        {"Enter on OK", MB_OK, {Key(VK_RETURN)}, IDOK},
        {"Enter on the first button", MB_YESNOCANCEL, {Key(VK_RETURN)}, IDYES},
        {"MB_DEFBUTTON2", MB_YESNOCANCEL | MB_DEFBUTTON2, {Key(VK_RETURN)}, IDNO},
        {"MB_DEFBUTTON3", MB_YESNOCANCEL | MB_DEFBUTTON3, {Key(VK_RETURN)}, IDCANCEL},
        {"a default past the buttons gives IDOK", MB_YESNO | MB_DEFBUTTON3, {Key(VK_RETURN)}, IDOK},
        {"Escape without a Cancel button", MB_YESNO, {Key(VK_ESCAPE)}, IDCANCEL},
        {"Escape on OK", MB_OK, {Key(VK_ESCAPE)}, IDCANCEL},
        {"Tab moves the default", MB_YESNOCANCEL, {Key(VK_TAB), Key(VK_RETURN)}, IDNO},
        {"Tab wraps round", MB_ABORTRETRYIGNORE, {Key(VK_TAB), Key(VK_TAB), Key(VK_TAB), Key(VK_RETURN)}, IDABORT},
        {"Shift+Tab goes back", MB_YESNOCANCEL, {Held(VK_SHIFT), Key(VK_TAB), Released(VK_SHIFT), Key(VK_RETURN)},
         IDCANCEL},
        {"Left wraps to the last", MB_ABORTRETRYIGNORE, {Key(VK_LEFT), Key(VK_RETURN)}, IDIGNORE},
        {"Right and Down move on", MB_CANCELTRYCONTINUE, {Key(VK_RIGHT), Key(VK_DOWN), Key(VK_RETURN)}, IDCONTINUE},
        {"Space presses the focused button", MB_RETRYCANCEL, {Key(VK_RIGHT), Key(VK_SPACE)}, IDCANCEL},
        {"a mnemonic letter", MB_YESNOCANCEL, {Key('N')}, IDNO},
        {"a mnemonic of two words", MB_CANCELTRYCONTINUE, {Key('T')}, IDTRYAGAIN},
        {"Alt and a mnemonic", MB_ABORTRETRYIGNORE, {Held(VK_MENU), Key('I'), Released(VK_MENU)}, IDIGNORE},
        {"a letter that is no mnemonic", MB_OKCANCEL, {Key('O'), Key(VK_RETURN)}, IDOK},
    };
    for (const auto& c : cases) {
        // SetUp or the previous case left a layer running, so it is shut down before the next
        // starts. `host` must be set before Script, which queues on it.
        winlayer::ShutDownLayer();
        host = &winlayer::headless::Start();
        Script(c.keys);
        EXPECT_EQ(MessageBoxA(nullptr, "Keys", "Keys", c.type), c.chosen) << c.what;
    }
}

// The cases that end in a key prove that the mouse chose nothing: had the release on No at (100,
// 40) counted after a press on Yes, the answer would be IDNO, not Escape's IDCANCEL. Leaving a
// button does not cancel the press: from (100, 40) out to row 5 and back to (101, 41), still
// within No, the release chooses No.
TEST_F(MessageBoxTest, AClickChoosesTheButtonReleasedOnWhereItWasPressed) {
    // MB_YESNO's buttons, as Wine places them: Yes at 25..73, No at 89..137,
    // rows 28..52 of the client area.
    const struct {
        const char* what;
        std::vector<Input> mouse;
        int chosen;
    } cases[] = {
        {"a click on No", {Press(100, 40), Release(100, 40)}, IDNO},
        {"a click on Yes", {Press(30, 30), Release(30, 30)}, IDYES},
        {"pressed on Yes, released outside, then Escape", {Press(30, 30), Move(80, 10), Release(80, 10), Key(VK_ESCAPE)},
         IDCANCEL},
        {"pressed on Yes, released on No, then Escape", {Press(30, 30), Release(100, 40), Key(VK_ESCAPE)}, IDCANCEL},
        {"pressed, out and back in", {Press(100, 40), Move(100, 5), Move(101, 41), Release(101, 41)}, IDNO},
        {"between the buttons, then Enter", {Press(80, 40), Release(80, 40), Key(VK_RETURN)}, IDYES},
    };
    for (const auto& c : cases) {
        winlayer::ShutDownLayer();
        host = &winlayer::headless::Start();
        Script(c.mouse);
        EXPECT_EQ(MessageBoxA(nullptr, "Hi", "Mouse", MB_YESNO), c.chosen) << c.what;
    }
}

// Taller than the screen (a hundred lines), and wider (a word that cannot wrap).
const std::string kTall = [] {
    std::string text;
    for (int i = 0; i < 100; ++i) {
        // Each line adds 12 pixels to the box: the client height is 48 for no text and 60 for one
        // line, so a hundred lines give 48 + 100 * 12 = 1248.
        text += "Line\n";
    }
    return text;
}();
// With no place to break, the text stays on one line, and the box is as high as the one for "Hi".
const std::string kWide(400, 'x');

TEST_F(MessageBoxTest, TheBoxHasWinesSizeForTheTextAndType) {
    // Outer and client sizes Wine gives (tests/conformance/message_box_probe.cpp).
    const struct {
        const char* text;
        UINT type;
        // In each case the outer size is the client size plus 6 across and 25 down, for example 92
        // x 60 inside 98 x 85.
        SIZE outer, client;
    } cases[] = {
        {"Hi", MB_OK, {98, 85}, {92, 60}},
        {"Hi", MB_OKCANCEL, {220, 85}, {214, 60}},
        {"Hi", MB_ABORTRETRYIGNORE, {284, 85}, {278, 60}},
        {"Hi", MB_YESNOCANCEL, {310, 85}, {304, 60}},
        {"Hi", MB_CANCELTRYCONTINUE, {424, 85}, {418, 60}},
        {"", MB_OK, {98, 73}, {92, 48}},
        {"Hi", MB_OK | MB_ICONHAND, {98, 105}, {92, 80}},
        {"Line one\nLine two is longer\nthree", MB_OKCANCEL | MB_ICONQUESTION, {220, 109}, {214, 84}},
        {"Hi", MB_OK | MB_HELP, {162, 85}, {156, 60}},
        // Larger than the screen: centred all the same, partly off it (the
        // final break adds no line).
        {kTall.c_str(), MB_OK, {98, 1273}, {92, 1248}},
        {kWide.c_str(), MB_OK, {2430, 85}, {2424, 60}},
    };
    for (const auto& c : cases) {
        winlayer::ShutDownLayer();
        host = &winlayer::headless::Start();
        RECT outer{}, client{};
        // The box is gone once MessageBoxA returns, so its rectangles are read from a callback
        // that runs while it is open.
        host->Run(host->NowMs() + 10, [&] {
            const HWND box = FindWindowA("#32770", "Size");
            GetWindowRect(box, &outer);
            GetClientRect(box, &client);
            // Posted, not sent, so the callback finishes before the box handles the close. The
            // close answers IDCANCEL even for MB_OK, which has no Cancel button.
            PostMessageA(box, WM_CLOSE, 0, 0);
        });
        EXPECT_EQ(MessageBoxA(nullptr, c.text, "Size", c.type), IDCANCEL) << c.text;
        EXPECT_EQ(outer.right - outer.left, c.outer.cx) << c.text << " " << c.type;
        EXPECT_EQ(outer.bottom - outer.top, c.outer.cy) << c.text << " " << c.type;
        // A client rectangle starts at (0, 0), so its right and bottom are the width and height.
        EXPECT_EQ(client.right, c.client.cx) << c.text << " " << c.type;
        EXPECT_EQ(client.bottom, c.client.cy) << c.text << " " << c.type;
        // Centred on the headless host's 1920 x 1080 screen.
        EXPECT_EQ(outer.left, (1920 - c.outer.cx) / 2) << c.text << " " << c.type;
        // Integer division drops the half towards zero: a height of 85 gives 995 / 2 = 497, and
        // the tall box gives -193 / 2 = -96, above the screen's top edge.
        EXPECT_EQ(outer.top, (1080 - c.outer.cy) / 2) << c.text << " " << c.type;
    }
}

TEST_F(MessageBoxTest, TheOwnerIsDisabledWhileItsTimerKeepsTicking) {
    const HWND owner = CreateTestWindow();
    ShowWindow(owner, SW_SHOW);
    int ticks = 0;
    bool disabledMeanwhile = false;
    // Returning nullopt leaves each message to the usual handling; the handler only observes.
    handler = [&](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (message == WM_TIMER) {
            ++ticks;
            // Read during a tick, because the owner is enabled again by the time MessageBoxA
            // returns. The last tick's reading is the one kept.
            disabledMeanwhile = IsWindowEnabled(owner) == FALSE;
        }
        return std::nullopt;
    };
    SetTimer(owner, 1, 10, nullptr);
    // Enter waits 100 ms so that the 10 ms timer can fire while the box is open. The close at 200
    // ms is a fallback: if Enter failed to end the box, the call would return something other than
    // IDOK instead of waiting on.
    host->KeyDown(host->NowMs() + 100, VK_RETURN);
    host->Close(host->NowMs() + 200);
    EXPECT_EQ(MessageBoxA(owner, "Hi", "Owned", MB_OKCANCEL), IDOK);
    EXPECT_GT(ticks, 0);
    EXPECT_TRUE(disabledMeanwhile);
    EXPECT_TRUE(IsWindowEnabled(owner));
    EXPECT_EQ(FindWindowA("#32770", nullptr), nullptr) << "the box is gone";
}

TEST_F(MessageBoxTest, ClosingTheBoxOrQuittingEndsIt) {
    // The box keeps its state apart from the user data a program may overwrite.
    host->Run(host->NowMs() + 5, [] { SetWindowLongPtrA(FindWindowA("#32770", nullptr), GWLP_USERDATA, 0x1234); });
    // Comes 5 ms after the user data is overwritten, so the box has to close with the foreign
    // value in place.
    host->Close(host->NowMs() + 10);
    EXPECT_EQ(MessageBoxA(nullptr, "Hi", "Closed", MB_YESNO), IDCANCEL);

    winlayer::ShutDownLayer();
    host = &winlayer::headless::Start();
    // WM_QUIT ends the box with IDOK and is posted again; the owner stays
    // disabled, as under Wine.
    const HWND owner = CreateTestWindow();
    // The quit is posted from a callback, so it arrives while the box's own loop is fetching
    // messages.
    host->Run(host->NowMs() + 10, [] { PostQuitMessage(7); });
    // IDOK here is not a choice, as MB_YESNO has no OK button.
    EXPECT_EQ(MessageBoxA(owner, "Hi", "Quit", MB_YESNO), IDOK);
    MSG msg;
    // The filter admits WM_QUIT alone, so other waiting messages do not get in the way. The code 7
    // must survive the box taking the message and posting it again.
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) << "the quit is posted again";
    EXPECT_EQ(msg.wParam, 7u);
    EXPECT_FALSE(IsWindowEnabled(owner));

    // Nothing is queued to answer a box here, so the call has to fail at once for the dead owner
    // instead of opening one.
    EXPECT_EQ(MessageBoxA(reinterpret_cast<HWND>(0x1234), "Hi", "Dead owner", MB_OK), -1);
}

}  // namespace

namespace {

// The box of the label's ink in `button`, in the box's client area.
RECT LabelInk(HWND box, const RECT& button) {
    // The rectangle starts inside out, so the first dark pixel replaces all four sides. Right and
    // bottom are exclusive: a single pixel at (40, 35) gives {40, 35, 41, 36}. Without any ink the
    // inverted rectangle is returned as it is.
    constexpr LONG kFar = std::numeric_limits<LONG>::max();
    RECT ink{kFar, kFar, -kFar, -kFar};
    const HDC dc = GetDC(box);
    // Three pixels are left out on each side to keep the button's frame and edges out of the
    // measurement.
    for (LONG y = button.top + 3; y < button.bottom - 3; ++y) {
        for (LONG x = button.left + 3; x < button.right - 3; ++x) {
            // Exact black is required because the focus dots lie inside the scanned area and are
            // nearly black, 0x0a0a0a; a looser test would count them as label.
            if (GetPixel(dc, x, y) == 0x000000) {
                ink = RECT{std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x + 1),
                           std::max(ink.bottom, y + 1)};
            }
        }
    }
    ReleaseDC(box, dc);
    return ink;
}

// Measures the label twice within one callback, before and after a button-down message, and
// compares the two boxes of ink. An equal height shows that the label moved as a whole and was not
// cut off.
TEST_F(MessageBoxTest, APressedLabelMovesAPixelDownAndRight) {
    // Wine's MB_OK box: the default OK button's label rises a pixel above
    // the centre (its ink's top row 35) and keeps that lift while pressed,
    // one row lower and one column right; MB_OKCANCEL's Cancel, not the
    // default, goes from its centre the same way.
    const struct {
        UINT type;
        size_t button;
        LONG idleTop;
    } cases[] = {
        {MB_OK, 0, 35},
        {MB_OKCANCEL, 1, 36},
    };
    for (const auto& c : cases) {
        winlayer::ShutDownLayer();
        host = &winlayer::headless::Start();
        RECT idle{}, pressed{};
        host->Run(host->NowMs() + 10, [&] {
            const HWND box = FindWindowA("#32770", "Pressed");
            RECT button;
            const HWND control = GetDlgItem(box, c.type == MB_OK ? IDOK : IDCANCEL);
            GetWindowRect(control, &button);
            // GetWindowRect answers in screen coordinates, while the pixels and mouse messages use
            // the box's client area. The count of 2 converts the rectangle as its two corner
            // points.
            MapWindowPoints(nullptr, box, reinterpret_cast<POINT*>(&button), 2);
            idle = LabelInk(box, button);
            // Goes to the box, not to the button's own window, so the position is in the box's
            // client coordinates. Being sent, it has been handled before the next line runs.
            SendMessageA(box, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(button.left + 10, button.top + 10));
            // Paints now; otherwise the pixels read next could still show the button unpressed,
            // since WM_PAINT waits for the message loop.
            UpdateWindow(box);
            pressed = LabelInk(box, button);
            // Releasing inside the pressed button chooses it, which ends the box and lets
            // MessageBoxA return.
            SendMessageA(box, WM_LBUTTONUP, 0, MAKELPARAM(button.left + 10, button.top + 10));
        });
        MessageBoxA(nullptr, "Hi", "Pressed", c.type);
        EXPECT_EQ(idle.top, c.idleTop) << c.type;
        // For OK the ink's top goes from row 35 to 36, for Cancel from 36 to 37.
        EXPECT_EQ(pressed.top, idle.top + 1) << c.type;
        EXPECT_EQ(pressed.left, idle.left + 1) << c.type;
        EXPECT_EQ(pressed.bottom - pressed.top, idle.bottom - idle.top) << c.type;
    }
}

// Ranges exclude their end, so Yes has its last column at 98 and its last row at 51. The default
// frame takes the outermost ring of Yes and pushes its edges in by one: its highlight starts at
// (32, 29), while No's starts right at its corner (121, 28).
TEST_F(MessageBoxTest, ButtonsHaveWinesEdgesFrameAndFocusDots) {
    // Pixels of Wine's MB_YESNOCANCEL box for "Hi": Yes (31..99 x 28..52)
    // default and focused, No (121..189) raised.
    const struct {
        int x, y;
        // All the colours are greys with equal channels, so the byte order of COLORREF makes no
        // difference to these literals.
        COLORREF colour;
        const char* what;
    } pixels[] = {
        {31, 28, 0x9e9e9e, "the default frame"},      {98, 51, 0x9e9e9e, "the default frame's far corner"},
        {32, 29, 0xffffff, "the highlight"},          {97, 29, 0x6a6a6a, "the dark shadow"},
        {33, 30, 0xe3e3e3, "the light edge"},         {96, 30, 0xa6a6a6, "the shadow"},
        {35, 31, 0x0a0a0a, "a focus dot"},            {34, 31, 0xf5f5f5, "between the focus dots"},
        {121, 28, 0xffffff, "No's highlight"},        {188, 28, 0x6a6a6a, "No's dark shadow"},
        {122, 29, 0xe3e3e3, "No's light edge"},       {123, 31, 0xf5f5f5, "No's face: no focus"},
        {5, 5, 0xf5f5f5, "the box's face"},
    };
    std::vector<COLORREF> seen;
    host->Run(host->NowMs() + 10, [&] {
        const HWND box = FindWindowA("#32770", "Look");
        const HDC dc = GetDC(box);
        for (const auto& pixel : pixels) {
            seen.push_back(GetPixel(dc, pixel.x, pixel.y));
        }
        ReleaseDC(box, dc);
        PostMessageA(box, WM_CLOSE, 0, 0);
    });
    EXPECT_EQ(MessageBoxA(nullptr, "Hi", "Look", MB_YESNOCANCEL), IDCANCEL);
    // Stops here if the callback did not run: the loop below goes by the size of `seen` and would
    // pass without comparing anything.
    ASSERT_EQ(seen.size(), std::size(pixels));
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i], pixels[i].colour) << pixels[i].what << " at " << pixels[i].x << ", " << pixels[i].y;
    }
}

}  // namespace

namespace {

// Holds copies instead of a window handle, so a description stays valid after the box is
// destroyed.
struct Control {
    std::string className;
    int id;
    std::string text;
    DWORD style;
    bool focused;
};

// The buffers hold 15 characters and a terminator, and longer names or texts are cut; those
// expected here fit.
Control Describe(HWND control) {
    char className[16] = "";
    GetClassNameA(control, className, sizeof className);
    char text[16] = "";
    GetWindowTextA(control, text, sizeof text);
    return {className, GetDlgCtrlID(control), text, static_cast<DWORD>(GetWindowLongA(control, GWL_STYLE)),
            GetFocus() == control};
}

// Follows the sibling chain from the first child, so the result has the order of the box's
// windows, which the test compares too.
std::vector<Control> Controls(HWND box) {
    std::vector<Control> controls;
    for (HWND child = GetWindow(box, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        controls.push_back(Describe(child));
        // Looking the id up again must lead back to the same child. It would fail for the second
        // of two controls that shared an id, because GetDlgItem gives the first match.
        EXPECT_EQ(GetDlgItem(box, controls.back().id), child) << controls.back().id;
    }
    return controls;
}

// Turns the list into one string with a line per control, such as "Button 7 '&No' 50010001
// focused", so a single comparison covers ids, texts, styles, focus and order, and a failure
// prints the whole list.
std::string Text(const std::vector<Control>& controls) {
    std::string text;
    for (const Control& c : controls) {
        char line[96];
        std::snprintf(line, sizeof line, "%s %d '%s' %08lx%s\n", c.className.c_str(), c.id, c.text.c_str(),
                      static_cast<unsigned long>(c.style), c.focused ? " focused" : "");
        text += line;
    }
    return text;
}

TEST_F(MessageBoxTest, TheControlsAreWinesAndTheDefaultStyleFollowsTheFocus) {
    // A program's own class named as one of the box's controls hides the
    // layer's from it, but not from the box.
    WNDCLASSA own{};
    // Registered before the box opens, so the box creates its buttons while the program's class of
    // the same name exists.
    own.lpfnWndProc = DefWindowProcA;
    own.lpszClassName = "Button";
    ASSERT_NE(RegisterClassA(&own), 0);

    std::string before, afterTab;
    bool openAfterHelp = false;
    // Two callbacks share the work. The first, at 10 ms, lists the controls, tabs once and asks
    // for help; the second, at 20 ms, finds out whether the box is still open and then ends it.
    host->Run(host->NowMs() + 10, [&] {
        const HWND box = FindWindowA("#32770", "Controls");
        before = Text(Controls(box));
        // Sent straight to the focused control, bypassing the message loop, so the move has to
        // come from the handling of the message itself.
        SendMessageA(GetFocus(), WM_KEYDOWN, VK_TAB, 1);
        afterTab = Text(Controls(box));
        // Help keeps the box open.
        SendMessageA(box, WM_COMMAND, IDHELP, reinterpret_cast<LPARAM>(GetDlgItem(box, IDHELP)));
    });
    host->Run(host->NowMs() + 20, [&] {
        openAfterHelp = FindWindowA("#32770", "Controls") != nullptr;
        SendMessageA(GetFocus(), WM_KEYDOWN, VK_RETURN, 1);
    });
    // MB_DEFBUTTON2 puts the focus on No, the Tab moves it to Cancel, and Enter in the second
    // callback then gives IDCANCEL.
    EXPECT_EQ(MessageBoxA(nullptr, "Hi", "Controls", MB_YESNOCANCEL | MB_DEFBUTTON2 | MB_HELP), IDCANCEL);
    // Wine's controls, in its order: the icon, the buttons, the text.
    EXPECT_EQ(before,
              "Static 1088 '' 50000003\n"
              "Button 6 '&Yes' 50030000\n"
              "Button 7 '&No' 50010001 focused\n"
              "Button 2 'Cancel' 50010000\n"
              "Button 9 'Help' 50010000\n"
              "Static 65535 'Hi' 50020080\n");
    // Against the first listing, the mark " focused" and the final 1 of the style have both gone
    // from No to Cancel; all other lines are the same.
    EXPECT_EQ(afterTab,
              "Static 1088 '' 50000003\n"
              "Button 6 '&Yes' 50030000\n"
              "Button 7 '&No' 50010000\n"
              "Button 2 'Cancel' 50010001 focused\n"
              "Button 9 'Help' 50010000\n"
              "Static 65535 'Hi' 50020080\n");
    EXPECT_TRUE(openAfterHelp);
    const HWND mine = CreateWindowExA(0, "Button", "mine", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    // Outside the box the name still means the program's class: the new window has the procedure
    // registered above.
    EXPECT_EQ(reinterpret_cast<WNDPROC>(GetWindowLongPtrA(mine, GWLP_WNDPROC)), DefWindowProcA);
    EXPECT_FALSE(UnregisterClassA("Static", nullptr)) << "the layer's own classes stay";
}

// With an owner, each modal type listed disables that owner and leaves the other window alone.
// Without one, MB_TASKMODAL disables both windows and the other types neither. The topmost style
// comes from MB_SYSTEMMODAL; MB_TOPMOST by itself does not set it here.
TEST_F(MessageBoxTest, TheModalFlagsDisableTheWindowsWineDisables) {
    const struct {
        UINT type;
        bool owned;
        bool mainDisabled, otherDisabled, topmost;
    } cases[] = {
        {MB_APPLMODAL, true, true, false, false},
        {MB_APPLMODAL, false, false, false, false},
        {MB_TASKMODAL, true, true, false, false},
        {MB_TASKMODAL, false, true, true, false},
        {MB_SYSTEMMODAL, true, true, false, true},
        {MB_SYSTEMMODAL, false, false, false, true},
        {MB_TOPMOST, false, false, false, false},
    };
    for (const auto& c : cases) {
        winlayer::ShutDownLayer();
        host = &winlayer::headless::Start();
        const HWND main = CreateTestWindow();
        const HWND other = CreateTestWindow();
        bool mainDisabled = false, otherDisabled = false, topmost = false;
        // The states are sampled while the box is open, because both windows must be enabled again
        // after the call and the box's style can no longer be read.
        host->Run(host->NowMs() + 10, [&] {
            const HWND box = FindWindowA("#32770", "Modal");
            mainDisabled = !IsWindowEnabled(main);
            otherDisabled = !IsWindowEnabled(other);
            topmost = (GetWindowLongA(box, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
            PostMessageA(box, WM_CLOSE, 0, 0);
        });
        EXPECT_EQ(MessageBoxA(c.owned ? main : nullptr, "Hi", "Modal", c.type), IDCANCEL);
        const std::string what = std::to_string(c.type) + (c.owned ? " owned" : " without an owner");
        EXPECT_EQ(mainDisabled, c.mainDisabled) << what;
        EXPECT_EQ(otherDisabled, c.otherDisabled) << what;
        EXPECT_EQ(topmost, c.topmost) << what;
        EXPECT_TRUE(IsWindowEnabled(main) && IsWindowEnabled(other)) << what << ": enabled again";
    }
}

}  // namespace

namespace {

struct Command {
    int id;
    int from;  // the control's id; 0 for none
};
// Kept outside the test because Subclass is a plain function that can capture nothing. It has to
// be cleared for each case, or the count of one command would fail from the second case on.
std::vector<Command> commands;
// The box's own procedure, to which Subclass passes each message on; it must be set before
// Subclass is called.
WNDPROC boxProcedure = nullptr;

LRESULT CALLBACK Subclass(HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND) {
        const auto from = reinterpret_cast<HWND>(lParam);
        // Recorded before the message is passed on, since handling the command may destroy the box
        // and with it the control whose id is asked for. A null handle, meaning that no control
        // sent the command, is stored as 0.
        commands.push_back({LOWORD(wParam), from != nullptr ? GetDlgCtrlID(from) : 0});
    }
    return CallWindowProcA(boxProcedure, box, message, wParam, lParam);
}

// Compares the command's sender as well as its id. Enter on No names No as the sender, while
// Escape on a box without a Cancel button sends IDCANCEL with no control, hence {IDCANCEL, 0}.
TEST_F(MessageBoxTest, EachWayOfChoosingSendsTheBoxWinesCommand) {
    // What a subclass of the box sees under Wine.
    const struct {
        const char* what;
        UINT type;
        std::vector<Input> input;
        Command command;
    } cases[] = {
        {"Enter on the default", MB_YESNOCANCEL | MB_DEFBUTTON2, {Key(VK_RETURN)}, {IDNO, IDNO}},
        {"Enter without a default", MB_YESNO | MB_DEFBUTTON3, {Key(VK_RETURN)}, {IDOK, 0}},
        {"Escape without Cancel", MB_YESNO, {Key(VK_ESCAPE)}, {IDCANCEL, 0}},
        {"Escape with Cancel", MB_OKCANCEL, {Key(VK_ESCAPE)}, {IDCANCEL, IDCANCEL}},
        {"a mnemonic", MB_YESNOCANCEL, {Key('N')}, {IDNO, IDNO}},
        {"a click", MB_YESNO, {Press(100, 40), Release(100, 40)}, {IDNO, IDNO}},
    };
    for (const auto& c : cases) {
        winlayer::ShutDownLayer();
        host = &winlayer::headless::Start();
        commands.clear();
        // Runs at 5 ms, ahead of Script's first input at 10 ms, so the subclass is in place before
        // anything can be chosen.
        host->Run(host->NowMs() + 5, [] {
            const HWND box = FindWindowA("#32770", "Commands");
            boxProcedure = reinterpret_cast<WNDPROC>(
                SetWindowLongPtrA(box, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Subclass)));
        });
        Script(c.input);
        EXPECT_EQ(MessageBoxA(nullptr, "Hi", "Commands", c.type), c.command.id) << c.what;
        // One choice must send exactly one command. The assertion also guards the reads of
        // commands[0] below.
        ASSERT_EQ(commands.size(), 1u) << c.what;
        EXPECT_EQ(commands[0].id, c.command.id) << c.what;
        EXPECT_EQ(commands[0].from, c.command.from) << c.what;
    }
}

}  // namespace
