/*
 * Plays scripted input to the whole program and checks the scene, the pixels and the messages that
 * result. Each test queues steps at given host times, and these run inside RunProgram, so
 * everything has to be queued before that call and a Close has to be among the steps if the
 * message loop is to end. The first paint comes at the start and another every 10 units of time,
 * which is why input at 3 is checked at 15, after the second paint. Checks on the scene sit in the
 * queued callbacks, while checks on the message record follow the return of RunProgram.
 */
#include "shell_fixture.h"

namespace {

TEST_F(ShellTest, StartsWithCreateThenSizeThenTheFirstPaint) {
    host->Run(1, [&] { EXPECT_EQ(host->Title(1), "Pelloma Showcase"); });
    host->Close(5);
    EXPECT_EQ(RunProgram(), 0);
    const auto start = Only({WM_CREATE, WM_SIZE, WM_PAINT});
    // Later paints are recorded too, so three is only a minimum. The assertion also guards the
    // indexing below.
    ASSERT_GE(start.size(), 3u);
    EXPECT_EQ(start[0].message, static_cast<UINT>(WM_CREATE));
    EXPECT_EQ(start[1].message, static_cast<UINT>(WM_SIZE));
    EXPECT_EQ(start[1].lParam, MAKELPARAM(800, 600));
    EXPECT_EQ(start[2].message, static_cast<UINT>(WM_PAINT));
}

TEST_F(ShellTest, FirstFrameShowsTheBallOneStepFromTheCentreAndThePaddle) {
    host->Run(0, [&] {
        // Ball: radius 40 around (402, 302), red, with a 4-pixel green rim.
        EXPECT_EQ(Pixel(402, 302), kRed);
        // The shape's box includes its left and top edges but not its right and bottom ones. The
        // rim is therefore found 40 pixels to the left and above, but 39 to the right and below.
        EXPECT_EQ(Pixel(402, 302 - 40), kGreen);
        EXPECT_EQ(Pixel(402 - 40, 302), kGreen);
        EXPECT_EQ(Pixel(402 + 39, 302), kGreen);
        EXPECT_EQ(Pixel(402, 302 + 39), kGreen);
        // The four rim pixels lie at distances 40 to 37, so 36 is the first red one.
        EXPECT_EQ(Pixel(402, 302 - 36), kRed);
        EXPECT_EQ(Pixel(402, 302 - 45), kWhite);
        EXPECT_EQ(Pixel(402 + 45, 302), kWhite);
        // Paddle: 120 x 20 centred on (400, 580).
        EXPECT_EQ(Pixel(400, 580), kRed);
        // The paddle covers x 340 to 459 and y 570 to 589, its right and bottom edges being
        // excluded as well. The white checks lie five pixels outside its box.
        EXPECT_EQ(Pixel(340, 580), kGreen);
        EXPECT_EQ(Pixel(459, 580), kGreen);
        EXPECT_EQ(Pixel(400, 570), kGreen);
        EXPECT_EQ(Pixel(400, 589), kGreen);
        EXPECT_EQ(Pixel(335, 580), kWhite);
        EXPECT_EQ(Pixel(464, 580), kWhite);
        EXPECT_EQ(Pixel(400, 565), kWhite);
        EXPECT_EQ(Pixel(400, 594), kWhite);
        // Background.
        EXPECT_EQ(Pixel(10, 10), kWhite);
        EXPECT_EQ(Pixel(799, 599), kWhite);
    });
    host->Close(1);
    EXPECT_EQ(RunProgram(), 0);
}

TEST_F(ShellTest, EveryPaintMovesTheBallTwoPixelsOnEachAxis) {
    for (int frame = 1; frame <= 50; ++frame) {
        // The frame number is captured by value, because the callbacks run after this loop has
        // finished. At time 15 two paints have happened, so frame 1 expects 400 + 2 * 2 = 404.
        host->Run(static_cast<uint64_t>(frame * 10 + 5), [this, frame] {
            EXPECT_EQ(ShellScene().ballX, 400 + 2 * (frame + 1));
            EXPECT_EQ(Pixel(ShellScene().ballX, ShellScene().ballY), kRed);
            EXPECT_EQ(Pixel(ShellScene().ballX - 44, ShellScene().ballY), kWhite) << "the last frame is erased";
            EXPECT_EQ(winlayer::LiveGdiObjectCount(), 0u) << "no drawing object outlives a paint";
        });
    }
    host->Close(510);
    EXPECT_EQ(RunProgram(), 0);
    // One paint at the start and one for each of the 50 ticks from 10 to 500. The window closes at
    // 510, before another is painted.
    EXPECT_EQ(Only({WM_PAINT}).size(), 51u);
}

TEST_F(ShellTest, ArrowKeysMoveThePaddleAndOtherKeysDoNothing) {
    struct Case {
        std::vector<uint32_t> keys;
        int32_t expectedX;
    };
    // A press moves the paddle 5 pixels from 400. A hundred presses would carry it 500, but it
    // stops with its half width of 60 against the edge, at 60 or at 800 - 60 = 740.
    const Case cases[] = {
        {{VK_RIGHT}, 405},
        {{VK_LEFT}, 395},
        {{VK_RIGHT, VK_RIGHT, VK_LEFT}, 405},
        {std::vector<uint32_t>(100, VK_LEFT), 60},
        {std::vector<uint32_t>(100, VK_RIGHT), 740},
        {{VK_UP, VK_DOWN, VK_SPACE, 'A', '7', VK_ESCAPE, VK_RETURN}, 400},
    };
    for (const Case& c : cases) {
        Restart();
        for (uint32_t key : c.keys) {
            host->KeyDown(3, key);
        }
        // Capturing by reference works here because RunProgram runs the callback within the same
        // pass of the loop, while the case still exists.
        host->Run(15, [&] {
            EXPECT_EQ(ShellScene().paddleX, c.expectedX);
            EXPECT_EQ(Pixel(c.expectedX, 580), kRed);
            EXPECT_EQ(Pixel(c.expectedX - 60, 580), kGreen);
            // With the paddle at the left edge, 60 - 65 would be outside the client area, so there
            // is no background pixel to check.
            if (c.expectedX >= 65) {
                EXPECT_EQ(Pixel(c.expectedX - 65, 580), kWhite);
            }
        });
        host->Close(20);
        EXPECT_EQ(RunProgram(), 0);
        EXPECT_EQ(Only({WM_KEYDOWN}).size(), c.keys.size()) << "every press reaches the procedure once";
    }
}

// Physical keys are used here instead of virtual key codes, so the translation that depends on Alt
// and NumLock is tested too. Windows reports an arrow pressed with Alt as WM_SYSKEYDOWN, not
// WM_KEYDOWN, and a keypad 6 with NumLock on as VK_NUMPAD6, not VK_RIGHT.
TEST_F(ShellTest, AltArrowsLeaveThePaddleAndKeypadArrowsMoveItWithNumLockOff) {
    struct Stroke {
        bool press;
        winlayer::PhysicalKey key;  // USB HID usage
        bool numLock = false;
    };
    constexpr winlayer::PhysicalKey right = 0x4F, left = 0x50, keypad4 = 0x5C, keypad6 = 0x5E, leftAlt = 0xE2,
                                    rightAlt = 0xE6, leftCtrl = 0xE0;
    struct Case {
        const char* what;
        std::vector<Stroke> strokes;
        int32_t expectedX;
    };
    // Ctrl does not turn a key press into a system key, so Ctrl+Right still moves the paddle. The
    // lone Alt case checks that an Alt already released has no effect on the next arrow.
    const Case cases[] = {
        {"Alt+Right", {{true, leftAlt}, {true, right}, {false, right}, {false, leftAlt}}, 400},
        {"right Alt+Left", {{true, rightAlt}, {true, left}, {false, left}, {false, rightAlt}}, 400},
        {"Ctrl+Right", {{true, leftCtrl}, {true, right}, {false, right}, {false, leftCtrl}}, 405},
        {"a lone Alt, then Right", {{true, leftAlt}, {false, leftAlt}, {true, right}, {false, right}}, 405},
        {"keypad 6, NumLock off", {{true, keypad6}, {false, keypad6}}, 405},
        {"keypad 4, NumLock off", {{true, keypad4}, {false, keypad4}}, 395},
        {"keypad 6, NumLock on", {{true, keypad6, true}, {false, keypad6, true}}, 400},
    };
    for (const Case& c : cases) {
        Restart();
        for (const Stroke& stroke : c.strokes) {
            if (stroke.press) {
                host->PressKey(3, stroke.key, {false, stroke.numLock, 0});
            } else {
                host->ReleaseKey(3, stroke.key, stroke.numLock);
            }
        }
        host->Run(15, [&] { EXPECT_EQ(ShellScene().paddleX, c.expectedX) << c.what; });
        host->Close(20);
        EXPECT_EQ(RunProgram(), 0) << c.what;
    }
}

TEST_F(ShellTest, ClicksGrowOrShrinkTheBallAtTheNextFrame) {
    struct Case {
        std::vector<std::pair<int, int>> clicks;
        int32_t expectedRadius;
    };
    // The ball is at (402, 302) when the clicks come, before the second frame.
    const Case cases[] = {
        {{{402, 302}}, 100},
        {{{0, 0}}, -10},
        {{{0, 0}, {403, 303}}, 50},
        {{{402, 302}, {0, 0}, {0, 0}}, 0},
        {{{402, 302}, {0, 0}, {0, 0}, {402, 302}}, -50},
    };
    for (const Case& c : cases) {
        Restart();
        for (const auto& [x, y] : c.clicks) {
            host->Click(3, x, y);
        }
        host->Run(15, [&] {
            const SceneState& scene = ShellScene();
            EXPECT_EQ(scene.ballRadius, c.expectedRadius);
            // A negative radius draws a ball of the same size as its positive counterpart, so the
            // pixels are checked against the absolute value.
            const int32_t drawn = c.expectedRadius < 0 ? -c.expectedRadius : c.expectedRadius;
            // At radius 0 there is no red or green to find, and only the white check below
            // applies.
            if (drawn >= 10) {
                EXPECT_EQ(Pixel(scene.ballX, scene.ballY), kRed);
                EXPECT_EQ(Pixel(scene.ballX - drawn, scene.ballY), kGreen);
            }
            EXPECT_EQ(Pixel(scene.ballX - drawn - 5, scene.ballY), kWhite);
        });
        host->Close(20);
        EXPECT_EQ(RunProgram(), 0);
    }
}

TEST_F(ShellTest, ResizingAndMinimisingLayTheSceneOutAgain) {
    host->Resize(25, 400, 300);
    host->Run(26, [&] {
        // The new centre is 400 / 2 = 200, and the paint that follows the resize adds 2.
        EXPECT_EQ(ShellScene().ballX, 202) << "re-centred, then one step in the resize's paint";
        EXPECT_EQ(Pixel(202, 152), kRed);
        EXPECT_EQ(Pixel(200, 280), kRed) << "paddle re-centred";
    });
    host->Minimize(40);
    host->Run(41, [&] {
        // Minimising gives a client area of zero size. The centre is then 0 without a further
        // step, and the paddle, 20 above the bottom edge, is at -20.
        EXPECT_EQ(ShellScene().ballX, 0);
        EXPECT_EQ(ShellScene().paddleY, -20);
    });
    host->Restore(55);
    host->Run(56, [&] {
        EXPECT_EQ(ShellScene().clientWidth, 400);
        EXPECT_EQ(ShellScene().ballX, 202);
        EXPECT_EQ(Pixel(202, 152), kRed);
    });
    host->Close(70);
    EXPECT_EQ(RunProgram(), 0);
    const auto sizes = Only({WM_SIZE});
    // In order, these are the sizes from the start, the resize, the minimising and the restoring,
    // so index 2 is the minimising.
    ASSERT_EQ(sizes.size(), 4u);
    EXPECT_EQ(sizes[2].wParam, static_cast<WPARAM>(SIZE_MINIMIZED));
    EXPECT_EQ(sizes[2].lParam, 0);
}

TEST_F(ShellTest, StartedMinimisedLaysOutForTheMinimisedSize) {
    host->Run(1, [&] {
        EXPECT_EQ(ShellScene().clientWidth, 0);
        EXPECT_EQ(ShellScene().ballX, 0);
    });
    host->Close(5);
    EXPECT_EQ(RunProgram(SW_SHOWMINIMIZED), 0);
    // The minimising, then the size that the first showing reports.
    const auto sizes = Only({WM_SIZE});
    ASSERT_EQ(sizes.size(), 2u);
    // Neither message may report a normal size, or the scene would be laid out for a window that
    // is not shown.
    for (const Seen& size : sizes) {
        EXPECT_EQ(size.wParam, static_cast<WPARAM>(SIZE_MINIMIZED));
    }
}

TEST_F(ShellTest, ClosingEndsWithCodeZeroAndTheTimerKilled) {
    host->Run(5, [&] { EXPECT_EQ(winlayer::TimerCount(window), 1u); });
    host->Close(30);
    EXPECT_EQ(RunProgram(), 0);
    // The handle is used here only as a value to look up, as the window has been destroyed by now.
    EXPECT_EQ(winlayer::TimerCount(window), 0u);
    EXPECT_FALSE(IsWindow(window));
    const auto end = Only({WM_CLOSE, WM_DESTROY});
    // With exactly two messages and WM_DESTROY second, the first has to be WM_CLOSE.
    ASSERT_EQ(end.size(), 2u);
    EXPECT_EQ(end[1].message, static_cast<UINT>(WM_DESTROY));
    EXPECT_EQ(winlayer::LiveGdiObjectCount(), 0u);
}

TEST_F(ShellTest, AClassAlreadyRegisteredShowsTheMessageAndExitsWithOne) {
    // Taking the class name before WinMain runs makes the program's own registration fail.
    WNDCLASSA taken{};
    taken.lpfnWndProc = DefWindowProcA;
    taken.lpszClassName = "Pelloma";
    ASSERT_NE(RegisterClassA(&taken), 0);
    // The box is the layer's own window, closed when the script runs out.
    HWND box = nullptr;
    char caption[32] = "";
    host->Run(1, [&] {
        // Message boxes use the system's dialog class, #32770. The caption is copied now because
        // the box is closed by the time RunProgram returns.
        box = FindWindowA("#32770", nullptr);
        GetWindowTextA(box, caption, sizeof caption);
    });
    testing::internal::CaptureStderr();
    EXPECT_EQ(RunProgram(), 1);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("Pelloma: Program requires Windows NT!\n"), std::string::npos) << said;
    ASSERT_NE(box, nullptr);
    EXPECT_STREQ(caption, "Pelloma");
    EXPECT_EQ(host->OpenWindowCount(), 0u);
    // The observer keeps the first window to receive a message, so a main window created before
    // the box would show up here.
    EXPECT_EQ(window, box) << "no window but the box was created";
}

TEST_F(ShellTest, AWindowThatCannotBeCreatedExitsWithOneWithoutALoop) {
    // SetUp has already started the layer with windows allowed, so it is started again with
    // options that refuse them.
    winlayer::headless::Options options;
    options.refuseWindows = true;
    Restart(options);
    EXPECT_EQ(RunProgram(), 1);
    // An empty record shows that no window procedure was reached, not even with WM_CREATE.
    EXPECT_TRUE(seen.empty());
}

}  // namespace
