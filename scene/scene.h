// The platform-free scene: a ball that bounces off the edges of the client
// area and a paddle that slides along the bottom. Events arrive as plain
// integers, the shapes to draw leave as two boxes. All arithmetic is 32-bit
// two's complement and wraps, exactly as the rules are written.
#pragma once

#include <cstdint>

struct SceneState {
    int32_t clientWidth;
    int32_t clientHeight;
    int32_t ballX;
    int32_t ballY;
    int32_t ballDx;
    int32_t ballDy;
    int32_t ballRadius;
    int32_t paddleX;
    int32_t paddleY;
    int32_t clickX;
    int32_t clickY;
};

// A drawing box handed unchanged to a drawing call; it may be inverted.
struct Box {
    int32_t left, top, right, bottom;
};

enum class PaddleDirection { Left, Right };

inline constexpr int32_t BALL_START_SPEED = 2;
inline constexpr int32_t BALL_START_RADIUS = 40;
inline constexpr int32_t RADIUS_GROWTH = 60;
inline constexpr int32_t RADIUS_SHRINK = 50;
inline constexpr int32_t PADDLE_STEP = 5;
inline constexpr int32_t PADDLE_HALF_WIDTH = 60;
inline constexpr int32_t PADDLE_HALF_HEIGHT = 10;
inline constexpr int32_t PADDLE_LIFT = 20;

void StartMotion(SceneState& scene);
void LayOutScene(SceneState& scene, int32_t width, int32_t height);
void MovePaddle(SceneState& scene, PaddleDirection direction);
void ClickAt(SceneState& scene, int32_t x, int32_t y);
void AdvanceBall(SceneState& scene);
Box BallBox(const SceneState& scene);
Box PaddleBox(const SceneState& scene);
