// Window geometry on a 1280 x 1024 screen: the frame each style gets, where
// CreateWindowExA puts windows and how big, the size limits, MoveWindow and
// SetWindowPos, what a size change invalidates, and what the host reports.
#include "layer_fixture.h"

#include <functional>
#include <string>

namespace {

// Checks outer frames, client sizes and logged messages of windows on a simulated screen,
// comparing each as one short string. SetUp starts the headless host and registers two classes
// that share one recording procedure and differ only in redraw style. The tests then create or
// move windows and read the result back through the text helpers or the message log. That log is
// shared state: a test empties it before the step it measures, or earlier messages would be
// counted. Expected numbers rest on this screen size, so another size changes most tables.
class GeometryTest : public LayerTest {
protected:
    void SetUp() override {
        winlayer::headless::Options options;
        const winlayer::PixelRect screen{0, 0, 1280, 1024};
        options.screen = {screen, screen, screen};
        host = &winlayer::headless::Start(options);
        // Set before any window exists, because CreateWindowExA already sends messages to
        // Procedure before it returns.
        current = this;
        WNDCLASSA wc{};
        wc.lpfnWndProc = Procedure;
        wc.lpszClassName = "Geometry";
        RegisterClassA(&wc);
        // RegisterClassA copies the structure, so the same one serves again. Only this second
        // class asks for a full redraw when its width changes; neither class asks for one on
        // height.
        wc.style = CS_HREDRAW;
        wc.lpszClassName = "WidthRedraws";
        RegisterClassA(&wc);
    }

    static std::string Text(const RECT& r) {
        return std::to_string(r.left) + " " + std::to_string(r.top) + " " + std::to_string(r.right) + " " +
               std::to_string(r.bottom);
    }
    // A client rectangle starts at 0,0, so its right and bottom are the width and height. A 400 x
    // 300 overlapped window at 10,20 reads "10 20 410 320 / 392x273".
    static std::string WindowText(HWND hwnd) {
        RECT outer{}, client{};
        GetWindowRect(hwnd, &outer);
        GetClientRect(hwnd, &client);
        return Text(outer) + " / " + std::to_string(client.right) + "x" + std::to_string(client.bottom);
    }
    // GetUpdateRect gives the box around the update region, not its shape, and leaves the region
    // pending, so a BeginPaint that follows still finds it.
    static std::string UpdateText(HWND hwnd) {
        RECT update{};
        return GetUpdateRect(hwnd, &update, FALSE) ? Text(update) : "none";
    }
    // Turns the logged WM_MOVE and WM_SIZE messages into text in order of arrival, then empties
    // the log so that the next call reports only newer ones. Each coordinate is a 16-bit word in
    // lParam, and the cast to short keeps its sign: 0xFFFC reads as -4, not 65532.
    std::string MovesAndSizes() {
        std::string out;
        for (const Recorded& r : log) {
            if (r.message == WM_MOVE || r.message == WM_SIZE) {
                out += (out.empty() ? "" : "; ") + std::string(r.message == WM_MOVE ? "move " : "size ") +
                       std::to_string(static_cast<short>(LOWORD(r.lParam))) + "," +
                       std::to_string(static_cast<short>(HIWORD(r.lParam)));
            }
        }
        log.clear();
        return out;
    }
};

TEST_F(GeometryTest, AdjustWindowRectAddsTheFrameOfEachStyle) {
    struct Case {
        DWORD style, exStyle;
        BOOL menu;
        const char* adjusted;
    };
    // The top grows by border plus caption: 4 + 19 = 23 for an overlapped window. A menu adds
    // another 19 (42), and a client edge adds 2 on every side. WS_SYSMENU alone adds no frame.
    for (const Case& c : {
             Case{WS_OVERLAPPEDWINDOW, 0, FALSE, "-4 -23 104 104"},
             Case{WS_OVERLAPPEDWINDOW, WS_EX_CLIENTEDGE, FALSE, "-6 -25 106 106"},
             Case{WS_OVERLAPPEDWINDOW, 0, TRUE, "-4 -42 104 104"},
             Case{WS_POPUP, 0, FALSE, "0 0 100 100"},
             Case{WS_CAPTION, 0, FALSE, "-3 -22 103 103"},
             Case{WS_BORDER, 0, FALSE, "-1 -1 101 101"},
             Case{WS_THICKFRAME, 0, FALSE, "-3 -3 103 103"},
             Case{WS_POPUP | WS_THICKFRAME, 0, FALSE, "-3 -3 103 103"},
             Case{WS_DLGFRAME, 0, FALSE, "-3 -3 103 103"},
             Case{WS_SYSMENU, 0, FALSE, "0 0 100 100"},
         }) {
        RECT r{0, 0, 100, 100};
        EXPECT_TRUE(AdjustWindowRectEx(&r, c.style, c.menu, c.exStyle));
        EXPECT_EQ(Text(r), c.adjusted) << std::hex << c.style;
    }
    EXPECT_FALSE(AdjustWindowRect(nullptr, WS_OVERLAPPEDWINDOW, FALSE));
}

TEST_F(GeometryTest, SystemMetricsFollowTheScreen) {
    struct Case {
        int index, value;
    };
    // The largest tracking size is the screen plus 12: 1280 + 12 = 1292 and 1024 + 12 = 1036. The
    // least height is the caption and two borders, 19 + 2 * 4 = 27. An unknown index yields 0.
    for (const Case& c : {Case{SM_CXSCREEN, 1280}, Case{SM_CYSCREEN, 1024}, Case{SM_CXFRAME, 4}, Case{SM_CYCAPTION, 19},
                          Case{SM_CXMAXTRACK, 1292}, Case{SM_CYMAXTRACK, 1036}, Case{SM_CXMINTRACK, 112},
                          Case{SM_CYMINTRACK, 27}, Case{SM_CXMINIMIZED, 160}, Case{SM_CXVIRTUALSCREEN, 1280},
                          Case{-1, 0}}) {
        EXPECT_EQ(GetSystemMetrics(c.index), c.value) << c.index;
    }
}

TEST_F(GeometryTest, CreationPlacesAndSizesAsRequestedOrByDefault) {
    constexpr int D = CW_USEDEFAULT;
    struct Case {
        const char* name;
        DWORD style;
        int x, y, width, height;
        const char* geometry;
    };
    // A default size ends at three quarters of the screen, 960 x 768, measured from the screen's
    // corner: from 30,40 it leaves 930 x 728, hence the client area of 922 x 701. Overlapped
    // windows are held between 112 x 27 and 1292 x 1036, while a bare pop-up keeps 32767 and takes
    // a default size as 0.
    for (const Case& c : {
             Case{"all default", WS_OVERLAPPEDWINDOW, D, D, D, D, "0 0 960 768 / 952x741"},
             Case{"default place", WS_OVERLAPPEDWINDOW, D, D, 400, 300, "0 0 400 300 / 392x273"},
             Case{"default x ignores y", WS_OVERLAPPEDWINDOW, D, 77, 300, 200, "0 0 300 200 / 292x173"},
             Case{"default width ignores height", WS_OVERLAPPEDWINDOW, 30, 40, D, 200, "30 40 960 768 / 922x701"},
             Case{"pop-up default", WS_POPUP, D, D, D, D, "0 0 0 0 / 0x0"},
             Case{"huge", WS_OVERLAPPEDWINDOW, 10, 20, 32767, 32767, "10 20 1302 1056 / 1284x1009"},
             Case{"huge pop-up", WS_POPUP, 10, 20, 32767, 32767, "10 20 32777 32787 / 32767x32767"},
             Case{"tiny", WS_OVERLAPPEDWINDOW, 10, 20, 1, 1, "10 20 122 47 / 104x0"},
             Case{"negative", WS_OVERLAPPEDWINDOW, 10, 20, -5, -5, "10 20 122 47 / 104x0"},
             Case{"plain overlapped gets a caption", WS_OVERLAPPED, 10, 20, 400, 300, "10 20 410 320 / 394x275"},
         }) {
        const HWND hwnd =
            CreateWindowExA(0, "Geometry", "", c.style, c.x, c.y, c.width, c.height, nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(hwnd, nullptr) << c.name;
        EXPECT_EQ(WindowText(hwnd), c.geometry) << c.name;
        DestroyWindow(hwnd);
    }
}

TEST_F(GeometryTest, TheDefaultWindowOnA1920x1200ScreenHasA1432x873ClientArea) {
    winlayer::headless::Options options;
    const winlayer::PixelRect screen{0, 0, 1920, 1200};
    options.screen = {screen, screen, screen};
    // Replaces the host SetUp started, so the metrics come from the larger screen: three quarters
    // of it is 1440 x 900, less 8 for the side borders and 27 for caption and borders.
    host = &winlayer::headless::Start(options);
    WNDCLASSA wc{};
    wc.lpfnWndProc = DefWindowProcA;
    wc.lpszClassName = "Default";
    RegisterClassA(&wc);
    const HWND hwnd = CreateWindowExA(0, "Default", "", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                                      CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(WindowText(hwnd), "0 0 1440 900 / 1432x873") << "the client area exists before the first showing";
}

TEST_F(GeometryTest, MoveWindowAndSetWindowPosSendWhatChanged) {
    const HWND hwnd = CreateWindowExA(0, "Geometry", "", WS_OVERLAPPEDWINDOW, 10, 20, 400, 300, nullptr, nullptr,
                                      nullptr, nullptr);
    ShowWindow(hwnd, SW_SHOWNORMAL);
    log.clear();
    struct Step {
        const char* name;
        std::function<void()> call;
        const char* messages;
        const char* geometry;
    };
    // The steps build on one another, so their order matters. WM_MOVE carries the client area's
    // origin: a window at 50,60 reports 50 + 4, 60 + 23. "huge again" expects no message because
    // the limited size and the place are already in force.
    const Step steps[] = {
        {"move and size", [&] { MoveWindow(hwnd, 50, 60, 300, 200, TRUE); }, "move 54,83; size 292,173",
         "50 60 350 260 / 292x173"},
        {"no size", [&] { SetWindowPos(hwnd, nullptr, 70, 80, 1, 1, SWP_NOSIZE | SWP_NOZORDER); }, "move 74,103",
         "70 80 370 280 / 292x173"},
        {"no move", [&] { SetWindowPos(hwnd, nullptr, 1, 1, 250, 150, SWP_NOMOVE | SWP_NOZORDER); }, "size 242,123",
         "70 80 320 230 / 242x123"},
        {"huge", [&] { SetWindowPos(hwnd, nullptr, 0, 0, 32767, 32767, SWP_NOZORDER); }, "move 4,23; size 1284,1009",
         "0 0 1292 1036 / 1284x1009"},
        {"huge again", [&] { MoveWindow(hwnd, 0, 0, 32767, 32767, TRUE); }, "", "0 0 1292 1036 / 1284x1009"},
        {"negative", [&] { MoveWindow(hwnd, 5, 5, -10, -10, TRUE); }, "move 9,28; size 104,0", "5 5 117 32 / 104x0"},
    };
    for (const Step& step : steps) {
        step.call();
        EXPECT_EQ(MovesAndSizes(), step.messages) << step.name;
        EXPECT_EQ(WindowText(hwnd), step.geometry) << step.name;
    }
    // The last step left a client area 104 wide and 0 high, so top and bottom are both 28.
    EXPECT_EQ(host->Placed(1), (winlayer::PixelRect{9, 28, 113, 28})) << "the native window is the client area";
    ShowWindow(hwnd, SW_HIDE);
    // With size, place and order all held, showing the hidden window is the one effect left.
    SetWindowPos(hwnd, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_SHOWWINDOW);
    EXPECT_TRUE(IsWindowVisible(hwnd));
    EXPECT_FALSE(MoveWindow(reinterpret_cast<HWND>(0x1234), 0, 0, 10, 10, TRUE));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
}

TEST_F(GeometryTest, MinMaxInfoAnswersLimitTheSize) {
    // Installed before creation because the limits are asked for while the window is being
    // created: the requested 1000 x 1000 already comes out as 300 x 200.
    handler = [](HWND, UINT message, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
        if (message == WM_GETMINMAXINFO) {
            auto* info = reinterpret_cast<MINMAXINFO*>(lParam);
            EXPECT_EQ(info->ptMaxTrackSize.x, 1292);
            // A maximized window hangs its 4-pixel border over each screen edge: 1280 + 2 * 4 =
            // 1288, starting at -4.
            EXPECT_EQ(info->ptMaxSize.x, 1288);
            EXPECT_EQ(info->ptMaxPosition.y, -4);
            info->ptMaxTrackSize = POINT{300, 200};
            info->ptMinTrackSize = POINT{150, 100};
            return 0;
        }
        return std::nullopt;
    };
    const HWND hwnd = CreateWindowExA(0, "Geometry", "", WS_OVERLAPPEDWINDOW, 0, 0, 1000, 1000, nullptr, nullptr,
                                      nullptr, nullptr);
    EXPECT_EQ(WindowText(hwnd), "0 0 300 200 / 292x173");
    MoveWindow(hwnd, 0, 0, 10, 10, TRUE);
    EXPECT_EQ(WindowText(hwnd), "0 0 150 100 / 142x73");
    // Without this check, the expectations inside the handler could pass by never running.
    EXPECT_FALSE(Messages({WM_GETMINMAXINFO}).empty());
}

TEST_F(GeometryTest, SizeChangesInvalidateWhatTheClassAsksFor) {
    struct Step {
        const char* className;
        int x, width, height;
        BOOL repaint;
        const char* update;
    };
    // Every window starts with a 392 x 273 client area. Growing to 412 x 323 exposes a right and a
    // bottom strip, whose common box is the whole client area, so this text alone can't tell
    // strips from a full redraw.
    for (const Step& s : {
             Step{"WidthRedraws", 10, 400, 350, TRUE, "0 273 392 323"},  // taller: only the new strip
             Step{"WidthRedraws", 10, 420, 350, TRUE, "0 0 412 323"},    // wider: all of it
             Step{"WidthRedraws", 30, 400, 300, TRUE, "none"},           // moved only
             Step{"WidthRedraws", 10, 380, 300, TRUE, "0 0 372 273"},    // narrower: all of it
             Step{"WidthRedraws", 10, 420, 350, FALSE, "none"},          // no repaint asked
             Step{"Geometry", 10, 420, 350, TRUE, "0 0 412 323"},        // the two new strips
             Step{"Geometry", 10, 380, 290, TRUE, "none"},               // smaller: nothing new
         }) {
        const HWND hwnd = CreateWindowExA(0, s.className, "", WS_OVERLAPPEDWINDOW, 10, 20, 400, 300, nullptr, nullptr,
                                          nullptr, nullptr);
        ShowWindow(hwnd, SW_SHOW);
        // Drops what the first showing left to paint, so the update measured below comes from
        // MoveWindow alone.
        ValidateRect(hwnd, nullptr);
        MoveWindow(hwnd, s.x, 20, s.width, s.height, s.repaint);
        EXPECT_EQ(UpdateText(hwnd), s.update) << s.className << " " << s.width << "x" << s.height;
        // Tells the two strips from a full redraw: x = 10 lies in the old area, x = 400 in the new
        // strip from 392 to 412.
        if (std::string(s.className) == "Geometry" && s.width == 420) {
            PAINTSTRUCT paint;
            const HDC dc = BeginPaint(hwnd, &paint);
            // SetPixel draws only inside the paint's region (GetPixel reads the whole client area).
            EXPECT_EQ(SetPixel(dc, 10, 10, 0), CLR_INVALID) << "the old area is not in the region";
            EXPECT_NE(SetPixel(dc, 400, 10, 0), CLR_INVALID);
            EndPaint(hwnd, &paint);
        }
        DestroyWindow(hwnd);
    }
}

TEST_F(GeometryTest, TheHostsMovesAndSizesReachTheProcedureWithinTheLimits) {
    const HWND hwnd = CreateWindowExA(0, "Geometry", "", WS_OVERLAPPEDWINDOW, 10, 20, 400, 300, nullptr, nullptr,
                                      nullptr, nullptr);
    ShowWindow(hwnd, SW_SHOW);
    log.clear();
    // The host speaks of the client area, so the outer frame lies 4 left of and 23 above 100,200,
    // at 96,177. The oversized request is cut to 1292 x 1036 outside, which puts the far corner at
    // 1388,1213.
    host->Move(5, 100, 200);
    host->Resize(6, 65535, 65535);
    host->Run(7, [&] {
        EXPECT_EQ(MovesAndSizes(), "move 100,200; size 1284,1009");
        EXPECT_EQ(WindowText(hwnd), "96 177 1388 1213 / 1284x1009");
    });
    host->Close(8);
    RunLoop();
}

}  // namespace
