/*
 * Tests how invalid areas turn into erases, WM_PAINT messages and pixels on the headless host's
 * screen. A test makes a window through the fixture, marks areas invalid or valid, lets
 * UpdateWindow or a message fetch bring the paint, then checks the message log, the update
 * rectangle or the pixels. Messages reach the fixture's handler first, where an empty optional
 * passes them on to the default handling. Showing a window already erases it and leaves it to be
 * painted, so tests often validate it, paint it once or clear the log before the step they
 * measure.
 */
#include "layer_fixture.h"

#include <algorithm>
#include <functional>
#include <string>

namespace {

using PaintingTest = LayerTest;

constexpr COLORREF kWhite = RGB(255, 255, 255);

struct PaintSeen {
    BOOL fErase;
    RECT rcPaint;
    COLORREF pixelInside;
};

// Installs itself as the fixture's handler and keeps one entry per WM_PAINT. The lambda holds a
// pointer to this object, so the object has to stay in place while its window can still get
// messages.
class PaintRecorder {
public:
    explicit PaintRecorder(LayerTest::Handler& handler, LRESULT eraseAnswer = -1) {
        handler = [this, eraseAnswer](HWND hwnd, UINT message, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
            if (message == WM_ERASEBKGND) {
                // Showing erases with a context of its own; only an erase
                // inside BeginPaint must use the paint's.
                eraseDc = painting ? reinterpret_cast<HDC>(wParam) : nullptr;
                // A negative answer falls through to the empty optional and the default procedure
                // erases; 0 or 1 is returned as the answer with nothing drawn.
                if (eraseAnswer >= 0) {
                    return eraseAnswer;
                }
            }
            if (message == WM_PAINT) {
                PAINTSTRUCT ps;
                // BeginPaint sends the erase from inside the call, so the flag is up just for that
                // time and tells a paint's erase from one sent by showing.
                painting = true;
                const HDC dc = BeginPaint(hwnd, &ps);
                painting = false;
                // A null eraseDc means BeginPaint sent no erase, which is fine here; otherwise
                // both contexts must be the same.
                EXPECT_EQ(eraseDc == nullptr || eraseDc == dc, true) << "erase uses the paint's context";
                // Read before the fill below, so the pixel shows what the erase left: white after
                // a default erase, or the first paint's black when nothing was drawn over it.
                paints.push_back({ps.fErase, ps.rcPaint, GetPixel(dc, ps.rcPaint.left, ps.rcPaint.top)});
                // Fills far beyond the paint: the context's clip keeps it in.
                const RECT everything{-1000, -1000, 10000, 10000};
                // The entry is already pushed, so size 1 means the first paint, in black. Later
                // paints use gray, RGB(128, 128, 128), which lets a test see which paint reached a
                // pixel.
                FillRect(dc, &everything, static_cast<HBRUSH>(GetStockObject(paints.size() == 1 ? BLACK_BRUSH : GRAY_BRUSH)));
                EndPaint(hwnd, &ps);
                // Cleared so that a later paint without an erase is not compared with this paint's
                // context.
                eraseDc = nullptr;
                return 0;
            }
            return std::nullopt;
        };
    }
    std::vector<PaintSeen> paints;
    HDC eraseDc = nullptr;
    bool painting = false;
};

TEST_F(PaintingTest, EraseComesInsideBeginPaintAndFEraseTellsWhetherItHappened) {
    struct Case {
        LRESULT eraseAnswer;
        BOOL eraseRequested;
        BOOL expectedFErase;
        COLORREF expectedPixel;
    };
    // The flag follows the procedure's answer, not the pixels: answers 0 and 1 both leave the
    // first paint's black, yet fErase is TRUE for 0 and FALSE for 1.
    const Case cases[] = {
        {-1, TRUE, FALSE, kWhite},        // the default procedure fills with the class brush
        {0, TRUE, TRUE, RGB(0, 0, 0)},    // the procedure did not erase
        {1, TRUE, FALSE, RGB(0, 0, 0)},   // the procedure says it erased
        {-1, FALSE, FALSE, RGB(0, 0, 0)}, // no erase asked for
    };
    for (const Case& c : cases) {
        // A fresh layer and an empty log keep each case's window and erase count apart from the
        // case before.
        winlayer::ShutDownLayer();
        host = &winlayer::headless::Start();
        log.clear();
        PaintRecorder recorder(handler, c.eraseAnswer);
        const HWND hwnd = CreateTestWindow();
        ShowWindow(hwnd, SW_SHOW);
        UpdateWindow(hwnd);  // first paint: fills black
        const RECT part{10, 20, 30, 40};
        InvalidateRect(hwnd, &part, c.eraseRequested);
        UpdateWindow(hwnd);
        ASSERT_EQ(recorder.paints.size(), 2u);
        const PaintSeen& seen = recorder.paints[1];
        EXPECT_EQ(seen.fErase, c.expectedFErase) << c.eraseAnswer << " " << c.eraseRequested;
        EXPECT_EQ(seen.rcPaint.left, 10);
        EXPECT_EQ(seen.rcPaint.bottom, 40);
        EXPECT_EQ(seen.pixelInside, c.expectedPixel) << c.eraseAnswer << " " << c.eraseRequested;
        // Showing the window accounts for one erase; the second comes from BeginPaint, when the
        // invalidation asked for it.
        EXPECT_EQ(Messages({WM_ERASEBKGND}).size(), c.eraseRequested ? 2u : 1u);
    }
}

TEST_F(PaintingTest, InvalidationsUniteClipToTheClientAndBeginPaintValidates) {
    PaintRecorder recorder(handler);
    const HWND hwnd = CreateTestWindow(CS_HREDRAW | CS_VREDRAW, 200, 80);
    ShowWindow(hwnd, SW_SHOW);
    UpdateWindow(hwnd);
    // The client is 200 by 80, so this is cut to 0 5 10 10 and the next to 60 70 200 80. The box
    // around both, 0 5 200 80, is what rcPaint must report.
    const RECT a{-50, 5, 10, 10};
    const RECT b{60, 70, 500, 500};
    InvalidateRect(hwnd, &a, FALSE);
    InvalidateRect(hwnd, &b, FALSE);
    MSG msg;
    // WM_PAINT is made up by the fetch for as long as the window has an invalid area, so no post
    // is needed.
    ASSERT_EQ(GetMessageA(&msg, nullptr, 0, 0), TRUE);
    ASSERT_EQ(msg.message, static_cast<UINT>(WM_PAINT));
    DispatchMessageA(&msg);
    const RECT& paint = recorder.paints.back().rcPaint;
    EXPECT_EQ(paint.left, 0);
    EXPECT_EQ(paint.top, 5);
    EXPECT_EQ(paint.right, 200);
    EXPECT_EQ(paint.bottom, 80);
    EXPECT_EQ(winlayer::WindowPixel(hwnd, 50, 2), RGB(0, 0, 0)) << "outside the second paint's clip";
    // This point lies inside rcPaint but in neither rectangle. It keeps the first paint's black
    // because the context is clipped to the region and not to its box.
    EXPECT_EQ(winlayer::WindowPixel(hwnd, 50, 50), RGB(0, 0, 0)) << "between the two rectangles";
    EXPECT_EQ(winlayer::WindowPixel(hwnd, 5, 7), RGB(128, 128, 128));
    EXPECT_EQ(winlayer::WindowPixel(hwnd, 150, 75), RGB(128, 128, 128));
    const RECT nothing{200, 200, 300, 300};
    InvalidateRect(hwnd, &nothing, TRUE);
    // The close at 10 ms ends the loop; a paint still pending before then would add a third entry.
    host->Close(10);
    RunLoop();
    EXPECT_EQ(recorder.paints.size(), 2u) << "validated, and an area outside the client adds nothing";
}

TEST_F(PaintingTest, DefaultPaintValidatesAndPresentsOnlyWhatChanged) {
    const HWND hwnd = CreateTestWindow(CS_HREDRAW | CS_VREDRAW, 400, 300);
    ShowWindow(hwnd, SW_SHOW);
    UpdateWindow(hwnd);
    // The erase and the paint reach the screen together, as one presentation of the whole 400 by
    // 300 client.
    EXPECT_EQ(host->Presentations(), 1u);
    EXPECT_EQ(host->PresentedPixels(), 400u * 300u);
    // Erasing an already white area again changes nothing on screen.
    InvalidateRect(hwnd, nullptr, TRUE);
    UpdateWindow(hwnd);
    EXPECT_EQ(host->PresentedPixels(), 400u * 300u);
    MSG msg;
    host->Close(5);
    // With no handler set, the default procedure must validate. If it left the area invalid, this
    // loop would keep fetching paints and the count below would pass 2.
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        DispatchMessageA(&msg);
    }
    EXPECT_EQ(Messages({WM_PAINT}).size(), 2u);
}

// Drawing reaches the screen by the next PeekMessageA or GetMessageA even
// when the program never calls EndPaint or ReleaseDC, as under Wine.
TEST_F(PaintingTest, DrawingIsShownAtTheNextMessageWithoutEndPaintOrReleaseDC) {
    // BeginPaint validates the window, so WM_PAINT is not repeated even though the paint is never
    // ended.
    handler = [](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (message != WM_PAINT) {
            return std::nullopt;
        }
        PAINTSTRUCT ps;
        const RECT square{0, 0, 100, 100};
        FillRect(BeginPaint(hwnd, &ps), &square, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        return 0;
    };
    const HWND hwnd = CreateTestWindow(CS_HREDRAW | CS_VREDRAW, 400, 300);
    ShowWindow(hwnd, SW_SHOW);
    // Taken after showing, so the checks below count just the pixels drawn from here on.
    const uint64_t shown = host->PresentedPixels();
    // UpdateWindow sends WM_PAINT straight to the procedure without fetching a message, so it
    // gives the drawing no chance to be presented.
    UpdateWindow(hwnd);
    EXPECT_EQ(host->PresentedPixels(), shown) << "nothing released the paint's context yet";
    MSG msg;
    // A peek that removes nothing is enough to present the 100 by 100 square.
    PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE);
    EXPECT_EQ(host->PresentedPixels(), shown + 100u * 100u);

    // Apart from the square and still white, so all 50 * 50 of its pixels change and count.
    const RECT strip{200, 0, 250, 50};
    FillRect(GetDC(hwnd), &strip, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    EXPECT_EQ(host->PresentedPixels(), shown + 100u * 100u);
    // Gives GetMessageA something to return; without it the fetch would have nothing to wait for.
    host->Close(5);
    ASSERT_GT(GetMessageA(&msg, nullptr, 0, 0), 0);
    EXPECT_EQ(host->PresentedPixels(), shown + 100u * 100u + 50u * 50u);
}

}  // namespace

namespace {

class UpdateRegionTest : public LayerTest {
protected:
    static std::string Text(const RECT& r) {
        return std::to_string(r.left) + " " + std::to_string(r.top) + " " + std::to_string(r.right) + " " +
               std::to_string(r.bottom);
    }
    // Gives the box around the update region as text, or "none" when it is empty. Passing FALSE
    // keeps the query from sending an erase, so asking does not disturb what is tested.
    static std::string Update(HWND hwnd) {
        RECT r{};
        return GetUpdateRect(hwnd, &r, FALSE) ? Text(r) : "none";
    }
};

TEST_F(UpdateRegionTest, InvalidationsUniteAsRectanglesAndValidationCutsThemOut) {
    const HWND hwnd = CreateTestWindow(0, 392, 273);
    ShowWindow(hwnd, SW_SHOW);
    // Showing leaves the whole client invalid; the steps need an empty region to start from.
    ValidateRect(hwnd, nullptr);
    const RECT a{10, 10, 20, 20};
    const RECT b{50, 60, 70, 80};
    struct Step {
        const char* name;
        std::function<void()> call;
        const char* update;
    };
    // The steps share one window and run in order, each from the region the last one left. Cutting
    // out a leaves exactly b, 50 60 70 80, which shows that the rectangles are kept and not just
    // their box. A BeginPaint that fails for want of a PAINTSTRUCT still empties the region.
    const Step steps[] = {
        {"two", [&] { InvalidateRect(hwnd, &a, FALSE), InvalidateRect(hwnd, &b, FALSE); }, "10 10 70 80"},
        {"validate one", [&] { ValidateRect(hwnd, &a); }, "50 60 70 80"},
        {"validate all", [&] { ValidateRect(hwnd, nullptr); }, "none"},
        {"swapped corners", [&] { const RECT r{30, 40, 10, 20}; InvalidateRect(hwnd, &r, FALSE); }, "10 20 30 40"},
        {"partly outside", [&] { ValidateRect(hwnd, nullptr); const RECT r{-10, -10, 5, 5}; InvalidateRect(hwnd, &r, FALSE); },
         "0 0 5 5"},
        {"outside", [&] { ValidateRect(hwnd, nullptr); const RECT r{1000, 1000, 1200, 1200}; InvalidateRect(hwnd, &r, FALSE); },
         "none"},
        {"BeginPaint without a PAINTSTRUCT", [&] { InvalidateRect(hwnd, &a, FALSE); EXPECT_EQ(BeginPaint(hwnd, nullptr), nullptr); },
         "none"},
    };
    for (const Step& step : steps) {
        step.call();
        EXPECT_EQ(Update(hwnd), step.update) << step.name;
    }
}

TEST_F(UpdateRegionTest, ThePaintContextIsClippedToExactlyTheRegion) {
    const HWND hwnd = CreateTestWindow(0, 392, 273);
    ShowWindow(hwnd, SW_SHOW);
    ValidateRect(hwnd, nullptr);
    const RECT a{10, 10, 20, 20};
    const RECT b{50, 60, 70, 80};
    InvalidateRect(hwnd, &a, FALSE);
    InvalidateRect(hwnd, &b, FALSE);
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(hwnd, &paint);
    EXPECT_EQ(Text(paint.rcPaint), "10 10 70 80");
    // The fill covers the whole box, so the clip alone keeps the gap between a and b white.
    FillRect(dc, &paint.rcPaint, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    SelectObject(dc, GetStockObject(BLACK_BRUSH));
    // Reaches far past the box on purpose: (70, 80) lies inside this ellipse and must still stay
    // white.
    Ellipse(dc, 0, 0, 392, 273);
    EndPaint(hwnd, &paint);
    struct Probe {
        int x, y;
        COLORREF colour;
    };
    // CLR_INVALID marks a point that must keep the white background. Right and bottom edges are
    // exclusive, so (69, 79) is b's last pixel and (70, 80) is just outside.
    for (const Probe& p : {Probe{15, 15, RGB(0, 0, 0)}, Probe{55, 65, RGB(0, 0, 0)}, Probe{30, 30, CLR_INVALID},
                           Probe{69, 79, RGB(0, 0, 0)}, Probe{70, 80, CLR_INVALID}}) {
        const COLORREF expected = p.colour == CLR_INVALID ? RGB(255, 255, 255) : p.colour;
        EXPECT_EQ(winlayer::WindowPixel(hwnd, p.x, p.y), expected) << p.x << "," << p.y;
    }
}

TEST_F(UpdateRegionTest, InvalidatingEveryWindowErasesDuringTheCall) {
    const HWND first = CreateTestWindow(0, 200, 100);
    ShowWindow(first, SW_SHOW);
    ValidateRect(first, nullptr);
    // Drops the erase sent by showing, so the count below belongs to the call.
    log.clear();
    // A null window means every window. The erase is sent before the call returns, but the area
    // stays invalid until a paint.
    EXPECT_TRUE(InvalidateRect(nullptr, nullptr, TRUE));
    EXPECT_EQ(Messages({WM_ERASEBKGND}).size(), 1u);
    EXPECT_EQ(Update(first), "0 0 200 100") << "still to be painted";
    UpdateWindow(first);
    EXPECT_EQ(Messages({WM_ERASEBKGND}).size(), 1u) << "the paint does not erase again";
}

}  // namespace

namespace {

using BackgroundTest = LayerTest;

TEST_F(BackgroundTest, ASystemColourClassBrushErasesWithThatColour) {
    struct Case {
        HBRUSH background;
        COLORREF expected;
    };
    // A class may give a system colour index plus one in place of a brush handle; the plus one
    // keeps index 0 apart from a null brush.
    for (const Case& c : {Case{reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_WINDOW + 1)), RGB(255, 255, 255)},
                          Case{static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)), RGB(0, 0, 0)}}) {
        winlayer::ShutDownLayer();
        host = &winlayer::headless::Start();
        const HWND hwnd = CreateTestWindow(0, 200, 100, c.background);
        // No paint is asked for, so the pixel read next can only come from the erase that showing
        // sends.
        ShowWindow(hwnd, SW_SHOW);
        EXPECT_EQ(winlayer::WindowPixel(hwnd, 50, 50), c.expected) << "erased while showing";
    }
}

}  // namespace

namespace {

class RedrawTest : public LayerTest {
protected:
    // The position is relative to the parent's client. The class must be registered by then, and
    // both tests call CreateTestWindow first.
    HWND Child(HWND parent, int x, int y, int size) {
        return CreateWindowExA(0, "LayerTest", nullptr, WS_CHILD | WS_VISIBLE, x, y, size, size, parent, nullptr,
                               nullptr, nullptr);
    }

    // The names of `windows` (P, A, G, B) for which `has` holds, space-separated.
    std::string Names(const std::function<bool(int)>& has) const {
        static const char* const kNames[] = {"P", "A", "G", "B"};
        std::string names;
        for (int i = 0; i < 4; ++i) {
            if (has(i)) {
                names += names.empty() ? kNames[i] : std::string(" ") + kNames[i];
            }
        }
        return names;
    }

    // P is the top window, A and B are its children, and G is a child of A. The order must match
    // kNames, since Names pairs them by index.
    HWND windows[4] = {};
};

// Which windows RedrawWindow leaves invalid, and which are erased by the
// call or the paint after it, as Wine's: a child the area reaches is always
// erased, WS_CLIPCHILDREN keeps the children out unless RDW_ALLCHILDREN,
// and RDW_UPDATENOW paints the window (its children with RDW_ALLCHILDREN).
TEST_F(RedrawTest, FlagsSayWhichWindowsTheAreaReachesAndWhatIsErased) {
    struct Case {
        UINT flags;
        bool clipChildren;
        bool allInvalidFirst;  // every window wholly invalid and to be erased before the call
        const char* invalid;
        const char* erased;
    };
    // Rows differ by when a window is painted: with RDW_UPDATENOW alone, P is painted inside the
    // call and drops out of the invalid list, while A and G wait for the UpdateWindow after it. In
    // the validating rows P stays invalid, because the area covers only part of its 320 by 200
    // client.
    const Case cases[] = {
        {RDW_INVALIDATE, false, false, "P A G", "A G"},
        {RDW_INVALIDATE | RDW_ERASE, true, false, "P", "P"},
        {RDW_INVALIDATE | RDW_ALLCHILDREN, true, false, "P A G", "A G"},
        {RDW_INVALIDATE | RDW_ERASE | RDW_NOCHILDREN, false, false, "P", "P"},
        {RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW, false, false, "A G", "P A G"},
        {RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN, true, false, "", "P A G"},
        {RDW_INVALIDATE | RDW_ERASE | RDW_ERASENOW, true, false, "P", "P"},
        {RDW_VALIDATE | RDW_NOERASE, false, true, "P B", "B"},
        {RDW_VALIDATE, true, true, "P A G B", "P A G B"},
        {RDW_VALIDATE | RDW_ALLCHILDREN, true, true, "P B", "P B"},
    };
    const HWND parent = CreateTestWindow(0, 320, 200);
    ShowWindow(parent, SW_SHOW);
    windows[0] = parent;
    windows[1] = Child(parent, 20, 20, 100);
    windows[2] = Child(windows[1], 10, 10, 40);
    windows[3] = Child(parent, 200, 20, 100);
    UpdateWindow(parent);
    // A spans 20 to 120 and G 30 to 70 in the parent's coordinates, both wholly inside; B starts
    // at 200.
    const RECT area{0, 0, 150, 150};  // A and G, not B
    for (const Case& c : cases) {
        const LONG style = GetWindowLongA(parent, GWL_STYLE);
        SetWindowLongA(parent, GWL_STYLE, c.clipChildren ? style | WS_CLIPCHILDREN : style & ~WS_CLIPCHILDREN);
        if (c.allInvalidFirst) {
            for (HWND window : windows) {
                // RDW_NOCHILDREN makes each call mark just its own window, so the outcome does not
                // depend on the clip style set above.
                RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_NOCHILDREN);
            }
        }
        log.clear();
        EXPECT_TRUE(RedrawWindow(parent, &area, nullptr, c.flags));
        RECT update;
        EXPECT_EQ(Names([&](int i) { return GetUpdateRect(windows[i], &update, FALSE) != FALSE; }), c.invalid)
            << std::hex << c.flags << " clip " << c.clipChildren;
        // Brings the erases the call put off, so the log holds both kinds, and leaves the windows
        // valid for the next case.
        UpdateWindow(parent);
        EXPECT_EQ(Names([&](int i) {
                      return std::any_of(log.begin(), log.end(), [&](const Recorded& r) {
                          return r.hwnd == windows[i] && r.message == WM_ERASEBKGND;
                      });
                  }),
                  c.erased)
            << std::hex << c.flags << " clip " << c.clipChildren;
    }
    // Cleared so that the code read below must come from the failing call.
    SetLastError(0);
    EXPECT_FALSE(RedrawWindow(reinterpret_cast<HWND>(0x1234), nullptr, nullptr, RDW_INVALIDATE));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
}

// An internal paint is one WM_PAINT for each window it reaches (every shown
// child, without an area), handed out once even to a procedure that never
// validates, so the queue does not offer it for ever.
TEST_F(RedrawTest, AnInternalPaintIsHandedOutOnce) {
    const HWND parent = CreateTestWindow(0, 320, 200);
    ShowWindow(parent, SW_SHOW);
    windows[0] = parent;
    windows[1] = Child(parent, 20, 20, 100);
    windows[2] = Child(windows[1], 10, 10, 40);
    windows[3] = Child(parent, 200, 20, 100);
    UpdateWindow(parent);
    // Answers WM_PAINT without BeginPaint, so nothing validates the window.
    handler = [](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        return message == WM_PAINT ? std::optional<LRESULT>(0) : std::nullopt;
    };
    const RECT corner{0, 0, 5, 5};  // covers none of the children
    for (const bool clipChildren : {false, true}) {
        const LONG style = GetWindowLongA(parent, GWL_STYLE);
        SetWindowLongA(parent, GWL_STYLE, clipChildren ? style | WS_CLIPCHILDREN : style & ~WS_CLIPCHILDREN);
        ASSERT_TRUE(RedrawWindow(parent, &corner, nullptr, RDW_INTERNALPAINT));
        std::vector<HWND> painted;
        MSG msg;
        // The limit of 10 ends the test if a paint is offered again and again; at most four are
        // expected.
        for (int i = 0; i < 10 && PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE); ++i) {
            painted.push_back(msg.hwnd);
            DispatchMessageA(&msg);
        }
        // Parents come before their children and siblings in order of creation: P, A, G, B.
        const std::vector<HWND> expected =
            clipChildren ? std::vector<HWND>{parent} : std::vector<HWND>{parent, windows[1], windows[2], windows[3]};
        EXPECT_EQ(painted, expected) << "clip children " << clipChildren;
    }
}

}  // namespace
