/*
 * Moves a ball and a paddle by rules that work on a SceneState owned by the caller, with no other
 * state kept here. StartMotion sets speed and radius while LayOutScene sets area and positions, so
 * both must run before the rest give a useful picture. AdvanceBall then takes one step per call,
 * and the two box functions derive the shapes from centre points without changing anything.
 */
#include "scene.h"

#include "wrapping.h"

void StartMotion(SceneState& scene) {
    scene.ballDx = BALL_START_SPEED;
    scene.ballDy = BALL_START_SPEED;
    scene.ballRadius = BALL_START_RADIUS;
}

// Recentres ball and paddle on each call but keeps speed and radius. A 400 by 300 area puts the
// ball at (200, 150) and the paddle at (200, 280).
void LayOutScene(SceneState& scene, int32_t width, int32_t height) {
    scene.clientWidth = width;
    scene.clientHeight = height;
    scene.ballX = scene.clientWidth / 2;
    scene.ballY = scene.clientHeight / 2;
    scene.paddleX = scene.clientWidth / 2;
    scene.paddleY = WrapSub(scene.clientHeight, PADDLE_LIFT);
}

void MovePaddle(SceneState& scene, PaddleDirection direction) {
    if (direction == PaddleDirection::Left) {
        scene.paddleX = WrapSub(scene.paddleX, PADDLE_STEP);
        if (scene.paddleX < PADDLE_HALF_WIDTH) {
            scene.paddleX = PADDLE_HALF_WIDTH;
        }
    } else {
        scene.paddleX = WrapAdd(scene.paddleX, PADDLE_STEP);
        // The paddle's position is its centre, so in a 400 wide area it stops at 340, with its
        // edge on 400.
        const int32_t rightLimit = WrapSub(scene.clientWidth, PADDLE_HALF_WIDTH);
        if (scene.paddleX > rightLimit) {
            scene.paddleX = rightLimit;
        }
    }
}

void ClickAt(SceneState& scene, int32_t x, int32_t y) {
    scene.clickX = x;
    scene.clickY = y;
    // Comparing squares avoids a root. With radius 40, a click 24 across and 32 down gives 576 +
    // 1024 = 1600, which is not below 1600 and so counts as a miss.
    const int32_t distanceSquared = WrapAdd(WrapSquare(WrapSub(scene.ballX, scene.clickX)),
                                            WrapSquare(WrapSub(scene.ballY, scene.clickY)));
    if (distanceSquared < WrapSquare(scene.ballRadius)) {
        scene.ballRadius = WrapAdd(scene.ballRadius, RADIUS_GROWTH);
    } else {
        // The radius has no floor: a miss at 40 leaves -10, and BallBox then returns a left edge
        // greater than the right.
        scene.ballRadius = WrapSub(scene.ballRadius, RADIUS_SHRINK);
    }
}

void AdvanceBall(SceneState& scene) {
    scene.ballX = WrapAdd(scene.ballX, scene.ballDx);
    scene.ballY = WrapAdd(scene.ballY, scene.ballDy);
    // Only the speed turns; the position is not clamped. With width 400 and radius 40, a step from
    // 360 to 362 passes the limit of 360, and the next step returns to 360.
    if (scene.ballX > WrapSub(scene.clientWidth, scene.ballRadius)) {
        scene.ballDx = WrapNeg(scene.ballDx);
    }
    if (scene.ballX < scene.ballRadius) {
        scene.ballDx = WrapNeg(scene.ballDx);
    }
    if (scene.ballY > WrapSub(scene.clientHeight, scene.ballRadius)) {
        scene.ballDy = WrapNeg(scene.ballDy);
    }
    if (scene.ballY < scene.ballRadius) {
        scene.ballDy = WrapNeg(scene.ballDy);
    }
}

Box BallBox(const SceneState& scene) {
    return Box{WrapSub(scene.ballX, scene.ballRadius), WrapSub(scene.ballY, scene.ballRadius),
               WrapAdd(scene.ballX, scene.ballRadius), WrapAdd(scene.ballY, scene.ballRadius)};
}

Box PaddleBox(const SceneState& scene) {
    return Box{WrapSub(scene.paddleX, PADDLE_HALF_WIDTH), WrapSub(scene.paddleY, PADDLE_HALF_HEIGHT),
               WrapAdd(scene.paddleX, PADDLE_HALF_WIDTH), WrapAdd(scene.paddleY, PADDLE_HALF_HEIGHT)};
}
