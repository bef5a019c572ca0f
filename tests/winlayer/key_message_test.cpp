// Key messages from physical keys: virtual-key codes, lParam fields, the
// choice of system-key messages and what DefWindowProcA does with them. The
// expected values are those a probe program showed under Wine.
#include "keyboard_fixture.h"

#include <algorithm>
#include <iterator>

namespace {

using KeyMessageTest = KeyboardTest;

// The strokes of the whole table go through one Run, and the results are matched to the table by
// position. A row must therefore give exactly one WM_KEYDOWN and one WM_KEYUP. Alt and F10 cannot
// be rows here, because they arrive as WM_SYSKEYDOWN and would shift or shorten the lists.
TEST_F(KeyMessageTest, EachKeyHasItsVirtualKeyScanCodeAndExtendedBit) {
    // The press data is the full lParam: the repeat count in the low word, the scan code in bits
    // 16 to 23 and the extended bit at 24. For example, 0x014D0001 is count 1, scan code 0x4D,
    // extended, which is the arrow key Right; keypad 6 shares the scan code but has 0x004D0001.
    struct Case {
        winlayer::PhysicalKey key;
        bool numLock;
        WPARAM virtualKey;
        LPARAM pressData;
    };
    const Case cases[] = {
        {usage::A, false, 'A', 0x001E0001},
        {0x27, false, '0', 0x000B0001},
        {usage::Minus, false, VK_OEM_MINUS, 0x000C0001},
        {0x2F, false, VK_OEM_4, 0x001A0001},
        {0x31, false, VK_OEM_5, 0x002B0001},
        {0x33, false, VK_OEM_1, 0x00270001},
        {0x34, false, VK_OEM_7, 0x00280001},
        {0x35, false, VK_OEM_3, 0x00290001},
        {0x38, false, VK_OEM_2, 0x00350001},
        {0x64, false, VK_OEM_102, 0x00560001},
        {usage::Escape, false, VK_ESCAPE, 0x00010001},
        {0x44, false, VK_F11, 0x00570001},
        {0x68, false, VK_F13, 0x00640001},
        {0x73, false, VK_F24, 0x00760001},
        {usage::Right, false, VK_RIGHT, 0x014D0001},
        {usage::Left, false, VK_LEFT, 0x014B0001},
        {0x4A, false, VK_HOME, 0x01470001},
        {usage::Delete, false, VK_DELETE, 0x01530001},
        {0x46, false, VK_SNAPSHOT, 0x01370001},
        {0x47, false, VK_SCROLL, 0x00460001},
        {0x48, false, VK_PAUSE, 0x00450001},
        {usage::NumLock, false, VK_NUMLOCK, 0x01450001},
        {0xE3, false, VK_LWIN, 0x015B0001},
        {usage::Apps, false, VK_APPS, 0x015D0001},
        {usage::LeftShift, false, VK_SHIFT, 0x002A0001},
        {usage::RightShift, false, VK_SHIFT, 0x00360001},
        {usage::LeftCtrl, false, VK_CONTROL, 0x001D0001},
        {usage::RightCtrl, false, VK_CONTROL, 0x011D0001},
        // The keypad: navigation keys (not extended) with NumLock off,
        // digits with it on; Enter and / are extended either way.
        {usage::Keypad4, false, VK_LEFT, 0x004B0001},
        {usage::Keypad6, false, VK_RIGHT, 0x004D0001},
        {0x5D, false, VK_CLEAR, 0x004C0001},
        {0x60, false, VK_UP, 0x00480001},
        {0x62, false, VK_INSERT, 0x00520001},
        {0x63, false, VK_DELETE, 0x00530001},
        {usage::Keypad4, true, VK_NUMPAD4, 0x004B0001},
        {0x62, true, VK_NUMPAD0, 0x00520001},
        {0x63, true, VK_DECIMAL, 0x00530001},
        {usage::KeypadEnter, false, VK_RETURN, 0x011C0001},
        {0x54, true, VK_DIVIDE, 0x01350001},
        {0x55, true, VK_MULTIPLY, 0x00370001},
    };
    // Each key goes up before the next goes down, so the Shift and Ctrl rows cannot change how
    // later rows are read.
    std::vector<Stroke> strokes;
    for (const Case& c : cases) {
        // NumLock travels with the stroke and is set on the release as well, since the release
        // must name the same virtual key as the press: keypad 4 is VK_NUMPAD4 both ways with it on
        // and VK_LEFT both ways with it off.
        Stroke press = Down(c.key);
        press.numLock = c.numLock;
        Stroke release = Up(c.key);
        release.numLock = c.numLock;
        strokes.push_back(press);
        strokes.push_back(release);
    }
    Run(strokes);
    std::vector<KeyMessage> keys = Only(WM_KEYDOWN);
    const std::vector<KeyMessage> ups = Only(WM_KEYUP);
    // These sizes have to be asserted, not just expected, because the loop below indexes both
    // lists by table row.
    ASSERT_EQ(keys.size(), std::size(cases));
    ASSERT_EQ(ups.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        // A release has the previous-state bit 30 and the transition bit 31 on top of the press
        // data, so 0x001E0001 becomes 0xC01E0001. Going through DWORD keeps the value from being
        // sign-extended where LPARAM is 64 bits wide.
        const auto up = static_cast<LPARAM>(static_cast<DWORD>(c.pressData) | 0xC0000000u);
        EXPECT_EQ(keys[i], (KeyMessage{WM_KEYDOWN, c.virtualKey, c.pressData, 0})) << std::hex << c.key;
        EXPECT_EQ(ups[i], (KeyMessage{WM_KEYUP, c.virtualKey, up, 0})) << std::hex << c.key;
    }
}

// The reverse lookup gets no NumLock state and no side, so a virtual key that several keys can
// send needs one fixed answer: VK_RETURN gives the main Return rather than keypad Enter, and
// VK_SHIFT gives the left Shift. A code with no key, here 0x07, gives 0.
TEST_F(KeyMessageTest, VirtualKeyScriptsPressTheKeyThatSendsThem) {
    struct Case {
        uint32_t virtualKey;
        winlayer::PhysicalKey key;
    };
    const Case cases[] = {
        {'A', usage::A},
        {VK_RIGHT, usage::Right},  // not the keypad's
        {VK_RETURN, usage::Return},
        {VK_SHIFT, usage::LeftShift},
        {VK_RMENU, usage::RightAlt},
        {VK_NUMPAD4, usage::Keypad4},
        {VK_CLEAR, 0x5D},
        {VK_DIVIDE, 0x54},
        {0x07, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(winlayer::PhysicalKeyFromVirtualKey(c.virtualKey), c.key) << std::hex << c.virtualKey;
    }
}

// A repeated press differs from the first by bit 30 alone: 0x014D0001 becomes 0x414D0001, with the
// repeat count still 1. Key 0x66 is held around the others to show that neither its press nor its
// release leaves a message or disturbs them.
TEST_F(KeyMessageTest, AutoRepeatSetsThePreviousStateBitAndUnknownKeysAreDropped) {
    Stroke repeat = Down(usage::Right);
    repeat.repeat = true;
    const auto messages = Run({Down(0x66), Down(usage::Right), repeat, Up(usage::Right), Up(0x66)});
    const std::vector<KeyMessage> expected = {
        {WM_KEYDOWN, VK_RIGHT, 0x014D0001, 0},
        {WM_KEYDOWN, VK_RIGHT, 0x414D0001, 0},
        {WM_KEYUP, VK_RIGHT, static_cast<LPARAM>(0xC14D0001u), 0},
        kHostClose[0],
        kHostClose[1],
    };
    EXPECT_EQ(messages, expected);
}

// A key message is a system one while Alt is down without Ctrl, and F10 is one even without Alt.
// Bit 29 tells separately whether Alt is down, so the two can disagree: Ctrl+Alt+A is WM_KEYDOWN
// with 0x201E0001, while F10 alone is WM_SYSKEYDOWN with 0x00440001.
TEST_F(KeyMessageTest, AltMakesSystemKeysAndDefWindowProcAnswersThem) {
    // Takes 32 bits unsigned so that values with bit 31 set widen without sign extension. For the
    // context menu this means 0xFFFFFFFF, not a 64-bit -1, where LPARAM is 64 bits wide.
    const auto up = [](uint32_t data) { return static_cast<LPARAM>(data); };
    struct Case {
        const char* what;
        std::vector<Stroke> strokes;
        std::vector<KeyMessage> expected;
    };
    // The release of Alt shows whether it was used alone. Any key pressed in between turns it into
    // a plain WM_KEYUP, and DefWindowProcA then asks for no menu. With both Alts, the first
    // release still has bit 29 (0xE0380001) because the other Alt is down. In the F10 rows the
    // modifier goes up before F10 does, and still no menu is asked for, so looking at the
    // modifiers when F10 is released would not be enough. Alt+A passes its character on with
    // SC_KEYMENU, but Alt+Tab gives a WM_SYSCHAR and no command.
    const Case cases[] = {
        {"Alt+Right, Alt released first",
         {Down(usage::LeftAlt), Down(usage::Right), Up(usage::LeftAlt), Up(usage::Right)},
         {{WM_SYSKEYDOWN, VK_MENU, 0x20380001, 0},
          {WM_SYSKEYDOWN, VK_RIGHT, 0x214D0001, 0},
          {WM_KEYUP, VK_MENU, up(0xC0380001), 0},
          {WM_KEYUP, VK_RIGHT, up(0xC14D0001), 0}}},
        {"Alt+Right, Right released first",
         {Down(usage::LeftAlt), Down(usage::Right), Up(usage::Right), Up(usage::LeftAlt)},
         {{WM_SYSKEYDOWN, VK_MENU, 0x20380001, 0},
          {WM_SYSKEYDOWN, VK_RIGHT, 0x214D0001, 0},
          {WM_SYSKEYUP, VK_RIGHT, up(0xE14D0001), 0},
          {WM_KEYUP, VK_MENU, up(0xC0380001), 0}}},
        {"a lone Alt asks for the menu when released",
         {Down(usage::LeftAlt), Up(usage::LeftAlt)},
         {{WM_SYSKEYDOWN, VK_MENU, 0x20380001, 0},
          {WM_SYSKEYUP, VK_MENU, up(0xC0380001), 0},
          {WM_SYSCOMMAND, SC_KEYMENU, 0, 1}}},
        {"Alt with Shift is no lone Alt",
         {Down(usage::LeftAlt), Down(usage::LeftShift), Up(usage::LeftShift), Up(usage::LeftAlt)},
         {{WM_SYSKEYDOWN, VK_MENU, 0x20380001, 0},
          {WM_SYSKEYDOWN, VK_SHIFT, 0x202A0001, 0},
          {WM_SYSKEYUP, VK_SHIFT, up(0xE02A0001), 0},
          {WM_KEYUP, VK_MENU, up(0xC0380001), 0}}},
        {"Ctrl+Alt keys are plain key messages with the Alt bit",
         {Down(usage::LeftCtrl), Down(usage::LeftAlt), Down(usage::A), Up(usage::LeftCtrl), Up(usage::LeftAlt),
          Up(usage::A)},
         {{WM_KEYDOWN, VK_CONTROL, 0x001D0001, 0},
          {WM_KEYDOWN, VK_MENU, 0x20380001, 0},
          {WM_KEYDOWN, 'A', 0x201E0001, 0},
          {WM_SYSKEYUP, VK_CONTROL, up(0xE01D0001), 0},
          {WM_KEYUP, VK_MENU, up(0xC0380001), 0},
          {WM_KEYUP, 'A', up(0xC01E0001), 0}}},
        {"Alt pressed alone under Ctrl",
         {Down(usage::LeftCtrl), Down(usage::LeftAlt), Up(usage::LeftAlt), Up(usage::LeftCtrl)},
         {{WM_KEYDOWN, VK_CONTROL, 0x001D0001, 0},
          {WM_KEYDOWN, VK_MENU, 0x20380001, 0},
          {WM_KEYUP, VK_MENU, up(0xC0380001), 0},
          {WM_KEYUP, VK_CONTROL, up(0xC01D0001), 0}}},
        {"both Alts: the first release is the system one, and no menu",
         {Down(usage::LeftAlt), Down(usage::RightAlt), Up(usage::LeftAlt), Up(usage::RightAlt)},
         {{WM_SYSKEYDOWN, VK_MENU, 0x20380001, 0},
          {WM_SYSKEYDOWN, VK_MENU, 0x21380001, 0},
          {WM_SYSKEYUP, VK_MENU, up(0xE0380001), 0},
          {WM_KEYUP, VK_MENU, up(0xC1380001), 0}}},
        {"F10 alone asks for the menu",
         {Down(usage::F10), Up(usage::F10)},
         {{WM_SYSKEYDOWN, VK_F10, 0x00440001, 0},
          {WM_SYSKEYUP, VK_F10, up(0xC0440001), 0},
          {WM_SYSCOMMAND, SC_KEYMENU, 0, 1}}},
        {"Shift+F10 asks for the context menu",
         {Down(usage::LeftShift), Down(usage::F10), Up(usage::LeftShift), Up(usage::F10)},
         {{WM_KEYDOWN, VK_SHIFT, 0x002A0001, 0},
          {WM_SYSKEYDOWN, VK_F10, 0x00440001, 0},
          {WM_CONTEXTMENU, 0, up(0xFFFFFFFF), 1},
          {WM_KEYUP, VK_SHIFT, up(0xC02A0001), 0},
          {WM_SYSKEYUP, VK_F10, up(0xC0440001), 0}}},
        {"Ctrl+F10 and Alt+F10 do nothing",
         {Down(usage::LeftCtrl), Down(usage::F10), Up(usage::LeftCtrl), Up(usage::F10), Down(usage::LeftAlt),
          Down(usage::F10), Up(usage::LeftAlt), Up(usage::F10)},
         {{WM_KEYDOWN, VK_CONTROL, 0x001D0001, 0},
          {WM_SYSKEYDOWN, VK_F10, 0x00440001, 0},
          {WM_KEYUP, VK_CONTROL, up(0xC01D0001), 0},
          {WM_SYSKEYUP, VK_F10, up(0xC0440001), 0},
          {WM_SYSKEYDOWN, VK_MENU, 0x20380001, 0},
          {WM_SYSKEYDOWN, VK_F10, 0x20440001, 0},
          {WM_KEYUP, VK_MENU, up(0xC0380001), 0},
          {WM_SYSKEYUP, VK_F10, up(0xC0440001), 0}}},
        {"Alt+letter asks for the menu with the character",
         {Down(usage::LeftAlt), Down(usage::A, 'a'), Up(usage::A), Down(usage::Tab), Up(usage::Tab),
          Up(usage::LeftAlt)},
         {{WM_SYSKEYDOWN, VK_MENU, 0x20380001, 0},
          {WM_SYSKEYDOWN, 'A', 0x201E0001, 0},
          {WM_SYSCHAR, 'a', 0x201E0001, 0},
          {WM_SYSCOMMAND, SC_KEYMENU, 'a', 1},
          {WM_SYSKEYUP, 'A', up(0xE01E0001), 0},
          {WM_SYSKEYDOWN, VK_TAB, 0x200F0001, 0},
          {WM_SYSCHAR, VK_TAB, 0x200F0001, 0},
          {WM_SYSKEYUP, VK_TAB, up(0xE00F0001), 0},
          {WM_KEYUP, VK_MENU, up(0xC0380001), 0}}},
        {"the application key posts the context menu on release",
         {Down(usage::Apps), Up(usage::Apps)},
         {{WM_KEYDOWN, VK_APPS, 0x015D0001, 0},
          {WM_KEYUP, VK_APPS, up(0xC15D0001), 0},
          {WM_CONTEXTMENU, 0, up(0xFFFFFFFF), 0}}},
    };
    for (const Case& c : cases) {
        // The fixture is set up and torn down by hand around each case, in addition to the calls
        // googletest makes around the whole test. Both functions must therefore bear being called
        // twice in a row.
        SetUp();
        auto messages = Run(c.strokes);
        for (KeyMessage& m : messages) {
            // The window handle in wParam differs from case to case, so it is checked here and
            // then zeroed to let the table hold a constant 0.
            if (m.message == WM_CONTEXTMENU) {
                EXPECT_EQ(reinterpret_cast<HWND>(m.wParam), window) << c.what;
                m.wParam = 0;
            }
        }
        // Without two messages, end() - 2 below would point before the start of the vector.
        ASSERT_GE(messages.size(), 2u) << c.what;
        EXPECT_TRUE(std::equal(messages.end() - 2, messages.end(), std::begin(kHostClose))) << c.what;
        // The closing pair has been checked, so it is cut off and the table can list just what the
        // strokes caused.
        messages.resize(messages.size() - 2);
        EXPECT_EQ(messages, c.expected) << c.what;
        TearDown();
    }
}

// The virtual key is worked out anew for each event from the modifiers at that moment, so a press
// and its release may name different keys.
TEST_F(KeyMessageTest, ShiftUndoesNumLockOnTheKeypadAndCtrlMakesPauseCancel) {
    Stroke keypad4 = Down(usage::Keypad4, '4');
    keypad4.numLock = true;
    Stroke keypad4Up = Up(usage::Keypad4);
    keypad4Up.numLock = true;
    constexpr winlayer::PhysicalKey pause = 0x48;
    // The same keypad stroke is typed twice, first bare and then under Shift, with NumLock on both
    // times. Ctrl goes up before Pause so that the release of Pause is seen without it.
    Run({keypad4, keypad4Up, Down(usage::LeftShift), keypad4, keypad4Up, Up(usage::LeftShift), Down(usage::LeftCtrl),
         Down(pause), Up(usage::LeftCtrl), Up(pause)});
    std::vector<WPARAM> keys;
    for (const KeyMessage& m : Only(WM_KEYDOWN)) {
        keys.push_back(m.wParam);
    }
    // Keypad 4 is VK_NUMPAD4 at first and VK_LEFT under Shift, and VK_SHIFT is there once, so no
    // further Shift press is made up around the keypad key.
    EXPECT_EQ(keys, (std::vector<WPARAM>{VK_NUMPAD4, VK_SHIFT, VK_LEFT, VK_CONTROL, VK_CANCEL}));
    // Pause went down as VK_CANCEL, but with Ctrl already up its release is VK_PAUSE.
    EXPECT_EQ(Only(WM_KEYUP).back().wParam, static_cast<WPARAM>(VK_PAUSE));
}

// The press of F4 is enough; neither key is released in this test.
TEST_F(KeyMessageTest, AltF4ClosesThroughSystemCommand) {
    const auto messages = Run({Down(usage::LeftAlt), Down(usage::F4)});
    // No kHostClose rows end this list, unlike in the other tests: the window has already gone by
    // Alt+F4. SC_CLOSE leads to WM_CLOSE, and that destroys the window.
    const std::vector<KeyMessage> expected = {
        {WM_SYSKEYDOWN, VK_MENU, 0x20380001, 0},
        {WM_SYSKEYDOWN, VK_F4, 0x203E0001, 0},
        {WM_SYSCOMMAND, SC_CLOSE, 0, 0},
        {WM_CLOSE, 0, 0, 1},
    };
    EXPECT_EQ(messages, expected);
    EXPECT_FALSE(IsWindow(window));
}

// On Windows, asking for the menu can start a menu loop that takes the next keys. Here the arrow
// pressed after each menu request must still reach the window as an ordinary WM_KEYDOWN.
TEST_F(KeyMessageTest, NoKeyIsHeldBackAfterALoneAltOrF10) {
    const auto messages = Run({Down(usage::LeftAlt), Up(usage::LeftAlt), Down(usage::Right), Down(usage::F10),
                               Up(usage::F10), Down(usage::Left)});
    const auto downs = Only(WM_KEYDOWN);
    // Alt and F10 come as WM_SYSKEYDOWN, so the two arrows are all that this list may hold.
    ASSERT_EQ(downs.size(), 2u);
    EXPECT_EQ(downs[0].wParam, static_cast<WPARAM>(VK_RIGHT));
    EXPECT_EQ(downs[1].wParam, static_cast<WPARAM>(VK_LEFT));
    EXPECT_EQ(Only(WM_SYSCOMMAND).size(), 3u);  // two for the menu key, the host's close
}

// Alt is still down when the focus goes, and its release never comes from the host. The state has
// to be cleared on focus loss, or each later key would be taken for an Alt combination.
TEST_F(KeyMessageTest, FocusLossReleasesHeldKeys) {
    Type({Down(usage::LeftAlt)}, 10);
    host->LoseFocus(20);
    Type({Down(usage::Right), Up(usage::Right)}, 30);
    host->Close(100);
    RunLoop();
    // No release of Alt is reported to the window. Right then arrives as WM_KEYDOWN without bit
    // 29, which shows that Alt no longer counts as held.
    const std::vector<KeyMessage> expected = {
        {WM_SYSKEYDOWN, VK_MENU, 0x20380001, 0},
        {WM_KEYDOWN, VK_RIGHT, 0x014D0001, 0},
        {WM_KEYUP, VK_RIGHT, static_cast<LPARAM>(0xC14D0001u), 0},
        kHostClose[0],
        kHostClose[1],
    };
    EXPECT_EQ(received, expected);
    // Only the down bit is tested, because the press of Alt may have left the toggle bit set.
    EXPECT_EQ(GetKeyState(VK_MENU) & 0x8000, 0);
    EXPECT_EQ(GetAsyncKeyState(VK_MENU), 0);
}

// Here the focus leaves at the same time as the press arrives, so the window reads the press of
// Ctrl after the async state has already been cleared. Reading it must not leave Ctrl down in the
// thread's state.
TEST_F(KeyMessageTest, APressStillQueuedWhenFocusLeavesIsNotHeldAfterwards) {
    Type({Down(usage::LeftCtrl)}, 10);
    host->LoseFocus(10);
    Type({Down(usage::A, 'a')}, 20);
    Run({});
    EXPECT_EQ(GetKeyState(VK_CONTROL) & 0x8000, 0);
    std::vector<WPARAM> characters;
    for (const KeyMessage& m : Only(WM_CHAR)) {
        characters.push_back(m.wParam);
    }
    // A Ctrl that was still held would have turned this character into 0x01.
    EXPECT_EQ(characters, (std::vector<WPARAM>{'a'}));
}

// The commands are sent from within the message loop, and their effect is read from the WM_SIZE
// messages in the log.
TEST_F(KeyMessageTest, SystemCommandsShowTheWindowSo) {
    // A local copy lets the callback capture the handle by value instead of the fixture.
    const HWND hwnd = window;
    host->Run(10, [hwnd] {
        SendMessageA(hwnd, WM_SYSCOMMAND, SC_MINIMIZE, 0);
        SendMessageA(hwnd, WM_SYSCOMMAND, SC_RESTORE, 0);
        SendMessageA(hwnd, WM_SYSCOMMAND, SC_KEYMENU, 0);
    });
    host->Close(100);
    RunLoop();
    std::vector<WPARAM> sizes;
    for (const Recorded& r : log) {
        if (r.message == WM_SIZE) {
            sizes.push_back(r.wParam);
        }
    }
    // The first SIZE_RESTORED comes before the commands. Minimizing and restoring add one entry
    // each, and SC_KEYMENU must add none.
    EXPECT_EQ(sizes, (std::vector<WPARAM>{SIZE_RESTORED, SIZE_MINIMIZED, SIZE_RESTORED}));
}

}  // namespace
