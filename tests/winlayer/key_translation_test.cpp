// TranslateMessage and the key state: the characters keys type, and what
// GetKeyState and GetAsyncKeyState report as key messages are read.
#include "keyboard_fixture.h"

namespace {

using KeyTranslationTest = KeyboardTest;

// Builds a press with NumLock on, which makes the key a digit; a plain Down of the same key is
// taken as navigation and types nothing.
Stroke Keypad(winlayer::PhysicalKey key, uint32_t character) {
    Stroke press = Down(key, character);
    press.numLock = true;
    return press;
}

// The strokes are mostly presses without releases, since a character comes from the press. A
// missing character is tested by its absence: the lists are compared whole, so a key that should
// type nothing would show up as an extra entry.
TEST_F(KeyTranslationTest, KeysTypeTheirCharactersAsWin32Translates) {
    struct Case {
        const char* what;
        std::vector<Stroke> strokes;
        std::vector<std::pair<UINT, WPARAM>> characters;
    };
    const Stroke keypad4 = Keypad(usage::Keypad4, '4');
    // Plain characters go from Unicode to the ANSI code page, so 0x20AC becomes 0x80, and 0x3A9 is
    // dropped because it has no place there. Under Ctrl, letters and some signs keep their low
    // five bits: 'a' (0x61) gives 0x01 and '{' (0x7B) gives 0x1B. That is no general rule, though:
    // '2' and '!' would give 0x12 and 0x01 but type nothing, Return becomes 0x0A, and Space stays
    // ' ' unless Shift is down too. Return, Tab, Escape and the keypad's * type their character
    // even when the host supplies none.
    const Case cases[] = {
        {"the host's character", {Down(usage::A, 'a'), Down(usage::A, 'A'), Down(0x34, 0xE9)},
         {{WM_CHAR, 'a'}, {WM_CHAR, 'A'}, {WM_CHAR, 0xE9}}},
        {"in the ANSI code page", {Down(0x08, 0x20AC), Down(0x1C, 0x178)}, {{WM_CHAR, 0x80}, {WM_CHAR, 0x9F}}},
        {"none outside it, nor DEL or C1 controls",
         {Down(usage::A, 0x3A9), Down(usage::Delete, 0x7F), Down(usage::A, 0x85)}, {}},
        {"keys that type none", {Down(usage::F1), Down(usage::Right), Down(usage::LeftShift)}, {}},
        {"editing keys by their virtual key",
         {Down(usage::Return, '\r'), Down(usage::KeypadEnter), Down(usage::Tab), Down(usage::Escape),
          Down(0x2A), Down(usage::Space)},
         {{WM_CHAR, 0x0D}, {WM_CHAR, 0x0D}, {WM_CHAR, 0x09}, {WM_CHAR, 0x1B}, {WM_CHAR, 0x08}, {WM_CHAR, ' '}}},
        {"the keypad by NumLock", {keypad4, Down(usage::Keypad4), Down(0x55)}, {{WM_CHAR, '4'}, {WM_CHAR, '*'}}},
        {"control characters",
         {Down(usage::LeftCtrl), Down(usage::A, 'a'), Down(usage::C, 'c'), Down(0x2F, '['), Down(usage::Return),
          Down(0x2A), Down(usage::Space, ' '), Down(usage::Two, '2'), Down(usage::Tab)},
         {{WM_CHAR, 0x01}, {WM_CHAR, 0x03}, {WM_CHAR, 0x1B}, {WM_CHAR, 0x0A}, {WM_CHAR, 0x08}, {WM_CHAR, ' '}}},
        {"control characters with Shift",
         {Down(usage::LeftCtrl), Down(usage::LeftShift), Down(usage::A, 'A'), Down(usage::Two, '@'),
          Down(usage::Six, '^'), Down(usage::Minus, '_'), Down(0x35, '~'), Down(0x2F, '{'), Down(usage::Space, ' '),
          Down(usage::Return), Down(0x1E, '!')},
         {{WM_CHAR, 0x01}, {WM_CHAR, 0x00}, {WM_CHAR, 0x1E}, {WM_CHAR, 0x1F}, {WM_CHAR, 0x1E}, {WM_CHAR, 0x1B},
          {WM_CHAR, 0x00}}},
        {"Ctrl on the keypad and the ISO key",
         {Down(usage::LeftCtrl), Down(0x57, '+'), Down(0x54, '/'), Down(0x64, '<'), keypad4, Keypad(0x60, '8'),
          Keypad(0x62, '0')},
         {{WM_CHAR, '+'}, {WM_CHAR, '/'}, {WM_CHAR, 0x1C}, {WM_CHAR, 0x7F}, {WM_CHAR, '0'}}},
        {"Ctrl and Alt together type nothing",
         {Down(usage::LeftCtrl), Down(usage::LeftAlt), Down(usage::A, 'a')}, {}},
        {"with Alt: system characters", {Down(usage::LeftAlt), Down(usage::A, 'a'), Down(usage::Return)},
         {{WM_SYSCHAR, 'a'}, {WM_SYSCHAR, 0x0D}}},
    };
    for (const Case& c : cases) {
        // Cases end with keys still held, such as Ctrl or Alt, so each needs a fresh fixture;
        // otherwise the next case would type control or system characters.
        SetUp();
        Run(c.strokes);
        std::vector<std::pair<UINT, WPARAM>> characters;
        for (const KeyMessage& m : received) {
            // Both kinds are collected with their message, so a WM_SYSCHAR in place of a WM_CHAR
            // fails the case.
            if (m.message == WM_CHAR || m.message == WM_SYSCHAR) {
                characters.emplace_back(m.message, m.wParam);
            }
        }
        EXPECT_EQ(characters, c.characters) << c.what;
        TearDown();
    }
}

// All four strokes are typed together, yet each character must precede the release of its own key.
// It copies the lParam of the press, for example 0x001E0001 for 'a'.
TEST_F(KeyTranslationTest, CharacterComesRightAfterItsKeyWithItsLParam) {
    Run({Down(usage::A, 'a'), Up(usage::A), Down(usage::Two, '2'), Up(usage::Two)});
    const std::vector<KeyMessage> expected = {
        {WM_KEYDOWN, 'A', 0x001E0001, 0}, {WM_CHAR, 'a', 0x001E0001, 0},
        {WM_KEYUP, 'A', static_cast<LPARAM>(0xC01E0001u), 0}, {WM_KEYDOWN, '2', 0x00030001, 0},
        {WM_CHAR, '2', 0x00030001, 0}, {WM_KEYUP, '2', static_cast<LPARAM>(0xC0030001u), 0},
        kHostClose[0],
        kHostClose[1],
    };
    EXPECT_EQ(received, expected);
}

// A message posted by the program carries no character from the host, so one is derived from the
// virtual key alone: 'Q' without Shift gives 'q'. VK_OEM_1 is expected to type nothing, which is
// why four messages give three characters.
TEST_F(KeyTranslationTest, ProgramPostedKeysTypeTheUsLayoutsCharacter) {
    const HWND hwnd = window;
    host->Run(10, [hwnd] {
        PostMessageA(hwnd, WM_KEYDOWN, 'Q', 0x00100001);
        PostMessageA(hwnd, WM_KEYDOWN, '7', 0x00080001);
        PostMessageA(hwnd, WM_KEYDOWN, VK_NUMPAD3, 0x00510001);
        PostMessageA(hwnd, WM_KEYDOWN, VK_OEM_1, 0x00270001);
    });
    Run({});
    std::vector<WPARAM> characters;
    for (const KeyMessage& m : Only(WM_CHAR)) {
        characters.push_back(m.wParam);
    }
    EXPECT_EQ(characters, (std::vector<WPARAM>{'q', '7', '3'}));
}

// The result depends on the kind of message, not on whether a character was made: F1 types none,
// and its messages still return TRUE. A null pointer gives FALSE.
TEST_F(KeyTranslationTest, TranslateMessageReportsKeyboardMessages) {
    struct Case {
        UINT message;
        BOOL expected;
    };
    const Case cases[] = {
        {WM_KEYDOWN, TRUE}, {WM_KEYUP, TRUE},  {WM_SYSKEYDOWN, TRUE}, {WM_SYSKEYUP, TRUE},
        {WM_CHAR, TRUE},    {WM_SYSCHAR, TRUE}, {WM_TIMER, FALSE},    {WM_LBUTTONDOWN, FALSE},
    };
    for (const Case& c : cases) {
        const MSG msg{window, c.message, VK_F1, 0x003B0001, 0, {}};
        EXPECT_EQ(TranslateMessage(&msg), c.expected) << std::hex << c.message;
    }
    EXPECT_EQ(TranslateMessage(nullptr), FALSE);
}

TEST_F(KeyTranslationTest, KeyStateFollowsTheMessagesRead) {
    // While the first of two queued presses is handled, the thread's state
    // knows only that one; the async state knows both.
    std::vector<std::vector<SHORT>> states;
    // Samples the state while each key message is being handled, which is the moment when the
    // thread's state and the async state can differ.
    onMessage = [&](UINT message, WPARAM) {
        if (message == WM_KEYDOWN || message == WM_KEYUP) {
            states.push_back({GetKeyState(VK_SHIFT), GetKeyState(VK_LSHIFT), GetKeyState(VK_RSHIFT),
                              GetKeyState('A'), GetAsyncKeyState('A')});
        }
    };
    Type({Down(usage::LeftShift), Down(usage::A, 'A')}, 10);
    Type({Down(usage::RightShift), Up(usage::LeftShift), Up(usage::RightShift), Up(usage::A)}, 20);
    Run({});
    // In GetKeyState the sign bit means down and bit 0 flips with each press, so a key pressed
    // once reads 0xFF81 while held and 0x0001 afterwards. The async value is expected without a
    // toggle bit.
    const SHORT down = static_cast<SHORT>(0xFF81), toggled = 0x0001, async = static_cast<SHORT>(0x8000);
    // One row per message read. In the third, 'A' is still down for the thread but already up in
    // the async state, because its release is queued with the second batch. In the fourth, the
    // left Shift is up, but the generic one stays down until the right one goes up as well.
    const std::vector<std::vector<SHORT>> expected = {
        {down, down, 0, 0, async},
        {down, down, 0, down, async},
        {down, down, down, down, 0},  // one toggle for the generic Shift while either side is down
        {down, toggled, down, down, 0},
        {toggled, toggled, toggled, down, 0},
        {toggled, toggled, toggled, toggled, 0},
    };
    EXPECT_EQ(states, expected);
}

// The NumLock state in a stroke is the one after that stroke. If it were copied and then flipped
// again for the NumLock press, the third case would end at 0 instead of 1.
TEST_F(KeyTranslationTest, LockTogglesComeFromTheHostAndFlipOnEachPress) {
    struct Case {
        bool hostNumLock;
        bool pressNumLock;
        SHORT expected;
    };
    const Case cases[] = {
        {false, false, 0x0000},
        {true, false, 0x0001},
        {true, true, 0x0001},  // the host reports NumLock on after this press
        {false, true, 0x0000},
    };
    for (const Case& c : cases) {
        SetUp();
        Stroke first = Down(c.pressNumLock ? usage::NumLock : usage::A);
        first.numLock = c.hostNumLock;
        // The release repeats the host's state, so it cannot change the toggle set by the press;
        // it also clears the down bit, leaving the toggle alone to compare.
        Stroke release = Up(first.key);
        release.numLock = c.hostNumLock;
        Run({first, release});
        EXPECT_EQ(GetKeyState(VK_NUMLOCK), c.expected) << c.hostNumLock << c.pressNumLock;
        TearDown();
    }
}

// Virtual keys fit in a byte, so -1 and 0x100 lie just outside either end of the range and must
// read as up rather than index past the state.
TEST_F(KeyTranslationTest, KeyStateOutsideTheKeyRangeIsUp) {
    EXPECT_EQ(GetKeyState(-1), 0);
    EXPECT_EQ(GetKeyState(0x100), 0);
    EXPECT_EQ(GetAsyncKeyState(0x1000), 0);
}

}  // namespace
