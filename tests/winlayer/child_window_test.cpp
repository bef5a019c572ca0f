// Child windows: procedures that destroy their relatives from any message
// the layer sends (the records are found again after each call; under
// AddressSanitizer a record used after it was freed is reported), and mouse
// input reaching the child under the pointer.
#include "layer_fixture.h"

#include <windowsx.h>

#include <map>
#include <string>

namespace {

class ChildWindowTest : public LayerTest {
protected:
    static void Pump() {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            DispatchMessageA(&msg);
        }
    }

    HWND Child(HWND parent, DWORD style, int x, int y, int width, int height, int id) {
        return CreateWindowExA(0, "LayerTest", "child", WS_CHILD | style, x, y, width, height, parent,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
    }

    // How many times each window got the message.
    std::map<HWND, int> Counts(UINT message) const {
        std::map<HWND, int> counts;
        for (const Recorded& r : log) {
            counts[r.hwnd] += r.message == message ? 1 : 0;
        }
        return counts;
    }
};

enum class Victim { Parent, Itself, Grandchild };

struct Case {
    const char* what;
    UINT message;  // the child destroys the victim on the first of these it gets
    Victim victim;
};

const Case kCases[] = {
    {"parent, in WM_NCCREATE", WM_NCCREATE, Victim::Parent},
    {"parent, in WM_CREATE", WM_CREATE, Victim::Parent},
    {"parent, in the first WM_SIZE", WM_SIZE, Victim::Parent},
    {"parent, in the first WM_MOVE", WM_MOVE, Victim::Parent},
    {"parent, in WM_SHOWWINDOW", WM_SHOWWINDOW, Victim::Parent},
    {"parent, in WM_WINDOWPOSCHANGING", WM_WINDOWPOSCHANGING, Victim::Parent},
    {"parent, in WM_ERASEBKGND", WM_ERASEBKGND, Victim::Parent},
    {"parent, in WM_WINDOWPOSCHANGED", WM_WINDOWPOSCHANGED, Victim::Parent},
    {"parent, in WM_PAINT", WM_PAINT, Victim::Parent},
    {"parent, in WM_LBUTTONDOWN", WM_LBUTTONDOWN, Victim::Parent},
    {"parent, in WM_DESTROY", WM_DESTROY, Victim::Parent},
    {"parent, in WM_NCDESTROY", WM_NCDESTROY, Victim::Parent},
    {"itself, in WM_CREATE", WM_CREATE, Victim::Itself},
    {"itself, in WM_ERASEBKGND", WM_ERASEBKGND, Victim::Itself},
    {"itself, in WM_WINDOWPOSCHANGED", WM_WINDOWPOSCHANGED, Victim::Itself},
    {"its child, in WM_PAINT", WM_PAINT, Victim::Grandchild},
    {"its child, in WM_DESTROY", WM_DESTROY, Victim::Grandchild},
};

// A parent with a child (the one that destroys) holding a grandchild: the
// child is created, shown, painted, moved, clicked, hidden and destroyed
// with its parent, and destroys its victim from the message on the way.
TEST_F(ChildWindowTest, AChildMayDestroyItsRelativesFromAnyMessage) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        host = &winlayer::headless::Start();
        log.clear();
        handler = nullptr;  // the last case's captures its own locals
        HWND parent = CreateTestWindow();
        ShowWindow(parent, SW_SHOW);
        Pump();
        HWND child = nullptr;
        HWND grandchild = nullptr;
        bool armed = true;
        handler = [&](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
            if (!armed || hwnd == parent || GetParent(hwnd) != parent || message != c.message) {
                return std::nullopt;
            }
            armed = false;
            DestroyWindow(c.victim == Victim::Parent ? parent : c.victim == Victim::Itself ? hwnd : grandchild);
            return std::nullopt;
        };
        child = Child(parent, WS_VISIBLE | WS_BORDER, 10, 10, 100, 80, 1);
        if (IsWindow(child)) {
            grandchild = Child(child, WS_VISIBLE, 20, 20, 40, 40, 2);
        }
        Pump();
        MoveWindow(child, 30, 20, 120, 90, TRUE);
        host->Click(host->NowMs(), 40, 30);  // in the child, beside the grandchild
        Pump();
        ShowWindow(child, SW_HIDE);
        ShowWindow(child, SW_SHOW);
        Pump();
        DestroyWindow(parent);
        Pump();
        EXPECT_FALSE(armed);
        EXPECT_FALSE(IsWindow(parent));
        EXPECT_FALSE(IsWindow(child));
        EXPECT_FALSE(IsWindow(grandchild));
        EXPECT_EQ(host->OpenWindowCount(), 0u);
        for (const auto& [hwnd, count] : Counts(WM_DESTROY)) {
            EXPECT_EQ(count, 1);
        }
        for (const auto& [hwnd, count] : Counts(WM_NCDESTROY)) {
            EXPECT_EQ(count, 1);
        }
        handler = nullptr;
    }
}

// A click lands in the deepest child under the pointer, at its client
// position, after WM_PARENTNOTIFY to each parent at the position in it; one
// on a child's border reaches no window; one beside the children, the parent.
TEST_F(ChildWindowTest, ClicksGoToTheChildUnderThePointer) {
    HWND parent = CreateTestWindow();
    ShowWindow(parent, SW_SHOW);
    HWND child = Child(parent, WS_VISIBLE | WS_BORDER, 10, 10, 100, 80, 1);
    HWND grandchild = Child(child, WS_VISIBLE, 20, 20, 40, 40, 2);
    Pump();
    const struct {
        int x, y;
        HWND target;
        int targetX, targetY;
    } clicks[] = {
        {45, 46, grandchild, 14, 15},  // the child's client area starts at 11, 11
        {15, 15, child, 4, 4},
        {10, 50, nullptr, 0, 0},  // the child's border
        {200, 150, parent, 200, 150},
    };
    for (const auto& click : clicks) {
        log.clear();
        host->Click(host->NowMs(), click.x, click.y);
        Pump();
        std::vector<Recorded> downs, notes;
        for (const Recorded& r : log) {
            if (r.message == WM_LBUTTONDOWN) {
                downs.push_back(r);
            } else if (r.message == WM_PARENTNOTIFY) {
                notes.push_back(r);
            }
        }
        if (click.target == nullptr) {
            EXPECT_TRUE(downs.empty());
            continue;
        }
        ASSERT_EQ(downs.size(), 1u) << click.x;
        EXPECT_EQ(downs[0].hwnd, click.target);
        EXPECT_EQ(GET_X_LPARAM(downs[0].lParam), click.targetX);
        EXPECT_EQ(GET_Y_LPARAM(downs[0].lParam), click.targetY);
        if (click.target == grandchild) {
            ASSERT_EQ(notes.size(), 2u);
            EXPECT_EQ(notes[0].hwnd, child);
            EXPECT_EQ(GET_X_LPARAM(notes[0].lParam), 34);
            EXPECT_EQ(notes[1].hwnd, parent);
            EXPECT_EQ(GET_X_LPARAM(notes[1].lParam), 45);
            EXPECT_EQ(LOWORD(notes[1].wParam), WM_LBUTTONDOWN);
        }
    }
}

// A disabled child, and what it holds, is passed over: the click goes to
// the sibling under it or to the parent, as Wine sends it; a disabled
// parent gets none.
TEST_F(ChildWindowTest, ADisabledChildIsPassedOverByThePointer) {
    HWND parent = CreateTestWindow();
    ShowWindow(parent, SW_SHOW);
    HWND disabled = Child(parent, WS_VISIBLE | WS_DISABLED, 10, 10, 100, 80, 1);
    HWND inside = Child(disabled, WS_VISIBLE, 10, 10, 30, 30, 2);
    HWND under = Child(parent, WS_VISIBLE, 60, 40, 100, 80, 3);  // below `disabled`, overlapping it
    Pump();
    const struct {
        int x, y;
        HWND target;
    } clicks[] = {
        {30, 30, parent},  // on the enabled child inside the disabled one
        {15, 15, parent},
        {80, 60, under},  // where the disabled child lies over its sibling
        {150, 100, under},
    };
    for (const auto& click : clicks) {
        log.clear();
        host->Click(host->NowMs(), click.x, click.y);
        Pump();
        std::vector<HWND> downs;
        for (const Recorded& r : log) {
            if (r.message == WM_LBUTTONDOWN) {
                downs.push_back(r.hwnd);
            }
        }
        ASSERT_EQ(downs.size(), 1u) << click.x << ", " << click.y;
        EXPECT_EQ(downs[0], click.target) << click.x << ", " << click.y;
        EXPECT_NE(downs[0], inside);
    }
    // A disabled top-level window is only asked for a cursor, with HTERROR.
    EnableWindow(parent, FALSE);
    log.clear();
    host->Click(host->NowMs(), 200, 150);
    Pump();
    std::vector<WORD> cursorAsks;
    for (const Recorded& r : log) {
        EXPECT_NE(r.message, static_cast<UINT>(WM_LBUTTONDOWN));
        if (r.message == WM_SETCURSOR && HIWORD(r.lParam) != WM_MOUSEMOVE) {
            EXPECT_EQ(static_cast<short>(LOWORD(r.lParam)), HTERROR);
            cursorAsks.push_back(HIWORD(r.lParam));
        }
    }
    EXPECT_EQ(cursorAsks, (std::vector<WORD>{WM_LBUTTONDOWN, WM_LBUTTONUP}));
}

}  // namespace
