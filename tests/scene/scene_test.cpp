/*
 * Checks the scene arithmetic by calling its functions directly on a SceneState, with no window or
 * message involved. Most tests begin from a state that has been given its motion and then laid
 * out, overwrite the fields that matter to the case, call one step and compare exact integers. The
 * overwriting has to follow the layout, because a layout puts ball and paddle back in the centre.
 * Each test owns its state, so the tests can run in any order. Several expected values depend on
 * 32-bit arithmetic wrapping rather than saturating.
 */
#include "scene/scene.h"

#include <gtest/gtest.h>

#include <climits>
#include <tuple>
#include <vector>

namespace {

// Returns a tuple of references, so the state passed in must outlive the comparison. A field left
// out of this list could change without the test that compares whole states noticing.
auto Fields(const SceneState& s) {
    return std::tie(s.clientWidth, s.clientHeight, s.ballX, s.ballY, s.ballDx, s.ballDy, s.ballRadius,
                    s.paddleX, s.paddleY, s.clickX, s.clickY);
}

// The boxes are compared inside EXPECT_TRUE because gtest's own templates would not find an
// operator declared in this unnamed namespace. The doubled parentheses at the uses keep the commas
// of Box{...} from splitting the macro argument.
bool operator==(const Box& a, const Box& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// For 800 x 600 this gives the ball at (400, 300) with radius 40 and step (2, 2), and the paddle
// at (400, 580).
SceneState Started(int32_t width, int32_t height) {
    SceneState s{};
    StartMotion(s);
    LayOutScene(s, width, height);
    return s;
}

TEST(SceneStart, StartMotionSetsOnlyTheMotionAndLeavesPositions) {
    SceneState s{};
    // Non-zero markers: with zeros here, a StartMotion that cleared the positions would still
    // pass.
    s.ballX = 7;
    s.paddleX = 9;
    StartMotion(s);
    SceneState expected{};
    expected.ballX = 7;
    expected.paddleX = 9;
    expected.ballDx = 2;
    expected.ballDy = 2;
    expected.ballRadius = 40;
    EXPECT_EQ(Fields(s), Fields(expected));
}

TEST(SceneLayout, CentresBallAndPaddleForEverySize) {
    struct Case {
        int32_t width, height, centreX, centreY, paddleY;
    };
    // Centres are halves rounded down, so 101 x 7 gives 50 and 3. The paddle sits 20 above the
    // bottom edge whatever the height, which makes it negative for small areas: 7 - 20 = -13.
    const Case cases[] = {
        {800, 600, 400, 300, 580}, {101, 7, 50, 3, -13},     {0, 0, 0, 0, -20},
        {1, 1, 0, 0, -19},         {65535, 65535, 32767, 32767, 65515},
    };
    for (const Case& c : cases) {
        // Starting from another size with unusual values shows both halves of the rule: positions
        // are recomputed, while direction, radius and the last click are kept.
        SceneState s = Started(640, 480);
        s.ballDx = -2;
        s.ballRadius = 77;
        s.clickX = 5;
        LayOutScene(s, c.width, c.height);
        EXPECT_EQ(s.clientWidth, c.width);
        EXPECT_EQ(s.clientHeight, c.height);
        EXPECT_EQ(s.ballX, c.centreX) << c.width;
        EXPECT_EQ(s.ballY, c.centreY) << c.height;
        EXPECT_EQ(s.paddleX, c.centreX) << c.width;
        EXPECT_EQ(s.paddleY, c.paddleY) << c.height;
        EXPECT_EQ(s.ballDx, -2) << "direction survives a resize";
        EXPECT_EQ(s.ballRadius, 77) << "size survives a resize";
        EXPECT_EQ(s.clickX, 5);
    }
}

TEST(ScenePaddle, StepsAndClampsOnlyTowardsTheSideItMoves) {
    struct Case {
        int32_t width, startX;
        PaddleDirection direction;
        int32_t expectedX;
    };
    // A key moves the paddle by 5, then Left raises the result to at least 60 and Right lowers it
    // to at most width - 60. From 738 at width 800, Right gives 743, cut to 740. At width 100 the
    // right limit is 40, below the left limit of 60, so the two keys jump between them.
    const Case cases[] = {
        {800, 400, PaddleDirection::Right, 405},
        {800, 400, PaddleDirection::Left, 395},
        {800, 65, PaddleDirection::Left, 60},
        {800, 63, PaddleDirection::Left, 60},
        {800, 60, PaddleDirection::Left, 60},
        {800, 735, PaddleDirection::Right, 740},
        {800, 738, PaddleDirection::Right, 740},
        {800, 740, PaddleDirection::Right, 740},
        // Narrower than the paddle: each key obeys only its own clamp.
        {100, 50, PaddleDirection::Left, 60},
        {100, 50, PaddleDirection::Right, 40},
        {100, 60, PaddleDirection::Right, 40},
        {100, 40, PaddleDirection::Left, 60},
        // Far outside a side: the other side's clamp does not pull it back.
        {800, 2000, PaddleDirection::Left, 1995},
        {800, -500, PaddleDirection::Right, -495},
        // The step wraps at the ends of the range, and the wrapped value is
        // what the clamp compares.
        {0, INT_MIN + 2, PaddleDirection::Left, INT_MAX - 2},
        {INT_MIN, INT_MAX - 2, PaddleDirection::Right, INT_MIN + 2},
    };
    for (const Case& c : cases) {
        SceneState s = Started(c.width, 600);
        s.paddleX = c.startX;
        MovePaddle(s, c.direction);
        EXPECT_EQ(s.paddleX, c.expectedX) << "width " << c.width << " from " << c.startX;
    }
}

TEST(ScenePaddle, HeldKeyWalksToTheClampInFivePixelSteps) {
    SceneState s = Started(800, 600);
    std::vector<int32_t> seen;
    for (int i = 0; i < 70; ++i) {
        MovePaddle(s, PaddleDirection::Right);
        seen.push_back(s.paddleX);
    }
    // Entry i is 405 + 5 * i until the clamp, so entry 67 is the first at 740 and the next one
    // would be 745 without it.
    EXPECT_EQ(seen[0], 405);
    EXPECT_EQ(seen[67], 740);
    EXPECT_EQ(seen[68], 740);
    EXPECT_EQ(s.paddleY, 580) << "the paddle never moves vertically";
}

// A click adds 60 to the radius when the squared distance is strictly less than the squared
// radius, and otherwise takes 50 away. With radius 40 the limit is 1600: (424, 332) gives 24^2 +
// 32^2 = 1600 and misses, (423, 332) gives 1553 and hits.
TEST(SceneClick, GrowsInsideAndShrinksOnOrOutsideTheCircle) {
    struct Case {
        int32_t radius, x, y, expectedRadius;
    };
    // Ball centred at (400, 300).
    const Case cases[] = {
        {40, 400, 300, 100}, {40, 439, 300, 100}, {40, 440, 300, -10}, {40, 424, 332, -10},
        {40, 423, 332, 100}, {40, 0, 0, -10},
        // The squared distance to the far corner wraps below zero: inside.
        {40, 65535, 65535, 100},
        // A negative radius still compares against its square.
        {-10, 405, 305, 50}, {-10, 410, 300, -60}, {-10, 500, 300, -60},
        // Radius zero: nothing is strictly inside.
        {0, 400, 300, -50},  {0, 401, 300, -50},
    };
    for (const Case& c : cases) {
        SceneState s = Started(800, 600);
        s.ballRadius = c.radius;
        ClickAt(s, c.x, c.y);
        EXPECT_EQ(s.ballRadius, c.expectedRadius) << "radius " << c.radius << " at " << c.x << "," << c.y;
        EXPECT_EQ(s.clickX, c.x);
        EXPECT_EQ(s.clickY, c.y);
        EXPECT_EQ(s.ballX, 400) << "a click never moves the ball";
        EXPECT_EQ(s.ballY, 300);
    }
}

// The radius runs 40, 100, 50, 0. At 0 even a click on the exact centre misses, since 0 < 0 is
// false, so it drops to -50.
TEST(SceneClick, RadiusZeroIsReachedFromTheStart) {
    SceneState s = Started(800, 600);
    ClickAt(s, 400, 300);
    ClickAt(s, 0, 0);
    ClickAt(s, 0, 0);
    EXPECT_EQ(s.ballRadius, 0);
    ClickAt(s, 400, 300);
    EXPECT_EQ(s.ballRadius, -50);
}

// With the ball at the origin, the click coordinates are the distances themselves. 46341^2 is
// 2147488281, which wraps to -2147479015; as a squared radius that is less than any distance here,
// and as a squared distance it is less than a squared radius of 0.
TEST(SceneClick, SquaresWrapAtThirtyTwoBits) {
    struct Case {
        int32_t radius, x, y, expectedRadius;
    };
    // Ball centred at (0, 0) of a 0x0 area.
    const Case cases[] = {
        // 46340^2 fits; 46341^2 wraps to a negative number, so nothing is inside.
        {46340, 0, 0, 46400},
        {46341, 0, 0, 46291},
        // 65536^2 wraps to 0: the centre is not strictly inside.
        {65536, 0, 0, 65486},
        // The distance wraps as well: 65535^2 + 65535^2 is negative, so the
        // far corner counts as inside even a radius zero ball.
        {0, 65535, 65535, 60},
        {0, 46341, 0, 60},
    };
    for (const Case& c : cases) {
        SceneState s = Started(0, 0);
        s.ballRadius = c.radius;
        ClickAt(s, c.x, c.y);
        EXPECT_EQ(s.ballRadius, c.expectedRadius) << "radius " << c.radius << " at " << c.x << "," << c.y;
    }
}

// The ball moves first and the new centre is then tested against the limits, strictly: 760 keeps
// its direction, 761 flips it. Only the direction changes; the position is not pulled back to the
// limit.
TEST(SceneAdvance, MovesOneStepAndBouncesOffEachWall) {
    struct Case {
        int32_t x, y, dx, dy, expectedX, expectedY, expectedDx, expectedDy;
    };
    // 800x600, radius 40: the centre turns beyond 760 / 560 and below 40.
    const Case cases[] = {
        {400, 300, 2, 2, 402, 302, 2, 2},
        {758, 300, 2, 2, 760, 302, 2, 2},
        {759, 300, 2, 2, 761, 302, -2, 2},
        {41, 300, -2, 2, 39, 302, 2, 2},
        {42, 300, -2, 2, 40, 302, -2, 2},
        {400, 559, 2, 2, 402, 561, 2, -2},
        {400, 41, 2, -2, 402, 39, 2, 2},
        {759, 559, 2, 2, 761, 561, -2, -2},
        // Already past a limit by more than one step: flips on every paint.
        {900, 300, -2, 2, 898, 302, 2, 2},
        {900, 300, 2, 2, 902, 302, -2, 2},
    };
    for (const Case& c : cases) {
        SceneState s = Started(800, 600);
        s.ballX = c.x;
        s.ballY = c.y;
        s.ballDx = c.dx;
        s.ballDy = c.dy;
        AdvanceBall(s);
        EXPECT_EQ(std::tie(s.ballX, s.ballY, s.ballDx, s.ballDy),
                  std::tie(c.expectedX, c.expectedY, c.expectedDx, c.expectedDy))
            << "from " << c.x << "," << c.y;
    }
}

// A miss takes the radius from 40 to -10, which puts the right limit at 800 + 10. At 812 the box's
// right edge is 812 - 10 = 802.
TEST(SceneAdvance, NegativeRadiusMovesTheLimitsOutsideTheArea) {
    SceneState s = Started(800, 600);
    ClickAt(s, 0, 0);
    ASSERT_EQ(s.ballRadius, -10);
    s.ballX = 808;
    AdvanceBall(s);
    EXPECT_EQ(s.ballX, 810);
    EXPECT_EQ(s.ballDx, 2) << "810 is not beyond 800 + 10";
    AdvanceBall(s);
    EXPECT_EQ(s.ballX, 812);
    EXPECT_EQ(s.ballDx, -2);
    EXPECT_GT(BallBox(s).right, 800) << "the whole box is outside before it turns";
}

// The limits cross here: the centre is too far right above 100 - 80 = 20 and too far left below
// 80. Between them both checks negate the step and cancel out, so the ball keeps going; at 80 or
// 20 only one applies and it turns. Merging the checks into a single flip would leave it trembling
// around 50.
TEST(SceneAdvance, BallWiderThanTheAreaShuttlesBetweenTwentyAndEighty) {
    SceneState s{};
    StartMotion(s);
    LayOutScene(s, 100, 1000);
    s.ballRadius = 80;
    int32_t low = s.ballX, high = s.ballX;
    for (int i = 0; i < 200; ++i) {
        AdvanceBall(s);
        low = std::min(low, s.ballX);
        high = std::max(high, s.ballX);
    }
    EXPECT_EQ(low, 20);
    EXPECT_EQ(high, 80);
}

// Growing to radius 100 at x = 44 leaves the centre far below the left limit of 100. Each step of
// 2 ends below it again, so the direction flips every time and x alternates between 42 and 44,
// while y still travels between its own limits.
TEST(SceneAdvance, BallCaughtAtAWallTremblesUntilFreed) {
    SceneState s = Started(800, 600);
    s.ballX = 44;
    s.ballY = 300;
    s.ballDx = -2;
    s.ballDy = 2;
    ClickAt(s, 44, 300);
    ASSERT_EQ(s.ballRadius, 100);

    int32_t lowY = s.ballY, highY = s.ballY;
    for (int i = 0; i < 1000; ++i) {
        AdvanceBall(s);
        ASSERT_EQ(s.ballX, i % 2 == 0 ? 42 : 44) << "paint " << i;
        lowY = std::min(lowY, s.ballY);
        highY = std::max(highY, s.ballY);
    }
    EXPECT_EQ(lowY, 98);
    EXPECT_EQ(highY, 502);

    // The layout is tried on a copy so that the caught ball stays available for the clicks below.
    SceneState reset = s;
    LayOutScene(reset, 800, 600);
    EXPECT_EQ(reset.ballX, 400) << "a size notification frees it at once";

    ClickAt(s, 700, 300);
    ASSERT_EQ(s.ballRadius, 50);
    AdvanceBall(s);
    AdvanceBall(s);
    EXPECT_LT(s.ballX, 50) << "still caught at radius 50";
    // The direction depends on how many flips came before, so it is read here instead of assumed.
    // At radius 0 the left limit is 0, and ten steps of 2 from near 44 cannot reach it, so the
    // movement must be a straight line.
    const int32_t stepWhenFreed = s.ballDx;
    ClickAt(s, 700, 300);
    ASSERT_EQ(s.ballRadius, 0);
    const int32_t x = s.ballX;
    for (int i = 1; i <= 10; ++i) {
        AdvanceBall(s);
        EXPECT_EQ(s.ballX, x + i * stepWhenFreed);
    }
}

// The state is filled in by hand because a layout would replace these positions. The vertical step
// flips exactly once: INT_MAX - 1 is past the lower wall's limit but not below INT_MIN.
TEST(SceneAdvance, PositionsWrapAtTheEndsOfTheRange) {
    SceneState s{};
    s.ballX = INT_MAX;
    s.ballY = INT_MIN;
    s.ballDx = 2;
    s.ballDy = -2;
    s.ballRadius = INT_MIN;
    s.clientWidth = INT_MAX;
    AdvanceBall(s);
    EXPECT_EQ(s.ballX, INT_MIN + 1);
    EXPECT_EQ(s.ballY, INT_MAX - 1);
    // clientWidth - INT_MIN wraps to -1 and INT_MIN + 1 is not beyond it,
    // nor below INT_MIN: no flip.
    EXPECT_EQ(s.ballDx, 2);
    // clientHeight 0 - INT_MIN wraps to INT_MIN: INT_MAX - 1 is beyond it.
    EXPECT_EQ(s.ballDy, 2);
}

// Boxes extend from the centre by the radius for the ball, and by 60 across and 10 down for the
// paddle. Edges wrap too: INT_MAX + 1 becomes INT_MIN.
TEST(SceneBoxes, BallAndPaddleBoxes) {
    SceneState s = Started(800, 600);
    EXPECT_TRUE((BallBox(s) == Box{360, 260, 440, 340}));
    EXPECT_TRUE((PaddleBox(s) == Box{340, 570, 460, 590}));
    s.ballRadius = -10;
    EXPECT_TRUE((BallBox(s) == Box{410, 310, 390, 290})) << "inverted for a negative radius";
    s.ballRadius = 0;
    EXPECT_TRUE((BallBox(s) == Box{400, 300, 400, 300}));
    LayOutScene(s, 0, 0);
    EXPECT_TRUE((PaddleBox(s) == Box{-60, -30, 60, -10})) << "above the area when minimised";
    s.ballX = INT_MAX;
    s.ballRadius = 1;
    EXPECT_EQ(BallBox(s).right, INT_MIN);
}

}  // namespace
