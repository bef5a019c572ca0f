// ShowWindow over every command, as one window goes through them in turn on
// a 1280 x 1024 screen: what each returns, the WM_MOVE / WM_SIZE it sends
// and the state it leaves.
#include "layer_fixture.h"

#include <string>

namespace {

// Drives windows through ShowWindow, creation and resizing, and compares the messages logged
// during each call with literal text. The fixture starts a headless host with a fixed screen size,
// on which the expected coordinates depend. TakeMovesAndSizes turns the log into one string and
// empties it, so a test clears the log after its preparations, makes one call and then takes the
// string once. The last test counts erase messages instead and looks at the update region left for
// painting.
class ShowTest : public LayerTest {
protected:
    void SetUp() override {
        winlayer::headless::Options options;
        const winlayer::PixelRect screen{0, 0, 1280, 1024};
        options.screen = {screen, screen, screen};
        host = &winlayer::headless::Start(options);
        current = this;
    }

    // The WM_MOVE and WM_SIZE messages logged since the last call, as
    // "move x,y" and "size type wxh".
    std::string TakeMovesAndSizes() {
        // Other messages are skipped but still dropped by the clear at the end, so a caller that
        // also wants those must read the log first.
        std::string out;
        for (const Recorded& r : log) {
            char text[48] = "";
            if (r.message == WM_MOVE) {
                // WM_MOVE packs signed 16-bit coordinates: the minimised -32000 arrives as 33536
                // and needs the cast to short to read as negative. The sizes in WM_SIZE are
                // unsigned and go without it.
                std::snprintf(text, sizeof text, "move %d,%d", static_cast<short>(LOWORD(r.lParam)),
                              static_cast<short>(HIWORD(r.lParam)));
            } else if (r.message == WM_SIZE) {
                std::snprintf(text, sizeof text, "size %u %dx%d", static_cast<unsigned>(r.wParam), LOWORD(r.lParam),
                              HIWORD(r.lParam));
            } else {
                continue;
            }
            out += out.empty() ? text : std::string("; ") + text;
        }
        log.clear();
        return out;
    }
};

// These are client positions and sizes. The frame takes 4 pixels at the left, right and bottom and
// 23 at the top, so a window at 10, 20 of 400 x 300 gives 14, 43 and 392 x 273.
constexpr const char* kNormal = "move 14,43; size 0 392x273";
constexpr const char* kMinimized = "move -32000,-32000; size 1 0x0";
// The client area spans the screen's width and starts below 19 pixels of caption: 1024 - 19 =
// 1005.
constexpr const char* kMaximized = "move 0,19; size 2 1280x1005";

TEST_F(ShowTest, EveryCommandInTurn) {
    const HWND hwnd = CreateTestWindow(0, 392, 273);  // 10, 20, 400 x 300 once moved
    MoveWindow(hwnd, 10, 20, 400, 300, TRUE);
    log.clear();
    struct Step {
        int command;
        // ShowWindow returns whether the window was visible before the call, not whether the call
        // succeeded; a minimised window counts as visible.
        BOOL returned;
        const char* messages;
        bool visible, iconic, zoomed;
    };
    // The rows share one window, so each starts from the state the row before left, and inserting
    // or moving one changes what the later rows should expect.
    const Step steps[] = {
        {SW_SHOWNORMAL, FALSE, "size 0 392x273; move 14,43", true, false, false},  // the first showing
        {SW_SHOWMINIMIZED, TRUE, kMinimized, true, true, false},
        {SW_RESTORE, TRUE, kNormal, true, false, false},
        {SW_SHOWMAXIMIZED, TRUE, kMaximized, true, false, true},
        {SW_SHOWMINIMIZED, TRUE, kMinimized, true, true, false},
        {SW_RESTORE, TRUE, kMaximized, true, false, true},  // back to where it was minimised from
        {SW_RESTORE, TRUE, kNormal, true, false, false},
        {SW_HIDE, TRUE, "", false, false, false},
        {SW_SHOW, FALSE, "", true, false, false},
        {SW_MINIMIZE, TRUE, kMinimized, true, true, false},
        {SW_HIDE, TRUE, "", false, true, false},
        {SW_SHOW, FALSE, "", true, true, false},  // still minimised
        {SW_SHOWNOACTIVATE, TRUE, kNormal, true, false, false},
        {SW_SHOWMAXIMIZED, TRUE, kMaximized, true, false, true},
        {SW_HIDE, TRUE, "", false, false, true},
        {SW_SHOWNA, FALSE, "", true, false, true},  // still maximised
        {SW_SHOWMINNOACTIVE, TRUE, kMinimized, true, true, false},
        {SW_SHOWDEFAULT, TRUE, kMaximized, true, false, true},
        {SW_FORCEMINIMIZE, TRUE, kMinimized, true, true, false},
        {SW_SHOWNORMAL, TRUE, kMaximized, true, false, true},
        {SW_MAXIMIZE, TRUE, "", true, false, true},
        {SW_HIDE, TRUE, "", false, false, true},
        {SW_RESTORE, FALSE, kNormal, true, false, false},
        {SW_HIDE, TRUE, "", false, false, false},
        {SW_SHOWMINIMIZED, FALSE, kMinimized, true, true, false},
        {SW_SHOWMAXIMIZED, TRUE, kMaximized, true, false, true},
        {SW_SHOWNORMAL, TRUE, kNormal, true, false, false},
    };
    int index = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE("step " + std::to_string(index++) + ", command " + std::to_string(step.command));
        EXPECT_EQ(ShowWindow(hwnd, step.command), step.returned);
        // Taking the text also empties the log, which keeps this step's messages out of the next
        // one.
        EXPECT_EQ(TakeMovesAndSizes(), step.messages);
        EXPECT_EQ(IsWindowVisible(hwnd) != FALSE, step.visible);
        EXPECT_EQ(IsIconic(hwnd) != FALSE, step.iconic);
        EXPECT_EQ(IsZoomed(hwnd) != FALSE, step.zoomed);
    }
}

TEST_F(ShowTest, TheFirstShowingReportsTheSizeCreationOwed) {
    struct Case {
        int command;
        const char* messages;
    };
    // The first showing adds a size-then-move pair. SW_SHOW sends that pair alone; maximising or
    // minimising first sends its own move and size, so the same numbers come twice, mirrored.
    // Hiding a window not yet shown sends nothing.
    for (const Case& c : {Case{SW_SHOW, "size 0 392x273; move 14,43"},
                          Case{SW_SHOWMAXIMIZED, "move 0,19; size 2 1280x1005; size 2 1280x1005; move 0,19"},
                          Case{SW_SHOWMINIMIZED,
                               "move -32000,-32000; size 1 0x0; size 1 0x0; move -32000,-32000"},
                          Case{SW_HIDE, ""}}) {
        SCOPED_TRACE(c.command);
        const HWND hwnd = CreateTestWindow(0, 392, 273);
        MoveWindow(hwnd, 10, 20, 400, 300, TRUE);
        // Drops what creation and MoveWindow logged, leaving the messages of the showing.
        log.clear();
        ShowWindow(hwnd, c.command);
        EXPECT_EQ(TakeMovesAndSizes(), c.messages);
        DestroyWindow(hwnd);
        log.clear();
    }
}

TEST_F(ShowTest, CreationSizesPopupsAtOnceAndOverlappedWindowsAtTheirFirstShowing) {
    struct Case {
        DWORD style;
        const char* duringCreate;
    };
    // The pop-up has no frame, so its client area starts at 0,0; the visible overlapped window's
    // starts at 4,23, inside its frame.
    for (const Case& c : {Case{WS_POPUP, "size 0 150x40; move 0,0"}, Case{WS_OVERLAPPEDWINDOW, ""},
                          Case{WS_OVERLAPPEDWINDOW | WS_MAXIMIZE, kMaximized},
                          Case{WS_OVERLAPPEDWINDOW | WS_VISIBLE, "size 0 150x40; move 4,23"}}) {
        SCOPED_TRACE(c.style);
        const HWND hwnd = CreateTestWindow(0, 150, 40, nullptr, c.style);
        ASSERT_NE(hwnd, nullptr);
        EXPECT_EQ(TakeMovesAndSizes(), c.duringCreate);
        DestroyWindow(hwnd);
        // The next pass creates its window without clearing first, so messages from this
        // destruction would be counted as its own.
        log.clear();
    }
}

TEST_F(ShowTest, ShowingAndSizingEraseDuringTheCallAndLeaveThePaint) {
    const HWND hwnd = CreateTestWindow(0, 200, 100);
    ShowWindow(hwnd, SW_SHOW);
    // With the update region emptied here, the one found after the second showing comes from that
    // showing.
    ValidateRect(hwnd, nullptr);
    ShowWindow(hwnd, SW_HIDE);
    log.clear();
    ShowWindow(hwnd, SW_SHOW);
    EXPECT_EQ(Messages({WM_ERASEBKGND}).size(), 1u);
    RECT update;
    // No message loop has run, so the whole client area is still waiting for its paint although it
    // has been erased.
    ASSERT_TRUE(GetUpdateRect(hwnd, &update, FALSE));
    EXPECT_EQ(update.right, 200);
    EXPECT_EQ(update.bottom, 100);
    struct Step {
        bool validateFirst;
        int width, height;
        size_t erases;
    };
    // The steps build on each other. The first still has the showing's update pending and erases
    // again; the second shrinks a validated window; the third grows it, which uncovers new area;
    // the fourth keeps the size. Sizes here include the frame, so 180 x 90 leaves a client area of
    // 172 x 63.
    for (const Step& s : {Step{false, 180, 90, 1}, Step{true, 170, 80, 0}, Step{true, 190, 100, 1},
                          Step{true, 190, 100, 0}}) {
        if (s.validateFirst) {
            ValidateRect(hwnd, nullptr);
        }
        log.clear();
        SetWindowPos(hwnd, nullptr, 0, 0, s.width, s.height, SWP_NOMOVE | SWP_NOZORDER);
        EXPECT_EQ(Messages({WM_ERASEBKGND}).size(), s.erases)
            << "a pending update is erased again at a new size; a smaller validated window has nothing to erase";
    }
    // The window is visible, so a valid command would return TRUE; FALSE here means the call was
    // refused.
    EXPECT_EQ(ShowWindow(hwnd, 99), FALSE) << "an unknown command";
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
}

}  // namespace
