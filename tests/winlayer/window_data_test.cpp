// Classes by name and atom, window data (the fixed fields and the extra
// bytes), the last error of each failure, and owned windows.
#include "layer_fixture.h"

#include <functional>
#include <utility>

namespace {

using WindowDataTest = LayerTest;

// Gives the atom, or 0 when the class is refused. No instance is set, which is why the tests
// unregister with a null one.
ATOM Register(const char* name, int classExtra = 0, int windowExtra = 0) {
    WNDCLASSA wc{};
    wc.lpfnWndProc = DefWindowProcA;
    wc.lpszClassName = name;
    wc.cbClsExtra = classExtra;
    wc.cbWndExtra = windowExtra;
    return RegisterClassA(&wc);
}

// The name may also be an atom wrapped by MAKEINTATOM. For a WS_POPUP window the handle in the
// parent's place becomes its owner, and without WS_VISIBLE the window starts hidden.
HWND Popup(LPCSTR className, HWND owner = nullptr) {
    return CreateWindowExA(0, className, "", WS_POPUP, 0, 0, 10, 10, owner, nullptr, nullptr, nullptr);
}

TEST_F(WindowDataTest, ClassesRegisterOnceByNameAndAreFoundByAtom) {
    SetLastError(0);
    const ATOM atom = Register("Data", 0, 16);
    // Atoms made from names start at 0xC000.
    EXPECT_GE(atom, 0xC000);
    // Names are compared without regard to case, so this is the same class again.
    EXPECT_EQ(Register("DATA"), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLASS_ALREADY_EXISTS));
    // Negative extra sizes are refused, and so is one of 100000 bytes.
    EXPECT_EQ(Register("NegativeWindow", 0, -1), 0);
    EXPECT_EQ(Register("NegativeClass", -4, 0), 0);
    EXPECT_EQ(Register("Huge", 0, 100000), 0);

    const HWND byAtom = Popup(MAKEINTATOM(atom));
    EXPECT_NE(byAtom, nullptr);
    SetLastError(0);
    EXPECT_EQ(Popup(MAKEINTATOM(0xC0FF)), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLASS_DOES_NOT_EXIST));
    EXPECT_EQ(Popup("Nowhere"), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLASS_DOES_NOT_EXIST));

    EXPECT_FALSE(UnregisterClassA("Data", nullptr)) << "a window still uses it";
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLASS_HAS_WINDOWS));
    // The class can go only after its last window has.
    DestroyWindow(byAtom);
    EXPECT_TRUE(UnregisterClassA("data", nullptr));
    EXPECT_FALSE(UnregisterClassA("Data", nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLASS_DOES_NOT_EXIST));
    EXPECT_EQ(Popup(MAKEINTATOM(atom)), nullptr) << "its atom went with it";
    EXPECT_NE(Register("Data"), 0) << "and the name is free again";
}

TEST_F(WindowDataTest, WindowLongsReadAndReplaceTheirFields) {
    Register("Data", 0, 16);
    const HWND hwnd = Popup("Data");
    struct Case {
        int index;
        LONG_PTR value;
    };
    // The highest offset at which a whole LONG_PTR still fits: 8 where it takes 8 bytes.
    const int lastSlot = 16 - static_cast<int>(sizeof(LONG_PTR));
    for (const Case& c : {Case{GWLP_USERDATA, 77}, Case{0, 1234}, Case{lastSlot, -5}, Case{GWLP_ID, 9}}) {
        // Zero is both a valid old value and the sign of failure, so the last error is cleared
        // first and must still be 0 at the end.
        SetLastError(0);
        EXPECT_EQ(GetWindowLongPtrA(hwnd, c.index), 0) << "zero at first: " << c.index;
        EXPECT_EQ(SetWindowLongPtrA(hwnd, c.index, c.value), 0);
        EXPECT_EQ(GetWindowLongPtrA(hwnd, c.index), c.value);
        EXPECT_EQ(GetLastError(), 0u);
    }
    // One byte past the last slot would run over the end of the 16 extra bytes, 16 starts beyond
    // them, and -100 is no known field.
    for (int bad : {lastSlot + 1, 16, -100}) {
        SetLastError(0);
        EXPECT_EQ(SetWindowLongPtrA(hwnd, bad, 1), 0) << bad;
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_INDEX)) << bad;
    }
    // WS_CLIPSIBLINGS was not asked for; creating the top-level window adds it.
    EXPECT_EQ(GetWindowLongA(hwnd, GWL_STYLE), static_cast<LONG>(WS_POPUP | WS_CLIPSIBLINGS));
    ShowWindow(hwnd, SW_SHOW);
    EXPECT_NE(GetWindowLongA(hwnd, GWL_STYLE) & WS_VISIBLE, 0);
    // The 32-bit call reads and replaces the lower half of the value that the loop left at offset
    // 0.
    EXPECT_EQ(SetWindowLongA(hwnd, 0, 42), static_cast<LONG>(1234));

    const auto procedure = reinterpret_cast<LONG_PTR>(&LayerTest::Procedure);
    EXPECT_EQ(GetWindowLongPtrA(hwnd, GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(&DefWindowProcA));
    EXPECT_EQ(SetWindowLongPtrA(hwnd, GWLP_WNDPROC, procedure), reinterpret_cast<LONG_PTR>(&DefWindowProcA));
    // SendMessageA runs the procedure before it returns, so the log can be checked at once.
    SendMessageA(hwnd, WM_USER, 0, 0);
    EXPECT_EQ(Messages({WM_USER}).size(), 1u) << "the new procedure gets the messages";
    // The refusal shows as 0, not as the procedure in place.
    EXPECT_EQ(SetWindowLongPtrA(hwnd, GWLP_WNDPROC, 0), 0) << "never a null procedure";

    SetLastError(0);
    EXPECT_EQ(GetWindowLongPtrA(reinterpret_cast<HWND>(0x1234), GWLP_USERDATA), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
}

TEST_F(WindowDataTest, FailuresOnADeadWindowSayWhy) {
    Register("Data");
    const HWND hwnd = Popup("Data");
    // The variable keeps its value, but the handle now names no window.
    DestroyWindow(hwnd);
    RECT rect;
    // Each call is wrapped to give a BOOL so that one loop can check them all, whatever their own
    // result types.
    const std::pair<const char*, std::function<BOOL()>> calls[] = {
        {"DestroyWindow", [&] { return DestroyWindow(hwnd); }},
        {"ShowWindow", [&] { return ShowWindow(hwnd, SW_SHOW); }},
        {"GetClientRect", [&] { return GetClientRect(hwnd, &rect); }},
        {"GetWindowRect", [&] { return GetWindowRect(hwnd, &rect); }},
        {"InvalidateRect", [&] { return InvalidateRect(hwnd, nullptr, FALSE); }},
        {"PostMessageA", [&] { return PostMessageA(hwnd, WM_USER, 0, 0); }},
        {"SetTimer", [&] { return static_cast<BOOL>(SetTimer(hwnd, 1, 10, nullptr)); }},
        {"CreateWindowExA with it as owner", [&] { return Popup("Data", hwnd) != nullptr; }},
    };
    for (const auto& [name, call] : calls) {
        // Cleared before each call, so none can pass on the code left by the one before.
        // ShowWindow needs this most, as its FALSE may also mean that the window was hidden.
        SetLastError(0);
        EXPECT_FALSE(call()) << name;
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE)) << name;
    }
}

TEST_F(WindowDataTest, DestroyingAnOwnerDestroysWhatItOwnsFirst) {
    WNDCLASSA wc{};
    // Uses the recording procedure, unlike Register, because the test reads the order of
    // WM_DESTROY from the log.
    wc.lpfnWndProc = Procedure;
    wc.lpszClassName = "Owned";
    RegisterClassA(&wc);
    const HWND owner = Popup("Owned");
    const HWND owned = Popup("Owned", owner);
    const HWND ownedByOwned = Popup("Owned", owned);
    const HWND bystander = Popup("Owned");
    EXPECT_EQ(GetWindowLongPtrA(owned, GWLP_HWNDPARENT), reinterpret_cast<LONG_PTR>(owner));
    const HWND adopted = Popup("Owned");
    // Setting this field changes the owner of an existing window; the old value is 0 because it
    // had none.
    EXPECT_EQ(SetWindowLongPtrA(adopted, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(owner)), 0);
    // The failed change leaves the earlier owner in place, so the window is still destroyed with
    // it below.
    EXPECT_EQ(SetWindowLongPtrA(adopted, GWLP_HWNDPARENT, 0x1234), 0) << "not a window";
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
    log.clear();
    DestroyWindow(owner);
    std::vector<HWND> destroyed;
    for (const Recorded& r : log) {
        if (r.message == WM_DESTROY) {
            destroyed.push_back(r.hwnd);
        }
    }
    // Depth first: a window goes after those it owns, and the two owned directly go in the order
    // they were created, the adopted one last. The window without an owner is untouched.
    EXPECT_EQ(destroyed, (std::vector<HWND>{ownedByOwned, owned, adopted, owner}));
    EXPECT_TRUE(IsWindow(bystander));
}

}  // namespace
